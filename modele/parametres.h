#pragma once
#include <cstdint>
#include <optional>
#include <vector>

// The ranges of the settings, as the settings window keeps them; morvane-sim and the
// settings files refuse a value outside them.
constexpr std::uint32_t kAllelesMin = 2, kAllelesMax = 4;
constexpr std::uint32_t kEffectifMin = 2, kEffectifMax = 10000;
constexpr std::uint32_t kGenerationsMin = 10, kGenerationsMax = 1000;
constexpr double kFeconditeMin = 2.0, kFeconditeMax = 2.5;
constexpr std::uint32_t kPopulationsMin = 1, kPopulationsMax = 20;

// The simulation parameters. A run takes its own copy (see Simulation), so the record it
// was started from may change while it runs without touching it.
class Parametres {
public:
    Parametres();

    // The settings that the windowed program edits: one record for the whole window, created
    // with the defaults on first use and never saved. Defined by the window layer; the model
    // and morvane-sim never call it.
    static Parametres& Instance();

    // The readers are inline: the generation step reads them for every child.

    // Brings both per-allele lists to nbAlleles entries; a new count resets every allele
    // to the same frequency and to lethality 0. Read nbAlleles through it.
    Parametres& Ajuste()
    {
        if (nbAlleles != frequences.size()) {
            Reinitialise();
        }
        return *this;
    }

    float Frequence(unsigned i) { return i < Ajuste().nbAlleles ? frequences[i] : 0.0f; }
    float Letalite(unsigned i) { return i < Ajuste().nbAlleles ? letalites[i] : 0.0f; }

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
