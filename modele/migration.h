#pragma once
#include <cstdint>
#include <vector>

#include "alea.h"
#include "population.h"

// Migration among the populations of a run (islands), after each of them has made its next
// generation. Each child of each population, population after population and child after
// child, emigrates when a draw of the migration generator Alea() falls below
// round(m x (2^31 - 1)); the emigrants are pooled in that order, shuffled (Fisher-Yates,
// position i swapped with AleaEntre(i, n)), and dealt back in that order to the places they
// left: each population receives as many as it sent, in the places of its own emigrants, so
// headcounts, caps and the order of those who stayed are kept. With m = 0 no draw is made.
//
// The migration generator is the run's own, apart from those of the populations, so that
// the populations draw what they draw without migration; it starts from GraineDeMigration.
void Migre(const std::vector<ListeIndividus*>& populations, float taux, GenerateurAlea& alea);

// The seed of the migration generator of a run started from `graine`: the upper 32 bits of
// splitmix64's output function applied to the seed itself.
std::uint32_t GraineDeMigration(std::uint32_t graine);
