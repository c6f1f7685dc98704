// morvane-sim: the population model without windows, for replicate runs and for checking
// the model. Same model, same rules and same ranges as the windowed program.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "execution.h"
#include "modele/alea.h"
#include "options.h"

int main(int argc, char** argv)
{
    Options options;
    std::string erreur;
    switch (LitOptions(std::vector<std::string>(argv + 1, argv + argc), options, erreur)) {
    case Lecture::Aide:
        std::fputs(TexteAide().c_str(), stdout);
        return 0;
    case Lecture::Erreur:
        std::fprintf(stderr, "morvane-sim: %s\n", erreur.c_str());
        return 2;
    case Lecture::Ok:
        break;
    }
    if (!options.graine) {
        // As the windowed program does: the C library's generator seeded with the clock
        // gives the model its seed. It is shown so that the run can be replayed.
        std::srand(static_cast<unsigned>(std::time(nullptr)));
        options.graine = static_cast<std::uint32_t>(std::rand());
        std::fprintf(stderr, "morvane-sim: seed %u\n", static_cast<unsigned>(*options.graine));
    }
    FixeGraine(*options.graine);
    ExecuteRuns(options, stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
