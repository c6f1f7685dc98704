#include "reference.h"

#include <cmath>
#include <utility>

#include "modele/simulation.h"
#include "modele/statistiques.h"

void ReproduitLitteral(Simulation& s)
{
    ListeIndividus& population = s.population;
    ListeIndividus enfants;
    for (std::size_t j = 0; j < population.size(); ++j) {
        if (population[j].apparie) {
            continue;
        }
        population[j].apparie = 1;
        const std::size_t k = s.ChercheConjoint(j);
        if (k == 0) {
            continue;
        }
        population[k].apparie = 1;
        const unsigned n = s.NbDescendants();
        for (unsigned i = 0; i < n; ++i) {
            Individu enfant = s.Descendant(population[j], population[k]);
            bool vit = true;
            if (enfant.allele1 == enfant.allele2) {
                const float r = static_cast<float>(s.alea.AleaEntre(0, 1000));
                vit = r >= s.parametres.Letalite(static_cast<unsigned>(enfant.allele1)) * 1000.0f;
            }
            if (vit) {
                enfant.viable = 1;
                s.AjouteBorne(enfants, enfant);
            }
        }
    }
    population = enfants;
    const auto n = static_cast<std::int32_t>(population.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = s.alea.AleaEntre(i, n);
        std::swap(population[i], population[j]);
    }
}

unsigned IndicePanmixieLitteral(const ListeIndividus& population, unsigned nbAlleles)
{
    float d = 0.0f;
    for (unsigned i = 0; i < nbAlleles; ++i) {
        for (unsigned j = i; j < nbAlleles; ++j) {
            const int a = static_cast<int>(i);
            const int b = static_cast<int>(j);
            const float attendu =
                FrequenceAllelique(population, a) * FrequenceAllelique(population, b) * (i == j ? 1 : 2);
            const float ecart = attendu - FrequenceGenotype(population, a, b);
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
