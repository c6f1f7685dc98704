#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "population.h"

// Frequency of allele a in the population, 0 ... 1: its copies / 2N, counted in single
// precision; 0 for an empty population. A fixed allele is exactly 1.
float FrequenceAllelique(const ListeIndividus& population, int a);

// Frequency of the unordered genotype {a, b}: individuals / N; 0 for an empty population.
float FrequenceGenotype(const ListeIndividus& population, int a, int b);

// The alleles 0 ... nbAlleles - 1 and their genotypes, counted in one pass: every
// statistic of a generation from it, equal to the one computed by its own passes.
class Comptage {
public:
    Comptage() = default;
    Comptage(const ListeIndividus& population, unsigned nbAlleles);

    // FrequenceAllelique and FrequenceGenotype of alleles below nbAlleles.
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
    // Individuals by ordered (allele1, allele2); index n_ stands for any allele outside
    // 0 ... n_ - 1, whose copies count for nothing but whose partner allele still does.
    std::vector<std::uint64_t> paires_;
};

// The panmixia index of the population for alleles 0 ... nbAlleles - 1.
unsigned IndicePanmixie(const ListeIndividus& population, unsigned nbAlleles);
