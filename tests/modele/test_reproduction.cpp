#include <gtest/gtest.h>

#include "aleatoire.h"
#include "modele/alea.h"
#include "modele/parametres.h"
#include "modele/poisson.h"
#include "modele/population.h"
#include "modele/reproduction.h"
#include "reference/reference.h"

namespace {

bool operator==(const Individu& a, const Individu& b)
{
    return a.sexe == b.sexe && a.allele1 == b.allele1 && a.allele2 == b.allele2 && a.apparie == b.apparie &&
           a.viable == b.viable;
}

// Runs one generation from the same population and the same generator state with the
// literal form and the fast form, and checks that both leave exactly the same state.
void CompareUneGeneration(const ListeIndividus& depart, std::uint32_t graine)
{
    FixeGraine(graine);
    const TablePoisson table = TableDescendants();
    Population() = depart;
    ReproduitLitteral();
    const ListeIndividus attendu = Population();
    const EtatAlea generateurAttendu = GenerateurAlea();

    FixeGraine(graine);
    TableDescendants() = table;
    Population() = depart;
    Reproduit();
    ASSERT_EQ(Population().size(), attendu.size());
    for (std::size_t i = 0; i < attendu.size(); ++i) {
        ASSERT_TRUE(Population()[i] == attendu[i]) << "individual " << i;
    }
    ASSERT_EQ(GenerateurAlea().etat, generateurAttendu.etat);
}

}  // namespace

class Reproduction : public ::testing::Test {
protected:
    void SetUp() override { RemetModeleAZero(); }
};

TEST_F(Reproduction, MemesConjointsQueLeParcoursLitteral)
{
    std::mt19937 gen(99);
    const Forme formes[] = {Forme::Melangee, Forme::UnSeulSexe, Forme::Alternee, Forme::LonguesSeries, Forme::Rare};
    const std::size_t tailles[] = {0, 1, 2, 3, 5, 17, 100, 1000, 4000};
    Parametres& p = Parametres::Instance();
    p.nbAlleles = 4;
    p.Ajuste();
    p.FixeLetalite(1, 0.5f);
    p.FixeLetalite(3, 1.0f);
    std::uint32_t graine = 1;
    for (Forme forme : formes) {
        for (std::size_t n : tailles) {
            for (std::uint32_t cap : {2u, 50u, 10000u}) {
                p.effectifMaxi = cap;
                p.fecondite = cap == 50u ? 2.0f : 2.5f;
                const ListeIndividus depart = PopulationAleatoire(gen, n, 4, forme);
                SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(forme) << ", size " << n << ", cap " << cap);
                CompareUneGeneration(depart, graine++);
            }
        }
    }
}

TEST_F(Reproduction, MemesRunsQueLaFormeLitterale)
{
    // Whole runs, generation after generation, in the heavy and the default settings.
    struct Cas {
        std::uint32_t fondateurs, plafond, alleles;
        float fecondite;
        int generations;
    };
    for (const Cas& c : {Cas{300, 2000, 2, 2.1f, 40}, Cas{2000, 2000, 4, 2.5f, 10}, Cas{60, 60, 3, 2.0f, 60}}) {
        RemetModeleAZero();
        Parametres& p = Parametres::Instance();
        p.effectifMini = c.fondateurs;
        p.effectifMaxi = c.plafond;
        p.nbAlleles = c.alleles;
        p.Ajuste();
        p.fecondite = c.fecondite;
        FixeGraine(c.fondateurs);
        CreePopulation();
        for (int g = 0; g < c.generations; ++g) {
            const ListeIndividus depart = Population();
            CompareUneGeneration(depart, static_cast<std::uint32_t>(g));
        }
    }
}

TEST_F(Reproduction, GenerationPlafonneeEtViable)
{
    Parametres& p = Parametres::Instance();
    p.effectifMini = 1000;
    p.effectifMaxi = 1000;
    p.fecondite = 2.5f;
    FixeGraine(8);
    CreePopulation();
    for (int g = 0; g < 20; ++g) {
        Reproduit();
        ASSERT_LE(Population().size(), 1000u);
        for (const Individu& i : Population()) {
            ASSERT_TRUE(i.sexe == 0 || i.sexe == 1);
            ASSERT_TRUE(i.allele1 >= 0 && i.allele1 < 2 && i.allele2 >= 0 && i.allele2 < 2);
            ASSERT_EQ(i.viable, 1);
            ASSERT_EQ(i.apparie, 0);
        }
    }
}
