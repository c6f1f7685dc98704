#include "releve.h"

#include <utility>

unsigned IndiceGenotype(unsigned a, unsigned b, unsigned nbAlleles)
{
    if (a > b) {
        std::swap(a, b);
    }
    // After the rows of the alleles before a, each one shorter than the one before it.
    return a * (2 * nbAlleles + 1 - a) / 2 + (b - a);
}

Releve::Releve(const Comptage& comptage, unsigned nbAlleles)
    : effectif(comptage.effectif), panmixie(comptage.IndicePanmixie())
{
    for (unsigned a = 0; a < nbAlleles; ++a) {
        frequences.push_back(comptage.Frequence(a) * 100.0f);
        for (unsigned b = a; b < nbAlleles; ++b) {
            genotypes[IndiceGenotype(a, b, nbAlleles)] = static_cast<std::uint32_t>(comptage.Individus(a, b));
        }
    }
}

Releve::Releve(const Comptage& comptage, const Simulation& simulation) : Releve(comptage, simulation.NbAlleles())
{
    const unsigned n = simulation.NbAlleles();
    const Familles& familles = simulation.FamillesDeLaGeneration();
    for (unsigned a = 0; a < n; ++a) {
        for (unsigned b = 0; b < n; ++b) {
            aines[IndiceGenotype(a, b, n)] += static_cast<std::uint16_t>(familles.aines[a * kMaxAlleles + b]);
        }
    }
    germains = static_cast<float>(simulation.Derive().Germains());
    deriveSeule = static_cast<float>(simulation.Derive().Attendue());
}

std::uint64_t Releve::Copies(unsigned allele) const
{
    const unsigned n = NbAlleles();
    std::uint64_t copies = 0;
    for (unsigned autre = 0; allele < n && autre < n; ++autre) {
        copies += std::uint64_t{genotypes[IndiceGenotype(allele, autre, n)]} * (autre == allele ? 2 : 1);
    }
    return copies;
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
    return Releve(comptage, simulation);
}
