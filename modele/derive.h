#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct Individu;

// The heterozygosity that a population is expected to keep under drift alone, worked out
// from its own history: its headcount and how its children were shared among couples,
// generation after generation. Two chances carry it from one generation to the next:
//   w, that the two copies of one individual differ (the observed heterozygosity), and
//   b, that copies drawn from two distinct individuals differ.
// A child's two copies come from two distinct parents: w' = b. Two distinct children are
// full sibs with chance S (pairs of sibs over pairs of children); a copy drawn from each
// then comes from the same parent half the time, and from the same copy of it half of
// that: b' = S (w/4 + b/2) + (1 - S) b. Children of different couples have four distinct
// parents: b. Then 1 - sum p^2 over the 2N copies of N individuals is w/(2N) + b (N-1)/N.
// With the demography drawn independently of the genotypes, as it is without selection,
// these are the exact expectations given the population's headcounts and families, so that
// their mean over the living populations is the mean heterozygosity that drift leaves.
// In an ideal population of Ne individuals two genes are copies of one parental gene with
// chance 1/(2 Ne); here that chance is S/4, which makes Ne = 2/S: about 2N/f at the cap
// for a fertility f (only the couples whose children fill the cap leave any, and families
// differ in size), below the headcount N.
class DeriveSeule {
public:
    // From the founders (a ListeIndividus).
    void Part(const std::vector<Individu>& fondateurs, unsigned nbAlleles);
    // The next generation: `effectif` children, among whom `pairesDeGermains` ordered pairs
    // are sibs.
    void Avance(std::size_t effectif, std::uint64_t pairesDeGermains);

    // The expected 1 - sum p^2 of the generation reached, and the observed heterozygosity.
    double Attendue() const;
    double Observee() const { return w_; }
    // The chance S that two distinct individuals of the generation reached are sibs; 0 when
    // it has fewer than two.
    double Germains() const { return germains_; }
    // The headcount of the generation reached, as the reproduction left it.
    std::size_t Effectif() const { return effectif_; }

private:
    double w_ = 0.0;
    double b_ = 0.0;
    double germains_ = 0.0;
    std::size_t effectif_ = 0;
};

// The effective size 2/S of a generation whose individuals are sibs with chance S; 0 when
// none is (no pair to be sibs, or every family of one child): no effective size to quote.
double EffectifEfficace(double germains);
