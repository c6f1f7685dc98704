#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "modele/parametres.h"

TEST(Parametres, ValeursParDefaut)
{
    Parametres p;
    EXPECT_EQ(p.Ajuste().nbAlleles, 2u);
    EXPECT_EQ(p.frequences, (std::vector<float>{0.5f, 0.5f}));
    EXPECT_EQ(p.letalites, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(p.effectifMini, 300u);
    EXPECT_EQ(p.effectifMaxi, 2000u);
    EXPECT_EQ(p.nbGenerations, 100u);
    EXPECT_EQ(p.fecondite, 2.1f);
}

TEST(Parametres, UnNouveauNombreDAllelesRemetTout)
{
    Parametres p;
    p.FixeLetalite(1, 0.7f);
    p.nbAlleles = 3;
    p.Ajuste();
    EXPECT_EQ(p.frequences, (std::vector<float>(3, static_cast<float>(1.0 / 3))));
    EXPECT_EQ(p.letalites, (std::vector<float>(3, 0.0f)));
    p.FixeLetalite(2, 0.25f);
    p.Ajuste();  // same count: nothing is reset
    EXPECT_EQ(p.Letalite(2), 0.25f);
}

TEST(Parametres, FixeFrequenceGardeLesProportions)
{
    Parametres p;
    ASSERT_TRUE(p.FixeFrequence(0, 0.8f));
    EXPECT_EQ(p.Frequence(0), 0.8f);
    const float a = 0.0001f + 0.5f;
    EXPECT_EQ(p.Frequence(1), (a + (0.5f - 0.8f)) / a * 0.5f);
    EXPECT_NEAR(p.Frequence(1), 0.20006f, 1e-5f);
}

TEST(Parametres, FixeFrequenceNeSortJamaisDeZeroUn)
{
    struct Cas {
        std::vector<float> avant;
        unsigned i;
        float x;
        std::vector<float> apres;
    };
    const Cas cas[] = {
        // The others all stand at 0: they share what is left equally.
        {{1.0f, 0.0f}, 0, 0.5f, {0.5f, 0.5f}},
        {{1.0f, 0.0f, 0.0f}, 0, 0.4f, {0.4f, 0.3f, 0.3f}},
        {{0.0f, 1.0f, 0.0f, 0.0f}, 1, 1.0f, {0.0f, 1.0f, 0.0f, 0.0f}},
        // A negative factor would push the others below 0.
        {{0.2f, 0.2f}, 0, 0.9f, {0.9f, 0.0f}},
        // A factor above 1 on a total above 1 would push them past 1.
        {{0.9f, 0.6f}, 0, 0.0f, {0.0f, 1.0f}},
    };
    for (const Cas& c : cas) {
        Parametres p;
        p.nbAlleles = static_cast<std::uint32_t>(c.avant.size());
        p.Ajuste();
        p.frequences = c.avant;
        ASSERT_TRUE(p.FixeFrequence(c.i, c.x));
        for (std::size_t j = 0; j < c.apres.size(); ++j) {
            EXPECT_FLOAT_EQ(p.frequences[j], c.apres[j]) << "allele " << j << " of case " << c.avant.size();
        }
    }
}

TEST(Parametres, ValeursEtIndicesRefuses)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Cas {
        unsigned i;
        float x;
    };
    for (const Cas& c : {Cas{0, 1.01f}, Cas{0, -0.01f}, Cas{0, nan}, Cas{2, 0.5f}, Cas{7, 0.5f}}) {
        Parametres p;
        EXPECT_FALSE(p.FixeFrequence(c.i, c.x));
        EXPECT_FALSE(p.FixeLetalite(c.i, c.x));
        EXPECT_EQ(p.frequences, (std::vector<float>{0.5f, 0.5f}));
        EXPECT_EQ(p.letalites, (std::vector<float>{0.0f, 0.0f}));
    }
    Parametres p;
    EXPECT_EQ(p.Frequence(3), 0.0f);
    EXPECT_EQ(p.Letalite(2), 0.0f);
    EXPECT_TRUE(p.FixeLetalite(1, 1.0f));
    EXPECT_TRUE(p.FixeFrequence(1, 0.0f));
}
