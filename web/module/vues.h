#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/csvvues.h"
#include "modele/diversite.h"
#include "tranche.h"

// What the lower graph's views show of a run, worked out from its populations' records as
// morvane-sim --view works them out (formats/csvvues.h). Each worker adds its slice's
// populations to the sums of the generations asked for, and the page hands the sums from one
// worker to the next in the order of their slices, so that every sum is made population
// after population as the runner makes it, to the last bit.

// A generation's row of the heterozygosity's sums: the populations alive, then the sums of
// the observed heterozygosity, the expected one, what drift alone leaves and the chance of
// sibs (the fields of Heterozygotie, in that order).
constexpr std::size_t kColonnesHeterozygotie = 5;
// A generation's row of the distribution's counts: the populations that lost the allele,
// those that fixed it, then each class of 5 % (the columns of the view's CSV).
constexpr std::size_t kColonnesDistribution = 2 + kClassesDeLaDistribution;

// Adds to `sommes`, a row for each generation from `debut` to `derniere`, the slice's
// populations alive at generation `derniere`: the means of every generation are over the
// populations alive at the last one, as the window and morvane-sim make them.
void AjouteHeterozygoties(const Tranche& tranche, std::uint32_t debut, std::uint32_t derniere, double* sommes);
// Adds to `comptes`, a row for each generation from `debut` to `derniere`, where allele
// `allele` stands in each of the slice's populations alive at that generation.
void AjouteDistributions(const Tranche& tranche, unsigned allele, std::uint32_t debut, std::uint32_t derniere,
                         double* comptes);

// The sums and counts of `generations` rows, from generation 0, as the views' CSV reads them.
std::vector<Heterozygotie> Heterozygoties(const double* sommes, std::size_t generations);
std::vector<Distribution> Distributions(const double* comptes, std::size_t generations);

// The genotypes' lines of morvane-sim --view genotypes for every generation of the slice's
// populations, population after population.
std::string LignesGenotypes(const Tranche& tranche);
// What the genotypes' view shows of population `population` of the run (from 0) at a
// generation, as JSON: {"ligne":…, "tous":…, "familles":…}, its line of morvane-sim --view
// genotypes (with its headcount and couples), and the χ² test of all its individuals and of
// one child per couple, each {"genotypes":[[a, b, observed,
// expected], …], "khiDeux":…, "degres":…, "p":…, "suffisants":…, "significatif":…};
// empty when the population or the generation is not the slice's.
std::string GenotypesEnJson(const Tranche& tranche, unsigned population, std::uint32_t generation);
