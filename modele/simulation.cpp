/*
 * Prepares a run and sets its limits: it refuses settings that break the model's rules, draws the
 * founders and gives each reproduction its cap. The founders and the shuffles draw from the same
 * generator, so one draw more or less here changes every later generation.
 */
#include "simulation.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "invariants.h"
#include "regles.h"

Simulation::Simulation(const Parametres& p, std::uint32_t graine) : parametres_(p), alea_(graine), mutation_(p)
{
    // The :: is needed: the member Verifie would hide the free function.
    if (const std::optional<Ecart> ecart = ::Verifie(parametres_, kReglesDuModele)) {
        throw std::invalid_argument("parameters the model cannot run: " + Decrit(*ecart));
    }
}

void Simulation::CreePopulation()
{
    population.clear();
    generation_ = 0;
    const TableAlleles table = TableFondateurs(parametres_);
    // Every founder makes its three draws, also once the cap is reached.
    for (std::uint32_t j = 0; j < parametres_.effectifMini; ++j) {
        Individu fondateur;
        fondateur.allele1 = table[alea_.AleaEntre(0, 1000)];
        fondateur.allele2 = table[alea_.AleaEntre(0, 1000)];
        fondateur.viable = 1;
        // Draws 0 to 500 give sex 1, 501 values out of 1000.
        fondateur.sexe = alea_.AleaEntre(0, 1000) <= 500 ? 1 : 0;
        AjouteBorne(population, fondateur, parametres_.effectifMaxi);
    }
    familles_ = Familles{};
    derive_.Part(population, parametres_.nbAlleles);
}

std::uint32_t Simulation::Plafond() const
{
    const std::optional<Goulot>& goulot = parametres_.goulot;
    // With generation 5 and duree 3, the cap holds for 5, 6 and 7; the 64-bit sum cannot wrap.
    const bool pendant = goulot && generation_ >= goulot->generation &&
                         std::uint64_t{generation_} < std::uint64_t{goulot->generation} + goulot->duree;
    // A bottleneck never widens the cap, whatever the record holds.
    return pendant ? std::min(goulot->effectif, parametres_.effectifMaxi) : parametres_.effectifMaxi;
}

void Simulation::Verifie() const
{
    if (InvariantsVerifies()) {
        ExigeInvariants(population, parametres_);
    }
}
