#pragma once
#include <array>
#include <cstdint>

// The Poisson law of family sizes, tabulated in 1000 slots so that drawing a family size
// costs one look-up. The table is built for one mean at a time and kept from run to run;
// slots that a new mean does not reach keep what an earlier mean wrote there.
struct TablePoisson {
    std::array<unsigned, 1000> cases{};
    unsigned taille = 0;
    float lambda = 0.0f;  // the mean the table was last built for
};

// The process-wide table.
TablePoisson& TableDescendants();

// Poisson probability of k for the mean lambda.
double LoiPoisson(unsigned k, float lambda);

// A count 0 ... kmax drawn from the tabulated law of mean lambda.
unsigned TirePoisson(float lambda, unsigned kmax);

// Number of children of one couple.
unsigned NbDescendants();
