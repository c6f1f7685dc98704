#pragma once
#include <string>

// The program's command line, read before the toolkit starts: "morvane [FILE.morvane]".
// The file's name is kept as the bytes the system gave, so that the program reads the file
// that morvane-sim would read under that name, whatever the locale.
struct LigneDeCommande {
    enum class Suite {
        Demarre,  // start, with the file if one is named
        Aide,     // print the usage on standard output, status 0
        Refus,    // print `erreur` and the usage on standard error, status 2
    };
    Suite suite = Suite::Demarre;
    std::string fichier;  // empty: none
    std::string erreur;
};

// "usage: morvane [--help] [FILE.morvane]"
extern const char* const kUsage;

// Reads the arguments after the program's name. An argument that begins with "-" is an
// option (only -h and --help are), unless it comes after "--".
LigneDeCommande LitLigneDeCommande(int argc, const char* const* argv);
