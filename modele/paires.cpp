#include "paires.h"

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
