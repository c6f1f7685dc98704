#pragma once
#include <cstdint>
#include <string>

#include "modele/parametres.h"

// The morvane-sim command that computes again the runs of these settings from this seed,
// run r with the seed of population r: every setting given explicitly (but equal shares of
// the alleles, which are no whole thousandths), so that it does not depend on the runner's
// defaults.
std::string CommandeDuRunner(const Parametres& parametres, std::uint32_t graine, unsigned runs);

// A file name as a shell reads it whatever it holds: between single quotes, each quote of
// its own closed, escaped and opened again.
std::string PourLeShell(const std::string& nom);
