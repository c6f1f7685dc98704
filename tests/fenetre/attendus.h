#pragma once
// What a run must plot, computed from the model directly for the same seed.
#include <vector>

#include "modele/alea.h"
#include "modele/parametres.h"
#include "modele/poisson.h"
#include "modele/population.h"
#include "modele/reproduction.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

struct Generation {
    float effectif;
    std::vector<float> frequences;  // per cent, in single precision
    unsigned panmixie;
};

// The generations of a run from the current parameters and the given generator and
// Poisson table, which are left as they were.
inline std::vector<Generation> Attendus(const EtatAlea& generateur, const TablePoisson& table)
{
    const EtatAlea generateurAvant = GenerateurAlea();
    const TablePoisson tableAvant = TableDescendants();
    GenerateurAlea() = generateur;
    TableDescendants() = table;
    Parametres& p = Parametres::Instance();
    std::vector<Generation> attendus;
    CreePopulation();
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        ReproduitLitteral();
        Generation n{static_cast<float>(Population().size()), {}, IndicePanmixieLitteral()};
        for (unsigned a = 0; a < p.Ajuste().nbAlleles; ++a) {
            n.frequences.push_back(FrequenceAllelique(static_cast<int>(a)) * 100.0f);
        }
        attendus.push_back(n);
    }
    GenerateurAlea() = generateurAvant;
    TableDescendants() = tableAvant;
    return attendus;
}
