#pragma once
#include <array>

#include "parametres.h"

// Two distinct alleles, from 0, the first the smaller.
struct PaireDAlleles {
    unsigned a, b;
};

// Every pair of distinct alleles among the most alleles a run has, each at its place in the
// lists per pair (RangDePaire): 1-2, 1-3, 1-4, 2-3, 2-4, 3-4. The pairs of a run of fewer
// alleles are those of this list within its alleles, in this order.
const std::array<PaireDAlleles, kMaxPaires>& PairesDAlleles();
