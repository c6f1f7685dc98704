// The cost of the forces of evolution: the heavy case (10000 founders and cap, fertility 2.5,
// 4 alleles, 1000 generations) as 4 populations stepped together, with every force on
// (every heterozygote at 5 %, mutation 0.1 % per allele, migration 1 %, a bottleneck of 10
// generations at 1000 from generation 500) and with every force off, in turn on the same
// thread, so that a drift of the machine's speed falls on both. Times are the process's
// processor seconds (one thread), which a machine shared with others disturbs less than
// the clock on the wall.
//
//   bench_forces [N]   N pairs of runs (5 by default); min / median / max of each and of
//                      the ratio on / off pair by pair
//   bench_forces --off one heavy run of a single population, forces off, for timing the
//                      whole process against an earlier build
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "modele/atelier.h"
#include "modele/parametres.h"
#include "modele/replicats.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"

namespace {

// The heavy case as four populations, which migration joins.
constexpr unsigned kPopulations = 4;

Parametres Lourd(bool forces)
{
    Parametres p;
    p.effectifMini = 10000;
    p.effectifMaxi = 10000;
    p.nbGenerations = 1000;
    p.FixeNbAlleles(4);
    p.fecondite = 2.5f;
    if (forces) {
        p.letalitesHeterozygotes.fill(0.05f);
        p.mutations.fill(0.001f);
        p.migration = 0.01f;
        p.goulot = Goulot{500, 1000, 10};
    }
    return p;
}

double SecondesDeProcesseur()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double UnRun(bool forces, Atelier& atelier)
{
    const Parametres p = Lourd(forces);
    const double debut = SecondesDeProcesseur();
    Replicats populations(p, kPopulations, 2026);
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        populations.Avance(atelier);
    }
    const double duree = SecondesDeProcesseur() - debut;
    std::fprintf(stderr, "forces %s: final headcounts %zu %zu %zu %zu\n", forces ? "on" : "off",
                 populations.Dernier(0).effectif, populations.Dernier(1).effectif, populations.Dernier(2).effectif,
                 populations.Dernier(3).effectif);
    return duree;
}

void Affiche(const char* nom, std::vector<double> t, const char* unite)
{
    std::sort(t.begin(), t.end());
    std::printf("%-14s min %.4f%s  median %.4f%s  max %.4f%s\n", nom, t.front(), unite, t[t.size() / 2], unite,
                t.back(), unite);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--off") == 0) {
        const Parametres p = Lourd(false);
        Simulation simulation(p, 2026);
        simulation.CreePopulation();
        float controle = 0.0f;
        for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
            simulation.Reproduit();
            controle += Comptage(simulation.population, p.nbAlleles).Frequence(0);
        }
        std::printf("final headcount %zu, check %.6f\n", simulation.population.size(), static_cast<double>(controle));
        return 0;
    }
    const int paires = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    Atelier atelier(1);
    std::vector<double> sans;
    std::vector<double> avec;
    std::vector<double> rapports;
    for (int i = 0; i < paires; ++i) {
        sans.push_back(UnRun(false, atelier));
        avec.push_back(UnRun(true, atelier));
        rapports.push_back(avec.back() / sans.back());
    }
    Affiche("forces off", sans, " s");
    Affiche("forces on", avec, " s");
    Affiche("on / off", rapports, "");
    return 0;
}
