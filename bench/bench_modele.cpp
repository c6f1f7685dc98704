// Speed of the generation step, the fast form against the literal one, side by side on
// the same machine and the same seed; and the peak memory of a heavy run.
//
//   bench_modele            both cases, fast and literal, repeated
//   bench_modele --memoire  one heavy run of the fast form only, then its peak memory
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "modele/parametres.h"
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
    p.nbAlleles = c.alleles;
    p.Ajuste();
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

Serie Repete(const Cas& c, bool litteral, int fois, double& individus)
{
    std::vector<double> t;
    for (int i = 0; i < fois; ++i) {
        const Mesure m = UnRun(c, litteral);
        t.push_back(m.secondes);
        individus = m.individus;
    }
    std::sort(t.begin(), t.end());
    return {t.front(), t[t.size() / 2], t.back()};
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
    return 0;
}
