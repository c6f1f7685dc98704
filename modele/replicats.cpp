/*
 * Runs several populations side by side and records them one generation at a time, by one of two
 * paths. Without migration, each population computes a batch of generations in one task; Avance
 * records from the ready batch while the next is computed, and swaps the two when the first runs
 * out. With migration, Avance makes, mixes and records one generation before it returns. While a
 * batch is in flight, the simulations, suivantes_ and devenirsCalcules_ belong to its tasks, and
 * calcul_ tells that it must be awaited.
 */
#include "replicats.h"

#include <algorithm>

#include "graine.h"
#include "migration.h"
#include "statistiques.h"

Replicats::Replicats(const Parametres& parametres, unsigned nbPopulations, std::uint32_t graine, Garde garde)
    : parametres_(parametres), graine_(graine), migration_(GraineDeMigration(graine))
{
    nbAlleles_ = parametres_.nbAlleles;
    // At least one population, since front() is called on these vectors later.
    const unsigned nombre = std::max(nbPopulations, 1u);
    for (unsigned population = 0; population < nombre; ++population) {
        simulations_.emplace_back(parametres_, GraineDuRun(graine, population + 1));
        simulations_.back().CreePopulation();
        // After CreePopulation, which starts the drift that the history is given.
        releves_.emplace_back(nbAlleles_, simulations_.back().Derive(), garde);
        releves_.back().Reserve(parametres_.nbGenerations);
    }
    devenirs_.resize(nombre);
    pretes_.resize(nombre);
    suivantes_.resize(nombre);
    devenirsCalcules_.resize(nombre);
}

Replicats::~Replicats()
{
    try {
        RecueilleLaSuite();
    } catch (...) {
        // a task that failed: nothing of it is to be recorded any more
    }
}

void Replicats::Prolonge(std::uint32_t generations)
{
    // A batch in flight is not disturbed: its tasks hold their first number and count by value.
    parametres_.nbGenerations = NbGenerations() + generations;
    for (Historique& historique : releves_) {
        historique.Reserve(parametres_.nbGenerations);
    }
}

void Replicats::Avance(Atelier& atelier)
{
    if (!parametres_.AvecMigration(NbPopulations())) {
        // Every population's batch has the same length, so the first speaks for all.
        if (lues_ == pretes_.front().size()) {
            if (calcul_ == nullptr) {
                LanceLaSuite(atelier);
            }
            RecueilleLaSuite();
            LanceLaSuite(atelier);
        }
        for (std::size_t p = 0; p < simulations_.size(); ++p) {
            Calculee& calculee = pretes_[p][lues_];
            releves_[p].Ajoute(calculee.releve);
            devenirs_[p] = calculee.devenir;
        }
        ++lues_;
        return;
    }
    // The caps of the generation about to be made, which the migrants keep to.
    std::vector<std::uint32_t> plafonds;
    std::vector<ListeIndividus*> iles;
    for (Simulation& simulation : simulations_) {
        // Read before Reproduit, which moves the generation number on: afterwards Plafond would
        // answer for the following generation.
        plafonds.push_back(simulation.Plafond());
        iles.push_back(&simulation.population);
    }
    atelier.Execute(simulations_.size(), [this](std::size_t p) { simulations_[p].Reproduit(); });
    Migre(iles, plafonds, parametres_.migration, migration_);
    // Reproduit made its own check before the migrants moved, hence a second one.
    for (const Simulation& simulation : simulations_) {
        simulation.Verifie();
    }
    atelier.Execute(simulations_.size(), [this](std::size_t p) {
        releves_[p].Ajoute(Enregistre(simulations_[p], devenirs_[p], static_cast<std::uint32_t>(releves_[p].size())));
    });
}

void Replicats::LanceLaSuite(Atelier& atelier)
{
    // The generations computed so far: those recorded, those ready after them, and those
    // being computed.
    const std::uint32_t debut = NbGenerations() + static_cast<std::uint32_t>(pretes_.front().size() - lues_);
    const std::uint32_t total = parametres_.nbGenerations;
    // Past the total, one generation is still made if none is ready: with a total of 100 and 100
    // recorded, debut is 100 and nombre 1; the next call finds debut at 101 and stops.
    if (calcul_ != nullptr || (debut >= total && debut > NbGenerations())) {
        return;
    }
    const std::uint64_t parGeneration =
        std::uint64_t{simulations_.size()} * std::max<std::uint32_t>(parametres_.effectifMaxi, 1);
    // 20 populations capped at 10000 make 200000 individuals a generation, so 4194304 / 200000
    // allows 20 generations; 4 populations would allow 104, held to 64.
    const std::uint64_t permises = std::max<std::uint64_t>(kIndividusParLot / parGeneration, 1);
    const std::uint32_t nombre = debut >= total ? 1
                                                : static_cast<std::uint32_t>(std::min<std::uint64_t>(
                                                      {permises, kGenerationsParLot, std::uint64_t{total - debut}}));
    calcul_ = &atelier;
    atelier.Lance(simulations_.size(), [this, debut, nombre](std::size_t p) {
        std::vector<Calculee>& suite = suivantes_[p];
        suite.clear();
        for (std::uint32_t g = debut; g < debut + nombre; ++g) {
            Releve releve = AvanceEtReleve(simulations_[p], devenirsCalcules_[p], g);
            // The outcome is copied with each generation, because devenirsCalcules_ runs ahead of
            // what Avance has recorded.
            suite.push_back(Calculee{std::move(releve), devenirsCalcules_[p]});
        }
    });
}

void Replicats::RecueilleLaSuite()
{
    if (calcul_ == nullptr) {
        return;
    }
    Atelier& atelier = *calcul_;
    // Cleared before the wait: if Attend throws, the swap is skipped and the destructor does not
    // wait again.
    calcul_ = nullptr;
    atelier.Attend();
    pretes_.swap(suivantes_);
    lues_ = 0;
}

std::vector<bool> Replicats::Vivantes() const
{
    std::vector<bool> vivantes;
    for (const Historique& releves : releves_) {
        vivantes.push_back(releves.empty() || releves.back().effectif > 0);
    }
    return vivantes;
}

unsigned Replicats::PanmixieMoyenne() const
{
    unsigned somme = 0;
    unsigned vivantes = 0;
    for (const Historique& releves : releves_) {
        if (!releves.empty() && releves.back().effectif > 0) {
            somme += releves.back().Panmixie();
            ++vivantes;
        }
    }
    // Whole division rounds down: indexes 90 and 95 beside an extinct population give 185 / 2 =
    // 92.
    return vivantes == 0 ? 100 : somme / vivantes;
}

Bilan Replicats::Etat() const
{
    Bilan bilan(nbAlleles_);
    for (const Devenir& devenir : devenirs_) {
        bilan.Ajoute(devenir);
    }
    return bilan;
}
