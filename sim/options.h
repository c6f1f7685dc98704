#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "formats/csv.h"
#include "modele/parametres.h"

// What the runner writes: the runs' lines, or what a view of the window shows of them.
enum class VueRunner { Aucune, Heterozygotie, Distribution, Genotypes };

// What the command line asks of a batch of runs: the model's settings, and how the runner
// runs them and writes them.
struct Options {
    // Every value checked against its range; the defaults where neither an option nor the
    // settings file gives one. The batch's populations are the runs; its seed, none for a
    // new seed from NouvelleGraine.
    Parametres parametres;
    Lot lot;
    unsigned fils = 0;  // threads; 0: one per processor
    // The number of the first run, which the runs' numbers and seeds follow from: a batch's
    // runs shared out among several processes (a sweep's tasks) make the lines of one batch.
    std::uint64_t premierRun = 1;
    // The workbook to write instead of the CSV (none: the CSV), and whether it may replace a
    // file of its name.
    std::string classeur;
    bool remplace = false;
    bool resume = false;
    Precision precision = Precision::QuatreDecimales;
    VueRunner vue = VueRunner::Aucune;
};

// What the command line asks for: runs, the help text, or nothing (it is wrong).
enum class Demande { Runs, Aide, Erreur };

// Reads the arguments (without the program name). On an error, `erreur` holds one line
// naming the option and what it accepts, with any control character of the argument shown
// escaped.
//
// The settings are read by the rules of the table of settings, as settings files and the
// settings window take them. --settings reads a whole settings file as the program does;
// the settings that options give explicitly override it wherever they stand on the line,
// and the settings that neither gives take their defaults. What depends on several settings
// (list lengths, the frequencies' total, the cap against the founders) is checked once all
// are in.
Demande LitOptions(const std::vector<std::string>& arguments, Options& options, std::string& erreur);

// The text of --help.
std::string TexteAide();
