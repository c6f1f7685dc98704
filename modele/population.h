#pragma once
#include <array>
#include <cstdint>
#include <vector>

class Parametres;

// One diploid individual.
struct Individu {
    std::int32_t sexe = 0;     // 0 or 1; partners differ in it
    std::int32_t allele1 = 0;  // for a child, the allele received from the first parent
    std::int32_t allele2 = 0;  // for a child, the allele received from the partner
    std::uint8_t apparie = 0;  // already considered for pairing in this generation
    std::uint8_t viable = 0;   // alive; only viable individuals can be found as partners

    bool Homozygote() const { return allele1 == allele2; }
};

// A generation, in the order in which the pairing walks it.
using ListeIndividus = std::vector<Individu>;

// The 1000 slots from which founders draw their alleles, filled from the starting
// frequencies. Truncation losses and a total below 1 leave slots to allele 0; a negative
// count moves the position back so that the next allele overwrites earlier slots.
using TableAlleles = std::array<std::int32_t, 1000>;
TableAlleles TableFondateurs(const Parametres& parametres);
