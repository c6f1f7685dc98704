// What drift alone leaves of heterozygosity, from each population's own headcounts and
// families, and the Hardy-Weinberg test of one child per couple: checked on hand-made
// generations, and against the mean of replicate runs in standard errors.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "individus.h"
#include "modele/derive.h"
#include "modele/devenir.h"
#include "modele/diversite.h"
#include "modele/graine.h"
#include "modele/hardyweinberg.h"
#include "modele/releve.h"
#include "modele/simulation.h"
#include "parametresdessai.h"

namespace {

// A mean over populations with its standard error.
struct Moyenne {
    void Ajoute(double x)
    {
        ++n;
        somme += x;
        carres += x * x;
    }
    double Valeur() const { return somme / n; }
    double ErreurType() const { return std::sqrt((carres / n - Valeur() * Valeur()) / (n - 1)); }

    double n = 0.0, somme = 0.0, carres = 0.0;
};

// Per generation, over the living populations: the expected heterozygosity measured, and
// its difference from what drift alone leaves each population.
struct Ecarts {
    std::vector<Moyenne> mesure, ecart;
};

Ecarts Mesure(const Parametres& p, unsigned populations, std::uint32_t graine)
{
    Ecarts e{std::vector<Moyenne>(p.nbGenerations), std::vector<Moyenne>(p.nbGenerations)};
    for (unsigned run = 1; run <= populations; ++run) {
        Simulation simulation(p, GraineDuRun(graine, run));
        simulation.CreePopulation();
        Devenir devenir;
        for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
            const Releve r = AvanceEtReleve(simulation, devenir, g);
            if (r.effectif == 0) {
                break;
            }
            e.mesure[g].Ajoute(HeterozygotieAttendue(r));
            e.ecart[g].Ajoute(HeterozygotieAttendue(r) - r.deriveSeule);
        }
    }
    return e;
}

}  // namespace

TEST(Derive, UneGenerationCalculeeALaMain)
{
    // Four founders, two heterozygous: w = 1/2; copies 4 and 4 of 8, 1 - sum p^2 = 1/2, so
    // b = (1/2 - w/8) x 4/3 = 7/12.
    ListeIndividus fondateurs = {Genotype(0, 1), Genotype(0, 1), Genotype(0, 0), Genotype(1, 1)};
    DeriveSeule d;
    d.Part(fondateurs, 2);
    EXPECT_DOUBLE_EQ(d.Observee(), 0.5);
    EXPECT_DOUBLE_EQ(d.Attendue(), 0.5);
    // Five children, a family of three and two of one: 6 ordered pairs of sibs of 20, S = 0.3.
    d.Avance(5, 6);
    EXPECT_DOUBLE_EQ(d.Germains(), 0.3);
    const double w = 7.0 / 12.0;
    const double b = 0.3 * (0.5 / 4 + w / 2) + 0.7 * w;
    EXPECT_DOUBLE_EQ(d.Observee(), w);
    EXPECT_NEAR(d.Attendue(), w / 10 + b * 4 / 5, 1e-15);
    EXPECT_DOUBLE_EQ(EffectifEfficace(d.Germains()), 2.0 / 0.3);
    // No pair of individuals, no sibs: no effective size to quote; nobody, nothing to keep.
    d.Avance(1, 0);
    EXPECT_EQ(d.Germains(), 0.0);
    EXPECT_EQ(EffectifEfficace(0.0), 0.0);
    d.Avance(0, 0);
    EXPECT_EQ(d.Attendue(), 0.0);
}

