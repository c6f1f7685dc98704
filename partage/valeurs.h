#pragma once
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tablereglages.h"

struct Configuration;

// The values of the settings as text, the same for settings files and for morvane-sim's
// options: each read by the rules of its row of the table of settings, then all of them set
// together by the settings window's rules; and written back.

// Why a text is no value of its setting: the piece at fault (a number of a list, or the
// whole text), and whether that piece is a number, only outside the range.
struct ValeurRefusee {
    std::string morceau;
    bool horsPlage = false;
};

// The value of a text by the rules of its row: a number in range, numbers in range
// separated by commas (blanks allowed around each), a bottleneck's three whole numbers in
// their ranges separated by commas, or yes or no. Nothing else: see
// LitDecimal and LitEntier for the numbers.
std::optional<Valeur> LitValeur(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus);

// A bound of the row's range as its messages show it: "2", "10000"; "2.0" for a decimal
// setting; "0", "1", "0.01" for a list.
std::string BorneEnTexte(const Reglage& reglage, double borne);

// A range as the messages show it: "2 to 10000", "2.0 to 5.0".
std::string PlageEnTexte(const Reglage& reglage, const Plage& plage);

// What a bottleneck's value holds, with the ranges of its numbers, for the messages:
// "G,C,D: the first generation (0 to 999), ...".
std::string TexteDuGoulot();

// The text without the blanks and tabs around it.
std::string_view SansBlancs(std::string_view texte);

// Values given, by key.
using Valeurs = std::map<std::string, Valeur>;

// What does not hold between the values given.
struct Incoherence {
    enum Genre {
        Longueur,           // a list that has not one value per allele
        Somme,              // frequencies that do not add up to 1
        LongueurDesPaires,  // a list that has not one value per pair of alleles in use
        GoulotTardif,       // a bottleneck that starts after the last generation
        GoulotTropGrand,    // a bottleneck's headcount above the cap
    };
    Genre genre = Longueur;
    std::string cle;           // the setting at fault
    // Longueur, LongueurDesPaires: the count of values expected and given. GoulotTardif:
    // the number of generations and the bottleneck's first; GoulotTropGrand: the cap and
    // the bottleneck's headcount.
    std::size_t attendus = 0;
    std::size_t donnes = 0;
    double somme = 0.0;        // Somme: their total
};

// The settings of the values given (each read in its range under `regles`), the defaults
// for the others, as the settings window takes them: in the order of the table, the count
// of alleles first; the frequencies in whole thousandths adding up to 1, shared in
// proportion to those given; the founders held at the cap. False, with the reason in `incoherence` and `configuration` as it was, when a
// list has not one value per allele or the frequencies do not add up to 1 (within
// kEcartDeSommeDesFrequences), when a list per pair has not one value per pair of alleles in
// use, or when a bottleneck starts after the last generation or is wider than the cap.
bool Assemble(const Valeurs& valeurs, const Regles& regles, Configuration& configuration, Incoherence& incoherence);

// A value as text: whole numbers in digits; decimal numbers, which the model keeps in single
// precision, as the shortest text that gives that single-precision value back; lists joined
// by `separateur`; yes or no.
std::string TexteDeValeur(const Valeur& valeur, std::string_view separateur);
