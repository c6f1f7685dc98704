#include <gtest/gtest.h>

#include "modele/attendue.h"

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
    p.nbAlleles = 3;
    p.Ajuste();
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
