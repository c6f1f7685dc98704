// The model against population-genetics theory, on replicate runs with fixed seeds: each
// check is deterministic, and its tolerance is several standard errors wide.
#include <gtest/gtest.h>

#include <cmath>

#include "modele/graine.h"
#include "modele/parametres.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "parametresdessai.h"
#include "reference/reference.h"

TEST(Theorie, ChaqueAlleleNeutreSeFixeAvecSaFrequenceDeDepart)
{
    // A neutral allele's expected frequency stays at its start, so each allele fixes in a
    // fraction p0 of the replicates. With a cap of 100 and fertility 2.5 almost no run dies
    // out; at a cap of 50 about one in ten would, mostly runs still polymorphic, whose
    // frequencies have drifted towards the middle, and the fixations would then be biased.
    const std::vector<float> depart = {0.2f, 0.3f, 0.5f};
    const Parametres p = ParametresDEssai().Effectif(100).Fecondite(2.5f).Frequences(depart);
    std::vector<int> fixations(3, 0);
    int total = 0;
    for (std::uint64_t run = 1; run <= 500; ++run) {
        Simulation simulation(p, GraineDuRun(20261215, run));
        simulation.CreePopulation();
        for (int g = 0; g < 5000; ++g) {
            simulation.Reproduit();
            const Comptage c(simulation.population, 3);
            if (c.effectif == 0) {
                break;
            }
            const int fixe = c.Fixe(0) ? 0 : c.Fixe(1) ? 1 : c.Fixe(2) ? 2 : -1;
            if (fixe >= 0) {
                ++fixations[fixe];
                ++total;
                break;
            }
        }
    }
    ASSERT_GT(total, 490);
    for (int a = 0; a < 3; ++a) {
        const double p0 = depart[a];
        const double part = static_cast<double>(fixations[a]) / total;
        EXPECT_NEAR(part, p0, 3.5 * std::sqrt(p0 * (1 - p0) / total)) << "allele " << a;
    }
}

TEST(Theorie, UnAlleleLetalRecessifDecroitEnQ0SurUnPlusTQ0)
{
    // With lethal homozygotes, q_t = q0 / (1 + t q0): the allele hides in heterozygotes
    // and declines slowly once rare. Point g is the (g + 1)-th generation of children.
    Parametres p = ParametresDEssai().Effectif(10000).Fecondite(2.5f).Frequences({0.5f, 0.5f});
    p.FixeLetalite(0, 1.0f);
    Simulation simulation(p, 7);
    simulation.CreePopulation();
    for (int g = 0; g < 30; ++g) {
        simulation.Reproduit();
        const double t = g + 1;
        const double attendue = 0.5 / (1 + t * 0.5);
        EXPECT_NEAR(FrequenceAllelique(simulation.population, 0), attendue, 0.012) << "generation " << g;
    }
}

TEST(Theorie, ProportionsDeHardyWeinbergApresUnAccouplementAuHasard)
{
    // Genotype counts after one generation of random mating against p_i^2 and 2 p_i p_j:
    // chi-square with 3 degrees of freedom for 3 alleles, below its 0.1 % point.
    Simulation simulation(ParametresDEssai().Effectif(10000).Fecondite(2.5f).Frequences({0.2f, 0.3f, 0.5f}), 11);
    simulation.CreePopulation();
    simulation.Reproduit();
    const ListeIndividus& pop = simulation.population;
    const double n = static_cast<double>(pop.size());
    double chi2 = 0;
    for (int i = 0; i < 3; ++i) {
        for (int j = i; j < 3; ++j) {
            const double attendu = n * FrequenceAllelique(pop, i) * FrequenceAllelique(pop, j) * (i == j ? 1 : 2);
            const double observe = n * FrequenceGenotype(pop, i, j);
            chi2 += (observe - attendu) * (observe - attendu) / attendu;
        }
    }
    EXPECT_LT(chi2, 16.27);
}
