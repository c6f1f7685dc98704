#pragma once
#include <cstdint>
#include <vector>

struct Releve;

// The diversity of one population at one generation, from its genotype counts.
// The share of heterozygous individuals; 0 in an empty population.
double HeterozygotieObservee(const Releve& releve);
// 1 − Σ p², the share of heterozygotes under Hardy–Weinberg proportions; 0 in an empty
// population.
double HeterozygotieAttendue(const Releve& releve);

// The means of both over the living populations of one generation, given one at a time,
// beside the mean of what drift alone would have left each of them (DeriveSeule) and of the
// chance that two of its individuals are sibs.
struct Heterozygotie {
    void Ajoute(const Releve& releve);
    double Observee() const { return Moyenne(sommeObservee); }
    double Attendue() const { return Moyenne(sommeAttendue); }
    double Derive() const { return Moyenne(sommeDerive); }
    double Germains() const { return Moyenne(sommeGermains); }

    unsigned vivantes = 0;
    double sommeObservee = 0.0;
    double sommeAttendue = 0.0;
    double sommeDerive = 0.0;
    double sommeGermains = 0.0;

private:
    double Moyenne(double somme) const { return vivantes > 0 ? somme / vivantes : 0.0; }
};

// The means of every generation of a run over the populations alive at its last generation
// recorded, each population's generations given in turn: a population that dies out leaves
// the mean of every generation, instead of making the mean jump where it died (up, when
// the dead one was less diverse than the others).
template <typename Releves>
void AjouteSiSurvivante(std::vector<Heterozygotie>& parGeneration, const Releves& releves)
{
    if (releves.empty() || releves.back().effectif == 0) {
        return;
    }
    auto h = parGeneration.begin();
    for (auto r = releves.begin(); r != releves.end() && h != parGeneration.end(); ++r, ++h) {
        h->Ajoute(*r);
    }
}

// The effective size of those populations over those generations: 2 / the mean chance that
// two individuals are sibs, the harmonic mean of each generation's; 0 when there is none.
double EffectifEfficaceMoyen(const std::vector<Heterozygotie>& parGeneration);

// How one allele's frequency is spread over the living populations of one generation: the
// populations that lost it, those that fixed it, and the others in equal classes of the
// open interval (0, 1) (class k: k/nbClasses <= p < (k + 1)/nbClasses).
struct Distribution {
    Distribution(unsigned allele, unsigned nbClasses) : allele(allele), classes(nbClasses, 0) {}

    void Ajoute(const Releve& releve);
    unsigned Vivantes() const;

    unsigned allele;
    std::vector<unsigned> classes;
    unsigned perdues = 0;
    unsigned fixees = 0;
};
