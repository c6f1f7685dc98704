/*
 * Checks allele and genotype frequencies, fixation and the panmixia index on populations built by
 * hand or drawn from a fixed seed. The frequencies are reached by two routes: functions that take
 * the list of individuals, and a Comptage built from that list and then queried. The index is also
 * held against IndicePanmixieLitteral. Comparisons are exact, floats included, so both routes must
 * round to the same value.
 */
#include <gtest/gtest.h>

#include "individus.h"
#include "aleatoire.h"
#include "modele/population.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

TEST(Statistiques, CentHeterozygotes)
{
    const ListeIndividus pop(100, Genotype(0, 1));
    EXPECT_EQ(FrequenceAllelique(pop, 0), 0.5f);
    // Asked as (1, 0) while the individuals carry (0, 1): the order within the pair must not
    // matter.
    EXPECT_EQ(FrequenceGenotype(pop, 1, 0), 1.0f);
    EXPECT_EQ(FrequenceGenotype(pop, 0, 0), 0.0f);
    // D = 0.25^2 + 0.5^2 + 0.25^2: far outside Hardy-Weinberg proportions.
    EXPECT_EQ(Comptage(pop, 2).IndicePanmixie(), 0u);
}

TEST(Statistiques, PopulationVide)
{
    const ListeIndividus vide;
    EXPECT_EQ(FrequenceAllelique(vide, 0), 0.0f);
    EXPECT_EQ(FrequenceGenotype(vide, 0, 1), 0.0f);
    // With nobody to count, the index reads 100 while the frequencies read 0.
    EXPECT_EQ(Comptage(vide, 2).IndicePanmixie(), 100u);
    const Comptage c(vide, 2);
    EXPECT_EQ(c.Frequence(0), 0.0f);
    // Zero copies out of zero must not pass for a fixed allele.
    EXPECT_FALSE(c.Fixe(0));
}

TEST(Statistiques, ProportionsDeHardyWeinbergExactes)
{
    // 25 AA, 50 Aa, 25 aa: exactly p^2, 2pq, q^2.
    ListeIndividus pop(25, Genotype(0, 0));
    pop.insert(pop.end(), 50, Genotype(0, 1));
    pop.insert(pop.end(), 25, Genotype(1, 1));
    EXPECT_EQ(Comptage(pop, 2).IndicePanmixie(), 100u);
}

TEST(Statistiques, UnAlleleFixeEstACentPourCent)
{
    // Copies over 2N and genotypes over N, whatever the size: a fixed allele is 1, not
    // 2N / (2N + 0.0001), which read 99.9997 % at 20 individuals.
    for (const std::size_t n : {1, 2, 20, 75, 10000}) {
        const ListeIndividus pop(n, Genotype(1, 1));
        const Comptage c(pop, 2);
        EXPECT_EQ(FrequenceAllelique(pop, 1), 1.0f) << n;
        EXPECT_EQ(FrequenceGenotype(pop, 1, 1), 1.0f) << n;
        EXPECT_EQ(c.Frequence(1) * 100.0f, 100.0f) << n;
        EXPECT_EQ(c.Frequence(0), 0.0f) << n;
        EXPECT_EQ(c.IndicePanmixie(), 100u) << n;
    }
}

TEST(Statistiques, UnePasseEgaleLesPassesParAllele)
{
    // One generator feeds every case in turn, so adding or moving a size changes the populations
    // drawn after it.
    std::mt19937 gen(17);
    for (unsigned nbAlleles = 2; nbAlleles <= 4; ++nbAlleles) {
        for (std::size_t n : {0, 1, 2, 3, 10, 333, 5000}) {
            const ListeIndividus pop = PopulationAleatoire(gen, n, nbAlleles, Forme::Melangee);
            const Comptage c(pop, nbAlleles);
            EXPECT_EQ(c.effectif, n);
            for (unsigned a = 0; a < nbAlleles; ++a) {
                EXPECT_EQ(c.Frequence(a), FrequenceAllelique(pop, static_cast<int>(a)));
                // Starts at 0 rather than at a, so each heterozygote is asked for in both orders.
                for (unsigned b = 0; b < nbAlleles; ++b) {
                    EXPECT_EQ(c.FrequenceGenotype(a, b),
                              FrequenceGenotype(pop, static_cast<int>(a), static_cast<int>(b)));
                }
            }
            EXPECT_EQ(c.IndicePanmixie(), IndicePanmixieLitteral(pop, nbAlleles)) << nbAlleles << " alleles, " << n;
        }
    }
}

TEST(Statistiques, AllelesHorsDuCompte)
{
    // Alleles beyond those counted (and negative ones) count for nothing, but their partner
    // allele still counts, as in the passes per allele.
    const ListeIndividus pop = {Genotype(0, 3), Genotype(-1, 1), Genotype(1, 0), Genotype(3, 3)};
    const Comptage c(pop, 2);
    // Alleles 0 and 1 have two copies each here, three of those four beside another allele's copy
    // or an uncounted one.
    for (unsigned a = 0; a < 2; ++a) {
        EXPECT_EQ(c.Frequence(a), FrequenceAllelique(pop, static_cast<int>(a))) << a;
    }
    EXPECT_EQ(c.IndicePanmixie(), IndicePanmixieLitteral(pop, 2));
    // Index 2 is the first past the two alleles counted.
    EXPECT_EQ(c.Frequence(2), 0.0f);
}

TEST(Statistiques, AlleleFixe)
{
    ListeIndividus pop(10, Genotype(2, 2));
    EXPECT_TRUE(Comptage(pop, 3).Fixe(2));
    EXPECT_FALSE(Comptage(pop, 3).Fixe(0));
    // One copy of twenty changes, leaving allele 2 at 19/20: a single heterozygote is enough to
    // end fixation.
    pop[4].allele2 = 0;
    EXPECT_FALSE(Comptage(pop, 3).Fixe(2));
}
