#pragma once
#include <cstddef>

#include "population.h"

// A child of the two parents: one allele drawn from each, then its sex.
Individu Descendant(const Individu& p1, const Individu& p2);

// Partner of individual j: the first later individual that is viable, not yet paired and
// of the other sex; 0 when there is none. A plain forward scan.
std::size_t ChercheConjoint(std::size_t j);

// Whether a newborn lives: homozygotes die at the rate of their allele's lethality.
bool Survit(const Individu& enfant);

// Replaces the population by the next generation: pairing, children, survival, cap, shuffle.
void Reproduit();
