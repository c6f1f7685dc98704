#pragma once
// What a run must plot, computed from the model directly for the same settings and seed.
#include <vector>

#include "modele/parametres.h"
#include "partage/configuration.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

struct Generation {
    float effectif;
    std::vector<float> frequences;  // per cent, in single precision
    unsigned panmixie;
};

// The generations of a run from the window's settings and this seed.
inline std::vector<Generation> Attendus(std::uint32_t graine)
{
    const Parametres& parametres = Configuration::Instance().parametres;
    Simulation simulation(parametres, graine);
    std::vector<Generation> attendus;
    simulation.CreePopulation();
    for (std::uint32_t g = 0; g < parametres.nbGenerations; ++g) {
        ReproduitLitteral(simulation);
        const ListeIndividus& pop = simulation.population;
        Generation n{static_cast<float>(pop.size()), {}, IndicePanmixieLitteral(pop, simulation.NbAlleles())};
        for (unsigned a = 0; a < simulation.NbAlleles(); ++a) {
            n.frequences.push_back(FrequenceAllelique(pop, static_cast<int>(a)) * 100.0f);
        }
        attendus.push_back(n);
    }
    return attendus;
}
