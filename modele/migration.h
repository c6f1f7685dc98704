#pragma once
#include <cstdint>
#include <vector>

#include "alea.h"
#include "population.h"

// Migration among the populations of a run (islands), after each of them has made its next
// generation. Each child of each population, population after population and child after
// child, emigrates when a draw of the migration generator Alea() falls below
// round(m x (2^31 - 1)); the emigrants are pooled in that order and shuffled (Fisher-Yates,
// position i swapped with AleaEntre(i, n)).
//
// The pool is then shared among the islands in equal shares, as their caps are equal, so
// that an island that died out receives its share like any other and may be recolonised:
// one draw AleaEntre(0, P) names the island that the dealing starts at, and the migrants,
// in the pool's order, are dealt one at a time to the islands in turn from it, passing over
// an island that its cap already fills. The cap of each island is that of the generation it
// has just made (`plafonds`, one per island; one below the island's headcount counts as its
// headcount). Each island, in turn, takes the migrants it is dealt, in that order, into the
// places of its own emigrants; one beyond them is appended, then swapped with the individual
// at AleaEntre(0, headcount) (itself included); each place left over, from the last, takes
// the island's last individual. With m = 0 no draw is made.
//
// The migration generator is the run's own, apart from those of the populations, so that
// the populations draw what they draw without migration; it starts from GraineDeMigration.
void Migre(const std::vector<ListeIndividus*>& populations, const std::vector<std::uint32_t>& plafonds, float taux,
           GenerateurAlea& alea);

// The seed of the migration generator of a run started from `graine`: the upper 32 bits of
// splitmix64's output function applied to the seed itself.
std::uint32_t GraineDeMigration(std::uint32_t graine);
