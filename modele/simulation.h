#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "alea.h"
#include "derive.h"
#include "familles.h"
#include "mutation.h"
#include "parametres.h"
#include "poisson.h"
#include "population.h"

// One run of the model, as a value: its own copy of the parameters, its own random source,
// offspring-count table and population. The founders are built by CreePopulation (generation
// 0, not plotted); then each call of Reproduit computes the next generation, whose headcount
// and allele frequencies are point g of the run after the (g + 1)-th call. A run is a pure
// function of its parameters and its seed: whatever ran before, on whichever thread, the
// same inputs give the same numbers.
// The lowest survival draw (0 ... 999) at which a homozygote of that lethality lives: the
// draw r survives when r >= L x 1000 in single precision, so from the first whole number
// at or above L x 1000 on (every such number is exact in single precision); 1000 when no
// draw does.
std::int32_t SeuilDeSurvie(float letalite);

class Simulation {
public:
    // Throws std::invalid_argument for a record that the model cannot run: a count of
    // alleles outside the settings' range, lists that have not one entry per allele, a
    // frequency or a lethality outside 0 ... 1, a fertility that is negative or no number.
    Simulation(const Parametres& parametres, std::uint32_t graine);

    // Empties the population and fills it with the founders, held at the settings' cap: a
    // bottleneck caps the generations that the reproductions make, from generation 0 on,
    // and the founders come before them.
    void CreePopulation();

    // Replaces the population by the next generation: pairing, children (their copies
    // mutating), survival, cap (the bottleneck's while it lasts), shuffle. The population
    // must be one that the model makes, every individual viable, unpaired and of sex 0 or 1
    // (the founders, a generation, migrants among them): for any other, std::logic_error
    // and nothing changed.
    void Reproduit();

    // The cap of the next reproduction: the bottleneck's headcount (at most the settings'
    // cap) for the reproductions that make its generations, the settings' cap otherwise.
    std::uint32_t Plafond() const;

    unsigned NbAlleles() const { return parametres_.nbAlleles; }

    // How the children of the current generation were shared among couples (nothing for the
    // founders), and the heterozygosity drift alone leaves it, from the founders on.
    const Familles& FamillesDeLaGeneration() const { return familles_; }
    const DeriveSeule& Derive() const { return derive_; }

    // The checks of the model's invariants, in the builds that make them
    // (InvariantsVerifies): after each generation, and after whatever else changes the
    // population (migration).
    void Verifie() const;

    ListeIndividus population;  // the current generation; migrants come and go in it

private:
    // The tests and the literal forms of tests/reference read and set what follows.
    friend class Interieur;

    // Appends the individual when the list is still under the cap given.
    static bool AjouteBorne(ListeIndividus& liste, const Individu& individu, std::uint32_t plafond);

    // Fisher-Yates shuffle of the population, one draw per position.
    void Melange();

    // The lethalities turned into thresholds on the survival draw, once per generation.
    void PrepareSeuils();

    // Reproduit, with or without the forces that act on each child, so that the generation
    // without them runs the same loop as ever.
    template <bool kForces>
    void ReproduitAvec();

    Parametres parametres_;
    GenerateurAlea alea_;
    TablePoisson tableDescendants_;  // empty at the start of every run
    // The number of the generation that the next reproduction makes (the reproductions
    // since the founders): 0 after CreePopulation.
    std::uint32_t generation_ = 0;

    // The mutation of the copies that children inherit, with where the run stands in its
    // sequence of copies.
    Mutation mutation_;

    std::vector<std::int32_t> seuilsDeSurvie_;  // per allele: the lowest draw that survives
    // Per genotype a x kMaxAlleles + b: the lowest draw that survives; 0 for a heterozygote
    // that makes no draw.
    std::array<std::int32_t, kMaxAlleles * kMaxAlleles> seuilsDesGenotypes_{};
    std::vector<std::uint64_t> inverses_;       // 2^64 / d rounded up, for the shuffle's d
    std::array<std::vector<std::uint32_t>, 2> rangs_;  // positions of each sex, for the pairing

    Familles familles_;
    DeriveSeule derive_;

    // The children of a generation are built here and swapped with the population, so that
    // two buffers serve every generation of a run without new allocation.
    ListeIndividus enfants_;
};
