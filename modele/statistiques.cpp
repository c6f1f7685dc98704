#include "statistiques.h"

#include <algorithm>
#include <cmath>

namespace {

// A count over its total, divided in double precision and narrowed; 0 over an empty
// population, whose counts are all 0.
float Proportion(float compte, double total)
{
    return total > 0.0 ? static_cast<float>(compte / total) : 0.0f;
}

// A count as a single-precision accumulator of ones would hold it: exact up to 2^24, where
// adding one no longer changes the sum.
float EnSimplePrecision(std::uint64_t compte)
{
    constexpr std::uint64_t kPlafond = std::uint64_t{1} << 24;
    return static_cast<float>(compte < kPlafond ? compte : kPlafond);
}

}  // namespace

Comptage::Comptage(const ListeIndividus& population, unsigned nbAlleles)
    : effectif(population.size()), n_(std::min(nbAlleles, kMaxAlleles))
{
    const auto indice = [this](std::int32_t allele) {
        const auto a = static_cast<std::uint32_t>(allele);  // a negative allele is out of range too
        return a < n_ ? a : n_;
    };
    for (const Individu& i : population) {
        ++paires_[indice(i.allele1) * (n_ + 1) + indice(i.allele2)];
    }
}

Comptage::Comptage(const std::array<std::uint32_t, kGenotypesMax>& genotypes, unsigned nbAlleles)
    : n_(std::min(nbAlleles, kMaxAlleles))
{
    for (unsigned a = 0; a < n_; ++a) {
        for (unsigned b = a; b < n_; ++b) {
            const std::uint32_t individus = genotypes[IndiceGenotype(a, b, n_)];
            paires_[a * (n_ + 1) + b] = individus;
            effectif += individus;
        }
    }
}

std::uint64_t Comptage::Copies(unsigned allele) const
{
    std::uint64_t copies = 0;
    for (unsigned autre = 0; autre <= n_; ++autre) {
        copies += Paire(allele, autre) + Paire(autre, allele);  // a homozygote counts twice
    }
    return copies;
}

float FrequenceDesCopies(std::uint64_t copies, std::size_t effectif)
{
    return Proportion(EnSimplePrecision(copies), 2.0 * static_cast<double>(effectif));
}

float Comptage::Frequence(unsigned allele) const
{
    return FrequenceDesCopies(allele < n_ ? Copies(allele) : 0, effectif);
}

float Comptage::FrequenceGenotype(unsigned a, unsigned b) const
{
    return Proportion(EnSimplePrecision(Individus(a, b)), static_cast<double>(effectif));
}

std::uint64_t Comptage::Individus(unsigned a, unsigned b) const
{
    // Also protects a default-built Comptage, whose n_ is 0 and whose table is empty.
    if (a >= n_ || b >= n_) {
        return 0;
    }
    return a == b ? Paire(a, a) : Paire(a, b) + Paire(b, a);
}

bool Comptage::Fixe(unsigned allele) const
{
    return effectif > 0 && allele < n_ && Paire(allele, allele) == effectif;
}

unsigned Comptage::IndicePanmixie() const
{
    // Each allele's frequency once, for all the pairs it is in: a record's counts are read so
    // at every line written.
    std::array<float, kMaxAlleles> frequences{};
    for (unsigned i = 0; i < n_; ++i) {
        frequences[i] = Frequence(i);
    }
    float d2 = 0.0f;
    for (unsigned i = 0; i < n_; ++i) {
        for (unsigned j = i; j < n_; ++j) {
            const float attendu = frequences[i] * frequences[j] * (i == j ? 1.0f : 2.0f);
            const float ecart = attendu - FrequenceGenotype(i, j);
            d2 = static_cast<float>(static_cast<double>(d2) + static_cast<double>(ecart) * ecart);
        }
    }
    const float v = static_cast<float>(100.0 - std::sqrt(static_cast<double>(d2)) * 1000.0);
    if (v < 0.0f) {
        return 0;
    }
    if (v > 100.0f) {
        return 100;
    }
    return static_cast<unsigned>(v);
}
