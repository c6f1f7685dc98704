#include "replicats.h"

#include <algorithm>

#include "graine.h"
#include "migration.h"
#include "statistiques.h"

Replicats::Replicats(const Parametres& parametres, std::uint32_t graine)
    : parametres_(parametres), graine_(graine), migration_(GraineDeMigration(graine))
{
    nbAlleles_ = parametres_.nbAlleles;
    const unsigned nombre = std::max<std::uint32_t>(parametres_.nbPopulations, 1);
    for (unsigned population = 0; population < nombre; ++population) {
        simulations_.emplace_back(parametres_, GraineDuRun(graine, population + 1));
        simulations_.back().CreePopulation();
    }
    releves_.resize(nombre);
    devenirs_.resize(nombre);
}

void Replicats::Avance(Atelier& atelier)
{
    if (!parametres_.AvecMigration()) {
        atelier.Execute(simulations_.size(), [this](std::size_t p) {
            releves_[p].push_back(
                AvanceEtReleve(simulations_[p], devenirs_[p], static_cast<std::uint32_t>(releves_[p].size())));
        });
        return;
    }
    atelier.Execute(simulations_.size(), [this](std::size_t p) { simulations_[p].Reproduit(); });
    std::vector<ListeIndividus*> iles;
    for (Simulation& simulation : simulations_) {
        iles.push_back(&simulation.population);
    }
    Migre(iles, parametres_.migration, migration_);
    atelier.Execute(simulations_.size(), [this](std::size_t p) {
        releves_[p].push_back(
            Enregistre(simulations_[p], devenirs_[p], static_cast<std::uint32_t>(releves_[p].size())));
    });
}

std::vector<bool> Replicats::Vivantes() const
{
    std::vector<bool> vivantes;
    for (const std::vector<Releve>& releves : releves_) {
        vivantes.push_back(releves.empty() || releves.back().effectif > 0);
    }
    return vivantes;
}

unsigned Replicats::PanmixieMoyenne() const
{
    unsigned somme = 0;
    unsigned vivantes = 0;
    for (const std::vector<Releve>& releves : releves_) {
        if (!releves.empty() && releves.back().effectif > 0) {
            somme += releves.back().panmixie;
            ++vivantes;
        }
    }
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
