#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "listes.h"
#include "individus.h"
#include "modele/parametres.h"
#include "modele/poisson.h"
#include "modele/population.h"
#include "modele/simulation.h"
#include "modele/regles.h"
#include "reference/reference.h"

namespace {

class Population_ : public ::testing::Test {
protected:
    // The next draws of AleaEntre(0, n), read without consuming them.
    std::vector<std::int32_t> Prochains(std::int32_t n, int combien) const
    {
        GenerateurAlea copie = dedans.alea;
        std::vector<std::int32_t> v;
        for (int i = 0; i < combien; ++i) {
            v.push_back(copie.AleaEntre(0, n));
        }
        return v;
    }

    Simulation sim{Parametres(), 2024};
    Interieur dedans{sim};
};

std::map<std::int32_t, int> Compte(const TableAlleles& table)
{
    std::map<std::int32_t, int> n;
    for (std::int32_t a : table) {
        ++n[a];
    }
    return n;
}

}  // namespace

TEST(TableFondateurs, ProportionsDesFrequences)
{
    struct Cas {
        std::vector<float> frequences;
        std::map<std::int32_t, int> attendu;
        std::int32_t derniere;
    };
    const float tiers = static_cast<float>(1.0 / 3);
    const Cas cas[] = {
        {{0.5f, 0.5f}, {{0, 500}, {1, 500}}, 1},
        {{0.5f, 0.25f}, {{0, 750}, {1, 250}}, 0},  // the missing quarter goes to allele 0
        {{tiers, tiers, tiers}, {{0, 334}, {1, 333}, {2, 333}}, 0},
        {{0.1f, 0.2f, 0.3f, 0.4f}, {{0, 100}, {1, 200}, {2, 300}, {3, 400}}, 3},
    };
    for (const Cas& c : cas) {
        Parametres p;
        p.FixeNbAlleles(static_cast<std::uint32_t>(c.frequences.size()));
        Remplit(p.frequences, c.frequences);
        const TableAlleles table = TableFondateurs(p);
        EXPECT_EQ(Compte(table), c.attendu);
        EXPECT_EQ(table[999], c.derniere);
    }
}

TEST(TableFondateurs, UneFrequenceNegativeRecule)
{
    // Written directly: a negative count moves the position back, so the next allele
    // overwrites earlier slots, and nothing is ever written outside the table.
    Parametres p;
    p.FixeNbAlleles(3);
    p.frequences = {0.6f, -0.2f, 0.9f};
    const TableAlleles table = TableFondateurs(p);
    EXPECT_EQ(std::count(table.begin(), table.begin() + 400, 0), 400);
    EXPECT_EQ(std::count(table.begin() + 400, table.end(), 2), 600);
}

TEST_F(Population_, FondateursTiresDansLOrdre)
{
    dedans.parametres.effectifMini = 50;
    const TableAlleles table = TableFondateurs(dedans.parametres);
    const auto tirages = Prochains(1000, 150);
    sim.CreePopulation();
    ASSERT_EQ(sim.population.size(), 50u);
    for (std::size_t j = 0; j < 50; ++j) {
        const Individu& f = sim.population[j];
        EXPECT_EQ(f.allele1, table[tirages[3 * j]]);
        EXPECT_EQ(f.allele2, table[tirages[3 * j + 1]]);
        EXPECT_EQ(f.sexe, tirages[3 * j + 2] <= 500 ? 1 : 0);
        EXPECT_EQ(f.viable, 1);
        EXPECT_EQ(f.apparie, 0);
    }
}

TEST_F(Population_, LePlafondGardeLesPremiersMaisToutEstTire)
{
    dedans.parametres.effectifMini = 300;
    dedans.parametres.effectifMaxi = 100;
    GenerateurAlea attendu = dedans.alea;
    for (int i = 0; i < 900; ++i) {
        attendu.Alea();
    }
    sim.CreePopulation();
    EXPECT_EQ(sim.population.size(), 100u);
    EXPECT_EQ(dedans.alea.etat, attendu.etat);
}

