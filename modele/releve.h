#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "devenir.h"
#include "simulation.h"
#include "statistiques.h"

// What a run records of one generation: what the program plots, and the gauge's index.
struct Releve {
    Releve() = default;
    Releve(const Comptage& comptage, unsigned nbAlleles);

    std::size_t effectif = 0;
    std::vector<float> frequences;  // per allele, in per cent: the frequency x 100 in single precision
    unsigned panmixie = 100;
};

// One generation of a run, and what is recorded of it: the simulation makes its next
// generation, which is counted once for its record and for the run's outcome so far.
// `generation` is its number, from 0. The runner and the window's populations both go
// through it, so that they record the same numbers.
Releve AvanceEtReleve(Simulation& simulation, Devenir& devenir, std::uint32_t generation);

// What is recorded of the generation that the simulation has just made, when something
// happens to it between its reproduction and its record (migration among populations).
Releve Enregistre(const Simulation& simulation, Devenir& devenir, std::uint32_t generation);
