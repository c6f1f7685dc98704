#pragma once
#include <cstdio>

#include "options.h"

// Sets the model's parameters from the options and runs every run, writing CSV to `sortie`.
void ExecuteRuns(const Options& options, std::FILE* sortie);
