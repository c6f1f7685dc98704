#pragma once
#include <cstdint>
#include <vector>

#include "releve.h"

// The diversity of one population at one generation, from its genotype counts.
// The share of heterozygous individuals; 0 in an empty population.
double HeterozygotieObservee(const Releve& releve);
// 1 − Σ p², the share of heterozygotes under Hardy–Weinberg proportions; 0 in an empty
// population.
double HeterozygotieAttendue(const Releve& releve);

// The means of both over the living populations of one generation, given one at a time.
struct Heterozygotie {
    void Ajoute(const Releve& releve);
    double Observee() const { return vivantes > 0 ? sommeObservee / vivantes : 0.0; }
    double Attendue() const { return vivantes > 0 ? sommeAttendue / vivantes : 0.0; }

    unsigned vivantes = 0;
    double sommeObservee = 0.0;
    double sommeAttendue = 0.0;
};

// The decay of heterozygosity by drift alone in a population of constant size N:
// H₀ (1 − 1/(2N))^t, t reproductions after the founders, whose expected heterozygosity
// H₀ is 1 − Σ p² of their frequencies.
double HeterozygotieTheorique(const std::vector<double>& frequencesFondatrices, std::uint32_t effectif,
                              std::uint32_t reproductions);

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
