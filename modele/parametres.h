#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The simulation parameters. A run takes its own copy (see Simulation), so the record it
// was started from may change while it runs without touching it. The ranges that users'
// values are held to are those of the table of settings (tablereglages.h).
class Parametres {
public:
    Parametres();

    // The settings that the windowed program edits: one record for the whole window, created
    // with the defaults on first use and never saved. Defined by the window layer; the model
    // and morvane-sim never call it.
    static Parametres& Instance();

    // Brings both per-allele lists to nbAlleles entries; a new count resets every allele
    // to the same frequency and to lethality 0. Whoever writes nbAlleles calls it then, so
    // that the readers find one entry per allele.
    Parametres& Ajuste()
    {
        if (nbAlleles != frequences.size()) {
            Reinitialise();
        }
        return *this;
    }

    // Allele i's entry; 0 for an allele beyond the count (or beyond lists left unadjusted).
    float Frequence(unsigned i) const { return i < nbAlleles && i < frequences.size() ? frequences[i] : 0.0f; }
    float Letalite(unsigned i) const { return i < nbAlleles && i < letalites.size() ? letalites[i] : 0.0f; }

    // Sets allele i to x and shares the rest among the others in proportion to their
    // frequencies, all in whole thousandths adding up to 1 (x is rounded to a thousandth).
    bool FixeFrequence(unsigned i, float x);
    // Sets every frequency at once, by the same rule: whole thousandths that add up to 1,
    // shared in proportion to `x`. False, and nothing changed, unless `x` holds one value per
    // allele, each 0 ... 1, not all 0.
    bool FixeFrequences(const std::vector<double>& x);
    bool FixeLetalite(unsigned i, float x);

    std::uint32_t nbAlleles = 2;
    std::vector<float> frequences;  // fractions 0 ... 1, one per allele
    std::vector<float> letalites;   // death rate of each allele's homozygote, 0 ... 1
    std::uint32_t effectifMini = 300;   // founders
    std::uint32_t effectifMaxi = 2000;  // cap of every generation
    std::uint32_t nbGenerations = 100;
    float fecondite = 2.1f;             // mean children per couple

    // How a run of the window is made, beside the model's own settings.
    std::uint32_t nbPopulations = 1;      // replicate populations run side by side, 1 ... 20
    std::optional<std::uint32_t> graine;  // the seed of every run; none: a new one for each run
    bool courbeAttendue = false;          // draw the expectation of an infinite population

private:
    void Reinitialise();
    bool Admissible(unsigned i, float x);
};
