/*
 * Exchanges individuals in two passes, first noting the emigrants and where each stood, then
 * writing the shuffled copies into those places.
 */
#include "migration.h"

#include <cmath>
#include <utility>

void Migre(const std::vector<ListeIndividus*>& populations, float taux, GenerateurAlea& alea)
{
    // A NaN rate also leaves here, before any draw.
    if (!(taux > 0.0f)) {
        return;
    }
    const auto seuil = static_cast<std::int32_t>(std::llround(static_cast<double>(taux) * 2147483647.0));
    std::vector<Individu*> places;
    // Copies are needed because the places are overwritten one by one; the pointers stay valid as
    // no list changes size meanwhile.
    std::vector<Individu> emigres;
    for (ListeIndividus* population : populations) {
        for (Individu& individu : *population) {
            if (alea.Alea() < seuil) {
                places.push_back(&individu);
                emigres.push_back(individu);
            }
        }
    }
    const auto n = static_cast<std::int32_t>(emigres.size());
    for (std::int32_t i = 0; i < n; ++i) {
        std::swap(emigres[static_cast<std::size_t>(i)], emigres[static_cast<std::size_t>(alea.AleaEntre(i, n))]);
    }
    for (std::size_t k = 0; k < places.size(); ++k) {
        *places[k] = emigres[k];
    }
}

std::uint32_t GraineDeMigration(std::uint32_t graine)
{
    return static_cast<std::uint32_t>(SortieSplitmix(graine) >> 32);
}
