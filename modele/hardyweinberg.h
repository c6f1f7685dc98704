#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "paires.h"

struct Releve;

// The probability that a χ² variable with `degres` degrees of freedom is at least x: the
// upper tail of the law, 1 at x = 0 and below.
double QueueKhiDeux(double x, unsigned degres);

// The χ² test of one generation's genotype counts against Hardy–Weinberg proportions.
// The allele frequencies are estimated from the same counts; only the alleles present take
// part, so n alleles present give n(n + 1)/2 genotypes and n(n − 1)/2 degrees of freedom.
struct TestHardyWeinberg {
    struct Genotype {
        unsigned a, b;             // alleles, a <= b
        std::uint32_t observe;     // individuals
        double attendu;            // N p_a² for a homozygote, 2 N p_a p_b for a heterozygote
    };

    std::vector<Genotype> genotypes;  // of the alleles present: 11, 12, ..., 22, 23, ...
    double khiDeux = 0.0;
    unsigned degres = 0;              // 0: fewer than two alleles present, no test
    double p = 1.0;                   // QueueKhiDeux(khiDeux, degres)
    bool attendusSuffisants = false;  // every expected count at least 5: the p-value means something

    // A test was made and its p-value may be read: two alleles at least, no small counts.
    bool Concluant() const { return degres > 0 && attendusSuffisants; }
    bool Significatif() const { return Concluant() && p < 0.05; }
};

// The test of counts of individuals per genotype, in IndiceGenotype's order.
TestHardyWeinberg TesteHardyWeinberg(const std::array<std::uint32_t, kGenotypesMax>& genotypes, unsigned nbAlleles);

// The test of a generation's whole population. Sibs share their parents' genotypes, so the
// individuals are not independent draws, as the test assumes: with families of about 2.5
// children it finds departures in about one generation in eight at the 5 % level.
TestHardyWeinberg TesteHardyWeinberg(const Releve& releve);
// The test of one child of each couple, independent draws from their parents' gametes:
// under random mating it finds departures in one generation in twenty at the 5 % level.
TestHardyWeinberg TesteDesFamilles(const Releve& releve);
