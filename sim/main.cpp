// morvane-sim: the population model without windows, for replicate runs and for checking
// the model. Same model, same rules and same ranges as the windowed program.
#include <csignal>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "execution.h"
#ifdef MORVANE_XLSX
#include "ecritclasseur.h"
#endif
#include "modele/graine.h"
#include "options.h"

namespace {

int Echec(const std::string& message, int statut)
{
    std::fprintf(stderr, "morvane-sim: %s\n", message.c_str());
    return statut;
}

}  // namespace

int main(int argc, char** argv)
{
    // A reader that goes away (a pipe to head) makes the next write fail: said once, with
    // exit status 1, rather than the silent end that the signal would bring.
    std::signal(SIGPIPE, SIG_IGN);
    Options options;
    std::string erreur;
    switch (LitOptions(std::vector<std::string>(argv + 1, argv + argc), options, erreur)) {
    case Demande::Aide:
        return Ecrit(stdout, TexteAide(), erreur) ? 0 : Echec(erreur, 1);
    case Demande::Erreur:
        return Echec(erreur, 2);
    case Demande::Runs:
        break;
    }
    std::optional<std::uint32_t>& graine = options.lot.graine;
    if (!graine) {
        // Shown so that the run can be replayed.
        graine = NouvelleGraine();
        std::fprintf(stderr, "morvane-sim: seed %u\n", static_cast<unsigned>(*graine));
    }
#ifdef MORVANE_XLSX
    if (!options.classeur.empty()) {
        return EcritLeClasseur(options, erreur) ? 0 : Echec(erreur, 1);
    }
#endif
    if (!ExecuteRuns(options, stdout, erreur)) {
        return Echec(erreur, 1);
    }
    return 0;
}
