#include <gtest/gtest.h>

#include <cstdlib>

#include "modele/alea.h"
#include "reference/reference.h"

class Alea_ : public ::testing::Test {
protected:
    void SetUp() override { RemetModeleAZero(); }
};

TEST_F(Alea_, PremieresValeursDepuisLaGraineZero)
{
    // splitmix64 from state 0, each output shifted right by 33, worked out independently.
    FixeGraine(0);
    const std::int32_t attendues[] = {1896895516, 926699317, 56766092, 2084953172, 228377781};
    for (std::int32_t v : attendues) {
        EXPECT_EQ(Alea(), v);
    }
}

TEST_F(Alea_, LaValeurHorsBorneEstSautee)
{
    // From this state the next raw output would be 2^31 - 1; the call takes the one after.
    GenerateurAlea() = EtatAlea{true, 0xd2a7792ae623ff62ULL};
    EXPECT_EQ(Alea(), 2126661229);
}

TEST_F(Alea_, GraineTireeDeRandAuPremierTirage)
{
    std::srand(7);
    const int graine = std::rand();
    std::srand(7);
    const std::int32_t premiere = Alea();
    FixeGraine(static_cast<std::uint32_t>(graine));
    EXPECT_EQ(premiere, Alea());
}

TEST_F(Alea_, UnSecondRunContinueLaSuite)
{
    FixeGraine(42);
    const std::int32_t a = Alea();
    const std::int32_t b = Alea();
    EXPECT_EQ(a, 1592498451);
    EXPECT_EQ(b, 343404953);
    EXPECT_NE(a, b);
}

TEST_F(Alea_, AleaEntreResteDansSonIntervalle)
{
    FixeGraine(3);
    for (int i = 0; i < 10000; ++i) {
        const std::int32_t v = AleaEntre(0, 100);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 100);
        ASSERT_EQ(AleaEntre(i, i + 1), i);
    }
}

TEST_F(Alea_, AleaEntreEstAPlusRModuloLaLargeur)
{
    FixeGraine(11);
    const std::int32_t r = Alea();
    FixeGraine(11);
    EXPECT_EQ(AleaEntre(5, 1005), 5 + r % 1000);
}

TEST_F(Alea_, IntervalleVideOuRenverseDonneAEtConsommeUnTirage)
{
    FixeGraine(5);
    Alea();
    const std::int32_t suivante = Alea();
    FixeGraine(5);
    EXPECT_EQ(AleaEntre(7, 7), 7);
    EXPECT_EQ(AleaEntre(9, 2), 9);
    FixeGraine(5);
    AleaEntre(3, 3);
    EXPECT_EQ(Alea(), suivante);
}

TEST_F(Alea_, BornesExtremesSansDebordement)
{
    FixeGraine(9);
    for (int i = 0; i < 1000; ++i) {
        const std::int32_t v = AleaEntre(-2147483647 - 1, 2147483647);
        ASSERT_LT(v, 2147483647);
        const std::int32_t w = AleaEntre(-5, 5);
        ASSERT_GE(w, -5);
        ASSERT_LT(w, 5);
    }
}
