#include "alea.h"

#include <algorithm>
#include <cstdlib>

EtatAlea& GenerateurAlea()
{
    static EtatAlea generateur;
    return generateur;
}

void FixeGraine(std::uint32_t graine)
{
    GenerateurAlea() = EtatAlea{true, graine};
}

namespace {

std::uint64_t Splitmix64(std::uint64_t& etat)
{
    etat += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = etat;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

constexpr std::uint64_t kHorsBorne = 2147483647;  // 2^31 - 1 is never returned

}  // namespace

std::int32_t Alea()
{
    EtatAlea& g = GenerateurAlea();
    if (!g.seme) {
        // rand() is never negative, so zero-extension keeps its value.
        g = EtatAlea{true, static_cast<std::uint32_t>(std::rand())};
    }
    std::uint64_t v;
    do {
        v = Splitmix64(g.etat) >> 33;
    } while (v == kHorsBorne);
    return static_cast<std::int32_t>(v);
}

std::int32_t AleaEntre(std::int32_t a, std::int32_t b)
{
    const std::int32_t hi = std::max(a, b);
    const std::int32_t r = Alea();
    if (hi == a) {
        return a;
    }
    // The width is taken in 64 bits so that no range of 32-bit bounds can overflow.
    const std::int64_t largeur = static_cast<std::int64_t>(hi) - a;
    return static_cast<std::int32_t>(a + r % largeur);
}