TEST_F(Population_, AjouteBorneRespecteLePlafond)
{
    ListeIndividus liste;
    EXPECT_TRUE(Interieur::AjouteBorne(liste, Personne(0), 2));
    EXPECT_TRUE(Interieur::AjouteBorne(liste, Personne(1), 2));
    EXPECT_FALSE(Interieur::AjouteBorne(liste, Personne(1), 2));
    EXPECT_EQ(liste.size(), 2u);
}

TEST_F(Population_, MelangeUnTiragePosition)
{
    for (int i = 0; i < 20; ++i) {
        sim.population.push_back(Personne(i % 2, i, i));
    }
    GenerateurAlea copie = dedans.alea;
    std::vector<int> ordre(20);
    for (int i = 0; i < 20; ++i) {
        ordre[i] = i;
    }
    for (int i = 0; i < 20; ++i) {
        std::swap(ordre[i], ordre[copie.AleaEntre(i, 20)]);
    }
    dedans.Melange();
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(sim.population[i].allele1, ordre[i]);
    }
    EXPECT_EQ(dedans.alea.etat, copie.etat);
}

TEST(Appariement, VersLAvant)
{
    ListeIndividus pop = {Personne(0), Personne(1), Personne(1)};
    EXPECT_EQ(ChercheConjointLitteral(pop, 0), 1u);
    pop[1].apparie = 1;
    EXPECT_EQ(ChercheConjointLitteral(pop, 0), 2u);
    EXPECT_EQ(ChercheConjointLitteral(pop, 1), 0u);  // only later individuals count
    pop[2].viable = 0;
    EXPECT_EQ(ChercheConjointLitteral(pop, 0), 0u);
}

TEST_F(Population_, DeuxIndividusDeMemeSexeNOntPasDEnfant)
{
    sim.population = {Personne(1), Personne(1)};
    sim.Reproduit();
    EXPECT_TRUE(sim.population.empty());
}

TEST_F(Population_, DescendantTireSesTroisChoixDansLOrdre)
{
    const Individu p1 = Personne(0, 0, 1);
    const Individu p2 = Personne(1, 2, 3);
    for (int essai = 0; essai < 50; ++essai) {
        const auto t = Prochains(100, 3);
        const Individu e = DescendantLitteral(dedans.alea, p1, p2);
        EXPECT_EQ(e.allele1, t[0] > 49 ? 1 : 0);
        EXPECT_EQ(e.allele2, t[1] > 49 ? 3 : 2);
        EXPECT_EQ(e.sexe, t[2] > 49 ? 1 : 0);
        EXPECT_EQ(e.viable, 1);
    }
}

TEST_F(Population_, SurvieSelonLaLetalite)
{
    Parametres& p = dedans.parametres;
    p.FixeLetalite(0, 0.5f);
    p.FixeLetalite(1, 1.0f);
    const Individu heterozygote = Personne(0, 0, 1);
    const Individu homozygote0 = Personne(0, 0, 0);
    const Individu homozygote1 = Personne(0, 1, 1);
    int vivants = 0;
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t r = Prochains(1000, 1)[0];
        const bool vit = SurvitLitteral(dedans.alea, p, homozygote0);
        ASSERT_EQ(vit, r >= 500) << "draw " << r;
        vivants += vit;
        ASSERT_FALSE(SurvitLitteral(dedans.alea, p, homozygote1));
        const std::uint64_t avant = dedans.alea.etat;
        ASSERT_TRUE(SurvitLitteral(dedans.alea, p, heterozygote));
        ASSERT_EQ(dedans.alea.etat, avant);  // no draw for a heterozygote
    }
    EXPECT_NEAR(vivants / 20000.0, 0.5, 0.02);
    p.FixeLetalite(0, 0.0f);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_TRUE(SurvitLitteral(dedans.alea, p, homozygote0));
    }
}

TEST(Poisson, LoiDePoisson)
{
    EXPECT_EQ(LoiPoisson(0, 0.0f), 1.0);
    EXPECT_EQ(LoiPoisson(3, 0.0f), 0.0);
    for (unsigned k = 0; k <= 10; ++k) {
        // The float 2.1f widened to double, not 2.1: the two differ by about 1e-7, enough to break
        // the 1e-9 tolerance.
        const double lambda = 2.1f;
        const double exacte = std::pow(lambda, k) * std::exp(-lambda) / std::tgamma(k + 1.0);
        EXPECT_NEAR(LoiPoisson(k, 2.1f), exacte, 1e-9) << k;
    }
}

