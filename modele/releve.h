#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "paires.h"

class Comptage;
class Simulation;
struct Devenir;

// What a run records of one generation: its genotype counts, which give the headcount, what
// the program plots and the gauge's index, and what the views need beside them. A value of
// fixed size: the history of a population (Historique) keeps only some of it, compactly,
// and gives it back whole.
struct Releve {
    Releve() = default;
    Releve(const Comptage& comptage, unsigned nbAlleles);
    // With the families and the drift of the simulation that made the generation.
    Releve(const Comptage& comptage, const Simulation& simulation);

    unsigned NbAlleles() const { return nbAlleles; }
    // The copies of an allele: twice its homozygotes and once each of its heterozygotes.
    std::uint64_t Copies(unsigned allele) const;
    // The counts as the generation's own Comptage holds them (its alleles all in range).
    Comptage Comptes() const;
    // What the program plots: an allele's frequency in per cent, its copies over 2N x 100 in
    // single precision; and the gauge's panmixia index.
    float Frequence(unsigned allele) const;
    std::vector<float> Frequences() const;
    unsigned Panmixie() const;

    unsigned nbAlleles = 0;
    std::size_t effectif = 0;
    std::array<std::uint32_t, kGenotypesMax> genotypes{};  // individuals, in IndiceGenotype's order
    // One child of each couple, the first kept, by genotype in the same order: a sample of
    // independent individuals, whatever the families' sizes (at most one per couple, so
    // fewer than the cap's 10000 / 2).
    std::array<std::uint16_t, kGenotypesMax> aines{};
    // The chance that two distinct individuals are sibs, and the expected 1 - sum p^2 that
    // drift alone leaves, from the founders through this generation (DeriveSeule).
    float germains = 0.0f;
    float deriveSeule = 0.0f;
    // What DeriveSeule worked both out from at this generation: the children its
    // reproduction kept (before migrants came and went) and the ordered pairs of sibs among
    // them.
    std::size_t enfants = 0;
    std::uint64_t pairesDeGermains = 0;
};

// One generation of a run, and what is recorded of it: the simulation makes its next
// generation, which is counted once for its record and for the run's outcome so far.
// `generation` is its number, from 0. The runner and the window's populations both go
// through it, so that they record the same numbers.
Releve AvanceEtReleve(Simulation& simulation, Devenir& devenir, std::uint32_t generation);

// What is recorded of the generation that the simulation has just made, when something
// happens to it between its reproduction and its record (migration among populations).
Releve Enregistre(const Simulation& simulation, Devenir& devenir, std::uint32_t generation);
