#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "echelles.h"
#include "modele/regles.h"

struct Configuration;

// The settings a user gives, one row each, in the order in which settings files list them.
// A row says everything that a front-end needs of its setting: the key that names it in
// files, the option of morvane-sim that sets it, the values it takes (the model's ranges,
// regles.h), how the settings window shows it and stores what is set, its name in the
// dictionary, how the graphs' caption and the main window's panel write it, and its line in
// morvane-sim's --help. The settings-file reader and writer, morvane-sim's options and its
// --help, the runner's command of an export, the caption and the settings window all read
// them here, so that a setting is written once.

// The settings, in the order of the table.
enum class Cle {
    Alleles,
    Frequences,
    Letalites,
    Fondateurs,
    Plafond,
    Generations,
    Fecondite,
    Heterozygotes,
    Mutations,
    Migration,
    Goulot,
    Populations,
    Graine,
    Attendue,
    Affichage,
};
constexpr std::size_t kNbReglages = static_cast<std::size_t>(Cle::Affichage) + 1;

// The kinds of value.
enum class Sorte {
    Entier,     // a whole number from min to max
    Decimal,    // a decimal number from min to max
    ParAllele,  // one number from min to max per allele, in the order of the alleles
    ParPaire,   // one number from min to max per pair of alleles in use, in the order of
                // RangDePaire: 1-2, 1-3, 1-4, 2-3, 2-4, 3-4
    Goulot,     // three whole numbers G, C, D: a bottleneck, each in its range
    OuiNon,     // yes or no
    Affichage,  // normal or contrast: the display, true for contrast
};

// What a setting is about: the population and its alleles, a force of evolution (off by
// default, and in files only when on), the batch of populations, or the display.
enum class Groupe { Population, Force, Lot, Affichage };

// A value of each kind, in the same order: the whole number, the decimal number, the list
// (of numbers per allele, per pair, or G, C, D), yes or no (and normal or contrast).
using Valeur = std::variant<std::uint64_t, double, std::vector<double>, bool>;

// How the caption writes a setting: `traduit` gives a key of the dictionary (some with
// fields %u and %s, filled in order) in the current language, `separateur` is its decimal
// separator.
struct Ecriture {
    std::function<std::wstring(const wchar_t* cle)> traduit;
    wchar_t separateur;
};

// How the main window's panel writes a number: whole, in `chiffres` digits at least (zeros
// in front), or with `decimales` decimals after a point.
struct Panneau {
    int chiffres = 0;
    int decimales = 0;
};

struct Reglage {
    Cle id;
    std::string_view cle;     // in settings files
    std::string_view option;  // of morvane-sim, without its dashes; empty: none
    Sorte sorte;
    Groupe groupe;
    // What its numbers are among the settings' rules: every number of a list the same; a
    // bottleneck's three numbers the three from this one on. None for yes or no.
    std::optional<Grandeur> grandeur;
    // The range of its numbers, the settings' range of `grandeur` ({0, 1} for yes or no); a
    // bottleneck's three numbers each have their own (PlageDe).
    Plage plage;

    // Its name in the settings window and in the caption: a key of the dictionary.
    const wchar_t* nom;
    // How the settings window shows each of its numbers: times `unite` (100 for per cent),
    // with `decimales` decimals, which is also what a typed value keeps; the scales of its
    // sliders, one for each number of a bottleneck, one for all the others (none: a value
    // only typed).
    double unite;
    int decimales;
    std::array<const Echelle*, 3> echelles;
    // In --help: what follows the option, and what it does, line by line ({range}, {max}
    // and {default} are filled in).
    const char* argument;
    const char* aide;
    // How the main window's panel writes it; none when the panel does not show it.
    std::optional<Panneau> panneau;

    // The value that the record holds; none when it holds no value of its own (no fixed
    // seed; frequencies left at the equal shares of a new count of alleles, which are no
    // whole thousandths; a force that is off).
    std::optional<Valeur> (*lit)(const Configuration& configuration);
    // Stores a value of the row's kind and range, a list holding one number per allele (per
    // pair of alleles in use), as the settings window takes it. A force is turned off by its
    // value 0 (every value of a list at 0); the bottleneck, which has none, by setting the
    // record's `goulot` to none.
    void (*fixe)(Configuration& configuration, const Valeur& valeur);

    // One number of it as the settings window shows it: the i-th of a list (the pairs in the
    // order of all pairs, 1-2, 1-3, 1-4, 2-3, 2-4, 3-4), of a bottleneck G, C, D (proposed
    // ones while it is off); none for an empty field (no fixed seed), or a value that is no
    // number (yes or no).
    std::optional<double> (*nombre)(const Configuration& configuration, unsigned i);
    // Stores the i-th number, x, already held within its range (see FixeNombre); a number of
    // an allele or a pair not in use, or of a bottleneck that is off, changes nothing.
    void (*fixeNombre)(Configuration& configuration, unsigned i, double x);
    // What an empty field means; none when a field is never empty.
    void (*efface)(Configuration& configuration);
    // Its texts in the caption of the graphs; none when it says nothing (a force that is
    // off, or of no use).
    std::vector<std::wstring> (*legende)(const Reglage& reglage, const Configuration& configuration,
                                         const Ecriture& ecriture);

    // What its i-th number is among the settings' rules, and its range.
    Grandeur GrandeurDe(unsigned i) const;
    Plage PlageDe(unsigned i) const { return sorte == Sorte::Goulot ? kReglesDesReglages[GrandeurDe(i)] : plage; }
    // The scale of the slider of its i-th number; none when it has no slider.
    const Echelle* EchelleDe(unsigned i) const { return sorte == Sorte::Goulot ? echelles.at(i) : echelles[0]; }
};

// Every row, in the order of settings files (the order of Cle): the count of alleles comes
// before the lists whose length it sets.
const std::vector<Reglage>& TableDesReglages();

// The row of a setting.
const Reglage& LeReglage(Cle id);

// The row of a key, of an option; nullptr when no row has it.
const Reglage* ReglageDeCle(std::string_view cle);
const Reglage* ReglageDOption(std::string_view option);

// Stores the i-th number of a setting as the settings window sets it: held within its range
// given the others (PlageDe), then stored by its row.
void FixeNombre(const Reglage& reglage, Configuration& configuration, unsigned i, double x);

// A row as morvane-sim's option reads it: the table's, the generations up to
// kGenerationsMaxiDUnRun.
Reglage ReglageDuRunner(const Reglage& reglage);

// The bottleneck that the settings window shows while it is off, and that turning it on
// sets: in the middle of the run, a tenth of the cap, for five generations.
Goulot GoulotPropose(const Parametres& parametres);

// The main window panel's text of a setting that it shows.
std::string TexteDuPanneau(Cle id, const Configuration& configuration);
