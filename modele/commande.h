#pragma once
#include <cstdint>
#include <string>

#include "parametres.h"

// The shortest decimal text that reads back to exactly this single-precision value
// ("0.5", "2.1", "0.333000004" only when nothing shorter gives the same float).
std::string NombreCourt(float valeur);

// The morvane-sim command that computes again the runs of these settings from this seed,
// run r with the seed of population r: every setting given explicitly, so that it does not
// depend on the runner's defaults.
std::string CommandeDuRunner(const Parametres& parametres, std::uint32_t graine, unsigned runs);
