#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "paires.h"
#include "population.h"

// The frequency of an allele of `copies` copies in a generation of `effectif` individuals:
// copies / 2N, the count as a single-precision accumulator holds it, divided in double
// precision and narrowed; 0 in an empty generation.
float FrequenceDesCopies(std::uint64_t copies, std::size_t effectif);

// The alleles 0 ... nbAlleles - 1 (at most kMaxAlleles) and their genotypes, counted in one
// pass: every statistic of a generation from it, equal to the one computed by its own passes
// (FrequenceAllelique, FrequenceGenotype and IndicePanmixieLitteral of tests/reference).
class Comptage {
public:
    Comptage() = default;
    Comptage(const ListeIndividus& population, unsigned nbAlleles);
    // The same counts given by genotype, in IndiceGenotype's order: those a generation's
    // record keeps, whose alleles are all below nbAlleles.
    Comptage(const std::array<std::uint32_t, kGenotypesMax>& genotypes, unsigned nbAlleles);

    // An allele's frequency, 0 ... 1, its copies / 2N counted in single precision (a fixed
    // allele exactly 1), and the frequency of the unordered genotype {a, b}, individuals / N,
    // of alleles below nbAlleles; 0 for an empty population.
    float Frequence(unsigned allele) const;
    float FrequenceGenotype(unsigned a, unsigned b) const;
    // The individuals of the unordered genotype {a, b} of alleles below nbAlleles.
    std::uint64_t Individus(unsigned a, unsigned b) const;

    // Whether every individual carries the allele twice (never in an empty population).
    bool Fixe(unsigned allele) const;

    // Agreement of the genotype frequencies with Hardy-Weinberg proportions: 100 for a
    // perfect match, one point less for every 0.001 of root-sum-square deviation, never
    // below 0; 100 for an empty population.
    unsigned IndicePanmixie() const;

    std::size_t effectif = 0;

private:
    std::uint64_t Paire(unsigned a, unsigned b) const { return paires_[a * (n_ + 1) + b]; }
    std::uint64_t Copies(unsigned allele) const;

    unsigned n_ = 0;
    // Individuals by ordered (allele1, allele2), in rows of n_ + 1; index n_ stands for any
    // allele outside 0 ... n_ - 1, whose copies count for nothing but whose partner allele
    // still does. A fixed array: a record's counts are turned into one at every reading.
    std::array<std::uint64_t, (kMaxAlleles + 1) * (kMaxAlleles + 1)> paires_{};
};
