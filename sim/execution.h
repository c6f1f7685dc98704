#pragma once
#include <cstdio>
#include <string>

#include "options.h"

// Runs every run of the options, their seeds derived from options.lot.graine (which
// must be set), on options.fils threads, and writes the CSV to `sortie` in run order as the
// runs are done: the output is the same whatever the number of threads. Stops at the first
// write that fails and returns false with the reason in `erreur`.
bool ExecuteRuns(const Options& options, std::FILE* sortie, std::string& erreur);

// Writes the text and pushes it out at once; false, with the reason in `erreur`, when it
// did not all reach its destination.
bool Ecrit(std::FILE* sortie, const std::string& texte, std::string& erreur);
