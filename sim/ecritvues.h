#pragma once
#include <cstdio>
#include <string>

#include "options.h"

// Writes, instead of the runs' lines, what a view of the window's lower graph shows for
// the runs of the options (which play the window's populations), one line per
// generation, in CSV:
//
//   heterozygosity: generation,alive,observed,expected,drift_alone
//     the share of heterozygotes and 1 - sum p^2, each averaged over the runs alive, and
//     the decay by drift alone from the founders, H0 (1 - 1/(2 cap))^(generation + 1);
//   distribution: generation,alive,lost,fixed,c00,c05,...,c95
//     how many runs alive have lost allele 1, fixed it, or hold it at a frequency of
//     c00: 0 < p < 0.05, c05: 0.05 <= p < 0.10, ..., c95: 0.95 <= p < 1;
//   genotypes: run,seed,generation,headcount,g11,g12,...,gKK,chi2,df,p
//     each run's genotype counts and the chi-square test of Hardy-Weinberg proportions
//     (df 0: fewer than two alleles; p empty when an expected count is under 5).
// False, with the reason in `erreur`, at the first write that fails.
bool EcritVue(const Options& options, std::FILE* sortie, std::string& erreur);
