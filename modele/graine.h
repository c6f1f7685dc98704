#pragma once
#include <cstdint>

// Seeds: every run is replayed from its 32-bit seed alone.

// A new seed, different from one process to the next and from one call to the next, also
// for two processes started in the same second: the system's entropy source mixed with the
// clock in nanoseconds and the process id. The window and morvane-sim both draw from it.
std::uint32_t NouvelleGraine();

// The seed of run `run` (1, 2, ...) of a batch started from `graine`: run 1 uses the seed
// itself; run r >= 2 uses the upper 32 bits of the (r - 1)-th output of splitmix64 started
// at the state `graine`, i.e. of its output function applied to
// graine + (r - 1) x 0x9E3779B97F4A7C15 (modulo 2^64).
std::uint32_t GraineDuRun(std::uint32_t graine, std::uint64_t run);
