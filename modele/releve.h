#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devenir.h"
#include "simulation.h"
#include "statistiques.h"

// The genotypes of n alleles in the order 11, 12, ..., 1n, 22, 23, ..., nn: the place of
// {a, b}, in either order.
constexpr unsigned kGenotypesMax = 10;  // of 4 alleles
unsigned IndiceGenotype(unsigned a, unsigned b, unsigned nbAlleles);

// What a run records of one generation: what the program plots, the gauge's index, and the
// genotype counts that the views are computed from.
struct Releve {
    Releve() = default;
    Releve(const Comptage& comptage, unsigned nbAlleles);
    // With the families and the drift of the simulation that made the generation.
    Releve(const Comptage& comptage, const Simulation& simulation);

    unsigned NbAlleles() const { return static_cast<unsigned>(frequences.size()); }
    // The copies of an allele: twice its homozygotes and once each of its heterozygotes.
    std::uint64_t Copies(unsigned allele) const;

    std::size_t effectif = 0;
    std::vector<float> frequences;  // per allele, in per cent: the frequency x 100 in single precision
    unsigned panmixie = 100;
    std::array<std::uint32_t, kGenotypesMax> genotypes{};  // individuals, in IndiceGenotype's order
    // One child of each couple, the first kept, by genotype in the same order: a sample of
    // independent individuals, whatever the families' sizes (at most one per couple, so
    // fewer than the cap's 10000 / 2).
    std::array<std::uint16_t, kGenotypesMax> aines{};
    // The chance that two distinct individuals are sibs, and the expected 1 - sum p^2 that
    // drift alone leaves, from the founders through this generation (DeriveSeule).
    float germains = 0.0f;
    float deriveSeule = 0.0f;
};

// One generation of a run, and what is recorded of it: the simulation makes its next
// generation, which is counted once for its record and for the run's outcome so far.
// `generation` is its number, from 0. The runner and the window's populations both go
// through it, so that they record the same numbers.
Releve AvanceEtReleve(Simulation& simulation, Devenir& devenir, std::uint32_t generation);

// What is recorded of the generation that the simulation has just made, when something
// happens to it between its reproduction and its record (migration among populations).
Releve Enregistre(const Simulation& simulation, Devenir& devenir, std::uint32_t generation);
