#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "parametresdessai.h"
#include "aleatoire.h"
#include "individus.h"
#include "modele/invariants.h"
#include "modele/parametres.h"
#include "modele/simulation.h"
#include "reference/reference.h"

namespace {

// Whether the model makes such a generation: everybody viable, unpaired and of sex 0 or 1.
bool CommeLesFaitLeModele(const ListeIndividus& population)
{
    return std::all_of(population.begin(), population.end(), [](const Individu& i) {
        return i.viable == 1 && i.apparie == 0 && (i.sexe == 0 || i.sexe == 1);
    });
}

// Both simulations in the same state: population, generator, table of family sizes and
// generation number.
void ExpectMemeEtat(Simulation& a, Simulation& b)
{
    ASSERT_EQ(a.population.size(), b.population.size());
    for (std::size_t i = 0; i < a.population.size(); ++i) {
        ASSERT_TRUE(MemeIndividu(a.population[i], b.population[i])) << "individual " << i;
    }
    Interieur dansA(a);
    Interieur dansB(b);
    ASSERT_EQ(dansA.alea.etat, dansB.alea.etat);
    ASSERT_EQ(dansA.tableDescendants.cases, dansB.tableDescendants.cases);
    ASSERT_EQ(dansA.tableDescendants.lambda, dansB.tableDescendants.lambda);
    ASSERT_EQ(dansA.generation, dansB.generation);
}

// Runs one generation from the same simulation state with the literal form and the fast
// form, and checks that both leave exactly the same population, generator and table, and
// count the same families. A generation that the model never makes, which only the literal
// form walks, the fast form refuses whole.
void CompareUneGeneration(const Simulation& depart)
{
    Simulation rapide = depart;
    if (!CommeLesFaitLeModele(depart.population)) {
        EXPECT_THROW(rapide.Reproduit(), std::logic_error);
        Simulation inchangee = depart;
        ExpectMemeEtat(rapide, inchangee);
        return;
    }
    Simulation litterale = depart;
    const Familles familles = ReproduitLitteral(litterale);
    rapide.Reproduit();
    ASSERT_TRUE(rapide.FamillesDeLaGeneration() == familles);
    ExpectMemeEtat(rapide, litterale);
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

TEST(Reproduction, UnIndividuDejaApparieOuDAutreSexeEstRefuse)
{
    // Generations that the model never makes, each from an ordinary one with one
    // individual changed: the generation step refuses them and changes nothing, rather
    // than pair them otherwise than the scan would.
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
    // In the literal scan, the seeker of sex 2 (not viable, so nobody finds it) pairs with
    // individual 2, which the seeker of sex 1 at 0 walked past as one of its own sex; the
    // generation step refuses such a generation.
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
    EXPECT_EQ(ChercheConjointLitteral(depart.population, 1), 2u);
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
        const Parametres p = ParametresDEssai()
                                 .Fondateurs(c.fondateurs)
                                 .Plafond(c.plafond)
                                 .Alleles(c.alleles)
                                 .Letalites(c.letalites)
                                 .Fecondite(c.fecondite);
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
    const Parametres p = ParametresDEssai().Effectif(1000).Fecondite(2.5f);
    Simulation simulation(p, 8);
    simulation.CreePopulation();
    for (int g = 0; g < 20; ++g) {
        simulation.Reproduit();
        ASSERT_EQ(InvariantRompu(simulation.population, p), "") << "generation " << g;
    }
}
