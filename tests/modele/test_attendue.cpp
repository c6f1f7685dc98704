#include <gtest/gtest.h>

#include "modele/attendue.h"
#include "modele/parametres.h"

TEST(CourbeAttendue, LetalRecessifEnQ0SurUnPlusTQ0)
{
    // A fully lethal allele at q0 in an infinite population: q_t = q0 / (1 + t q0). Point g
    // follows the (g + 1)-th reproduction, so it is q_(g + 1).
    for (const double q0 : {0.5, 0.2, 0.05}) {
        const auto courbe = CourbeAttendue({q0, 1.0 - q0}, {1.0, 0.0}, 200);
        ASSERT_EQ(courbe.size(), 200u);
        for (std::size_t g = 0; g < courbe.size(); ++g) {
            const double t = static_cast<double>(g + 1);
            ASSERT_NEAR(courbe[g][0], q0 / (1.0 + t * q0), 1e-12) << "q0 " << q0 << ", point " << g;
            ASSERT_NEAR(courbe[g][0] + courbe[g][1], 1.0, 1e-12);
        }
    }
}

TEST(CourbeAttendue, SansLetaliteLaCourbeEstPlate)
{
    const std::vector<double> depart = {0.1, 0.2, 0.3, 0.4};
    const auto courbe = CourbeAttendue(depart, {0.0, 0.0, 0.0, 0.0}, 1000);
    ASSERT_EQ(courbe.size(), 1000u);
    for (const auto& point : courbe) {
        ASSERT_EQ(point, depart);
    }
}

TEST(CourbeAttendue, ToutMeurtLaPopulationSEteint)
{
    // One lethal allele alone: no child lives, and the frequencies fall to 0, as the model
    // plots an empty population.
    const auto courbe = CourbeAttendue({1.0, 0.0}, {1.0, 0.0}, 10);
    for (const auto& point : courbe) {
        EXPECT_EQ(point, (std::vector<double>{0.0, 0.0}));
    }
}

TEST(CourbeAttendue, DepuisLesParametres)
{
    Parametres p;
    p.FixeNbAlleles(3);
    p.FixeLetalite(0, 1.0f);
    p.nbGenerations = 50;
    // The founders' table gives allele 0 the slot that 1/3 x 1000 leaves over.
    EXPECT_EQ(FrequencesDesFondateurs(p), (std::vector<double>{0.334, 0.333, 0.333}));
    const auto courbe = CourbeAttendue(p);
    ASSERT_EQ(courbe.size(), 50u);
    EXPECT_EQ(courbe, CourbeAttendue(FrequencesDesFondateurs(p), {1.0, 0.0, 0.0}, 50));
}

TEST(CourbeAttendue, TauxDeMortDuModele)
{
    // The share of the draws 0 ... 999 below L x 1000, compared in single precision.
    struct Cas {
        float letalite;
        double taux;
    };
    for (const Cas& c : {Cas{0.0f, 0.0}, Cas{1.0f, 1.0}, Cas{0.5f, 0.5}, Cas{0.3333f, 0.334}, Cas{0.001f, 0.001}}) {
        EXPECT_DOUBLE_EQ(TauxDeMort(c.letalite), c.taux) << c.letalite;
    }
}

TEST(CourbeAttendue, UnEquilibreStableResteSurUnLongRun)
{
    // Heterozygote advantage by the homozygotes' deaths alone (w = 0.7, 1, 0.8): the curve
    // settles at p = 0.2 / (0.3 + 0.2) and stays there, its frequencies adding up to 1,
    // over the longest run; the rounding of the sum must not grow generation after
    // generation.
    const auto courbe = CourbeAttendue({0.05, 0.95}, {0.3, 0.2}, 1000);
    for (std::size_t g = 200; g < courbe.size(); ++g) {
        ASSERT_NEAR(courbe[g][0], 0.4, 1e-9) << g;
        ASSERT_NEAR(courbe[g][0] + courbe[g][1], 1.0, 1e-12) << g;
    }
}

TEST(CourbeAttendue, HeterozygotesEtMutation)
{
    // One generation by hand: mutation of the parents' copies, then survival by genotype.
    // p = (0.6, 0.4), mu = (0.01, 0.005): q = (0.6 x 0.99 + 0.4 x 0.005, ...) = (0.596, 0.404);
    // deaths 0.1 (11), 0.3 (12), 0 (22).
    const std::vector<std::vector<double>> morts = {{0.1, 0.3}, {0.3, 0.0}};
    const auto courbe = CourbeAttendue({0.6, 0.4}, morts, {0.01, 0.005}, 1);
    const double q1 = 0.596;
    const double q2 = 0.404;
    const double s1 = 1.0 - 0.1 * q1 - 0.3 * q2;
    const double s2 = 1.0 - 0.3 * q1;
    const double wbar = q1 * s1 + q2 * s2;
    EXPECT_NEAR(courbe[0][0], q1 * s1 / wbar, 1e-15);
    EXPECT_NEAR(courbe[0][1], q2 * s2 / wbar, 1e-15);
}
