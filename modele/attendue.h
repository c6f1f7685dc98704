#pragma once
#include <cstdint>
#include <vector>

class Parametres;

// The deterministic expectation of the allele frequencies in an infinite population with
// the same forces, generation after generation, as the model makes a generation: the
// copies that children inherit mutate (each allele i at its rate mu_i, to the others
// uniformly), couples form at random, and children survive by their genotype:
//
//   q_i  = p_i (1 - mu_i) + sum_{j != i} p_j mu_j / (n - 1)
//   p_i' = q_i (1 - sum_j D_ij q_j) / w-bar,   w-bar = sum_i q_i (1 - sum_j D_ij q_j)
//
// where D_ij is the death rate of genotype ij (D_ii of allele i's homozygote, D_ij of the
// heterozygote of i and j), i.e. p_i' = q_i sum_j w_ij q_j / w-bar with w = 1 - D. Without
// mutation and heterozygote deaths this is p_i' = p_i (1 - L_i p_i) / (1 - sum_j L_j p_j^2).
// (w-bar is divided by the sum of the q_i, 1 but for rounding, which then stays put.)
// Mutation comes before selection because a plotted generation is counted after its
// children's survival. Migration and a bottleneck leave the expectation as it is.

// The frequencies the founders are drawn with: each allele's share of the founders' 1000
// slots (so 1/3 each gives 0.334, 0.333, 0.333, as the founders get).
std::vector<double> FrequencesDesFondateurs(const Parametres& parametres);

// The death rate of a genotype whose lethality is `letalite`, as the model applies it: the
// share of the 1000 survival draws that fall below letalite x 1000.
double TauxDeMort(float letalite);

// The expected frequencies (fractions 0 ... 1) at the plotted points 0 ... nbGenerations - 1:
// element g, like plotted point g, follows the (g + 1)-th reproduction, so element g is the
// recurrence applied g + 1 times to `depart`. `tauxDeMort[i][j]`: the death rate D_ij of
// every genotype (symmetric); `mutations`: each allele's rate, empty for none. When every
// child would die (the denominator reaches 0), the population dies out and the frequencies
// are 0 from then on, as the model plots an empty population.
std::vector<std::vector<double>> CourbeAttendue(const std::vector<double>& depart,
                                                const std::vector<std::vector<double>>& tauxDeMort,
                                                const std::vector<double>& mutations, std::uint32_t nbGenerations);

// The same with the homozygotes' death rates alone, one per allele.
std::vector<std::vector<double>> CourbeAttendue(const std::vector<double>& depart,
                                                const std::vector<double>& tauxDeMort, std::uint32_t nbGenerations);

// The same from a parameter record: its founders' frequencies, lethalities, mutation rates
// and generations.
std::vector<std::vector<double>> CourbeAttendue(const Parametres& parametres);
