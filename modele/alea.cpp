#include "alea.h"

#include <cstdlib>

void FixeGraine(std::uint32_t graine)
{
    GenerateurAlea() = EtatAlea{true, graine};
}

void SemeDepuisRand()
{
    // rand() is never negative, so zero-extension keeps its value.
    GenerateurAlea() = EtatAlea{true, static_cast<std::uint32_t>(std::rand())};
}
