// What the lower graph's views show, computed from hand-built populations and checked
// against values worked out by hand or taken from a χ² table.
#include <gtest/gtest.h>

#include <cmath>

#include "individus.h"
#include "modele/diversite.h"
#include "modele/hardyweinberg.h"
#include "modele/releve.h"
#include "modele/statistiques.h"

namespace {

// A population of the genotypes given with their counts.
ListeIndividus Population(std::initializer_list<std::tuple<int, int, int>> genotypes)
{
    ListeIndividus population;
    for (const auto& [a, b, nombre] : genotypes) {
        population.insert(population.end(), static_cast<std::size_t>(nombre), Genotype(a, b));
    }
    return population;
}

Releve Enregistre(const ListeIndividus& population, unsigned nbAlleles)
{
    return Releve(Comptage(population, nbAlleles), nbAlleles);
}

// 50 individuals of 4 alleles, allele 4 absent (written in either order of the pair):
// copies 48, 34 and 18 of 100.
ListeIndividus TroisAlleles()
{
    return Population({{0, 0, 10}, {1, 0, 20}, {0, 2, 8}, {1, 1, 5}, {2, 1, 4}, {2, 2, 3}});
}

}  // namespace

TEST(Vues, ComptesDeGenotypesDansLOrdre11_12_22)
{
    const Releve r = Enregistre(TroisAlleles(), 4);
    const std::array<std::uint32_t, kGenotypesMax> attendus = {10, 20, 8, 0, 5, 4, 0, 3, 0, 0};
    EXPECT_EQ(r.genotypes, attendus);
    EXPECT_EQ(r.Copies(0), 48u);
    EXPECT_EQ(r.Copies(1), 34u);
    EXPECT_EQ(r.Copies(2), 18u);
    EXPECT_EQ(r.Copies(3), 0u);
    EXPECT_EQ(r.Copies(4), 0u);  // no such allele
    EXPECT_EQ(IndiceGenotype(2, 1, 3), IndiceGenotype(1, 2, 3));
    EXPECT_EQ(IndiceGenotype(2, 2, 3), 5u);
}

TEST(Vues, HeterozygotieObserveeEtAttendue)
{
    const Releve r = Enregistre(TroisAlleles(), 4);
    EXPECT_DOUBLE_EQ(HeterozygotieObservee(r), 32.0 / 50.0);
    EXPECT_NEAR(HeterozygotieAttendue(r), 1.0 - (0.48 * 0.48 + 0.34 * 0.34 + 0.18 * 0.18), 1e-12);
    const Releve vide = Enregistre({}, 2);
    EXPECT_EQ(HeterozygotieObservee(vide), 0.0);
    EXPECT_EQ(HeterozygotieAttendue(vide), 0.0);

    // The means leave out a population that died out.
    Heterozygotie moyenne;
    moyenne.Ajoute(r);
    moyenne.Ajoute(vide);
    moyenne.Ajoute(Enregistre(Population({{0, 0, 7}}), 2));
    EXPECT_EQ(moyenne.vivantes, 2u);
    EXPECT_DOUBLE_EQ(moyenne.Observee(), (0.64 + 0.0) / 2);
    EXPECT_NEAR(moyenne.Attendue(), (0.6216 + 0.0) / 2, 1e-12);
    EXPECT_EQ(Heterozygotie().Observee(), 0.0);
}

TEST(Vues, QueueDuKhiDeuxCommeDansLesTables)
{
    struct Cas {
        double x;
        unsigned degres;
        double p;
        double tolerance;
    };
    const Cas cas[] = {
        {3.841, 1, 0.05, 1e-4},   {6.635, 1, 0.01, 1e-4},    {10.828, 1, 0.001, 1e-5}, {5.991, 2, 0.05, 1e-4},
        {7.815, 3, 0.05, 1e-4},   {11.345, 3, 0.01, 1e-4},   {12.592, 6, 0.05, 1e-4},  {0.352, 3, 0.95, 2e-4},
        {2.0, 2, std::exp(-1.0), 1e-12},  // two degrees: exactly e^(-x/2)
        {4.0, 1, std::erfc(std::sqrt(2.0)), 1e-12},  // one degree: erfc(√(x/2))
        {0.0, 1, 1.0, 0.0},       {-1.0, 3, 1.0, 0.0},       {5.0, 0, 1.0, 0.0},
    };
    for (const Cas& c : cas) {
        EXPECT_NEAR(QueueKhiDeux(c.x, c.degres), c.p, c.tolerance) << c.x << " with " << c.degres;
    }
}

