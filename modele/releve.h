#pragma once
#include <cstddef>
#include <vector>

#include "statistiques.h"

// What a run records of one generation: what the program plots, and the gauge's index.
struct Releve {
    Releve() = default;
    Releve(const Comptage& comptage, unsigned nbAlleles);

    std::size_t effectif = 0;
    std::vector<float> frequences;  // per allele, in per cent: the frequency x 100 in single precision
    unsigned panmixie = 100;
};
