/*
 * Converts between slider positions and settings by pairs of linear formulas, each the inverse of
 * the other up to rounding. Nothing is clamped: a value beyond the slider's scale gives a position
 * beyond its ends.
 */
#include "echelles.h"

#include <cmath>

namespace {

int Arrondi(float position)
{
    return static_cast<int>(std::lround(position));
}

}  // namespace

float FeconditeDePosition(int position)
{
    return static_cast<float>(position) * 0.5f / 100.0f + 2.0f;
}

int PositionDeFecondite(float fecondite)
{
    return Arrondi((fecondite - 2.0f) * 2.0f * 100.0f);
}

std::uint32_t EffectifDePosition(int position)
{
    return static_cast<std::uint32_t>(position) * 100;
}

int PositionDEffectif(std::uint32_t effectif)
{
    // Values between two steps lose their remainder: 1240 stands at 12.4, shown at 12, which reads
    // back as 1200.
    return Arrondi(static_cast<float>(effectif) / 10000.0f * 100.0f);
}

std::uint32_t GenerationsDePosition(int position)
{
    return static_cast<std::uint32_t>(position) * 10;
}

int PositionDeGenerations(std::uint32_t generations)
{
    return Arrondi(static_cast<float>(generations) / 1000.0f * 100.0f);
}

float FractionDePosition(int position)
{
    return static_cast<float>(position) / 100.0f;
}

int PositionDeFraction(float fraction)
{
    return Arrondi(fraction * 100.0f);
}
