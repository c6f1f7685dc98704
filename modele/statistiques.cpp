#include "statistiques.h"

#include <algorithm>
#include <cmath>

#include "parametres.h"
#include "population.h"

namespace {

float Proportion(float compte, double total)
{
    return static_cast<float>(compte / (total + 0.0001));
}

bool DeGenotype(const Individu& i, int a, int b)
{
    return (i.allele1 == a && i.allele2 == b) || (i.allele1 == b && i.allele2 == a);
}

// Allele copies and genotype counts of the first n alleles in one pass; the counts are
// accumulated in single precision, in the order of the population, like the per-allele
// and per-genotype counts they replace.
struct Tableau {
    unsigned n;
    Comptage alleles;
    std::vector<float> genotypes;  // {i, j} with i <= j at i * n + j

    explicit Tableau(unsigned nbAlleles) : n(nbAlleles), genotypes(std::size_t{nbAlleles} * nbAlleles, 0.0f)
    {
        alleles.copies.assign(n, 0.0f);
    }

    void Compte(const ListeIndividus& population, bool avecGenotypes)
    {
        alleles.effectif = population.size();
        for (const Individu& i : population) {
            Ajoute(i.allele1);
            Ajoute(i.allele2);
            if (avecGenotypes && EnPlage(i.allele1) && EnPlage(i.allele2)) {
                const unsigned a = std::min(i.allele1, i.allele2);
                const unsigned b = std::max(i.allele1, i.allele2);
                genotypes[a * n + b] += 1.0f;
            }
        }
    }

    float FrequenceGenotype(unsigned a, unsigned b) const
    {
        return Proportion(genotypes[a * n + b], static_cast<double>(alleles.effectif));
    }

private:
    bool EnPlage(int allele) const { return allele >= 0 && static_cast<unsigned>(allele) < n; }

    void Ajoute(int allele)
    {
        if (EnPlage(allele)) {
            alleles.copies[allele] += 1.0f;
        }
    }
};

}  // namespace

float Comptage::Frequence(unsigned allele) const
{
    const float compte = allele < copies.size() ? copies[allele] : 0.0f;
    return Proportion(compte, 2.0 * static_cast<double>(effectif));
}

bool Comptage::Fixe(unsigned allele) const
{
    return effectif > 0 && allele < copies.size() &&
           static_cast<double>(copies[allele]) == 2.0 * static_cast<double>(effectif);
}

Comptage CompteAlleles(unsigned nbAlleles)
{
    Tableau tableau(nbAlleles);
    tableau.Compte(Population(), false);
    return tableau.alleles;
}

float FrequenceAllelique(int a)
{
    const ListeIndividus& population = Population();
    float compte = 0.0f;
    for (const Individu& i : population) {
        if (i.allele1 == a) {
            compte += 1.0f;
        }
        if (i.allele2 == a) {
            compte += 1.0f;
        }
    }
    return Proportion(compte, 2.0 * static_cast<double>(population.size()));
}

float FrequenceGenotype(int a, int b)
{
    const ListeIndividus& population = Population();
    float compte = 0.0f;
    for (const Individu& i : population) {
        if (DeGenotype(i, a, b)) {
            compte += 1.0f;
        }
    }
    return Proportion(compte, static_cast<double>(population.size()));
}

unsigned IndicePanmixie()
{
    Parametres& p = Parametres::Instance();
    Tableau tableau(p.Ajuste().nbAlleles);
    tableau.Compte(Population(), true);
    float d2 = 0.0f;
    for (unsigned i = 0; i < p.Ajuste().nbAlleles; ++i) {
        for (unsigned j = i; j < p.Ajuste().nbAlleles; ++j) {
            const float attendu = tableau.alleles.Frequence(i) * tableau.alleles.Frequence(j) * (i == j ? 1.0f : 2.0f);
            const float ecart = attendu - tableau.FrequenceGenotype(i, j);
            d2 = static_cast<float>(static_cast<double>(d2) + static_cast<double>(ecart) * ecart);
        }
    }
    const float v = static_cast<float>(100.0 - std::sqrt(static_cast<double>(d2)) * 1000.0);
    if (v < 0.0f) {
        return 0;
    }
    if (v > 100.0f) {
        return 100;
    }
    return static_cast<unsigned>(v);
}
