#include "simulation.h"

#include <utility>

#include "invariants.h"

Simulation::Simulation(const Parametres& p, std::uint32_t graine) : parametres(p), alea(graine)
{
    parametres.Ajuste();
}

void Simulation::CreePopulation()
{
    population.clear();
    const TableAlleles table = TableFondateurs(parametres);
    // Every founder makes its three draws, also once the cap is reached.
    for (std::uint32_t j = 0; j < parametres.effectifMini; ++j) {
        Individu fondateur;
        fondateur.allele1 = table[alea.AleaEntre(0, 1000)];
        fondateur.allele2 = table[alea.AleaEntre(0, 1000)];
        fondateur.viable = 1;
        fondateur.sexe = alea.AleaEntre(0, 1000) <= 500 ? 1 : 0;
        AjouteBorne(population, fondateur);
    }
}

bool Simulation::AjouteBorne(ListeIndividus& liste, const Individu& individu) const
{
    if (liste.size() >= parametres.effectifMaxi) {
        return false;
    }
    liste.push_back(individu);
    return true;
}

void Simulation::Melange()
{
    const auto n = static_cast<std::int32_t>(population.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = alea.AleaEntre(i, n);
        std::swap(population[i], population[j]);
    }
}

unsigned Simulation::TirePoisson(float lambda, unsigned kmax)
{
    if (!tableDescendants.Pour(lambda)) {
        tableDescendants.Construit(lambda, kmax);
    }
    return tableDescendants.cases[alea.AleaEntre(0, 1000)];
}

unsigned Simulation::NbDescendants()
{
    return TirePoisson(parametres.fecondite, 10);
}

void Simulation::Verifie() const
{
#ifdef MORVANE_VERIFIE_INVARIANTS
    ExigeInvariants(population, parametres);
#endif
}