TEST(Vues, KhiDeuxDeHardyWeinberg)
{
    // 30 AA, 40 Aa, 30 aa: p = 0.5, expected 25, 50, 25, χ² = 1 + 2 + 1 = 4 on one degree
    // of freedom, p = 0.0455: a departure at the 5 % level.
    const TestHardyWeinberg deux = TesteHardyWeinberg(Enregistre(Population({{0, 0, 30}, {0, 1, 40}, {1, 1, 30}}), 2));
    ASSERT_EQ(deux.genotypes.size(), 3u);
    EXPECT_EQ(deux.genotypes[1].observe, 40u);
    EXPECT_DOUBLE_EQ(deux.genotypes[1].attendu, 50.0);
    EXPECT_DOUBLE_EQ(deux.khiDeux, 4.0);
    EXPECT_EQ(deux.degres, 1u);
    EXPECT_NEAR(deux.p, 0.0455, 5e-5);
    EXPECT_TRUE(deux.Concluant());
    EXPECT_TRUE(deux.Significatif());

    // Three alleles present of four: six genotypes, three degrees of freedom; the NN
    // homozygote expects 50 x 0.18² = 1.62, under 5: no p-value to read.
    const TestHardyWeinberg trois = TesteHardyWeinberg(Enregistre(TroisAlleles(), 4));
    const double attendus[] = {11.52, 16.32, 8.64, 5.78, 6.12, 1.62};
    const std::uint32_t observes[] = {10, 20, 8, 5, 4, 3};
    ASSERT_EQ(trois.genotypes.size(), 6u);
    double khiDeux = 0.0;
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(trois.genotypes[i].attendu, attendus[i], 1e-9) << i;
        EXPECT_EQ(trois.genotypes[i].observe, observes[i]) << i;
        khiDeux += (observes[i] - attendus[i]) * (observes[i] - attendus[i]) / attendus[i];
    }
    EXPECT_EQ(trois.genotypes[5].a, 2u);
    EXPECT_EQ(trois.genotypes[5].b, 2u);
    EXPECT_NEAR(trois.khiDeux, khiDeux, 1e-9);
    EXPECT_EQ(trois.degres, 3u);
    EXPECT_FALSE(trois.attendusSuffisants);
    EXPECT_FALSE(trois.Concluant());
    EXPECT_FALSE(trois.Significatif());

    // One allele left, or nobody: no test.
    for (const ListeIndividus& population : {Population({{1, 1, 40}}), ListeIndividus()}) {
        const TestHardyWeinberg aucun = TesteHardyWeinberg(Enregistre(population, 2));
        EXPECT_EQ(aucun.degres, 0u);
        EXPECT_FALSE(aucun.Concluant());
        EXPECT_EQ(aucun.p, 1.0);
    }
}

TEST(Vues, DistributionDesFrequencesSurLesPopulationsVivantes)
{
    // Allele 1's copies out of 2 x 10: 0 (lost), 1, 2 (exactly 0.1: class 2 of 20),
    // 19, 20 (fixed), and a population that died out.
    Distribution d(0, 20);
    const int copies[] = {0, 1, 2, 19, 20};
    for (int c : copies) {
        ListeIndividus population;
        for (int k = 0; k < 10; ++k) {
            const int premier = 2 * k < c ? 0 : 1;
            const int second = 2 * k + 1 < c ? 0 : 1;
            population.push_back(Genotype(premier, second));
        }
        d.Ajoute(Enregistre(population, 2));
    }
    d.Ajoute(Enregistre({}, 2));
    EXPECT_EQ(d.perdues, 1u);
    EXPECT_EQ(d.fixees, 1u);
    EXPECT_EQ(d.Vivantes(), 5u);
    std::vector<unsigned> classes(20, 0);
    classes[1] = 1;   // 0.05
    classes[2] = 1;   // 0.10
    classes[19] = 1;  // 0.95
    EXPECT_EQ(d.classes, classes);

    // The same populations seen for allele 2: lost and fixed change places.
    Distribution autre(1, 20);
    for (int c : copies) {
        autre.Ajoute(Enregistre(Population({{0, 0, c / 2}, {0, 1, c % 2}, {1, 1, 10 - c / 2 - c % 2}}), 2));
    }
    EXPECT_EQ(autre.perdues, 1u);
    EXPECT_EQ(autre.fixees, 1u);
    EXPECT_EQ(autre.Vivantes(), 5u);
}
