/*
 * Reads the arguments in one pass from left to right, where the first help request or error ends
 * the reading and settles the outcome.
 */
#include "lignedecommande.h"

#include "formats/citation.h"

const char* const kUsage = "usage: morvane [--help] [FILE.morvane]";

LigneDeCommande LitLigneDeCommande(int argc, const char* const* argv)
{
    LigneDeCommande ligne;
    const auto refuse = [&ligne](const std::string& erreur) {
        ligne.suite = LigneDeCommande::Suite::Refus;
        ligne.erreur = erreur;
        return ligne;
    };
    bool options = true;
    int fichiers = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // Only the first "--" is swallowed: a second one counts as a file name.
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "-h" || argument == "--help")) {
            // Arguments after this one go unread, so "--help --bad" still gives the help.
            ligne.suite = LigneDeCommande::Suite::Aide;
            return ligne;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            // Quoted as morvane-sim quotes it: a control byte would act on the terminal.
            return refuse("unknown option " + Cite(argument));
        } else if (++fichiers > 1) {
            // `fichier` still holds the first name in this refusal.
            return refuse("one settings file at most");
        } else if (argument.empty()) {
            return refuse("the settings file has no name");
        } else {
            // A lone "-" also ends up here, too short to be an option.
            ligne.fichier = argument;
        }
    }
    return ligne;
}
