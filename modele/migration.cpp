#include "migration.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The emigrants of all the islands, in the order of the islands and of their individuals,
// and the places that each island's emigrants left, in increasing order.
struct Depart {
    std::vector<Individu> emigres;
    std::vector<std::vector<std::size_t>> places;
};

Depart Emigrent(const std::vector<ListeIndividus*>& populations, float taux, GenerateurAlea& alea)
{
    const auto seuil = static_cast<std::int32_t>(std::llround(static_cast<double>(taux) * 2147483647.0));
    Depart depart;
    depart.places.resize(populations.size());
    for (std::size_t p = 0; p < populations.size(); ++p) {
        const ListeIndividus& ile = *populations[p];
        for (std::size_t i = 0; i < ile.size(); ++i) {
            if (alea.Alea() < seuil) {
                depart.places[p].push_back(i);
                depart.emigres.push_back(ile[i]);
            }
        }
    }
    return depart;
}

// How many migrants each island can take: its cap, less those who stayed.
std::vector<std::size_t> Libres(const std::vector<ListeIndividus*>& populations,
                                const std::vector<std::uint32_t>& plafonds, const Depart& depart)
{
    std::vector<std::size_t> libres;
    for (std::size_t p = 0; p < populations.size(); ++p) {
        const std::size_t effectif = populations[p]->size();
        const std::size_t plafond = std::max<std::size_t>(p < plafonds.size() ? plafonds[p] : 0, effectif);
        libres.push_back(plafond - (effectif - depart.places[p].size()));
    }
    return libres;
}

// The migrants of each island: those of the pool, in its order, dealt one at a time to the
// islands in turn from `premiere`, passing over those that are full. Dealt round after
// round to the islands that still have room, so that passing over a full island costs
// nothing: every migrant finds a place, as the islands hold at least as many places as
// there are migrants (each has room for those it sent).
std::vector<std::vector<Individu>> Distribue(const std::vector<Individu>& emigres,
                                             const std::vector<std::size_t>& libres, std::size_t premiere)
{
    const std::size_t n = libres.size();
    std::vector<std::vector<Individu>> arrivants(n);
    std::vector<std::size_t> ouvertes;
    for (std::size_t k = 0; k < n; ++k) {
        if (libres[(premiere + k) % n] > 0) {
            ouvertes.push_back((premiere + k) % n);
        }
    }
    for (std::size_t suivant = 0; suivant < emigres.size() && !ouvertes.empty();) {
        std::size_t gardees = 0;
        for (const std::size_t ile : ouvertes) {
            if (suivant == emigres.size()) {
                break;
            }
            arrivants[ile].push_back(emigres[suivant++]);
            if (arrivants[ile].size() < libres[ile]) {
                ouvertes[gardees++] = ile;
            }
        }
        ouvertes.resize(gardees);
    }
    return arrivants;
}

// The island with its emigrants' places filled by the migrants it takes, in order; each
// migrant beyond them put at a place drawn among all (appended, then swapped with the one at
// AleaEntre(0, headcount)), as the order of a generation decides its couples and which
// children the cap keeps; each place left over, from the last, given to the island's last
// individual, so that the cost is that of the places, not of the island.
void Accueille(ListeIndividus& ile, const std::vector<std::size_t>& places, const std::vector<Individu>& arrivants,
               GenerateurAlea& alea)
{
    const std::size_t remplies = std::min(places.size(), arrivants.size());
    for (std::size_t k = 0; k < remplies; ++k) {
        ile[places[k]] = arrivants[k];
    }
    for (std::size_t k = remplies; k < arrivants.size(); ++k) {
        ile.push_back(arrivants[k]);
        std::swap(ile.back(), ile[static_cast<std::size_t>(alea.AleaEntre(0, static_cast<std::int32_t>(ile.size())))]);
    }
    for (std::size_t k = places.size(); k > remplies; --k) {
        ile[places[k - 1]] = ile.back();
        ile.pop_back();
    }
}

}  // namespace

void Migre(const std::vector<ListeIndividus*>& populations, const std::vector<std::uint32_t>& plafonds, float taux,
           GenerateurAlea& alea)
{
    if (!(taux > 0.0f) || populations.empty()) {
        return;
    }
    Depart depart = Emigrent(populations, taux, alea);
    std::vector<Individu>& emigres = depart.emigres;
    const auto n = static_cast<std::int32_t>(emigres.size());
    for (std::int32_t i = 0; i < n; ++i) {
        std::swap(emigres[static_cast<std::size_t>(i)], emigres[static_cast<std::size_t>(alea.AleaEntre(i, n))]);
    }
    const std::vector<std::size_t> libres = Libres(populations, plafonds, depart);
    const auto premiere = static_cast<std::size_t>(alea.AleaEntre(0, static_cast<std::int32_t>(populations.size())));
    const std::vector<std::vector<Individu>> arrivants = Distribue(emigres, libres, premiere);
    for (std::size_t p = 0; p < populations.size(); ++p) {
        Accueille(*populations[p], depart.places[p], arrivants[p], alea);
    }
}

std::uint32_t GraineDeMigration(std::uint32_t graine)
{
    return static_cast<std::uint32_t>(SortieSplitmix(graine) >> 32);
}
