#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "parametres.h"

// The ranges of the settings and the rules between them, written once: the settings window
// holds what is set to them, settings files and morvane-sim refuse what breaks them, and the
// model refuses what it cannot run. The table of settings (partage/tablereglages.h) shows
// these ranges.

// The numbers of a record that have a range: each number of a list has its list's, and a
// bottleneck's three numbers have one each.
enum class Grandeur {
    Alleles,
    Frequence,
    Letalite,
    Fondateurs,
    Plafond,
    Generations,
    Fecondite,
    Heterozygote,
    Mutation,
    Migration,
    GoulotGeneration,
    GoulotEffectif,
    GoulotDuree,
    Populations,
    Graine,
};
constexpr std::size_t kNbGrandeurs = static_cast<std::size_t>(Grandeur::Graine) + 1;

// The numbers from min to max; one that is no number (NaN) is in no range.
struct Plage {
    double min, max;
    bool Contient(double x) const { return x >= min && x <= max; }
};

// The ranges of the numbers, in the order of Grandeur, and whether the rules between numbers
// hold: the founders at most the cap, a bottleneck starting at a generation of the run and
// with a headcount at most the cap.
struct Regles {
    std::array<Plage, kNbGrandeurs> plages;
    bool entreNombres;

    const Plage& operator[](Grandeur g) const { return plages[static_cast<std::size_t>(g)]; }
};

// The most generations of one run. The settings give up to their maximum; a run that the
// window continued goes on past it, to this many, and morvane-sim takes such totals.
constexpr std::uint32_t kGenerationsMaxiDUnRun = 10000;

// How far from 1 the starting frequencies given may add up: the thousandth that the
// settings window shows, and a little more for the sum of decimals in binary.
constexpr double kEcartDeSommeDesFrequences = 0.001 + 1e-9;

// The settings' headcounts and generations, which a bottleneck's numbers follow.
constexpr Plage kPlageDesEffectifs{2, 10000};
constexpr Plage kPlageDesGenerations{10, 1000};

// What the settings take: the settings window, its files and the runner's options. A
// bottleneck starts at a generation of the run, from 0 (the runner's generation column), and
// may run past the last generation.
inline constexpr Regles kReglesDesReglages = {{{
                                                  {2, 4},                              // alleles
                                                  {0, 1},                              // frequency
                                                  {0, 1},                              // lethality
                                                  kPlageDesEffectifs,                  // founders
                                                  kPlageDesEffectifs,                  // cap
                                                  kPlageDesGenerations,                // generations
                                                  {2.0, 5.0},                          // fertility
                                                  {0, 1},                              // heterozygote's lethality
                                                  {0, 0.01},                           // mutation rate
                                                  {0, 0.5},                            // migration
                                                  {0, kPlageDesGenerations.max - 1},   // bottleneck: generation
                                                  kPlageDesEffectifs,                  // bottleneck: headcount
                                                  {1, kPlageDesGenerations.max},       // bottleneck: length
                                                  {1, 1000},                           // populations
                                                  {0, 4294967295.0},                   // seed
                                              }},
                                              true};

// The same rules with other ranges for some numbers.
constexpr Regles AvecPlages(Regles regles, std::initializer_list<std::pair<Grandeur, Plage>> plages)
{
    for (const auto& [grandeur, plage] : plages) {
        regles.plages[static_cast<std::size_t>(grandeur)] = plage;
    }
    return regles;
}

// What morvane-sim takes: the settings, with a run's generations up to kGenerationsMaxiDUnRun
// for the runs that the window continued.
inline constexpr Regles kReglesDuRunner =
    AvecPlages(kReglesDesReglages, {{Grandeur::Generations, {kPlageDesGenerations.min, kGenerationsMaxiDUnRun}}});

// What the model runs: the settings' alleles, fractions and forces, but any headcount and
// number of generations, a bottleneck anywhere of any headcount and length from 1, any
// fertility from 0, and no rule between numbers (the founders are held at the cap as they are
// made, and a bottleneck never widens the cap).
inline constexpr Regles kReglesDuModele = [] {
    constexpr double kTout = std::numeric_limits<std::uint32_t>::max();
    Regles regles = AvecPlages(kReglesDesReglages, {{Grandeur::Fondateurs, {0, kTout}},
                                                   {Grandeur::Plafond, {0, kTout}},
                                                   {Grandeur::Generations, {0, kTout}},
                                                   {Grandeur::Fecondite, {0, std::numeric_limits<float>::max()}},
                                                   {Grandeur::GoulotGeneration, {0, kTout}},
                                                   {Grandeur::GoulotEffectif, {1, kTout}},
                                                   {Grandeur::GoulotDuree, {1, kTout}},
                                                   {Grandeur::Populations, {1, kTout}}});
    regles.entreNombres = false;
    return regles;
}();

// The range of a number of `p` under `regles`, given the other numbers when the rules
// between them hold: the founders and a bottleneck's headcount at most the cap, a
// bottleneck's first generation before the last generation.
Plage PlageDe(Grandeur grandeur, const Parametres& p, const Regles& regles);

// A number of a record, with its place in its list (the allele or the pair, from 0; 0 for a
// number alone).
struct Nombre {
    Grandeur grandeur;
    unsigned indice;
    double valeur;

    bool operator==(const Nombre& autre) const
    {
        return grandeur == autre.grandeur && indice == autre.indice && valeur == autre.valeur;
    }
};

// Every number of the record, in the order of Grandeur, allele by allele: the count of
// alleles, the entries of the alleles and the pairs in use, and a bottleneck's three when
// there is one. The rules go through them, and two records make the same run when they are
// the same (Parametres ==): a new number of the record is listed here once.
std::vector<Nombre> NombresDe(const Parametres& p);

// A number of a record outside its range, or frequencies that do not add up to 1 (within
// kEcartDeSommeDesFrequences).
struct Ecart {
    enum Genre { HorsPlage, Somme };
    Genre genre = HorsPlage;
    Grandeur grandeur = Grandeur::Alleles;
    unsigned indice = 0;  // the allele or the pair, from 0; 0 for a number alone
    double valeur = 0;    // the number, or the frequencies' total
    Plage plage{0, 0};    // its range, given the other numbers
};

// The first number of the record (in the order of Grandeur, allele by allele) outside its
// range given the others, or the frequencies' total away from 1. The founders are not
// measured against the cap: everyone holds them at it (see Accorde). None when all is in.
std::optional<Ecart> Verifie(const Parametres& p, const Regles& regles);

// What is outside, in words: "allele 2: frequency 1.5 outside 0 ... 1".
std::string Decrit(const Ecart& ecart);

// Holds the numbers of the record that the rules between numbers bound: the founders at the
// cap, a bottleneck's first generation before the last generation and its headcount at the
// cap, as the settings window holds them when the cap or the generations come down.
void Accorde(Parametres& p, const Regles& regles);
