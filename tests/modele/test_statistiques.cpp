#include <gtest/gtest.h>

#include "aleatoire.h"
#include "modele/parametres.h"
#include "modele/population.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

class Statistiques : public ::testing::Test {
protected:
    void SetUp() override { RemetModeleAZero(); }
};

TEST_F(Statistiques, CentHeterozygotes)
{
    Individu i;
    i.allele1 = 0;
    i.allele2 = 1;
    i.viable = 1;
    Population().assign(100, i);
    EXPECT_NEAR(FrequenceAllelique(0), 0.5f, 1e-6f);
    EXPECT_EQ(FrequenceAllelique(0), static_cast<float>(100.0f / (200 + 0.0001)));
    EXPECT_NEAR(FrequenceGenotype(1, 0), 1.0f, 1e-5f);
    EXPECT_EQ(FrequenceGenotype(0, 0), 0.0f);
    // D = 0.25^2 + 0.5^2 + 0.25^2: far outside Hardy-Weinberg proportions.
    EXPECT_EQ(IndicePanmixie(), 0u);
}

TEST_F(Statistiques, PopulationVide)
{
    EXPECT_EQ(FrequenceAllelique(0), 0.0f);
    EXPECT_EQ(FrequenceGenotype(0, 1), 0.0f);
    EXPECT_EQ(IndicePanmixie(), 100u);
    const Comptage c = CompteAlleles(2);
    EXPECT_EQ(c.Frequence(0), 0.0f);
    EXPECT_FALSE(c.Fixe(0));
}

TEST_F(Statistiques, ProportionsDeHardyWeinbergExactes)
{
    // 25 AA, 50 Aa, 25 aa: exactly p^2, 2pq, q^2.
    Individu i;
    i.viable = 1;
    ListeIndividus& pop = Population();
    pop.assign(25, i);
    i.allele2 = 1;
    pop.insert(pop.end(), 50, i);
    i.allele1 = 1;
    pop.insert(pop.end(), 25, i);
    EXPECT_EQ(IndicePanmixie(), 99u);  // 99.99..., truncated
}

TEST_F(Statistiques, UnePasseEgaleLesPassesParAllele)
{
    std::mt19937 gen(17);
    for (unsigned nbAlleles = 2; nbAlleles <= 4; ++nbAlleles) {
        Parametres::Instance().nbAlleles = nbAlleles;
        for (std::size_t n : {0, 1, 2, 3, 10, 333, 5000}) {
            Population() = PopulationAleatoire(gen, n, nbAlleles, Forme::Melangee);
            const Comptage c = CompteAlleles(nbAlleles);
            EXPECT_EQ(c.effectif, n);
            for (unsigned a = 0; a < nbAlleles; ++a) {
                EXPECT_EQ(c.Frequence(a), FrequenceAllelique(static_cast<int>(a)));
            }
            EXPECT_EQ(IndicePanmixie(), IndicePanmixieLitteral()) << nbAlleles << " alleles, " << n;
        }
    }
}

TEST_F(Statistiques, AlleleFixe)
{
    Individu i;
    i.allele1 = i.allele2 = 2;
    Population().assign(10, i);
    Comptage c = CompteAlleles(3);
    EXPECT_TRUE(c.Fixe(2));
    EXPECT_FALSE(c.Fixe(0));
    Population()[4].allele2 = 0;
    c = CompteAlleles(3);
    EXPECT_FALSE(c.Fixe(2));
}
