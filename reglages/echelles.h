#pragma once
#include <cstdint>

// What each slider position means, and where each value stands on its slider. A position
// is read in the single-precision arithmetic of the sliders' handlers; a value is shown at
// the nearest position, so that the value read from a position comes back to that position
// (truncating would put 2.1, stored as 2.0999999, one step down).

// Fertility: 2.0 ... 2.5 in steps of 0.005 (positions 0 ... 100).
float FeconditeDePosition(int position);
int PositionDeFecondite(float fecondite);

// Headcounts: steps of 100 individuals (positions 0 ... 100).
std::uint32_t EffectifDePosition(int position);
int PositionDEffectif(std::uint32_t effectif);

// Generations: steps of 10 (positions 0 ... 100).
std::uint32_t GenerationsDePosition(int position);
int PositionDeGenerations(std::uint32_t generations);

// Frequencies and lethalities: steps of one per cent (positions 0 ... 100).
float FractionDePosition(int position);
int PositionDeFraction(float fraction);
