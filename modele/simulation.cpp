#include "simulation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "invariants.h"
#include "tablereglages.h"

namespace {

bool Fraction(float x)
{
    return x >= 0.0f && x <= 1.0f;  // false for NaN too
}

// What makes a record one that the model cannot run: an empty text when there is nothing.
std::string Defaut(const Parametres& p)
{
    const Reglage& alleles = LeReglage("alleles");
    if (p.nbAlleles < alleles.min || p.nbAlleles > alleles.max) {
        return std::to_string(p.nbAlleles) + " alleles";
    }
    if (p.frequences.size() != p.nbAlleles || p.letalites.size() != p.nbAlleles) {
        return "lists of " + std::to_string(p.frequences.size()) + " frequencies and " +
               std::to_string(p.letalites.size()) + " lethalities for " + std::to_string(p.nbAlleles) + " alleles";
    }
    for (std::uint32_t i = 0; i < p.nbAlleles; ++i) {
        if (!Fraction(p.frequences[i]) || !Fraction(p.letalites[i])) {
            return "allele " + std::to_string(i + 1) + ": frequency or lethality outside 0 ... 1";
        }
    }
    if (!(std::isfinite(p.fecondite) && p.fecondite >= 0.0f)) {
        return "fertility " + std::to_string(p.fecondite);
    }
    for (unsigned k = 0; k < NbPaires(p.nbAlleles); ++k) {
        if (!Fraction(p.letalitesHeterozygotes[k])) {
            return "heterozygote " + std::to_string(k + 1) + ": lethality outside 0 ... 1";
        }
    }
    const Reglage& mutations = LeReglage("mutations");
    for (unsigned a = 0; a < p.nbAlleles; ++a) {
        if (!(p.mutations[a] >= mutations.min && p.mutations[a] <= mutations.max)) {
            return "allele " + std::to_string(a + 1) + ": mutation rate outside its range";
        }
    }
    const Reglage& migration = LeReglage("migration");
    if (!(p.migration >= migration.min && p.migration <= migration.max)) {
        return "migration rate outside its range";
    }
    if (p.goulot && (p.goulot->effectif < 1 || p.goulot->duree < 1)) {
        return "a bottleneck of no headcount or no length";
    }
    return {};
}

}  // namespace

Simulation::Simulation(const Parametres& p, std::uint32_t graine) : parametres(p), alea(graine), mutation(p)
{
    if (const std::string defaut = Defaut(parametres); !defaut.empty()) {
        throw std::invalid_argument("parameters the model cannot run: " + defaut);
    }
}

void Simulation::CreePopulation()
{
    population.clear();
    generation = 0;
    const TableAlleles table = TableFondateurs(parametres);
    // Every founder makes its three draws, also once the cap is reached.
    for (std::uint32_t j = 0; j < parametres.effectifMini; ++j) {
        Individu fondateur;
        fondateur.allele1 = table[alea.AleaEntre(0, 1000)];
        fondateur.allele2 = table[alea.AleaEntre(0, 1000)];
        fondateur.viable = 1;
        fondateur.sexe = alea.AleaEntre(0, 1000) <= 500 ? 1 : 0;
        AjouteBorne(population, fondateur, parametres.effectifMaxi);
    }
    familles_ = Familles{};
    derive_.Part(population, parametres.nbAlleles);
}

std::uint32_t Simulation::Plafond() const
{
    const std::optional<Goulot>& goulot = parametres.goulot;
    const bool pendant = goulot && generation >= goulot->generation &&
                         std::uint64_t{generation} < std::uint64_t{goulot->generation} + goulot->duree;
    // A bottleneck never widens the cap, whatever the record holds.
    return pendant ? std::min(goulot->effectif, parametres.effectifMaxi) : parametres.effectifMaxi;
}

void Simulation::Verifie() const
{
#ifdef MORVANE_VERIFIE_INVARIANTS
    ExigeInvariants(population, parametres);
#endif
}
