#pragma once
#include <string>

#include "population.h"

class Parametres;

// What every generation of a run must satisfy: headcount within the cap, allele indices in
// 0 ... nbAlleles - 1, sex 0 or 1, pairing flags cleared, every individual viable. The
// description of the first rule broken, or an empty text when all hold.
std::string InvariantRompu(const ListeIndividus& generation, const Parametres& parametres);

// Stops the program with that description on stderr when a rule is broken. Called after
// every generation when InvariantsVerifies().
void ExigeInvariants(const ListeIndividus& generation, const Parametres& parametres);

// Whether this build checks the invariants after every generation: every Debug build and
// the sanitizer build do (MORVANE_VERIFIE_INVARIANTS), where a fault of the model must not
// go unseen; release builds skip the pass.
bool InvariantsVerifies();