TEST(Derive, SuitLaMoyenneDesPopulationsAMoinsDeTroisErreursTypes)
{
    // 1000 populations at caps 50, 100 and 1000, and through a bottleneck of 50 in a
    // population of 1000, which the cap's (1 - 1/2N)^t does not follow: populations keep
    // less, about as if they had 0.8 N individuals, and a bottleneck takes its share. At
    // cap 50 a third of the populations die out in 100 generations; the mean is over the
    // living.
    Parametres goulot = ParametresDEssai().Effectif(1000).Fecondite(2.5f).Frequences({0.25f, 0.25f, 0.25f, 0.25f});
    goulot.goulot = Goulot{20, 50, 10};
    const struct {
        const char* nom;
        Parametres p;
        std::uint32_t generations;
    } cas[] = {{"cap 50", ParametresDEssai().Effectif(50).Fecondite(2.5f).Frequences({0.5f, 0.5f}), 150},
               {"cap 100", ParametresDEssai().Effectif(100).Fecondite(2.5f).Frequences({0.5f, 0.5f}), 200},
               {"cap 1000", ParametresDEssai().Effectif(1000).Fecondite(2.5f).Frequences({0.5f, 0.5f}), 60},
               {"bottleneck", goulot, 60}};
    for (const auto& c : cas) {
        Parametres p = c.p;
        p.nbGenerations = c.generations;
        const Ecarts e = Mesure(p, 1000, 20270104);
        for (std::uint32_t g = 9; g < c.generations; g += 10) {
            const Moyenne& ecart = e.ecart[g];
            EXPECT_LT(std::fabs(ecart.Valeur()), 3.0 * ecart.ErreurType())
                << c.nom << ", generation " << g << ": measured " << e.mesure[g].Valeur();
        }
    }
}

TEST(Derive, LeTestDesFamillesGardeSonNiveau)
{
    // Under random mating, a test at the 5 % level finds a departure in 5 % of generations.
    // On all the individuals it finds far more: sibs share their parents' genotypes. On one
    // child per couple it holds its level: 5 +- 1 % over 10000 generations (the standard
    // error of the share is 0.2 %).
    for (const std::uint32_t n : {300u, 10000u}) {
        Parametres p = ParametresDEssai().Effectif(n).Fecondite(2.5f).Frequences({0.3f, 0.7f});
        const unsigned runs = n == 300 ? 100 : 10;
        double generations = 0, familles = 0, tous = 0, conclusifs = 0;
        for (unsigned run = 1; run <= runs; ++run) {
            Simulation simulation(p, GraineDuRun(42, run));
            simulation.CreePopulation();
            Devenir devenir;
            for (std::uint32_t g = 0; g < 10000 / runs; ++g) {
                const Releve r = AvanceEtReleve(simulation, devenir, g);
                const TestHardyWeinberg test = TesteDesFamilles(r);
                const TestHardyWeinberg tousLesIndividus = TesteHardyWeinberg(r);
                if (test.Concluant() && tousLesIndividus.Concluant()) {
                    ++conclusifs;
                    familles += test.Significatif();
                    tous += tousLesIndividus.Significatif();
                }
                ++generations;
            }
        }
        SCOPED_TRACE(testing::Message() << "N = " << n);
        EXPECT_GT(conclusifs, 0.7 * generations);
        EXPECT_NEAR(familles / conclusifs, 0.05, 0.01);
        EXPECT_GT(tous / conclusifs, 0.09);
    }
}

TEST(Derive, UnEnfantParCouple)
{
    // The families' sample holds one child of each couple that kept one: at the cap of N,
    // the couples whose families fill it, N (1 - e^-f) / f of them for a fertility f (a
    // family kept has f / (1 - e^-f) children on average): 367 for N = 1000 and f = 2.5.
    Simulation simulation(ParametresDEssai().Effectif(1000).Fecondite(2.5f).Frequences({0.5f, 0.5f}), 3);
    simulation.CreePopulation();
    Devenir devenir;
    const Releve r = AvanceEtReleve(simulation, devenir, 0);
    unsigned aines = 0;
    for (const std::uint16_t a : r.aines) {
        aines += a;
    }
    EXPECT_NEAR(aines, 1000 * (1 - std::exp(-2.5)) / 2.5, 25);
    // Every ordered pair of sibs is counted: S N (N - 1) is a whole number, as large as the
    // families of 2.5 children make it (S ~ 2.5 / N).
    const double paires = static_cast<double>(r.germains) * 1000.0 * 999.0;
    EXPECT_NEAR(paires, 2500, 400);
}
