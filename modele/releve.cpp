#include "releve.h"

Releve::Releve(const Comptage& comptage, unsigned nbAlleles)
    : effectif(comptage.effectif), panmixie(comptage.IndicePanmixie())
{
    for (unsigned a = 0; a < nbAlleles; ++a) {
        frequences.push_back(comptage.Frequence(a) * 100.0f);
    }
}

Releve AvanceEtReleve(Simulation& simulation, Devenir& devenir, std::uint32_t generation)
{
    simulation.Reproduit();
    return Enregistre(simulation, devenir, generation);
}

Releve Enregistre(const Simulation& simulation, Devenir& devenir, std::uint32_t generation)
{
    const Comptage comptage(simulation.population, simulation.NbAlleles());
    devenir.Observe(comptage, simulation.NbAlleles(), generation);
    return Releve(comptage, simulation.NbAlleles());
}
