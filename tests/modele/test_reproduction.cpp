#include <gtest/gtest.h>

#include "listes.h"
#include "aleatoire.h"
#include "modele/invariants.h"
#include "modele/parametres.h"
#include "modele/simulation.h"
#include "reference/reference.h"

namespace {

bool operator==(const Individu& a, const Individu& b)
{
    return a.sexe == b.sexe && a.allele1 == b.allele1 && a.allele2 == b.allele2 && a.apparie == b.apparie &&
           a.viable == b.viable;
}

// Runs one generation from the same simulation state with the literal form and the fast
// form, and checks that both leave exactly the same population, generator and table, and
// count the same families.
void CompareUneGeneration(const Simulation& depart)
{
    Simulation litterale = depart;
    const Familles familles = ReproduitLitteral(litterale);
    Simulation rapide = depart;
    rapide.Reproduit();
    ASSERT_TRUE(rapide.FamillesDeLaGeneration() == familles);
    ASSERT_EQ(rapide.population.size(), litterale.population.size());
    for (std::size_t i = 0; i < litterale.population.size(); ++i) {
        ASSERT_TRUE(rapide.population[i] == litterale.population[i]) << "individual " << i;
    }
    ASSERT_EQ(rapide.alea.etat, litterale.alea.etat);
    ASSERT_EQ(rapide.tableDescendants.cases, litterale.tableDescendants.cases);
    ASSERT_EQ(rapide.tableDescendants.lambda, litterale.tableDescendants.lambda);
}

}  // namespace

TEST(Reproduction, MemesConjointsQueLeParcoursLitteral)
{
    std::mt19937 gen(99);
    const Forme formes[] = {Forme::Melangee, Forme::UnSeulSexe, Forme::Alternee, Forme::LonguesSeries, Forme::Rare};
    const std::size_t tailles[] = {0, 1, 2, 3, 5, 17, 100, 1000, 4000};
    Parametres p;
    p.FixeNbAlleles(4);
    p.FixeLetalite(1, 0.5f);
    p.FixeLetalite(3, 1.0f);
    std::uint32_t graine = 1;
    for (Forme forme : formes) {
        for (std::size_t n : tailles) {
            for (std::uint32_t cap : {2u, 50u, 10000u}) {
                for (bool tousViables : {false, true}) {
                    p.effectifMaxi = cap;
                    p.fecondite = cap == 50u ? 2.0f : 2.5f;
                    Simulation depart(p, graine++);
                    depart.population = PopulationAleatoire(gen, n, 4, forme, tousViables);
                    SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(forme) << ", size " << n << ", cap "
                                                    << cap << (tousViables ? ", all viable" : ""));
                    CompareUneGeneration(depart);
                }
            }
        }
    }
}

TEST(Reproduction, UnIndividuDejaApparieOuDAutreSexeSuitLeParcoursLitteral)
{
    // Generations that the model never makes, each from an ordinary one with one
    // individual changed: the pairing must still be the scan's.
    std::mt19937 gen(5);
    Parametres p;
    p.fecondite = 2.5f;
    const std::pair<const char*, void (*)(Individu&)> changements[] = {
        {"paired", [](Individu& i) { i.apparie = 1; }},
        {"not viable", [](Individu& i) { i.viable = 0; }},
        {"sex 2", [](Individu& i) { i.sexe = 2; }},
        {"sex -1", [](Individu& i) { i.sexe = -1; }},
    };
    for (const auto& [nom, change] : changements) {
        for (std::size_t position : {0u, 1u, 57u, 199u}) {
            Simulation depart(p, 11);
            depart.population = PopulationAleatoire(gen, 200, 2, Forme::Melangee, true);
            change(depart.population[position]);
            SCOPED_TRACE(testing::Message() << nom << " at " << position);
            CompareUneGeneration(depart);
        }
    }
}

TEST(Reproduction, UnChercheurDUnTroisiemeSexeTrouveSonConjointEnArriere)
{
    // The seeker of sex 2 (not viable, so nobody finds it) pairs with individual 2, which
    // the seeker of sex 1 at 0 walked past as one of its own sex.
    Parametres p;
    p.fecondite = 2.5f;
    Simulation depart(p, 4);
    Individu i;
    i.viable = 1;
    depart.population.assign(4, i);
    depart.population[0].sexe = 1;
    depart.population[1].sexe = 2;
    depart.population[1].viable = 0;
    depart.population[2].sexe = 1;
    EXPECT_EQ(depart.ChercheConjoint(1), 2u);
    CompareUneGeneration(depart);
}

TEST(Reproduction, MemesRunsQueLaFormeLitterale)
{
    // Whole runs, generation after generation, in the heavy and the default settings, with
    // lethal and half-lethal alleles too.
    struct Cas {
        std::uint32_t fondateurs, plafond, alleles;
        float fecondite;
        std::vector<float> letalites;
        int generations;
    };
    const Cas cas[] = {
        {300, 2000, 2, 2.1f, {0.0f, 0.0f}, 40},
        {2000, 2000, 4, 2.5f, {0.0f, 0.5f, 0.0f, 1.0f}, 10},
        {60, 60, 3, 2.0f, {0.3f, 0.0f, 0.0f}, 60},
        // Families of up to 13 children, growing from 50 to the cap.
        {50, 10000, 2, 5.0f, {0.3f, 0.3f}, 12},
    };
    for (const Cas& c : cas) {
        Parametres p;
        p.effectifMini = c.fondateurs;
        p.effectifMaxi = c.plafond;
        p.FixeNbAlleles(c.alleles);
        Remplit(p.letalites, c.letalites);
        p.fecondite = c.fecondite;
        Simulation simulation(p, c.fondateurs);
        simulation.CreePopulation();
        for (int g = 0; g < c.generations; ++g) {
            CompareUneGeneration(simulation);
            simulation.Reproduit();
        }
    }
}

TEST(Reproduction, GenerationsConformesAuxInvariants)
{
    Parametres p;
    p.effectifMini = 1000;
    p.effectifMaxi = 1000;
    p.fecondite = 2.5f;
    Simulation simulation(p, 8);
    simulation.CreePopulation();
    for (int g = 0; g < 20; ++g) {
        simulation.Reproduit();
        ASSERT_EQ(InvariantRompu(simulation.population, simulation.parametres), "") << "generation " << g;
    }
}
