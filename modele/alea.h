#pragma once
#include <cstdint>

// The model's one random source: every random decision of a run draws from it.
//
// The generator is splitmix64 reduced to 31 bits. It is seeded once, lazily, from the
// C library's rand() at the first draw (the main window seeds rand() with the clock), or
// explicitly with FixeGraine to replay a run.

struct EtatAlea {
    bool seme = false;      // false until the first draw or FixeGraine
    std::uint64_t etat = 0;
};

// The process-wide generator state.
EtatAlea& GenerateurAlea();

// Sets the seed (zero-extended); the next draw continues from it.
void FixeGraine(std::uint32_t graine);

// Next value, uniform in 0 ... 2147483646.
std::int32_t Alea();

// a + Alea() mod (b - a): a value in a ... b - 1, one draw per call.
// An empty or reversed range still draws once and returns a.
std::int32_t AleaEntre(std::int32_t a, std::int32_t b);
