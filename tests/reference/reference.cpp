#include "reference.h"

#include <cmath>

#include "modele/alea.h"
#include "modele/parametres.h"
#include "modele/poisson.h"
#include "modele/population.h"
#include "modele/reproduction.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"

void ReproduitLitteral()
{
    ListeIndividus& population = Population();
    ListeIndividus enfants;
    for (std::size_t j = 0; j < population.size(); ++j) {
        if (population[j].apparie) {
            continue;
        }
        population[j].apparie = 1;
        const std::size_t k = ChercheConjoint(j);
        if (k == 0) {
            continue;
        }
        population[k].apparie = 1;
        const unsigned n = NbDescendants();
        for (unsigned i = 0; i < n; ++i) {
            Individu enfant = Descendant(population[j], population[k]);
            if (Survit(enfant)) {
                enfant.viable = 1;
                AjouteBorne(enfants, enfant);
            }
        }
    }
    population = enfants;
    Melange();
}

unsigned IndicePanmixieLitteral()
{
    Parametres& p = Parametres::Instance();
    float d = 0.0f;
    for (unsigned i = 0; i < p.Ajuste().nbAlleles; ++i) {
        for (unsigned j = i; j < p.Ajuste().nbAlleles; ++j) {
            const int a = static_cast<int>(i);
            const int b = static_cast<int>(j);
            const float attendu = FrequenceAllelique(a) * FrequenceAllelique(b) * (i == j ? 1 : 2);
            const float ecart = attendu - FrequenceGenotype(a, b);
            d = static_cast<float>(d + static_cast<double>(ecart) * static_cast<double>(ecart));
        }
    }
    const float v = static_cast<float>(100.0 - std::sqrt(static_cast<double>(d)) * 1000.0);
    if (v < 0) {
        return 0;
    }
    if (v > 100) {
        return 100;
    }
    return static_cast<unsigned>(v);
}

void RemetModeleAZero()
{
    Parametres::Instance() = Parametres();
    GenerateurAlea() = EtatAlea();
    TableDescendants() = TablePoisson();
    Population().clear();
    CompteurTousLesN() = 0;
}