namespace {

std::vector<unsigned> Cases(const TablePoisson& t, unsigned kmax)
{
    std::vector<unsigned> n(kmax + 1, 0);
    // Slot 999 is left out because it can hold a value from an earlier table; the tests look at it
    // apart.
    for (unsigned s = 0; s < 999; ++s) {
        ++n[t.cases[s]];
    }
    return n;
}

}  // namespace

TEST(Poisson, TablesDePoissonEtDerniereCase)
{
    TablePoisson table;
    table.Construit(2.5f, 10);
    EXPECT_EQ(table.cases[999], 9u);  // 1001 slots: the excess piles onto the last
    EXPECT_EQ(Cases(table, 10), (std::vector<unsigned>{82, 205, 257, 214, 134, 67, 28, 10, 2, 0, 0}));

    table.Construit(2.1f, 10);
    EXPECT_EQ(Cases(table, 10), (std::vector<unsigned>{122, 257, 270, 189, 99, 42, 15, 4, 1, 0, 0}));
    EXPECT_EQ(table.cases[999], 9u);  // 999 slots: the last keeps the 9 of 2.5

    table.Construit(2.0f, 10);
    EXPECT_EQ(Cases(table, 10), (std::vector<unsigned>{135, 271, 271, 180, 90, 36, 12, 3, 1, 0, 0}));
    EXPECT_EQ(table.cases[999], 9u);
}

TEST_F(Population_, LaTableDePoissonEstVideAuDebutDeChaqueRun)
{
    // A run with fertility 2.5 leaves 9 in the last slot of its own table; the next run,
    // with 2.1, starts from an empty one, so that slot holds 0.
    dedans.parametres.fecondite = 2.5f;
    sim.CreePopulation();
    sim.Reproduit();
    ASSERT_EQ(dedans.tableDescendants.cases[999], 9u);
    Parametres p;
    p.fecondite = 2.1f;
    Simulation suivante(p, 2024);
    suivante.CreePopulation();
    suivante.Reproduit();
    const TablePoisson& table = Interieur(suivante).tableDescendants;
    EXPECT_EQ(table.cases[999], 0u);
    EXPECT_EQ(Cases(table, 10), (std::vector<unsigned>{122, 257, 270, 189, 99, 42, 15, 4, 1, 0, 0}));
}

TEST_F(Population_, TableDePoissonConstruiteUneFoisParMoyenne)
{
    // The generation step builds the table of its fertility once, and again when the
    // fertility changes.
    sim.CreePopulation();
    sim.Reproduit();
    dedans.tableDescendants.cases[0] = 7;  // a rebuild would put 0 back
    sim.Reproduit();
    EXPECT_EQ(dedans.tableDescendants.cases[0], 7u);
    dedans.parametres.fecondite = 2.2f;
    sim.Reproduit();
    EXPECT_EQ(dedans.tableDescendants.cases[0], 0u);
}

namespace {

// The table of family sizes of a new run of that fertility, with the counts 0 ... kmax.
TablePoisson TableNeuve(float fecondite, unsigned kmax)
{
    TablePoisson table;
    table.Construit(fecondite, kmax);
    return table;
}

// The slots that the law gives to the count k at the mean lambda, as Construit rounds them.
double CasesDe(unsigned k, float lambda)
{
    return std::trunc(1000.0 * LoiPoisson(k, lambda) + 0.5);
}

}  // namespace

TEST(Poisson, JusquA2_5LaTableEstCelleDesComptes0A10)
{
    // Every fertility from 2.0 to 2.5 draws what it drew when the table held the counts
    // 0 ... 10: every thousandth (the settings window's fields), and single-precision values
    // spread over the range with both ends (files and morvane-sim take any of them).
    std::vector<float> fecondites;
    for (int m = 2000; m <= 2500; ++m) {
        fecondites.push_back(static_cast<float>(m) / 1000.0f);
    }
    for (float f = 2.0f; f < 2.5f; f = std::nextafter(f + 0.5f / 4096.0f, 3.0f)) {
        fecondites.push_back(f);
    }
    fecondites.push_back(std::nextafter(2.5f, 0.0f));
    fecondites.push_back(2.5f);
    for (const float f : fecondites) {
        ASSERT_EQ(TableNeuve(f, kEnfantsMaxi).cases, TableNeuve(f, 10).cases) << f;
    }
    // And every other one: for k > lambda the law of k grows with lambda and falls with k,
    // so over the range no count above 10 gets more than the count 11 at 2.5, a tenth of the
    // half slot that rounding would take to a slot.
    EXPECT_LT(1000.0 * LoiPoisson(11, 2.5f), 0.05);
    for (unsigned k = 11; k <= kEnfantsMaxi; ++k) {
        EXPECT_LT(LoiPoisson(k + 1, 2.5f), LoiPoisson(k, 2.5f)) << k;
        EXPECT_LT(LoiPoisson(k, 2.0f), LoiPoisson(k, 2.5f)) << k;
    }
}

