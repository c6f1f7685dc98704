#include <array>

#include "simulation.h"

namespace {

bool Candidat(const Individu& k, const Individu& j)
{
    return k.viable && !k.apparie && k.sexe != j.sexe;
}

// Gives every seeker, walked from the front, the same partner as ChercheConjoint would,
// in linear time over the whole generation. Sexes are 0 or 1, so the partner of a
// seeker is the first candidate of the one other sex after it. One cursor per sex walks
// forward past individuals that can no longer be anybody's partner: those already paired
// (which stay paired), those of its sex that are not viable, and those at or before the
// current seeker (the seekers only move forward).
class RechercheConjoints {
public:
    explicit RechercheConjoints(const ListeIndividus& population) : population_(population) {}

    std::size_t Conjoint(std::size_t j)
    {
        const Individu& chercheur = population_[j];
        std::size_t& c = curseurs_[chercheur.sexe == 0 ? 1 : 0];
        while (c < population_.size() && (c <= j || !Candidat(population_[c], chercheur))) {
            ++c;
        }
        return c < population_.size() ? c : 0;
    }

private:
    const ListeIndividus& population_;
    std::array<std::size_t, 2> curseurs_{};
};

}  // namespace

Individu Simulation::Descendant(const Individu& p1, const Individu& p2)
{
    const auto pile = [this] { return alea.AleaEntre(0, 100) > 49; };
    Individu enfant;
    enfant.allele1 = pile() ? p1.allele2 : p1.allele1;
    enfant.allele2 = pile() ? p2.allele2 : p2.allele1;
    enfant.sexe = pile() ? 1 : 0;
    enfant.viable = 1;
    return enfant;
}

std::size_t Simulation::ChercheConjoint(std::size_t j) const
{
    for (std::size_t k = j + 1; k < population.size(); ++k) {
        if (Candidat(population[k], population[j])) {
            return k;
        }
    }
    return 0;
}

bool Simulation::Survit(const Individu& enfant)
{
    if (!enfant.Homozygote()) {
        return true;
    }
    const float r = static_cast<float>(alea.AleaEntre(0, 1000));
    return r >= parametres.Letalite(static_cast<unsigned>(enfant.allele1)) * 1000.0f;
}

void Simulation::Reproduit()
{
    enfants_.clear();
    RechercheConjoints recherche(population);
    for (std::size_t j = 0; j < population.size(); ++j) {
        if (population[j].apparie) {
            continue;
        }
        population[j].apparie = 1;
        const std::size_t k = recherche.Conjoint(j);
        if (k == 0) {
            continue;
        }
        population[k].apparie = 1;
        // Children are drawn and tested for every couple, also once the cap is reached.
        for (unsigned n = NbDescendants(); n > 0; --n) {
            const Individu enfant = Descendant(population[j], population[k]);
            if (Survit(enfant)) {
                AjouteBorne(enfants_, enfant);
            }
        }
    }
    population.swap(enfants_);
    Melange();
    Verifie();
}
