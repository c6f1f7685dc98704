#include "parametres.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "regles.h"

Parametres::Parametres()
{
    Reinitialise();
}

void Parametres::FixeNbAlleles(std::uint32_t n)
{
    if (n != nbAlleles) {
        nbAlleles = n;
        Reinitialise();
    }
}

void Parametres::Reinitialise()
{
    frequences.fill(0.0f);
    letalites.fill(0.0f);
    for (std::uint32_t i = 0; i < nbAlleles && i < kMaxAlleles; ++i) {
        frequences[i] = static_cast<float>(1.0 / nbAlleles);
    }
    letalitesHeterozygotes.fill(0.0f);
    mutations.fill(0.0f);
}

float Parametres::LetaliteHeterozygote(unsigned a, unsigned b) const
{
    if (a == b || a >= nbAlleles || b >= nbAlleles || nbAlleles > kMaxAlleles) {
        return 0.0f;
    }
    return letalitesHeterozygotes[RangDePaire(a, b, nbAlleles)];
}

bool Parametres::SelectionDesHeterozygotes() const
{
    const unsigned paires = std::min(NbPaires(nbAlleles), kMaxPaires);
    return std::any_of(letalitesHeterozygotes.begin(), letalitesHeterozygotes.begin() + paires,
                       [](float l) { return l != 0.0f; });
}

bool Parametres::AvecMutation() const
{
    const unsigned alleles = std::min(nbAlleles, kMaxAlleles);
    return std::any_of(mutations.begin(), mutations.begin() + alleles, [](float m) { return m != 0.0f; });
}

namespace {

bool Fraction(float x)
{
    return x >= 0.0f && x <= 1.0f;  // false for NaN too
}

}  // namespace

bool Parametres::operator==(const Parametres& autre) const
{
    return NombresDe(*this) == NombresDe(autre);
}

bool Parametres::FixeLetalite(unsigned i, float x)
{
    if (!Fraction(x) || !EnUsage(i)) {
        return false;
    }
    letalites[i] = x;
    return true;
}

namespace {

// `total` thousandths shared in proportion to `poids`: each gets the whole part of its
// share, and what the rounding leaves goes one by one to the largest fractions, the lowest
// index first among equal ones. The parts add up to `total` exactly.
std::vector<std::int64_t> Repartit(std::int64_t total, const std::vector<double>& poids)
{
    const double somme = std::accumulate(poids.begin(), poids.end(), 0.0);
    std::vector<std::int64_t> parts(poids.size(), 0);
    if (somme <= 0.0) {
        return parts;  // no one to share with
    }
    std::vector<double> restes(poids.size(), 0.0);
    std::int64_t distribues = 0;
    for (std::size_t k = 0; k < poids.size(); ++k) {
        const double part = static_cast<double>(total) * poids[k] / somme;
        parts[k] = static_cast<std::int64_t>(std::floor(part));
        restes[k] = part - static_cast<double>(parts[k]);
        distribues += parts[k];
    }
    std::vector<std::size_t> ordre(poids.size());
    std::iota(ordre.begin(), ordre.end(), std::size_t{0});
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&restes](std::size_t a, std::size_t b) { return restes[a] > restes[b]; });
    for (std::size_t r = 0; r < ordre.size() && distribues < total; ++r, ++distribues) {
        ++parts[ordre[r]];
    }
    return parts;
}

// The frequency of a number of thousandths, as the founders' table reads it back: that
// table truncates frequency x 1000 in single precision, which leaves a few thousandths
// (0.251, 0.506...) one slot short, so those are stored one step of single precision higher.
float EnFrequence(std::int64_t milliemes)
{
    float f = static_cast<float>(static_cast<double>(milliemes) / 1000.0);
    if (static_cast<std::int64_t>(f * 1000.0f) < milliemes) {
        f = std::nextafter(f, 2.0f);
    }
    return f;
}

}  // namespace

bool Parametres::FixeFrequence(unsigned i, float x)
{
    if (!Fraction(x) || !EnUsage(i) || nbAlleles > kMaxAlleles) {
        return false;
    }
    // The founders draw their alleles from 1000 slots: the frequencies are kept in whole
    // thousandths that add up to 1000, so that the founders get exactly what is shown.
    const std::int64_t cible = std::llround(x * 1000.0f);
    float autres = 0.0f;
    for (unsigned j = 0; j < nbAlleles; ++j) {
        if (j != i) {
            autres += std::max(frequences[j], 0.0f);
        }
    }
    // The others keep their proportions; below half a thousandth between them (less than
    // any slider or field shows) they have none to keep, and share the rest equally.
    std::vector<double> poids(nbAlleles, 0.0);
    for (unsigned j = 0; j < nbAlleles; ++j) {
        if (j != i) {
            poids[j] = autres < 0.0005f ? 1.0 : std::max(frequences[j], 0.0f);
        }
    }
    const std::vector<std::int64_t> milliemes = Repartit(1000 - cible, poids);
    for (unsigned j = 0; j < nbAlleles; ++j) {
        frequences[j] = EnFrequence(j == i ? cible : milliemes[j]);
    }
    return true;
}

bool Parametres::FixeFrequences(const std::vector<double>& x)
{
    const bool admissibles = x.size() == nbAlleles && nbAlleles <= kMaxAlleles &&
                             std::all_of(x.begin(), x.end(), [](double f) { return f >= 0.0 && f <= 1.0; });
    if (!admissibles || std::accumulate(x.begin(), x.end(), 0.0) <= 0.0) {
        return false;
    }
    const std::vector<std::int64_t> milliemes = Repartit(1000, x);
    for (unsigned j = 0; j < nbAlleles; ++j) {
        frequences[j] = EnFrequence(milliemes[j]);
    }
    return true;
}
