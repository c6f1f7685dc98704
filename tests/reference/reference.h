#pragma once
// Literal forms of the model's optimised algorithms, written step by step as the model
// describes them, to compare the fast forms with and to measure what they gain.
#include "modele/population.h"

class Simulation;

// One generation of the simulation with the plain forward partner scan, a fresh list of
// children, the survival test read from the parameters at every child and the shuffle's
// draws taken with AleaEntre.
void ReproduitLitteral(Simulation& simulation);

// The panmixia index with one pass per allele and one per allele pair.
unsigned IndicePanmixieLitteral(const ListeIndividus& population, unsigned nbAlleles);
