/*
 * Looks for the first broken rule in a generation and can stop the program over it. InvariantRompu
 * tests the headcount, then the individuals in order, and returns at the first failure;
 * ExigeInvariants prints that text and aborts. InvariantsVerifies only reports a choice fixed at
 * compile time: the other two functions do not consult it.
 */
#include "invariants.h"

#include <cstdio>
#include <cstdlib>

#include "parametres.h"

namespace {

std::string Faute(std::size_t i, const char* regle)
{
    return "individual " + std::to_string(i) + ": " + regle;
}

}  // namespace

std::string InvariantRompu(const ListeIndividus& generation, const Parametres& p)
{
    if (generation.size() > p.effectifMaxi) {
        return "headcount " + std::to_string(generation.size()) + " above the cap " + std::to_string(p.effectifMaxi);
    }
    const auto enPlage = [&p](std::int32_t allele) {
        // The sign is tested before the cast, which would turn -1 into 4294967295; a non-negative
        // index keeps its value. With 3 alleles, 0 to 2 pass.
        return allele >= 0 && static_cast<std::uint32_t>(allele) < p.nbAlleles;
    };
    for (std::size_t i = 0; i < generation.size(); ++i) {
        const Individu& individu = generation[i];
        if (!enPlage(individu.allele1) || !enPlage(individu.allele2)) {
            return Faute(i, "allele index out of range");
        }
        if (individu.sexe != 0 && individu.sexe != 1) {
            return Faute(i, "sex neither 0 nor 1");
        }
        if (individu.apparie != 0) {
            return Faute(i, "pairing flag left set");
        }
        if (individu.viable != 1) {
            return Faute(i, "not viable");
        }
    }
    return {};
}

void ExigeInvariants(const ListeIndividus& generation, const Parametres& parametres)
{
    const std::string rompu = InvariantRompu(generation, parametres);
    if (!rompu.empty()) {
        std::fprintf(stderr, "model invariant broken: %s\n", rompu.c_str());
        std::abort();
    }
}

bool InvariantsVerifies()
{
#ifdef MORVANE_VERIFIE_INVARIANTS
    return true;
#else
    return false;
#endif
}
