#pragma once
// The alleles of a run, their pairs and their genotypes: how many there can be and where
// each stands in the lists per pair and per genotype. Included by every header that sizes
// such a list, it holds nothing else, so that it seldom changes.
#include <array>

// The most alleles a run has, and the pairs of distinct alleles among them.
constexpr unsigned kMaxAlleles = 4;
constexpr unsigned kMaxPaires = kMaxAlleles * (kMaxAlleles - 1) / 2;

// The number of pairs of distinct alleles among n alleles: 1, 3, 6 for 2, 3, 4.
constexpr unsigned NbPaires(unsigned nbAlleles) { return nbAlleles * (nbAlleles - 1) / 2; }

// The place of the pair of alleles a and b (from 0, a != b, either order) in the lists per
// pair, which go 1-2, 1-3, 1-4, 2-3, 2-4, 3-4: the pairs of the first n alleles come first,
// in the same order, so a list of a run of n alleles is the start of that order restricted to
// its pairs. For 3 alleles: 1-2, 1-3, 2-3 at 0, 1, 2.
unsigned RangDePaire(unsigned a, unsigned b, unsigned nbAlleles);

// The genotypes of n alleles in the order 11, 12, ..., 1n, 22, 23, ..., nn: the place of
// {a, b}, in either order.
constexpr unsigned kGenotypesMax = kMaxAlleles * (kMaxAlleles + 1) / 2;
constexpr unsigned IndiceGenotype(unsigned a, unsigned b, unsigned nbAlleles)
{
    const unsigned premier = a < b ? a : b;
    const unsigned second = a < b ? b : a;
    // After the rows of the alleles before the first, each one shorter than the one before it.
    return premier * (2 * nbAlleles + 1 - premier) / 2 + (second - premier);
}

// Two distinct alleles, from 0, the first the smaller.
struct PaireDAlleles {
    unsigned a, b;
};

// Every pair of distinct alleles among the most alleles a run has, each at its place in the
// lists per pair (RangDePaire): 1-2, 1-3, 1-4, 2-3, 2-4, 3-4. The pairs of a run of fewer
// alleles are those of this list within its alleles, in this order.
const std::array<PaireDAlleles, kMaxPaires>& PairesDAlleles();
