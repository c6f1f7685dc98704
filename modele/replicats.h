#pragma once
#include <cstdint>
#include <vector>

#include "atelier.h"
#include "alea.h"
#include "devenir.h"
#include "historique.h"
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
// Without migration the populations are independent: each then computes several
// generations in one task, and the next generations are computed on the pool's other
// threads while the caller shows those recorded (the same numbers: each population draws
// from its own generator, in order). Only the generations recorded by Avance are seen; each
// population's history keeps of them what `garde` says, its last generation always.
class Replicats {
public:
    Replicats(const Parametres& parametres, unsigned nbPopulations, std::uint32_t graine, Garde garde = Garde{});
    // Waits for the generations being computed ahead: their tasks use these populations.
    ~Replicats();
    Replicats(const Replicats&) = delete;
    Replicats& operator=(const Replicats&) = delete;

    // One generation of every population recorded, computed on the pool's threads (or
    // ahead, on the same pool, which must outlive these populations).
    void Avance(Atelier& atelier);
    // The run is to go on for `generations` more than it has computed (a run stopped early
    // goes on from where it stopped): its settings say that total, and a run continued so
    // is the run of the total, generation for generation.
    void Prolonge(std::uint32_t generations);

    unsigned NbPopulations() const { return static_cast<unsigned>(simulations_.size()); }
    std::uint32_t NbGenerations() const { return static_cast<std::uint32_t>(releves_.front().size()); }
    std::uint32_t Graine() const { return graine_; }
    // The settings the populations were started with.
    const Parametres& ParametresDuRun() const { return parametres_; }

    // Every generation of population p computed so far, generation 0 first.
    const Historique& Releves(unsigned p) const { return releves_[p]; }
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
    // A generation computed ahead of those recorded: its record, and the outcome so far.
    struct Calculee {
        Releve releve;
        Devenir devenir;
    };
    // Starts computing the generations after those computed so far, each population in one
    // task, as many as the work per batch allows (at least one) and no more than the run's
    // total, unless nothing is computed ahead: then one.
    void LanceLaSuite(Atelier& atelier);
    // Waits for the generations started, which become the next to record.
    void RecueilleLaSuite();

    // The most generations computed ahead in one batch, and the work of a batch in
    // individuals to make (at most the cap of each population, for each generation):
    // enough for each task to stay warm in the cache, little enough for a first batch to
    // come soon.
    static constexpr std::uint32_t kGenerationsParLot = 64;
    static constexpr std::uint64_t kIndividusParLot = std::uint64_t{1} << 22;

    Parametres parametres_;
    std::uint32_t graine_;
    unsigned nbAlleles_;
    std::vector<Simulation> simulations_;
    std::vector<Historique> releves_;  // per population
    std::vector<Devenir> devenirs_;
    GenerateurAlea migration_;  // the run's own, for migration alone
    // Per population, the generations computed ahead and ready, recorded from `lues_` on;
    // and those being computed after them while `calcul_` names their pool, with the
    // outcome at the last generation computed.
    std::vector<std::vector<Calculee>> pretes_;
    std::size_t lues_ = 0;
    std::vector<std::vector<Calculee>> suivantes_;
    std::vector<Devenir> devenirsCalcules_;
    Atelier* calcul_ = nullptr;
};
