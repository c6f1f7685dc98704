#pragma once
// Literal forms of the model's optimised algorithms, written step by step as the model
// describes them, to compare the fast forms with and to measure what they gain.

// One generation with the plain forward partner scan and a fresh list of children.
void ReproduitLitteral();

// The panmixia index with one pass per allele and one per allele pair.
unsigned IndicePanmixieLitteral();

// Puts every piece of process-wide model state back as it is at the start of a process:
// default parameters, unseeded generator, empty Poisson table, empty population, and the
// gauge counter at 0.
void RemetModeleAZero();
