#include "poisson.h"

#include <cmath>

#include "calcul.h"
#include <cstdint>

namespace {

double Factorielle(unsigned k)
{
    return k <= 1 ? 1.0 : k * Factorielle(k - 1);
}

}  // namespace

void TablePoisson::Construit(float moyenne, unsigned kmax)
{
    lambda = moyenne;
    taille = 1000;
    const unsigned derniere = taille - 1;
    std::uint64_t remplies = 0;
    for (unsigned k = 0; k <= kmax; ++k) {
        const double slots = std::trunc(1000.0 * LoiPoisson(k, moyenne) + 0.5);
        if (!(slots > 0.0)) {
            continue;  // also a mean so wild that the law gives no number
        }
        const auto m = static_cast<std::uint64_t>(std::fmin(slots, 1000.0));
        // Rounding can give more than 1000 slots in all: the excess piles onto the last one.
        for (std::uint64_t s = remplies; s < remplies + m; ++s) {
            cases[s > derniere ? derniere : s] = k;
        }
        remplies += m;
    }
}

double LoiPoisson(unsigned k, float lambda)
{
    if (lambda == 0.0f && k == 0) {
        return 1.0;
    }
    // e^-lambda from the ten-digit constant taken exactly, not the library's exp; lambda^k
    // rounded once: the model's own functions, the same on every machine.
    const double e = PuissanceDeFraction(2718281828.0, 1e9, -static_cast<double>(lambda));
    return (PuissanceEntiere(static_cast<double>(lambda), k) / Factorielle(k)) * e;
}
