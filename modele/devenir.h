#pragma once
#include <cstdint>
#include <vector>

class Comptage;

// How a run ends: one allele fixed (and since when), still polymorphic, or died out.
// Observe is given every generation of the run, in order.
struct Devenir {
    int alleleFixe = -1;           // the allele that every individual carries twice; -1: none
    std::uint32_t fixeDepuis = 0;  // the first generation from which it has been so
    bool eteinte = false;          // the last generation observed is empty

    void Observe(const Comptage& comptage, unsigned nbAlleles, std::uint32_t generation);

    bool Polymorphe() const { return !eteinte && alleleFixe < 0; }
};

// The outcomes of several populations run side by side: how many fixed each allele, how
// many are still polymorphic, how many died out, and when the fixations happened on average.
class Bilan {
public:
    explicit Bilan(unsigned nbAlleles) : fixations(nbAlleles, 0) {}

    void Ajoute(const Devenir& devenir);
    // The populations of another summary of as many alleles counted with these, as if they
    // had been of one run: a tally of several runs.
    void Ajoute(const Bilan& autre);

    // Mean of the fixation generations of the populations with a fixed allele; false (and
    // nothing written) when none has one.
    bool GenerationMoyenneDeFixation(double& moyenne) const;

    std::vector<unsigned> fixations;  // per allele
    unsigned polymorphes = 0;
    unsigned eteintes = 0;

private:
    double sommeDesGenerations_ = 0.0;
    unsigned nbFixees_ = 0;
};