TEST(Poisson, LaTableCouvreLaLoiJusquALaPlusHauteFecondite)
{
    // At the settings' highest fertility the counts up to 13 get slots; the law beyond the
    // table's last count is far below a slot, so that no count a family may need is missing.
    const auto plusHaute = static_cast<float>(kReglesDesReglages[Grandeur::Fecondite].max);
    EXPECT_EQ(plusHaute, 5.0f);
    EXPECT_GT(CasesDe(13, plusHaute), 0.0);
    for (unsigned k = 14; k <= 2 * kEnfantsMaxi; ++k) {
        EXPECT_EQ(CasesDe(k, plusHaute), 0.0) << k;
    }
    double queue = 0.0;
    for (unsigned k = kEnfantsMaxi + 1; k <= 100; ++k) {
        queue += LoiPoisson(k, plusHaute);
    }
    EXPECT_LT(queue, 1e-6);
    // The slots of a new run's table follow the law to the rounding of whole slots, and their
    // mean is within 1 % of the fertility, for every thousandth from 2.0 to 5.0.
    for (int m = 2000; m <= 5000; ++m) {
        const float f = static_cast<float>(m) / 1000.0f;
        const TablePoisson table = TableNeuve(f, kEnfantsMaxi);
        std::vector<double> cases(kEnfantsMaxi + 1, 0.0);
        for (const unsigned k : table.cases) {
            ++cases.at(k);
        }
        double moyenne = 0.0;
        for (unsigned k = 0; k <= kEnfantsMaxi; ++k) {
            moyenne += k * cases[k] / 1000.0;
            // The last slot may take the excess of rounding, the first the slots it leaves.
            EXPECT_NEAR(cases[k], 1000.0 * LoiPoisson(k, f), 5.0) << f << ", " << k;
        }
        EXPECT_NEAR(moyenne, f, 0.01 * f) << f;
    }
}

TEST_F(Population_, NbDescendantsLitLaTable)
{
    NbDescendantsLitteral(sim);
    EXPECT_TRUE(dedans.tableDescendants.Pour(2.1f));
    for (int i = 0; i < 100; ++i) {
        const std::int32_t slot = Prochains(1000, 1)[0];
        EXPECT_EQ(NbDescendantsLitteral(sim), dedans.tableDescendants.cases[slot]);
    }
}

TEST_F(Population_, LeSeuilDeSurvieEstLaRegleDuTirage)
{
    // The threshold that the generation step uses against the rule as it is written: a draw
    // r lives when r >= L x 1000 in single precision. Every lethality the settings window
    // can give (thousandths), and arbitrary ones.
    std::vector<float> letalites;
    for (int m = 0; m <= 1000; ++m) {
        letalites.push_back(static_cast<float>(m) / 1000.0f);
    }
    std::mt19937 gen(3);
    std::uniform_real_distribution<float> tirage(0.0f, 1.0f);
    for (int i = 0; i < 2000; ++i) {
        letalites.push_back(tirage(gen));
    }
    for (const float l : letalites) {
        // The whole-number threshold must agree with the rounded single-precision product for each
        // of the 1000 draws. A lethality of 0 lets all of them live, a lethality of 1 none.
        const std::int32_t seuil = SeuilDeSurvie(l);
        for (std::int32_t r = 0; r < 1000; ++r) {
            ASSERT_EQ(r >= seuil, static_cast<float>(r) >= l * 1000.0f) << "lethality " << l << ", draw " << r;
        }
    }
}
