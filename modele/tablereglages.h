#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "parametres.h"

// The settings a user gives, one row each, in the order in which settings files list them:
// the key that names a setting in files, the option of morvane-sim that sets it, the values
// it takes and where the parameter record keeps it. The settings-file reader and writer,
// morvane-sim's options and its --help, and the settings window's clamps all read them here,
// so that a setting and its range are written once.

// The kinds of value.
enum class Sorte {
    Entier,     // a whole number from min to max
    Decimal,    // a decimal number from min to max
    ParAllele,  // one number from min to max per allele, in the order of the alleles
    ParPaire,   // one number from min to max per pair of alleles in use, in the order of
                // RangDePaire: 1-2, 1-3, 1-4, 2-3, 2-4, 3-4
    Goulot,     // three whole numbers G, C, D: a bottleneck (see Goulot and kPlagesDuGoulot)
    OuiNon,     // yes or no
    Affichage,  // normal or contrast: the display, true for contrast
};

// A value of each kind, in the same order: the whole number, the decimal number, the list
// (of numbers per allele, per pair, or G, C, D), yes or no (and normal or contrast).
using Valeur = std::variant<std::uint64_t, double, std::vector<double>, bool>;

struct Reglage {
    std::string_view cle;     // in settings files
    std::string_view option;  // of morvane-sim, without its dashes; empty: none
    Sorte sorte;
    double min, max;          // the range of the value, or of each number of a list
    // The value that the record holds; none when it holds no value of its own (no fixed
    // seed; frequencies left at the equal shares of a new count of alleles, which are no
    // whole thousandths; a force that is off).
    std::optional<Valeur> (*lit)(const Parametres& parametres);
    // Stores a value of the row's kind and range, a list holding one number per allele (per
    // pair of alleles in use), as the settings window takes it. A force is turned off by its
    // value 0 (every value of a list at 0); the bottleneck, which has none, by setting the
    // record's `goulot` to none.
    void (*fixe)(Parametres& parametres, const Valeur& valeur);
};

// Every row, in the order of settings files: the count of alleles comes before the lists
// whose length it sets.
const std::vector<Reglage>& TableDesReglages();

// The row of a key, of an option; nullptr when no row has it.
const Reglage* ReglageDeCle(std::string_view cle);
const Reglage* ReglageDOption(std::string_view option);

// The row of a key that the table holds.
const Reglage& LeReglage(std::string_view cle);

// The ranges of the three numbers of a bottleneck "G, C, D" taken alone: the first generation
// (from 0, as the runner's generation column), the headcount and the length in generations.
// Against the other settings, G must be a generation of the run (below its number of
// generations) and C at most the cap; the bottleneck may run past the last generation.
struct PlageDuGoulot {
    std::uint32_t min, max;
};
struct PlagesDuGoulot {
    PlageDuGoulot generation, effectif, duree;
};
PlagesDuGoulot LesPlagesDuGoulot();

// The most generations of one run. The settings give up to the table's maximum; a run that
// the window continued goes on past it, to this many, and morvane-sim takes such totals.
constexpr std::uint32_t kGenerationsMaxiDUnRun = 10000;

// A row as morvane-sim's option reads it: the table's, the generations up to
// kGenerationsMaxiDUnRun.
Reglage ReglageDuRunner(const Reglage& reglage);

// How far from 1 the starting frequencies given may add up: the thousandth that the
// settings window shows, and a little more for the sum of decimals in binary.
constexpr double kEcartDeSommeDesFrequences = 0.001 + 1e-9;
