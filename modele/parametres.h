#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "paires.h"

// A bottleneck: the cap is `effectif` instead of the settings' cap for the reproductions
// that make generations `generation` ... `generation` + `duree` - 1 (the numbers of the
// plotted points and of the runner's generation column, from 0); then the settings' cap again.
struct Goulot {
    std::uint32_t generation = 0;
    std::uint32_t effectif = 2;
    std::uint32_t duree = 1;

    bool operator==(const Goulot& autre) const
    {
        return generation == autre.generation && effectif == autre.effectif && duree == autre.duree;
    }
    bool operator!=(const Goulot& autre) const { return !(*this == autre); }
};

// The model's parameters: everything a population's run depends on but its seed. A run
// takes its own copy (see Simulation), so the record it was started from may change while it
// runs without touching it. Every list holds one entry per allele (per pair of alleles) up
// to the most there can be: the entries of the alleles in use come first, the others are 0.
// The ranges that users' values are held to, and the rules between them, are those of
// regles.h.
class Parametres {
public:
    // Two alleles at the same frequency, every force off.
    Parametres();

    // Sets the count of alleles. A new count resets every allele to the same frequency, to
    // lethality 0 and mutation rate 0, and every heterozygote's lethality to 0; the same
    // count changes nothing.
    void FixeNbAlleles(std::uint32_t n);

    // Allele i's entry; 0 for an allele beyond the count.
    float Frequence(unsigned i) const { return EnUsage(i) ? frequences[i] : 0.0f; }
    float Letalite(unsigned i) const { return EnUsage(i) ? letalites[i] : 0.0f; }
    float Mutation(unsigned i) const { return EnUsage(i) ? mutations[i] : 0.0f; }
    // The lethality of the heterozygote of alleles a and b (a != b); 0 beyond the count.
    float LetaliteHeterozygote(unsigned a, unsigned b) const;

    // The forces that change the course of a run, beside drift and the homozygotes'
    // lethalities; all off by default, and off they change no draw of a run.
    bool SelectionDesHeterozygotes() const;
    bool AvecMutation() const;
    // Migration takes place among 2 or more populations only.
    static bool MigrationPossible(unsigned nbPopulations) { return nbPopulations >= 2; }
    bool AvecMigration(unsigned nbPopulations) const { return migration > 0.0f && MigrationPossible(nbPopulations); }

    // Sets allele i to x and shares the rest among the others in proportion to their
    // frequencies, all in whole thousandths adding up to 1 (x is rounded to a thousandth).
    bool FixeFrequence(unsigned i, float x);
    // Sets every frequency at once, by the same rule: whole thousandths that add up to 1,
    // shared in proportion to `x`. False, and nothing changed, unless `x` holds one value per
    // allele, each 0 ... 1, not all 0.
    bool FixeFrequences(const std::vector<double>& x);
    bool FixeLetalite(unsigned i, float x);

    // The same run: the same count of alleles and every value in use equal, number for number
    // as NombresDe lists them (the entries beyond the alleles and pairs in use are not
    // looked at).
    bool operator==(const Parametres& autre) const;
    bool operator!=(const Parametres& autre) const { return !(*this == autre); }

    std::uint32_t nbAlleles = 2;
    std::array<float, kMaxAlleles> frequences{};  // fractions 0 ... 1
    std::array<float, kMaxAlleles> letalites{};   // death rate of each allele's homozygote, 0 ... 1
    std::uint32_t effectifMini = 300;   // founders
    std::uint32_t effectifMaxi = 2000;  // cap of every generation
    std::uint32_t nbGenerations = 100;
    float fecondite = 2.1f;             // mean children per couple

    // The forces, off by default.
    // The death rate of each heterozygote, 0 ... 1, per pair of alleles in the order of
    // RangDePaire (the pairs of the alleles in use come first).
    std::array<float, kMaxPaires> letalitesHeterozygotes{};
    // Per allele: the chance that a copy of it that a child inherits turns into one of the
    // other alleles, chosen uniformly, 0 ... 0.01.
    std::array<float, kMaxAlleles> mutations{};
    // The chance that a child of a population emigrates to the pool shared by the
    // populations of the run, 0 ... 0.5.
    float migration = 0.0f;
    std::optional<Goulot> goulot;

private:
    bool EnUsage(unsigned i) const { return i < nbAlleles && i < kMaxAlleles; }
    void Reinitialise();
};

// How the runs of a record are made, beside the model's parameters: how many populations
// run side by side (the runner's runs), and the seed of every run.
struct Lot {
    std::uint32_t nbPopulations = 1;      // 1 ... 1000
    std::optional<std::uint32_t> graine;  // none: a new one for each run

    bool operator==(const Lot& autre) const { return nbPopulations == autre.nbPopulations && graine == autre.graine; }
    bool operator!=(const Lot& autre) const { return !(*this == autre); }
};
