// A run is a value: a pure function of its parameters and its seed.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <stdexcept>
#include <thread>

#include "modele/atelier.h"
#include "modele/invariants.h"
#include "modele/parametres.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "reference/reference.h"
#include "parametresdessai.h"

namespace {

// What a run leaves to compare: one headcount per generation, and the allele frequencies laid end
// to end, so allele a of generation g sits at g x alleles + a.
struct Trace {
    std::vector<std::size_t> effectifs;
    std::vector<float> frequences;
    // The generator's state after the last step tells apart two runs whose counts agree but whose
    // draws did not.
    std::uint64_t etatFinal = 0;

    bool operator==(const Trace& autre) const
    {
        // Floats are compared exactly, with no tolerance, because equal runs must repeat the same
        // arithmetic. An empty generation gives frequencies of 0, not NaN, so a run that dies out
        // still equals itself.
        return effectifs == autre.effectifs && frequences == autre.frequences && etatFinal == autre.etatFinal;
    }
};

ParametresDEssai Reglages(float fecondite, unsigned nbAlleles)
{
    return ParametresDEssai().Alleles(nbAlleles).Fecondite(fecondite).Fondateurs(200).Generations(60);
}

Trace UnRun(const Parametres& p, std::uint32_t graine)
{
    Simulation simulation(p, graine);
    simulation.CreePopulation();
    Trace t;
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        simulation.Reproduit();
        const Comptage c(simulation.population, simulation.NbAlleles());
        t.effectifs.push_back(c.effectif);
        for (unsigned a = 0; a < simulation.NbAlleles(); ++a) {
            t.frequences.push_back(c.Frequence(a));
        }
    }
    t.etatFinal = Interieur(simulation).alea.etat;
    return t;
}

}  // namespace

TEST(Simulation, MemeGraineMemeRunQuoiQuIlSoitPasseAvant)
{
    // Fertility 2.5 then 2.0: with a table shared between runs, the second would find the
    // last slot left by the first.
    const Parametres p = Reglages(2.0f, 3);
    const Trace seul = UnRun(p, 31);
    // The result is dropped: this run is there for what it might leave behind, with another
    // fertility and another number of alleles.
    UnRun(Reglages(2.5f, 4), 8);
    UnRun(p, 32);
    EXPECT_TRUE(UnRun(p, 31) == seul);
    // Another seed has to give another trace, otherwise the equality above would prove nothing.
    EXPECT_FALSE(UnRun(p, 32) == seul);
}

TEST(Simulation, MemeGraineMemeRunSurNImporteQuelFil)
{
    const Parametres p = Reglages(2.1f, 2);
    const Trace ici = UnRun(p, 77);
    Trace ailleurs;
    std::thread fil([&] { ailleurs = UnRun(p, 77); });
    // The thread writes into a local through a reference, so it must be joined before that local
    // is read.
    fil.join();
    EXPECT_TRUE(ailleurs == ici);
    // Eight runs at once on four threads, each with its own seed, as the runner does.
    Atelier atelier(4);
    // Sized before the tasks start: each one writes its own element and nothing reallocates, so no
    // lock is needed.
    std::vector<Trace> traces(8);
    atelier.Execute(traces.size(), [&](std::size_t i) { traces[i] = UnRun(p, 70 + static_cast<std::uint32_t>(i)); });
    for (std::size_t i = 0; i < traces.size(); ++i) {
        // Each run is redone alone on the test's thread, with seeds 70 to 77, and must match its
        // concurrent twin.
        EXPECT_TRUE(traces[i] == UnRun(p, 70 + static_cast<std::uint32_t>(i))) << i;
    }
}

TEST(Simulation, LeRunGardeSesParametres)
{
    // The record it was started from can change during the run without touching it.
    Parametres p = Reglages(2.1f, 2);
    Simulation simulation(p, 5);
    p.effectifMaxi = 3;
    p.FixeNbAlleles(4);
    simulation.CreePopulation();
    simulation.Reproduit();
    EXPECT_GT(simulation.population.size(), 3u);
    EXPECT_EQ(simulation.NbAlleles(), 2u);
}

