#pragma once
#include <cstddef>
#include <vector>

// Allele copies of the population, counted in one pass.
struct Comptage {
    std::size_t effectif = 0;
    std::vector<float> copies;  // per allele, counted in single precision

    // copies / (2N + 0.0001): the allele's frequency, 0 for an empty population.
    float Frequence(unsigned allele) const;
    // Whether every individual carries the allele twice (never in an empty population).
    bool Fixe(unsigned allele) const;
};

// Counts alleles 0 ... nbAlleles - 1 in one pass; the frequencies equal FrequenceAllelique's.
Comptage CompteAlleles(unsigned nbAlleles);

// Frequency of allele a, 0 ... 1.
float FrequenceAllelique(int a);

// Frequency of the unordered genotype {a, b}.
float FrequenceGenotype(int a, int b);

// Agreement of the genotype frequencies with Hardy-Weinberg proportions: 100 for a perfect
// match, one point less for every 0.001 of root-sum-square deviation, never below 0.
unsigned IndicePanmixie();
