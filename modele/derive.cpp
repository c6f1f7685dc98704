/*
 * Carries the expected heterozygosity forward as two chances, w_ and b_, from family sizes alone.
 * Part sets them from the founders' genotypes and must come first; Avance then runs once per
 * generation, in order, since each step builds on the last.
 */
#include "derive.h"

#include <vector>

#include "population.h"

void DeriveSeule::Part(const ListeIndividus& fondateurs, unsigned nbAlleles)
{
    effectif_ = fondateurs.size();
    germains_ = 0.0;
    if (effectif_ == 0) {
        w_ = b_ = 0.0;
        return;
    }
    std::vector<double> copies(nbAlleles, 0.0);
    double heterozygotes = 0.0;
    for (const Individu& i : fondateurs) {
        heterozygotes += i.Homozygote() ? 0.0 : 1.0;
        for (const std::int32_t allele : {i.allele1, i.allele2}) {
            // The unsigned cast turns a negative allele into a huge number, so one test rejects
            // both ends.
            if (static_cast<std::uint32_t>(allele) < nbAlleles) {
                copies[static_cast<std::size_t>(allele)] += 1.0;
            }
        }
    }
    const auto n = static_cast<double>(effectif_);
    double homozygotie = 0.0;
    for (const double c : copies) {
        homozygotie += (c / (2.0 * n)) * (c / (2.0 * n));
    }
    w_ = heterozygotes / n;
    // 1 - sum p^2 = w/(2N) + b (N - 1)/N, solved for b; one founder has no other to differ from.
    b_ = effectif_ > 1 ? (1.0 - homozygotie - w_ / (2.0 * n)) * n / (n - 1.0) : w_;
}

void DeriveSeule::Avance(std::size_t effectif, std::uint64_t pairesDeGermains)
{
    const auto n = static_cast<double>(effectif);
    germains_ = effectif > 1 ? static_cast<double>(pairesDeGermains) / (n * (n - 1.0)) : 0.0;
    // Held in a local because the next line still needs the old w_. With w_ = 0.4, b_ = 0.6 and S
    // = 0.5, b_ becomes 0.5 and w_ 0.6.
    const double w = b_;
    b_ = germains_ * (w_ / 4.0 + b_ / 2.0) + (1.0 - germains_) * b_;
    w_ = w;
    effectif_ = effectif;
}

double DeriveSeule::Attendue() const
{
    if (effectif_ == 0) {
        return 0.0;
    }
    const auto n = static_cast<double>(effectif_);
    return w_ / (2.0 * n) + b_ * (n - 1.0) / n;
}

double EffectifEfficace(double germains)
{
    return germains > 0.0 ? 2.0 / germains : 0.0;
}