TEST(Simulation, UnEnregistrementQueLeModeleNePeutPasFaireTournerEstRefuse)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infini = std::numeric_limits<float>::infinity();
    struct Cas {
        const char* nom;
        std::function<void(Parametres&)> casse;
    };
    const Cas cas[] = {
        {"one allele", [](Parametres& p) { p.FixeNbAlleles(1); }},
        {"five alleles", [](Parametres& p) { p.FixeNbAlleles(5); }},
        {"frequencies that add up to less than 1", [](Parametres& p) { p.frequences[0] = 0.3f; }},
        {"frequencies that add up to more than 1", [](Parametres& p) { p.frequences = {0.6f, 0.6f}; }},
        {"a frequency above 1", [](Parametres& p) { p.frequences[1] = 1.5f; }},
        {"a negative frequency", [](Parametres& p) { p.frequences[0] = -0.1f; }},
        {"a frequency that is no number", [nan](Parametres& p) { p.frequences[0] = nan; }},
        {"a lethality above 1", [](Parametres& p) { p.letalites[0] = 2.0f; }},
        {"a lethality that is no number", [nan](Parametres& p) { p.letalites[1] = nan; }},
        {"a negative fertility", [](Parametres& p) { p.fecondite = -1.0f; }},
        {"a fertility that is no number", [nan](Parametres& p) { p.fecondite = nan; }},
        {"an infinite fertility", [infini](Parametres& p) { p.fecondite = infini; }},
    };
    for (const Cas& c : cas) {
        Parametres p;
        c.casse(p);
        EXPECT_THROW(Simulation(p, 1), std::invalid_argument) << c.nom;
    }
    // The edges of what it runs: frequencies and lethalities 0 and 1, no child at all, the
    // founders beyond the cap.
    Parametres p;
    p.FixeNbAlleles(4);
    p.frequences = {1.0f, 0.0f, 0.0f, 0.0f};
    p.letalites = {1.0f, 0.0f, 1.0f, 0.0f};
    p.fecondite = 0.0f;
    p.effectifMini = 300;
    p.effectifMaxi = 100;
    EXPECT_NO_THROW(Simulation(p, 1));
}

TEST(Invariants, ChaqueRegleRompueEstNommee)
{
    Parametres p;
    p.effectifMaxi = 3;
    Individu sain;
    sain.viable = 1;
    sain.allele2 = 1;
    struct Cas {
        const char* regle;
        void (*casse)(Individu&);
    };
    const Cas cas[] = {
        {"allele index out of range", [](Individu& i) { i.allele1 = 2; }},
        {"allele index out of range", [](Individu& i) { i.allele2 = -1; }},
        {"sex neither 0 nor 1", [](Individu& i) { i.sexe = 2; }},
        {"pairing flag left set", [](Individu& i) { i.apparie = 1; }},
        {"not viable", [](Individu& i) { i.viable = 0; }},
    };
    EXPECT_EQ(InvariantRompu(ListeIndividus(3, sain), p), "");
    for (const Cas& c : cas) {
        ListeIndividus generation(3, sain);
        c.casse(generation[2]);
        EXPECT_EQ(InvariantRompu(generation, p), std::string("individual 2: ") + c.regle);
    }
    EXPECT_EQ(InvariantRompu(ListeIndividus(4, sain), p), "headcount 4 above the cap 3");
}

#ifdef MORVANE_VERIFIE_INVARIANTS
TEST(InvariantsDeathTest, UneGenerationFautiveArreteLeRun)
{
    // Parents carrying an allele the parameters do not know pass it on: the generation that
    // comes out of the step breaks a rule, and this build stops there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Parametres p;
    Simulation simulation(p, 3);
    Individu parent;
    parent.viable = 1;
    parent.allele1 = parent.allele2 = 5;
    simulation.population.assign(40, parent);
    for (std::size_t i = 0; i < 40; i += 2) {
        simulation.population[i].sexe = 1;
    }
    EXPECT_DEATH(simulation.Reproduit(), "model invariant broken: individual [0-9]+: allele index out of range");
}
#endif

#ifndef NDEBUG
TEST(Invariants, VerifiesDansChaqueConstructionDeMiseAuPoint)
{
    // A build with the checks of the standard library's assert (CMake's Debug) checks every
    // generation of the model, as the sanitizer build does.
    EXPECT_TRUE(InvariantsVerifies());
}
#endif
