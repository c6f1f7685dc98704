#pragma once
#include <array>

// The Poisson law of family sizes, tabulated in 1000 slots so that drawing a family size
// costs one look-up. A table is built for one mean at a time; slots that a new mean does
// not reach keep what an earlier mean wrote there. Each run owns one, empty at its start.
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
