#pragma once

// A run: CreePopulation() builds the founders (generation 0, not plotted); then for each
// generation g = 0 ... nbGenerations - 1, Reproduit() computes the next population, whose
// headcount and allele frequencies are point g of the run.

// The process-wide counter of TousLesN; it is never reset between runs.
unsigned& CompteurTousLesN();

// True at the first call and then at every (n + 1)-th call: with n = 10 the panmixia gauge
// is set every 11 generations, the rhythm carrying over from one run to the next.
bool TousLesN(unsigned n);
