/*
 * Turns the current generation of a simulation into a record of genotype counts, family figures
 * and drift figures. AvanceEtReleve reproduces first, then Enregistre counts the population once
 * and gives that count to both Devenir and the new record. Allele copies and frequencies are
 * worked out from the stored genotypes on request.
 */
#include "releve.h"

#include "devenir.h"
#include "simulation.h"
#include "statistiques.h"

Releve::Releve(const Comptage& comptage, unsigned nbAlleles) : nbAlleles(nbAlleles), effectif(comptage.effectif)
{
    for (unsigned a = 0; a < nbAlleles; ++a) {
        // Starting at a visits each unordered genotype once: 3 alleles fill 6 entries.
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
            // The source has a cell per ordered pair, in rows of kMaxAlleles whatever n is; cells
            // 1 and 4 both go to genotype {0, 1}.
            aines[IndiceGenotype(a, b, n)] += static_cast<std::uint16_t>(familles.aines[a * kMaxAlleles + b]);
        }
    }
    const DeriveSeule& derive = simulation.Derive();
    germains = static_cast<float>(derive.Germains());
    deriveSeule = static_cast<float>(derive.Attendue());
    enfants = derive.Effectif();
    pairesDeGermains = familles.pairesDeGermains;
}

Comptage Releve::Comptes() const
{
    return Comptage(genotypes, nbAlleles);
}

unsigned Releve::Panmixie() const
{
    return Comptes().IndicePanmixie();
}

std::uint64_t Releve::Copies(unsigned allele) const
{
    const unsigned n = NbAlleles();
    std::uint64_t copies = 0;
    // A homozygote carries two copies: with 30, 50 and 20 of genotypes 11, 12 and 22, the first
    // allele has 60 + 50 = 110. An allele beyond the count gives 0.
    for (unsigned autre = 0; allele < n && autre < n; ++autre) {
        copies += std::uint64_t{genotypes[IndiceGenotype(allele, autre, n)]} * (autre == allele ? 2 : 1);
    }
    return copies;
}

float Releve::Frequence(unsigned allele) const
{
    return FrequenceDesCopies(Copies(allele), effectif) * 100.0f;
}

std::vector<float> Releve::Frequences() const
{
    std::vector<float> frequences;
    for (unsigned a = 0; a < nbAlleles; ++a) {
        frequences.push_back(Frequence(a));
    }
    return frequences;
}

Releve AvanceEtReleve(Simulation& simulation, Devenir& devenir, std::uint32_t generation)
{
    // Must come before the recording, so that `generation` numbers the generation just made.
    simulation.Reproduit();
    return Enregistre(simulation, devenir, generation);
}

Releve Enregistre(const Simulation& simulation, Devenir& devenir, std::uint32_t generation)
{
    const Comptage comptage(simulation.population, simulation.NbAlleles());
    devenir.Observe(comptage, simulation.NbAlleles(), generation);
    return Releve(comptage, simulation);
}
