#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "formats/csv.h"

// What the command line asks of a batch of runs. Omitted settings keep the program's
// defaults; every value has been checked against the ranges of the settings window.
struct Options {
    std::optional<std::uint32_t> graine;  // none: a new seed from NouvelleGraine
    std::uint32_t nbAlleles = 2;
    std::vector<float> frequences;        // empty: equal frequencies
    std::vector<float> letalites;         // empty: all 0
    std::uint32_t fondateurs = 300;
    std::uint32_t plafond = 2000;
    std::uint32_t generations = 100;
    float fecondite = 2.1f;
    std::uint32_t runs = 1;
    bool resume = false;
    Precision precision = Precision::QuatreDecimales;
    unsigned fils = 0;  // threads; 0: one per processor
};

// What the command line asks for: runs, the help text, or nothing (it is wrong).
enum class Demande { Runs, Aide, Erreur };

// Reads the arguments (without the program name). On an error, `erreur` holds one line
// naming the option and what it accepts, with any control character of the argument shown
// escaped.
//
// The settings are applied one by one, in the order given, each by its name as on the
// command line without the dashes ("seed", "freq", ...), through one function; what
// depends on several settings (list lengths, the frequencies' total, the cap against the
// founders) is checked once all are in. --settings applies a whole settings file at its
// place in that sequence: it replaces the options before it, those after it override it.
Demande LitOptions(const std::vector<std::string>& arguments, Options& options, std::string& erreur);

// The text of --help.
std::string TexteAide();
