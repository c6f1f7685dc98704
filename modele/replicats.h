#pragma once
#include <cstdint>
#include <vector>

#include "atelier.h"
#include "alea.h"
#include "devenir.h"
#include "parametres.h"
#include "releve.h"
#include "simulation.h"

// The populations of one run of the window, computed side by side from the same settings:
// population p (0, 1, ...) is run p + 1 of morvane-sim started from the same seed, and gets
// that run's seed. They advance one generation at a time together, on a pool of threads,
// and each generation of each is recorded, as the runner writes it. With migration, the
// populations are islands: once all have made their generation, migrants are exchanged
// among them (Migre) on one thread, from the migration generator of the run's seed, before
// the generation is recorded; the runner computes its runs so too.
class Replicats {
public:
    Replicats(const Parametres& parametres, std::uint32_t graine);

    // One generation of every population, on the pool's threads.
    void Avance(Atelier& atelier);
    // The run is to go on for `generations` more than it has computed (a run stopped early
    // goes on from where it stopped): its settings say that total, and a run continued so
    // is the run of the total, generation for generation.
    void Prolonge(std::uint32_t generations) { parametres_.nbGenerations = NbGenerations() + generations; }

    unsigned NbPopulations() const { return static_cast<unsigned>(simulations_.size()); }
    std::uint32_t NbGenerations() const { return static_cast<std::uint32_t>(releves_.front().size()); }
    std::uint32_t Graine() const { return graine_; }
    // The settings the populations were started with.
    const Parametres& ParametresDuRun() const { return parametres_; }

    // Every generation of population p computed so far, generation 0 first.
    const std::vector<Releve>& Releves(unsigned p) const { return releves_[p]; }
    // The last generation of population p; only after a first Avance.
    const Releve& Dernier(unsigned p) const { return releves_[p].back(); }
    // How population p stands so far.
    const Devenir& DevenirDe(unsigned p) const { return devenirs_[p]; }
    // Which populations are still alive: not empty at the last generation.
    std::vector<bool> Vivantes() const;
    // The gauge's reading: the mean panmixia index of the populations alive (100 when none).
    unsigned PanmixieMoyenne() const;
    // How the populations stand: fixed, polymorphic or extinct.
    Bilan Etat() const;

private:
    Parametres parametres_;
    std::uint32_t graine_;
    unsigned nbAlleles_;
    std::vector<Simulation> simulations_;
    std::vector<std::vector<Releve>> releves_;  // per population, per generation
    std::vector<Devenir> devenirs_;
    GenerateurAlea migration_;  // the run's own, for migration alone
};
