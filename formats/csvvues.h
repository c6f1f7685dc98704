#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Distribution;
struct Heterozygotie;
struct Releve;

// The CSV text of what a view of the window's lower graph shows for runs, which play the
// window's populations, one line per generation, as morvane-sim --view writes it:
//
//   heterozygosity: generation,alive,observed,expected,drift_alone
//     the share of heterozygotes, 1 - sum p^2 and what drift alone leaves of it from each
//     run's own headcounts and families, each averaged over the runs alive at the last
//     generation, the same runs at every generation;
//   distribution: generation,alive,lost,fixed,c00,c05,...,c95
//     how many runs alive have lost allele 1, fixed it, or hold it at a frequency of
//     c00: 0 < p < 0.05, c05: 0.05 <= p < 0.10, ..., c95: 0.95 <= p < 1;
//   genotypes: run,seed,generation,headcount,g11,g12,...,gKK,chi2,df,p
//     each run's genotype counts and the chi-square test of Hardy-Weinberg proportions
//     (df 0: fewer than two alleles; p empty when an expected count is under 5), then
//     those of one child per couple, and the test of all individuals.

// The classes of the distribution, of 5 % each.
constexpr unsigned kClassesDeLaDistribution = 20;

std::string EnTeteHeterozygotie();
std::string EnTeteDistribution();
std::string EnTeteGenotypes(unsigned nbAlleles);

// The lines of the means over the runs, one per generation.
void AjouteLignesHeterozygotie(std::string& texte, const std::vector<Heterozygotie>& parGeneration);
void AjouteLignesDistribution(std::string& texte, const std::vector<Distribution>& parGeneration);

// The line of generation `generation` of run `run`, started from `graine`.
void AjouteLigneGenotypes(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generation,
                          const Releve& releve, unsigned nbAlleles);
