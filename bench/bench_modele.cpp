// Speed of the generation step, the fast form against the literal one, side by side on
// the same machine and the same seed; 20 populations of the default case stepped one
// generation at a time on a thread pool, as the window runs replicate populations; and the
// peak memory of a heavy run.
//
//   bench_modele            all cases, repeated
//   bench_modele --memoire  one heavy run of the fast form only, then its peak memory
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "modele/atelier.h"
#include "modele/parametres.h"
#include "modele/replicats.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

namespace {

struct Cas {
    const char* nom;
    std::uint32_t fondateurs, plafond, generations, alleles;
    float fecondite;
};

const Cas kLourd = {"heavy", 10000, 10000, 1000, 4, 2.5f};
const Cas kDefaut = {"default", 300, 2000, 100, 2, 2.1f};

struct Mesure {
    double secondes;
    double individus;  // sum of the headcounts of every generation
};

// One run: founders, then every generation with the allele frequencies that the program
// plots.
Mesure UnRun(const Cas& c, bool litteral)
{
    Parametres p;
    p.effectifMini = c.fondateurs;
    p.effectifMaxi = c.plafond;
    p.nbGenerations = c.generations;
    p.FixeNbAlleles(c.alleles);
    p.fecondite = c.fecondite;
    Simulation simulation(p, 2026);
    double individus = 0;
    float controle = 0;
    const auto debut = std::chrono::steady_clock::now();
    simulation.CreePopulation();
    for (std::uint32_t g = 0; g < c.generations; ++g) {
        if (litteral) {
            ReproduitLitteral(simulation);
            controle += FrequenceAllelique(simulation.population, 0);
        } else {
            simulation.Reproduit();
            controle += Comptage(simulation.population, c.alleles).Frequence(0);
        }
        individus += static_cast<double>(simulation.population.size());
    }
    const std::chrono::duration<double> duree = std::chrono::steady_clock::now() - debut;
    std::fprintf(stderr, "%s %s: final headcount %zu, check %.6f\n", c.nom, litteral ? "literal" : "fast",
                 simulation.population.size(), static_cast<double>(controle));
    return {duree.count(), individus};
}

struct Serie {
    double min, mediane, max;
};

Serie Statistiques(std::vector<double> t)
{
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2], t.back()};
}

// P populations of the default case side by side, as the window runs them: each
// generation one task per population on the pool, with what it records, then a wait. The
// seconds of the whole run, founders included.
double Populations(Atelier& atelier, std::uint32_t nbPopulations)
{
    const Parametres p;
    const auto debut = std::chrono::steady_clock::now();
    Replicats replicats(p, nbPopulations, 2026);
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        replicats.Avance(atelier);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
}

void ComparePopulations(int fois)
{
    for (unsigned fils : {1u, 2u}) {
        Atelier atelier(fils);
        std::vector<double> t;
        for (int i = 0; i < fois; ++i) {
            t.push_back(Populations(atelier, 20));
        }
        const Serie s = Statistiques(t);
        std::printf("20 default populations, %u thread%s: min %.4f s  median %.4f s  max %.4f s\n", fils,
                    fils > 1 ? "s" : "", s.min, s.mediane, s.max);
    }
}

Serie Repete(const Cas& c, bool litteral, int fois, double& individus)
{
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        const Mesure m = UnRun(c, litteral);
        t.push_back(m.secondes);
        individus = m.individus;
    }
    return Statistiques(t);
}

void Compare(const Cas& c, int fois)
{
    double individus = 0;
    const Serie rapide = Repete(c, false, fois, individus);
    const Serie litterale = Repete(c, true, fois, individus);
    std::printf("%-8s fast    min %.4f s  median %.4f s  max %.4f s  | %.0f generations/s  %.3g individuals/s\n", c.nom,
                rapide.min, rapide.mediane, rapide.max, c.generations / rapide.mediane, individus / rapide.mediane);
    std::printf("%-8s literal min %.4f s  median %.4f s  max %.4f s  | speed-up (median) %.1fx\n", c.nom, litterale.min,
                litterale.mediane, litterale.max, litterale.mediane / rapide.mediane);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--memoire") == 0) {
        UnRun(kLourd, false);
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("heavy run peak memory: %.1f MB\n", usage.ru_maxrss / 1024.0);
        return 0;
    }
    Compare(kLourd, 5);
    Compare(kDefaut, 21);
    ComparePopulations(11);
    return 0;
}
