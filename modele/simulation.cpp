#include "simulation.h"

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

void Simulation::Verifie() const
{
#ifdef MORVANE_VERIFIE_INVARIANTS
    ExigeInvariants(population, parametres);
#endif
}
