#pragma once
#include <cstdint>

// splitmix64's step and output function: the generator below and the seeds of a batch of
// runs both use them.
constexpr std::uint64_t kPasSplitmix = 0x9E3779B97F4A7C15ULL;

inline std::uint64_t SortieSplitmix(std::uint64_t etat)
{
    std::uint64_t z = etat;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// The random source of one run: every random decision of the run draws from it.
//
// splitmix64 reduced to 31 bits, started at the run's seed. Each run owns its generator, so
// a run is a pure function of its parameters and its seed. The draws are inline: a
// generation makes tens of thousands of them, and most ranges are constants the compiler
// can divide by without a division instruction.
class GenerateurAlea {
public:
    explicit GenerateurAlea(std::uint32_t graine = 0) : etat(graine) {}

    // Next value, uniform in 0 ... 2147483646.
    std::int32_t Alea()
    {
        std::uint64_t v;
        do {
            etat += kPasSplitmix;
            v = SortieSplitmix(etat) >> 33;
        } while (v == 2147483647);  // 2^31 - 1 is outside the range: draw again
        return static_cast<std::int32_t>(v);
    }

    // a + Alea() mod (b - a): a value in a ... b - 1, one draw per call.
    // An empty or reversed range still draws once and returns a.
    std::int32_t AleaEntre(std::int32_t a, std::int32_t b)
    {
        const std::int32_t hi = a > b ? a : b;
        const auto r = static_cast<std::uint32_t>(Alea());
        if (hi == a) {
            return a;
        }
        // In unsigned 32 bits the width of any range of 32-bit bounds fits, and the sum
        // wraps back to the signed result.
        const std::uint32_t largeur = static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(a);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + r % largeur);
    }

    std::uint64_t etat;  // the seed, zero-extended, before the first draw
};
