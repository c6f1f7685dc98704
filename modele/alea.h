#pragma once
#include <cstdint>

// The model's one random source: every random decision of a run draws from it.
//
// The generator is splitmix64 reduced to 31 bits. It is seeded once, lazily, from the
// C library's rand() at the first draw (the main window seeds rand() with the clock), or
// explicitly with FixeGraine to replay a run. The draws are inline: a generation makes
// tens of thousands of them, and most ranges are constants the compiler can divide by
// without a division instruction.

struct EtatAlea {
    bool seme = false;      // false until the first draw or FixeGraine
    std::uint64_t etat = 0;
};

// The process-wide generator state.
inline EtatAlea& GenerateurAlea()
{
    static EtatAlea generateur;
    return generateur;
}

// Sets the seed (zero-extended); the next draw continues from it.
void FixeGraine(std::uint32_t graine);

// Takes the seed from rand(); done once, at the first draw when no seed was set.
void SemeDepuisRand();

// Next value, uniform in 0 ... 2147483646.
inline std::int32_t Alea()
{
    EtatAlea& g = GenerateurAlea();
    if (!g.seme) {
        SemeDepuisRand();
    }
    std::uint64_t v;
    do {
        g.etat += 0x9E3779B97F4A7C15ULL;
        std::uint64_t z = g.etat;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        v = (z ^ (z >> 31)) >> 33;
    } while (v == 2147483647);  // 2^31 - 1 is outside the range: draw again
    return static_cast<std::int32_t>(v);
}

// a + Alea() mod (b - a): a value in a ... b - 1, one draw per call.
// An empty or reversed range still draws once and returns a.
inline std::int32_t AleaEntre(std::int32_t a, std::int32_t b)
{
    const std::int32_t hi = a > b ? a : b;
    const auto r = static_cast<std::uint32_t>(Alea());
    if (hi == a) {
        return a;
    }
    // In unsigned 32 bits the width of any range of 32-bit bounds fits, and the sum wraps
    // back to the signed result.
    const std::uint32_t largeur = static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(a);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + r % largeur);
}
