#include "paires.h"

#include <utility>

unsigned RangDePaire(unsigned a, unsigned b, unsigned nbAlleles)
{
    if (a > b) {
        std::swap(a, b);
    }
    // The pairs (i, j), i < j < nbAlleles, in the order of i then j: a's pairs start after
    // those of the alleles before it.
    unsigned rang = 0;
    for (unsigned i = 0; i < a; ++i) {
        rang += nbAlleles - 1 - i;
    }
    return rang + (b - a - 1);
}

const std::array<PaireDAlleles, kMaxPaires>& PairesDAlleles()
{
    // Placed by RangDePaire itself: the lists have one order.
    static const std::array<PaireDAlleles, kMaxPaires> paires = [] {
        std::array<PaireDAlleles, kMaxPaires> p{};
        for (unsigned a = 0; a < kMaxAlleles; ++a) {
            for (unsigned b = a + 1; b < kMaxAlleles; ++b) {
                p[RangDePaire(a, b, kMaxAlleles)] = PaireDAlleles{a, b};
            }
        }
        return p;
    }();
    return paires;
}
