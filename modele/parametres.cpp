#include "parametres.h"

#include <algorithm>
#include <cmath>

Parametres::Parametres()
{
    Ajuste();
}

void Parametres::Reinitialise()
{
    frequences.clear();
    letalites.clear();
    for (std::uint32_t i = 0; i < nbAlleles; ++i) {
        frequences.push_back(static_cast<float>(1.0 / nbAlleles));
        letalites.push_back(0.0f);
    }
}

bool Parametres::Admissible(unsigned i, float x)
{
    return x >= 0.0f && x <= 1.0f && i < Ajuste().nbAlleles;  // false for NaN too
}

bool Parametres::FixeLetalite(unsigned i, float x)
{
    if (!Admissible(i, x)) {
        return false;
    }
    letalites[i] = x;
    return true;
}

bool Parametres::FixeFrequence(unsigned i, float x)
{
    if (!Admissible(i, x)) {
        return false;
    }
    const float ancienne = frequences[i];
    float autres = 0.0f;
    for (unsigned j = 0; j < nbAlleles; ++j) {
        if (j != i) {
            autres += frequences[j];
        }
    }
    // The 0.0001 keeps the divisor away from zero; the others keep their proportions.
    const float a = 0.0001f + autres;
    const float facteur = (a + (ancienne - x)) / a;
    const float part = (1.0f - x) / static_cast<float>(nbAlleles - 1);
    for (unsigned j = 0; j < nbAlleles; ++j) {
        if (j == i) {
            continue;
        }
        // Alleles that all stand at 0 have no proportions to keep: they share the rest
        // equally, so the founders get what the sliders show.
        const float f = autres == 0.0f ? part : facteur * frequences[j];
        frequences[j] = std::clamp(f, 0.0f, 1.0f);
    }
    frequences[i] = x;
    return true;
}
