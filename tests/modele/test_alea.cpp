/*
 * Pins the generator to exact outputs, then checks AleaEntre against Alea through twin or reseeded
 * generators, so a change in the arithmetic or in the number of draws a call uses up makes a test
 * fail.
 */
#include <gtest/gtest.h>

#include "modele/alea.h"

TEST(Alea, PremieresValeursDepuisLaGraineZero)
{
    // splitmix64 from state 0, each output shifted right by 33, worked out independently.
    GenerateurAlea g(0);
    const std::int32_t attendues[] = {1896895516, 926699317, 56766092, 2084953172, 228377781};
    for (std::int32_t v : attendues) {
        EXPECT_EQ(g.Alea(), v);
    }
}

TEST(Alea, LaValeurHorsBorneEstSautee)
{
    // From this state the next raw output would be 2^31 - 1; the call takes the one after.
    GenerateurAlea g;
    g.etat = 0xd2a7792ae623ff62ULL;
    EXPECT_EQ(g.Alea(), 2126661229);
}

TEST(Alea, SuiteDepuisLaGraine42)
{
    GenerateurAlea g(42);
    EXPECT_EQ(g.Alea(), 1592498451);
    EXPECT_EQ(g.Alea(), 343404953);
}

TEST(Alea, AleaEntreResteDansSonIntervalle)
{
    GenerateurAlea g(3);
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t v = g.AleaEntre(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 100);
        ASSERT_EQ(g.AleaEntre(i, i + 1), i);
    }
}

TEST(Alea, AleaEntreEstAPlusRModuloLaLargeur)
{
    GenerateurAlea a(11);
    GenerateurAlea b(11);
    EXPECT_EQ(b.AleaEntre(5, 1005), 5 + a.Alea() % 1000);
}

TEST(Alea, IntervalleVideOuRenverseDonneAEtConsommeUnTirage)
{
    GenerateurAlea g(5);
    g.Alea();
    const std::int32_t suivante = g.Alea();
    // Restarting from seed 5 replays the sequence, in which suivante is the second value: the last
    // check holds only if AleaEntre(3, 3) uses up the first.
    g = GenerateurAlea(5);
    EXPECT_EQ(g.AleaEntre(7, 7), 7);
    EXPECT_EQ(g.AleaEntre(9, 2), 9);
    g = GenerateurAlea(5);
    g.AleaEntre(3, 3);
    EXPECT_EQ(g.Alea(), suivante);
}

TEST(Alea, BornesExtremesSansDebordement)
{
    GenerateurAlea g(9);
    for (int i = 0; i < 1000; ++i) {
        // The width is 2^32 - 1 here, too large for a signed 32-bit integer, so b - a cannot be
        // computed in that type.
        const std::int32_t v = g.AleaEntre(-2147483647 - 1, 2147483647);
        ASSERT_LT(v, 2147483647);
        const std::int32_t w = g.AleaEntre(-5, 5);
        ASSERT_GE(w, -5);
        ASSERT_LT(w, 5);
    }
}
