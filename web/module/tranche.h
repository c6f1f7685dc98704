#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formats/csv.h"
#include "modele/atelier.h"
#include "modele/parametres.h"
#include "modele/replicats.h"

// Some of the populations of one run of the window, computed in one Web Worker: populations
// premiere ... premiere + nombre - 1 of the run of these settings (nbPopulations in all)
// from seed `graine`, each the same numbers as in the window and as run
// p + 1 of morvane-sim. Populations that exchange migrants are computed together, all of
// them in one slice; without migration each population is a run of its own, started from
// its own seed, so that slices of any size give the same numbers. No thread: the workers
// are the page's threads.
class Tranche {
public:
    Tranche(const Parametres& parametres, unsigned nbPopulations, std::uint32_t graine, unsigned premiere,
            unsigned nombre);

    // One generation of each population, unless the run has made its generations.
    void Avance();
    // The run goes on for `generations` more than it has made.
    void Prolonge(std::uint32_t generations);

    std::uint32_t NbGenerations() const { return replicats_.front()->NbGenerations(); }
    std::uint32_t Total() const { return replicats_.front()->ParametresDuRun().nbGenerations; }
    unsigned NbPopulations() const { return nombre_; }
    unsigned NbAlleles() const { return nbAlleles_; }

    // What the graphs draw of the generations made since the last call, generation after
    // generation, population after population: the headcount, then each allele's frequency
    // in per cent as the window plots it.
    std::vector<float> PointsNouveaux();
    // The gauge's parts: the panmixia indices of the populations alive added up, and how
    // many are alive.
    struct Jauge {
        unsigned sommeDesPanmixies = 0;
        unsigned vivantes = 0;
    };
    Jauge LaJauge() const;
    // How the populations stand, and the sum of the generations of their fixations.
    Bilan Etat() const;
    std::uint64_t SommeDesFixations() const;
    // The lines of morvane-sim for these populations, run p + 1 for population p.
    std::string Csv(Precision precision) const;

    // Population i of the slice (from 0): the run's population Premiere() + i, every
    // generation it recorded, and its seed as morvane-sim writes it.
    unsigned Premiere() const { return premiere_; }
    const Historique& Releves(unsigned i) const;
    std::uint32_t GraineDe(unsigned i) const;

private:
    const Replicats& Ou(unsigned i, unsigned& p) const;

    unsigned premiere_;
    unsigned nombre_;
    unsigned nbAlleles_;
    bool iles_;  // one run of all the populations, with migration
    Atelier atelier_{1};
    std::vector<std::unique_ptr<Replicats>> replicats_;
    std::vector<float> points_;
};
