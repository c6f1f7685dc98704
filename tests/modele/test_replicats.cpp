// The populations of a run of the window, stepped together on a pool of threads: each is
// the run of its own seed computed alone, generation for generation.
#include <gtest/gtest.h>

#include "modele/atelier.h"
#include "modele/devenir.h"
#include "modele/graine.h"
#include "modele/replicats.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "reference/reference.h"
#include "parametresdessai.h"

namespace {

// A run alone, with the literal generation step and statistics: its record of each
// generation, and its outcome.
std::vector<TraceLitterale> Seule(const Parametres& p, std::uint32_t graine, std::uint32_t generations,
                                  Devenir& devenir)
{
    // A fresh Simulation from p and graine alone, so the result depends on nothing the pool did
    // and can serve as the reference for one population.
    Simulation simulation(p, graine);
    simulation.CreePopulation();
    std::vector<TraceLitterale> releves;
    // Each pass steps first and records after, so entry g holds the state after g + 1 steps and
    // the founders themselves are not in the list. The lists compared against it must follow the
    // same numbering.
    for (std::uint32_t g = 0; g < generations; ++g) {
        ReproduitLitteral(simulation);
        releves.push_back(TraceLitteraleDe(simulation.population, p.nbAlleles));
        // Adds to the caller's devenir instead of resetting it, so each call needs a newly made
        // one; a reused object would mix the outcomes of two populations.
        devenir.Observe(Comptage(simulation.population, p.nbAlleles), p.nbAlleles, g);
    }
    return releves;
}

}  // namespace

TEST(Replicats, ChaquePopulationEstLeRunDeSaGraineSeul)
{
    // Small populations that drift apart, and die out or fix at different generations.
    const Parametres p = ParametresDEssai().Alleles(3).Letalites({0.2f}).Fondateurs(40).Plafond(60).Fecondite(2.5f);
    constexpr unsigned kPopulations = 7;
    constexpr std::uint32_t kGenerations = 200;
    constexpr std::uint32_t kGraine = 123456789;
    // The same seed is replayed with 1, 2 and 4 threads against the same references, so a result
    // that depended on how the work is shared out would fail for at least one count.
    for (const unsigned fils : {1u, 2u, 4u}) {
        SCOPED_TRACE(testing::Message() << fils << " threads");
        Atelier atelier(fils);
        Replicats replicats(p, kPopulations, kGraine);
        for (std::uint32_t g = 0; g < kGenerations; ++g) {
            replicats.Avance(atelier);
        }
        ASSERT_EQ(replicats.NbPopulations(), 7u);
        // The expected summary is built from the outcomes of the lone runs, independently of the
        // one that replicats keeps.
        Bilan bilan(p.nbAlleles);
        for (unsigned population = 0; population < replicats.NbPopulations(); ++population) {
            Devenir devenir;
            // Seeds are numbered from 1: population 0 is run 1 of kGraine and population 6 is run
            // 7.
            const std::vector<TraceLitterale> seule =
                Seule(p, GraineDuRun(kGraine, population + 1), kGenerations, devenir);
            bilan.Ajoute(devenir);
            const Historique& ensemble = replicats.Releves(population);
            // Must stop the test on a mismatch, since the loop below indexes both lists up to
            // kGenerations.
            ASSERT_EQ(ensemble.size(), seule.size());
            for (std::uint32_t g = 0; g < kGenerations; ++g) {
                const Releve releve = ensemble[g];
                ASSERT_EQ(releve.effectif, seule[g].effectif) << population << ", generation " << g;
                ASSERT_EQ(releve.Frequences(), seule[g].frequences) << population << ", generation " << g;
                ASSERT_EQ(releve.Panmixie(), seule[g].panmixie) << population << ", generation " << g;
            }
        }
        const Bilan etat = replicats.Etat();
        EXPECT_EQ(etat.fixations, bilan.fixations);
        EXPECT_EQ(etat.polymorphes, bilan.polymorphes);
        EXPECT_EQ(etat.eteintes, bilan.eteintes);
        double moyenne = 0.0;
        double attendue = 0.0;
        // Both calls have to succeed before the means are compared: the two variables start at
        // 0.0, so the equality could otherwise hold without any fixation having been seen.
        ASSERT_TRUE(etat.GenerationMoyenneDeFixation(moyenne));
        ASSERT_TRUE(bilan.GenerationMoyenneDeFixation(attendue));
        EXPECT_EQ(moyenne, attendue);
        // Not seven copies of one run: some fix an allele, some die out, some do neither.
        EXPECT_GT(etat.polymorphes, 0u);
        EXPECT_GT(etat.eteintes, 0u);
    }
}

