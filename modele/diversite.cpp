/*
 * Measures diversity from genotype counts and accumulates it over populations. Heterozygotie and
 * Distribution both skip empty populations, so their means and counts cover the living ones only.
 */
#include "diversite.h"

#include <numeric>

#include "derive.h"
#include "releve.h"

double HeterozygotieObservee(const Releve& releve)
{
    if (releve.effectif == 0) {
        return 0.0;
    }
    const unsigned n = releve.NbAlleles();
    std::uint64_t homozygotes = 0;
    for (unsigned a = 0; a < n; ++a) {
        homozygotes += releve.genotypes[IndiceGenotype(a, a, n)];
    }
    // Heterozygotes are what remains once the homozygotes are taken out.
    return static_cast<double>(releve.effectif - homozygotes) / static_cast<double>(releve.effectif);
}

double HeterozygotieAttendue(const Releve& releve)
{
    if (releve.effectif == 0) {
        return 0.0;
    }
    double somme = 0.0;
    for (unsigned a = 0; a < releve.NbAlleles(); ++a) {
        const double p = static_cast<double>(releve.Copies(a)) / (2.0 * static_cast<double>(releve.effectif));
        somme += p * p;
    }
    return 1.0 - somme;
}

void Heterozygotie::Ajoute(const Releve& releve)
{
    if (releve.effectif == 0) {
        return;
    }
    ++vivantes;
    sommeObservee += HeterozygotieObservee(releve);
    sommeAttendue += HeterozygotieAttendue(releve);
    sommeDerive += releve.deriveSeule;
    sommeGermains += releve.germains;
}

double EffectifEfficaceMoyen(const std::vector<Heterozygotie>& parGeneration)
{
    double germains = 0.0;
    double generations = 0.0;
    for (const Heterozygotie& h : parGeneration) {
        germains += h.sommeGermains;
        generations += h.vivantes;
    }
    // The sib chances are averaged before inverting: 0.01 and 0.03 average 0.02, giving 100, where
    // averaging 200 and 67 would give about 133. Each generation weighs by its living populations.
    return generations > 0.0 ? EffectifEfficace(germains / generations) : 0.0;
}

void Distribution::Ajoute(const Releve& releve)
{
    if (releve.effectif == 0) {
        return;
    }
    const std::uint64_t copies = releve.Copies(allele);
    const std::uint64_t total = 2 * static_cast<std::uint64_t>(releve.effectif);
    // Taking out both ends first leaves copies below total, which keeps the class index in range:
    // 199 copies of 200 in 20 classes give 19, the last.
    if (copies == 0) {
        ++perdues;
    } else if (copies == total) {
        ++fixees;
    } else {
        // Whole numbers only: copies / total lies in class k when k <= copies x classes / total.
        ++classes[copies * classes.size() / total];
    }
}

unsigned Distribution::Vivantes() const
{
    // The lost and fixed populations are the sum's starting value, as they belong to no class.
    return std::accumulate(classes.begin(), classes.end(), perdues + fixees);
}
