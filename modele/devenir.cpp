/*
 * Follows each run's fixation or extinction, then tallies the finished runs, each under a single
 * outcome.
 */
#include "devenir.h"

#include "statistiques.h"

void Devenir::Observe(const Comptage& comptage, unsigned nbAlleles, std::uint32_t generation)
{
    int fixe = -1;
    for (unsigned a = 0; a < nbAlleles; ++a) {
        if (comptage.Fixe(a)) {
            fixe = static_cast<int>(a);
        }
    }
    // The date moves only when the state changes: an allele fixed at 10 and still fixed at 50
    // keeps 10, and losing fixation restarts it.
    if (fixe != alleleFixe) {
        alleleFixe = fixe;
        fixeDepuis = generation;
    }
    eteinte = comptage.effectif == 0;
}

void Bilan::Ajoute(const Devenir& devenir)
{
    // Extinction is tested first, so it wins over any allele recorded as fixed.
    if (devenir.eteinte) {
        ++eteintes;
    } else if (devenir.alleleFixe < 0) {
        ++polymorphes;
    } else {
        if (static_cast<unsigned>(devenir.alleleFixe) < fixations.size()) {
            ++fixations[static_cast<unsigned>(devenir.alleleFixe)];
        }
        sommeDesGenerations_ += devenir.fixeDepuis;
        ++nbFixees_;
    }
}

void Bilan::Ajoute(const Bilan& autre)
{
    for (std::size_t a = 0; a < fixations.size() && a < autre.fixations.size(); ++a) {
        fixations[a] += autre.fixations[a];
    }
    polymorphes += autre.polymorphes;
    eteintes += autre.eteintes;
    // Sums and counts are added, not means: 10 over one run and 60 over three give 17.5, not 15.
    sommeDesGenerations_ += autre.sommeDesGenerations_;
    nbFixees_ += autre.nbFixees_;
}

bool Bilan::GenerationMoyenneDeFixation(double& moyenne) const
{
    if (nbFixees_ == 0) {
        return false;
    }
    moyenne = sommeDesGenerations_ / nbFixees_;
    return true;
}