TEST(Replicats, UnRunProlongeEstLeRunDeSonTotal)
{
    // Continued after 70 generations, or after 1 (a run stopped early), for 80 more: the
    // run of the total, its settings saying that total.
    const Parametres p = ParametresDEssai().Fondateurs(30).Plafond(50).Fecondite(2.5f).Generations(150);
    Atelier atelier(2);
    // The uninterrupted reference is computed once and shared by both continuations below.
    Replicats total(p, 4, 2024);
    for (std::uint32_t g = 0; g < 150; ++g) {
        total.Avance(atelier);
    }
    for (const std::uint32_t avant : {70u, 1u}) {
        SCOPED_TRACE(testing::Message() << "continued after " << avant);
        Parametres courte = p;
        // The planned length is 70 in both cases, so with avant at 1 the run is extended well
        // before its planned end.
        courte.nbGenerations = 70;
        Replicats prolonge(courte, 4, 2024);
        for (std::uint32_t g = 0; g < avant; ++g) {
            prolonge.Avance(atelier);
        }
        // The extension counts from the generations done, not from those planned: after 70 it is
        // 80, after 1 it is 149, and both give 150. Adding to the planned 70 would give 219 in the
        // second case.
        prolonge.Prolonge(150 - avant);
        EXPECT_EQ(prolonge.ParametresDuRun().nbGenerations, 150u);
        while (prolonge.NbGenerations() < 150) {
            prolonge.Avance(atelier);
        }
        for (unsigned population = 0; population < 4; ++population) {
            const Historique& a = prolonge.Releves(population);
            const Historique& b = total.Releves(population);
            for (std::uint32_t g = 0; g < 150; ++g) {
                ASSERT_EQ(a[g].effectif, b[g].effectif) << population << ", generation " << g;
                ASSERT_EQ(a[g].Frequences(), b[g].Frequences()) << population << ", generation " << g;
                ASSERT_EQ(a[g].Panmixie(), b[g].Panmixie()) << population << ", generation " << g;
            }
        }
        EXPECT_EQ(prolonge.Etat().fixations, total.Etat().fixations);
        EXPECT_EQ(prolonge.Etat().eteintes, total.Etat().eteintes);
    }
}

TEST(Replicats, SeulesLesGenerationsEnregistreesSeVoient)
{
    // Generations are computed ahead in batches: a run that stops between two recordings,
    // inside a batch, shows the generations recorded and none after, its outcome too.
    const Parametres p = ParametresDEssai().Fondateurs(20).Plafond(30).Fecondite(2.2f).Generations(500);
    constexpr std::uint32_t kGraine = 31415;
    for (const unsigned fils : {1u, 2u}) {
        Atelier atelier(fils);
        Replicats replicats(p, 5, kGraine);
        // The stops must stay in ascending order because one replicats goes on through all of
        // them: the loop below adds 1, 36, 27, 1 and then 235 generations.
        for (const std::uint32_t arret : {1u, 37u, 64u, 65u, 300u}) {
            SCOPED_TRACE(testing::Message() << fils << " threads, stopped at " << arret);
            while (replicats.NbGenerations() < arret) {
                replicats.Avance(atelier);
            }
            Bilan bilan(p.nbAlleles);
            for (unsigned population = 0; population < 5; ++population) {
                Devenir devenir;
                // Recomputed from the founders up to arret, so the expected outcome cannot know of
                // a later event.
                const std::vector<TraceLitterale> seule = Seule(p, GraineDuRun(kGraine, population + 1), arret, devenir);
                bilan.Ajoute(devenir);
                const Historique& vue = replicats.Releves(population);
                // Exact equality is the point: a longer history would show generations computed
                // ahead. It also ensures that back() below has an element and that both sides
                // speak of the same generation.
                ASSERT_EQ(vue.size(), arret);
                EXPECT_EQ(vue.back().effectif, seule.back().effectif) << population;
                EXPECT_EQ(vue.back().Frequences(), seule.back().frequences) << population;
                // A population that dies out at generation 40 must still read as alive at the stop
                // of 37, even if its extinction has already been computed.
                EXPECT_EQ(replicats.DevenirDe(population).eteinte, devenir.eteinte) << population;
                EXPECT_EQ(replicats.DevenirDe(population).alleleFixe, devenir.alleleFixe) << population;
                EXPECT_EQ(replicats.DevenirDe(population).fixeDepuis, devenir.fixeDepuis) << population;
            }
            EXPECT_EQ(replicats.Etat().fixations, bilan.fixations);
            EXPECT_EQ(replicats.Etat().polymorphes, bilan.polymorphes);
            EXPECT_EQ(replicats.Etat().eteintes, bilan.eteintes);
        }
    }
}
