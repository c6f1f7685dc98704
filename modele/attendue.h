#pragma once
#include <cstdint>
#include <vector>

#include "parametres.h"

// The deterministic expectation of the allele frequencies in an infinite population with
// the same lethalities: random mating, then viability selection on homozygotes,
//
//   p_i' = p_i (1 - L_i p_i) / (1 - sum_j L_j p_j^2),
//
// where L_i is the death rate of allele i's homozygote.

// The frequencies the founders are drawn with: each allele's share of the founders' 1000
// slots (so 1/3 each gives 0.334, 0.333, 0.333, as the founders get).
std::vector<double> FrequencesDesFondateurs(const Parametres& parametres);

// The death rate of a homozygote whose allele has lethality `letalite`, as the model applies
// it: the share of the 1000 survival draws that fall below letalite x 1000.
double TauxDeMort(float letalite);

// The expected frequencies (fractions 0 ... 1) at the plotted points 0 ... nbGenerations - 1:
// element g, like plotted point g, follows the (g + 1)-th reproduction, so element g is the
// recurrence applied g + 1 times to `depart`. When every child would die (the denominator
// reaches 0), the population dies out and the frequencies are 0 from then on, as the model
// plots an empty population.
std::vector<std::vector<double>> CourbeAttendue(const std::vector<double>& depart,
                                                const std::vector<double>& tauxDeMort, std::uint32_t nbGenerations);

// The same from a parameter record: its founders' frequencies, lethalities and generations.
std::vector<std::vector<double>> CourbeAttendue(const Parametres& parametres);
