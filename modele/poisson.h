#pragma once
#include <array>

// The largest family of a couple: the counts 0 ... kEnfantsMaxi that the table of family
// sizes is built with. At the highest fertility of the settings, 5, the law gives no slot
// to a count above 13, so the table holds all of it that 1000 slots can; up to 2.5, it gives
// none above 9, so the table is the one that the counts 0 ... 10 made before the fertility
// went past 2.5, and those runs draw what they drew.
constexpr unsigned kEnfantsMaxi = 20;

// The Poisson law of family sizes, tabulated in 1000 slots so that drawing a family size
// costs one look-up. A table is built for one mean at a time; slots that a new mean does
// not reach keep what an earlier mean wrote there. Each run owns one, empty at its start,
// so that in a run those slots (the few that rounding leaves) hold no children.
struct TablePoisson {
    std::array<unsigned, 1000> cases{};
    unsigned taille = 0;
    float lambda = 0.0f;  // the mean the table was last built for

    // Whether the table already holds the law of this mean (never for NaN).
    bool Pour(float moyenne) const { return moyenne == lambda && taille == 1000; }

    // Fills the slots with the counts 0 ... kmax in proportion to their probabilities.
    void Construit(float moyenne, unsigned kmax);
};

// Poisson probability of k for the mean lambda.
double LoiPoisson(unsigned k, float lambda);
