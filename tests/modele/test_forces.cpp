// The forces of evolution in the model: their parameters, their fast forms against their
// literal forms, and each against population-genetics theory on runs with fixed seeds, with
// tolerances of several standard errors.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <random>

#include "parametresdessai.h"
#include "aleatoire.h"
#include "individus.h"
#include "modele/atelier.h"
#include "modele/attendue.h"
#include "modele/diversite.h"
#include "modele/graine.h"
#include "modele/migration.h"
#include "modele/mutation.h"
#include "modele/paires.h"
#include "modele/parametres.h"
#include "modele/replicats.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

namespace {

// The frequency of allele 0 at every generation of a run.
std::vector<double> Trajectoire(const Parametres& p, std::uint32_t graine, std::uint32_t generations)
{
    Simulation simulation(p, graine);
    simulation.CreePopulation();
    std::vector<double> q;
    for (std::uint32_t g = 0; g < generations; ++g) {
        simulation.Reproduit();
        q.push_back(FrequenceAllelique(simulation.population, 0));
    }
    return q;
}

}  // namespace

TEST(Forces, LesPairesDAllelesDansLOrdreDesListes)
{
    // 1-2, 1-3, 1-4, 2-3, 2-4, 3-4: the pairs of the alleles in use, in that order.
    struct Cas {
        unsigned alleles, a, b, rang;
    };
    const Cas cas[] = {{2, 0, 1, 0}, {3, 0, 1, 0}, {3, 0, 2, 1}, {3, 1, 2, 2}, {3, 2, 1, 2}, {4, 0, 3, 2},
                       {4, 1, 2, 3}, {4, 1, 3, 4}, {4, 2, 3, 5}, {4, 3, 0, 2}};
    for (const Cas& c : cas) {
        EXPECT_EQ(RangDePaire(c.a, c.b, c.alleles), c.rang) << c.alleles << " alleles, " << c.a << "-" << c.b;
    }
    EXPECT_EQ(NbPaires(2), 1u);
    EXPECT_EQ(NbPaires(4), 6u);
    // The list of the pairs is in that order, and so are the pairs of fewer alleles in it.
    const std::vector<std::pair<unsigned, unsigned>> ordre = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
    ASSERT_EQ(PairesDAlleles().size(), ordre.size());
    for (unsigned alleles = 2; alleles <= kMaxAlleles; ++alleles) {
        unsigned rang = 0;
        for (std::size_t k = 0; k < ordre.size(); ++k) {
            const PaireDAlleles paire = PairesDAlleles()[k];
            EXPECT_EQ(std::make_pair(paire.a, paire.b), ordre[k]) << k;
            if (paire.b < alleles) {
                EXPECT_EQ(RangDePaire(paire.a, paire.b, alleles), rang++) << alleles << " alleles, pair " << k;
            }
        }
        EXPECT_EQ(rang, NbPaires(alleles));
    }
}

TEST(Forces, EteintesParDefautEtRemisesAZeroAvecLeNombreDAlleles)
{
    Parametres p;
    EXPECT_FALSE(p.SelectionDesHeterozygotes());
    EXPECT_FALSE(p.AvecMutation());
    EXPECT_FALSE(p.AvecMigration(1));
    EXPECT_FALSE(p.goulot.has_value());
    p.FixeNbAlleles(3);
    p.letalitesHeterozygotes[2] = 0.5f;
    p.mutations[1] = 0.001f;
    EXPECT_FLOAT_EQ(p.LetaliteHeterozygote(2, 1), 0.5f);
    EXPECT_TRUE(p.SelectionDesHeterozygotes());
    EXPECT_TRUE(p.AvecMutation());
    p.FixeNbAlleles(2);
    EXPECT_FALSE(p.SelectionDesHeterozygotes());
    EXPECT_FALSE(p.AvecMutation());
    // Migration takes place among 2 populations or more.
    p.migration = 0.1f;
    EXPECT_FALSE(p.AvecMigration(1));
    EXPECT_TRUE(p.AvecMigration(2));
}

TEST(Forces, EteintesRienNeChange)
{
    // Values beyond the alleles in use, a bottleneck as wide as the cap, migration with one
    // population: the forces are off and the runs draw what they draw without them.
    Parametres sans = ParametresDEssai().Effectif(500).Fecondite(2.5f).Frequences({0.3f, 0.7f});
    sans.FixeLetalite(1, 0.4f);
    Parametres avec = sans;
    avec.letalitesHeterozygotes[3] = 0.5f;  // the pair 2-3, absent with 2 alleles
    avec.mutations[2] = 0.01f;              // allele 3, absent
    avec.goulot = Goulot{5, 500, 10};
    avec.migration = 0.5f;
    Simulation a(sans, 42);
    Simulation b(avec, 42);
    a.CreePopulation();
    b.CreePopulation();
    for (int g = 0; g < 30; ++g) {
        a.Reproduit();
        b.Reproduit();
        ASSERT_EQ(Interieur(a).alea.etat, Interieur(b).alea.etat) << g;
        ASSERT_EQ(a.population.size(), b.population.size()) << g;
    }
}

TEST(Forces, MemesGenerationsQueLaFormeLitterale)
{
    // Heterozygote lethalities (some pairs at 0, which draw nothing) and a bottleneck, whole
    // runs generation after generation against the literal form, bit for bit.
    struct Cas {
        std::uint32_t effectif;
        std::vector<float> frequences;
        std::array<float, kMaxPaires> heterozygotes;
        std::optional<Goulot> goulot;
        int generations;
    };
    const Cas cas[] = {
        {2000, {0.5f, 0.5f}, {0.3f}, std::nullopt, 12},
        {1000, {0.25f, 0.25f, 0.25f, 0.25f}, {0.0f, 0.05f, 1.0f, 0.0f, 0.5f, 0.001f}, Goulot{3, 40, 4}, 14},
        {300, {0.2f, 0.3f, 0.5f}, {0.1f, 0.0f, 0.2f}, Goulot{0, 2, 1}, 12},
    };
    for (const Cas& c : cas) {
        Parametres p = ParametresDEssai().Effectif(c.effectif).Fecondite(2.5f).Frequences(c.frequences);
        p.FixeLetalite(0, 0.2f);
        p.letalitesHeterozygotes = c.heterozygotes;
        p.goulot = c.goulot;
        Simulation simulation(p, c.effectif + 1);
        simulation.CreePopulation();
        for (int g = 0; g < c.generations; ++g) {
            Simulation litterale = simulation;
            ReproduitLitteral(litterale);
            simulation.Reproduit();
            ASSERT_EQ(simulation.population.size(), litterale.population.size()) << g;
            for (std::size_t i = 0; i < simulation.population.size(); ++i) {
                ASSERT_TRUE(MemeIndividu(simulation.population[i], litterale.population[i])) << g << ", " << i;
            }
            ASSERT_EQ(Interieur(simulation).alea.etat, Interieur(litterale).alea.etat) << g;
        }
    }
}

TEST(Forces, LaMutationRapideEtLaFormeLitteraleTirentLesMemesLois)
{
    // The gaps and thinning against one draw per copy: the number of mutations of each
    // allele into each other, over the same sequence of copies, agree within the Poisson
    // spread of both counts, and with the expected count.
    Parametres p;
    p.FixeNbAlleles(4);
    p.mutations = {0.01f, 0.004f, 0.0005f, 0.0f};
    Mutation mutation(p);
    ASSERT_TRUE(mutation.Active());
    GenerateurAlea rapide(3);
    GenerateurAlea litteral(4);
    constexpr int kCopies = 2000000;
    std::map<std::pair<int, int>, double> nRapide;
    std::map<std::pair<int, int>, double> nLitteral;
    for (int k = 0; k < kCopies; ++k) {
        const std::int32_t allele = k % 4;
        const std::int32_t a = mutation.Copie(rapide, allele);
        const std::int32_t b = MuteLitteral(litteral, p, allele);
        if (a != allele) {
            ++nRapide[{allele, a}];
        }
        if (b != allele) {
            ++nLitteral[{allele, b}];
        }
    }
    for (int de = 0; de < 4; ++de) {
        const double attendu = kCopies / 4.0 * p.mutations[static_cast<std::size_t>(de)] / 3.0;
        for (int vers = 0; vers < 4; ++vers) {
            const double x = nRapide[{de, vers}];
            const double y = nLitteral[{de, vers}];
            if (de == vers || attendu == 0.0) {
                EXPECT_EQ(x, 0.0);
                EXPECT_EQ(y, 0.0);
                continue;
            }
            SCOPED_TRACE(testing::Message() << de + 1 << " to " << vers + 1);
            EXPECT_NEAR(x, y, 4.5 * std::sqrt(x + y));
            EXPECT_NEAR(x, attendu, 4.0 * std::sqrt(attendu));
            EXPECT_NEAR(y, attendu, 4.0 * std::sqrt(attendu));
        }
    }
}

TEST(Forces, UnTauxDeMutationInfimeAgitCommeZero)
{
    // Rates from 1e-16, where 1 - r rounds to 1, down to the smallest single-precision
    // number: the gaps stay whole numbers that 64 bits hold (the sanitizer build checks
    // every cast of a double to an integer), and over two million copies none mutates, as
    // over the copies of any run. A whole run with such a rate goes to its end.
    for (const float taux : {1e-16f, 1e-20f, 1e-30f, std::numeric_limits<float>::min(),
                             std::numeric_limits<float>::denorm_min()}) {
        Parametres p = ParametresDEssai().Effectif(200).Fecondite(2.5f).Frequences({0.5f, 0.5f});
        p.mutations = {taux, taux / 2.0f};
        Mutation mutation(p);
        ASSERT_TRUE(mutation.Active()) << taux;
        GenerateurAlea alea(7);
        int mutees = 0;
        for (std::int32_t k = 0; k < 2000000; ++k) {
            mutees += mutation.Copie(alea, k % 2) != k % 2 ? 1 : 0;
        }
        EXPECT_EQ(mutees, 0) << taux;
        EXPECT_EQ(Trajectoire(p, 3, 50).size(), 50u) << taux;
    }
}

TEST(Forces, LaMigrationRapideEtLaFormeLitteraleALIdentique)
{
    // Islands of every kind, an empty one among them, under caps with room for every
    // migrant, with none beyond what each island sent, mixed, and below the headcounts.
    std::mt19937 gen(8);
    const std::vector<std::size_t> effectifs = {0, 7, 300, 1000, 50};
    const std::vector<std::vector<std::uint32_t>> plafonds = {
        {1000, 1000, 1000, 1000, 1000}, {0, 7, 300, 1000, 50}, {20, 7, 400, 1000, 60}, {0, 0, 0, 0, 0}};
    for (const float taux : {0.0f, 0.01f, 0.3f, 0.5f}) {
        for (const std::vector<std::uint32_t>& plafond : plafonds) {
            std::vector<ListeIndividus> litterales;
            for (const std::size_t n : effectifs) {
                litterales.push_back(PopulationAleatoire(gen, n, 4, Forme::Melangee, true));
            }
            std::vector<ListeIndividus> rapides = litterales;
            std::vector<ListeIndividus*> iles;
            for (ListeIndividus& ile : rapides) {
                iles.push_back(&ile);
            }
            GenerateurAlea a(GraineDeMigration(77));
            GenerateurAlea b(GraineDeMigration(77));
            Migre(iles, plafond, taux, a);
            MigreLitteral(litterales, plafond, taux, b);
            SCOPED_TRACE(testing::Message() << taux << ", caps from " << plafond[0]);
            EXPECT_EQ(a.etat, b.etat);
            for (std::size_t p = 0; p < rapides.size(); ++p) {
                ASSERT_EQ(rapides[p].size(), litterales[p].size()) << p;
                for (std::size_t i = 0; i < rapides[p].size(); ++i) {
                    ASSERT_TRUE(MemeIndividu(rapides[p][i], litterales[p][i])) << p << ", " << i;
                }
            }
        }
    }
}

TEST(Forces, LesMigrantsSontPartagesEnPartsEgalesSousLePlafond)
{
    // Islands of cap 100: one dead, one at 40, two full, and caps that hold the full ones
    // back. The pool is shared out in equal shares, one more or less, but for the islands
    // that their cap holds back: the dead island receives its share, no island goes over its
    // cap, nobody is lost or made. Each island's emigrants are counted from the draws that
    // the rule makes, on a copy of the generator.
    struct Cas {
        float taux;
        std::vector<std::size_t> effectifs;
    };
    const Cas cas[] = {{0.2f, {0, 40, 100, 100}}, {0.02f, {0, 100, 100, 100, 100, 100}}, {0.5f, {0, 0, 100, 100}}};
    std::mt19937 gen(12);
    for (const Cas& c : cas) {
        const std::vector<std::uint32_t> plafonds(c.effectifs.size(), 100);
        for (std::uint32_t graine = 1; graine <= 40; ++graine) {
            std::vector<ListeIndividus> apres;
            std::vector<ListeIndividus*> iles;
            for (const std::size_t n : c.effectifs) {
                apres.push_back(PopulationAleatoire(gen, n, 2, Forme::Melangee, true));
            }
            for (ListeIndividus& ile : apres) {
                iles.push_back(&ile);
            }
            GenerateurAlea alea(graine);
            GenerateurAlea copie = alea;
            const auto seuil = static_cast<std::int32_t>(std::llround(c.taux * 2147483647.0));
            std::vector<std::size_t> partis(c.effectifs.size(), 0);
            for (std::size_t p = 0; p < c.effectifs.size(); ++p) {
                for (std::size_t i = 0; i < c.effectifs[p]; ++i) {
                    partis[p] += copie.Alea() < seuil ? 1 : 0;
                }
            }
            Migre(iles, plafonds, c.taux, alea);
            SCOPED_TRACE(testing::Message() << c.taux << ", seed " << graine);
            std::vector<std::size_t> recus;
            std::size_t total = 0;
            for (std::size_t p = 0; p < c.effectifs.size(); ++p) {
                ASSERT_LE(apres[p].size(), 100u) << p;
                recus.push_back(apres[p].size() - (c.effectifs[p] - partis[p]));
                total += apres[p].size();
            }
            ASSERT_EQ(total, std::accumulate(c.effectifs.begin(), c.effectifs.end(), std::size_t{0}));
            const std::size_t plus = *std::max_element(recus.begin(), recus.end());
            for (std::size_t p = 0; p < c.effectifs.size(); ++p) {
                if (apres[p].size() < 100) {
                    EXPECT_LE(plus - recus[p], 1u) << p;  // not held back by its cap
                }
            }
            EXPECT_GE(recus[0] + 1, plus);  // the dead island too
        }
    }
}

TEST(Forces, AvantageDesHeterozygotesEquilibre)
{
    // w = 0.7, 0.9, 0.8 (homozygote 1 dies at 0.3, the heterozygote at 0.1, homozygote 2 at
    // 0.2): the stable point is p = (w12 - w22) / (2 w12 - w11 - w22) = 1/3, reached from
    // either side. The mean over generations 100 ... 299 of a population of 10000 stays
    // within drift's small spread around it (a few thousandths).
    for (const float depart : {0.05f, 0.9f}) {
        Parametres p = ParametresDEssai().Effectif(10000).Fecondite(2.5f).Frequences({depart, 1.0f - depart});
        p.FixeLetalite(0, 0.3f);
        p.FixeLetalite(1, 0.2f);
        p.letalitesHeterozygotes[0] = 0.1f;
        const std::vector<double> q = Trajectoire(p, 2026, 300);
        const double moyenne = std::accumulate(q.begin() + 100, q.end(), 0.0) / 200.0;
        EXPECT_NEAR(moyenne, 1.0 / 3.0, 0.01) << depart;
        p.nbGenerations = 1000;
        EXPECT_NEAR(CourbeAttendue(p).back()[0], 1.0 / 3.0, 1e-9) << depart;
    }
}

TEST(Forces, UnAlleleAvantageuxMonteCommeLaRecurrence)
{
    // Allele 1 favoured by s = 0.2 (w = 1, 1 - hs, 1 - s for 11, 12, 22), dominant (h = 0)
    // and additive (h = 1/2): the mean of 8 runs of 5000 follows the deterministic recursion
    // at every generation, within 4 standard errors of drift (Var p_t <= p0 q0 t / 2N per
    // run). Recessive (h = 1), it rises the slowest at first, in the model as in the
    // recursion; its sweep, which hangs on the few homozygotes of a rare allele, lags the
    // recursion by a generation or two at this size, so it is only compared in order.
    constexpr int kRuns = 8;
    constexpr std::uint32_t kGenerations = 60;
    std::map<float, double> attendueADix;
    std::map<float, double> moyenneADix;
    for (const float h : {0.0f, 0.5f, 1.0f}) {
        Parametres p = ParametresDEssai().Effectif(5000).Fecondite(2.5f).Frequences({0.1f, 0.9f});
        p.FixeLetalite(1, 0.2f);
        p.letalitesHeterozygotes[0] = h * 0.2f;
        const std::vector<std::vector<double>> attendue = CourbeAttendue(p);
        std::vector<double> moyenne(kGenerations, 0.0);
        for (int r = 1; r <= kRuns; ++r) {
            const std::vector<double> q = Trajectoire(p, GraineDuRun(55, static_cast<std::uint64_t>(r)), kGenerations);
            for (std::uint32_t g = 0; g < kGenerations; ++g) {
                moyenne[g] += q[g] / kRuns;
            }
        }
        for (std::uint32_t g = 0; g < kGenerations && h < 1.0f; ++g) {
            const double ecart = std::sqrt(0.25 * (g + 1) / (2.0 * 5000) / kRuns);
            ASSERT_NEAR(moyenne[g], attendue[g][0], 4.0 * ecart + 0.002) << "h " << h << ", generation " << g;
        }
        attendueADix[h] = attendue[9][0];
        moyenneADix[h] = moyenne[9];
    }
    EXPECT_LT(attendueADix[1.0f], attendueADix[0.5f]);
    EXPECT_LT(attendueADix[0.5f], attendueADix[0.0f]);
    EXPECT_LT(moyenneADix[1.0f], moyenneADix[0.5f]);
    EXPECT_LT(moyenneADix[0.5f], moyenneADix[0.0f]);
}

TEST(Forces, EquilibreMutationSelectionDUnLetalRecessif)
{
    // Allele 1 lethal when homozygous, made from allele 2 at mu = 0.01: q settles near
    // sqrt(mu) = 0.1 (exactly where the recursion settles, a little below once measured
    // after selection). Mean of generations 100 ... 399 of a population of 10000.
    Parametres p = ParametresDEssai().Effectif(10000).Fecondite(2.5f).Frequences({0.1f, 0.9f});
    p.FixeLetalite(0, 1.0f);
    p.mutations[1] = 0.01f;
    const double equilibre = CourbeAttendue(p).back()[0];
    EXPECT_NEAR(equilibre, 0.1, 0.01);
    p.nbGenerations = 400;
    const std::vector<double> q = Trajectoire(p, 9, 400);
    const double moyenne = std::accumulate(q.begin() + 100, q.end(), 0.0) / 300.0;
    EXPECT_NEAR(moyenne, equilibre, 0.008);
    EXPECT_NEAR(moyenne, std::sqrt(0.01), 0.015);
}

TEST(Forces, MutationSymetriqueVersUnDemi)
{
    // Two alleles mutating into each other at mu: p_t - 1/2 = (p0 - 1/2)(1 - 2 mu)^t, the
    // generation counted from the first reproduction (point g follows g + 1 of them). With
    // four alleles at mu each: 1/4 + (p0 - 1/4)(1 - 4 mu / 3)^t. Mean of 6 runs of 5000,
    // drift's spread sqrt(t / 8N / 6) at most.
    for (const unsigned alleles : {2u, 4u}) {
        std::vector<float> depart(alleles, 0.0f);
        depart[0] = 1.0f;
        Parametres p = ParametresDEssai().Effectif(5000).Fecondite(2.5f).Frequences(depart);
        p.mutations.fill(0.01f);
        const double n = alleles;
        constexpr std::uint32_t kGenerations = 80;
        std::vector<double> moyenne(kGenerations, 0.0);
        for (std::uint64_t r = 1; r <= 6; ++r) {
            const std::vector<double> q = Trajectoire(p, GraineDuRun(31, r), kGenerations);
            for (std::uint32_t g = 0; g < kGenerations; ++g) {
                moyenne[g] += q[g] / 6.0;
            }
        }
        const std::vector<std::vector<double>> attendue = CourbeAttendue(p);
        for (std::uint32_t g = 0; g < kGenerations; g += 10) {
            const double theorie = 1.0 / n + (1.0 - 1.0 / n) * std::pow(1.0 - n * 0.01 / (n - 1.0), g + 1);
            EXPECT_NEAR(attendue[g][0], theorie, 1e-6) << alleles << " alleles, generation " << g;
            EXPECT_NEAR(moyenne[g], theorie, 4.0 * std::sqrt((g + 1) / (8.0 * 5000) / 6.0) + 0.003)
                << alleles << " alleles, generation " << g;
        }
    }
}

TEST(Forces, UneIleEteinteEstRecolonisee)
{
    // Four islands of 100, the first emptied before its first generation: the migrants it
    // receives, some 4 a generation at m = 0.05, found a population there again, which
    // grows back to the cap while the others stay there. No island goes over its cap.
    Parametres p = ParametresDEssai().Effectif(100).Fecondite(2.5f).Frequences({0.5f, 0.5f});
    for (std::uint32_t graine = 1; graine <= 5; ++graine) {
        std::vector<Simulation> iles;
        std::vector<ListeIndividus*> populations;
        for (std::uint64_t r = 1; r <= 4; ++r) {
            iles.emplace_back(p, GraineDuRun(graine, r));
            iles.back().CreePopulation();
        }
        iles[0].population.clear();
        for (Simulation& ile : iles) {
            populations.push_back(&ile.population);
        }
        GenerateurAlea migration(GraineDeMigration(graine));
        std::optional<std::uint32_t> peuplee;  // the first generation with two or more
        for (std::uint32_t g = 0; g < 60; ++g) {
            for (Simulation& ile : iles) {
                ile.Reproduit();
            }
            Migre(populations, std::vector<std::uint32_t>(4, 100), 0.05f, migration);
            for (const Simulation& ile : iles) {
                ASSERT_LE(ile.population.size(), 100u) << graine << ", " << g;
            }
            if (!peuplee && iles[0].population.size() >= 2) {
                peuplee = g;
            }
        }
        SCOPED_TRACE(testing::Message() << "seed " << graine);
        ASSERT_TRUE(peuplee.has_value());
        EXPECT_LT(*peuplee, 10u);
        for (const Simulation& ile : iles) {
            EXPECT_GE(ile.population.size(), 80u);
        }
    }
}

TEST(Forces, LaMigrationRetientLesIlesEnsemble)
{
    // 12 islands of 60, p = 0.5, 150 generations: without migration they drift apart
    // (variance of p among them near p q (1 - (1 - 1/2N)^t), about 0.17 here); with
    // m = 0.1 (N m = 6) it stays near p q / (1 + 4 N m (1 - 1/P)), about 0.01.
    const auto variance = [](float migration) {
        Parametres p = ParametresDEssai().Effectif(60).Fecondite(2.5f).Frequences({0.5f, 0.5f});
        p.migration = migration;
        Atelier atelier(2);
        Replicats iles(p, 12, 1789);
        for (int g = 0; g < 150; ++g) {
            iles.Avance(atelier);
        }
        std::vector<double> q;
        for (unsigned i = 0; i < iles.NbPopulations(); ++i) {
            q.push_back(iles.Dernier(i).Frequence(0) / 100.0);
        }
        const double moyenne = std::accumulate(q.begin(), q.end(), 0.0) / static_cast<double>(q.size());
        double somme = 0.0;
        for (const double x : q) {
            somme += (x - moyenne) * (x - moyenne);
        }
        return somme / static_cast<double>(q.size() - 1);
    };
    const double sans = variance(0.0f);
    const double avec = variance(0.1f);
    EXPECT_GT(sans, 0.08);
    EXPECT_LT(avec, 0.03);
    EXPECT_LT(avec, sans / 5.0);
}

TEST(Forces, MigrationIdentiqueQuelQueSoitLeNombreDeFils)
{
    Parametres p = ParametresDEssai().Effectif(200).Fecondite(2.5f).Frequences({0.4f, 0.6f});
    p.migration = 0.05f;
    std::vector<std::vector<std::vector<float>>> premiers;
    for (const unsigned fils : {1u, 2u, 4u}) {
        Atelier atelier(fils);
        Replicats iles(p, 5, 99);
        for (int g = 0; g < 40; ++g) {
            iles.Avance(atelier);
        }
        for (unsigned i = 0; i < iles.NbPopulations(); ++i) {
            if (fils == 1) {
                premiers.emplace_back();
                for (const Releve& r : iles.Releves(i)) {
                    premiers.back().push_back(r.Frequences());
                }
                continue;
            }
            for (std::size_t g = 0; g < premiers[i].size(); ++g) {
                ASSERT_EQ(iles.Releves(i)[g].Frequences(), premiers[i][g]) << fils << ", " << i << ", " << g;
            }
        }
    }
}

TEST(Forces, LeGoulotTientLEffectifPuisLePlafondRevient)
{
    // Generations 20 ... 24 at 100, then the cap of 1000 again: the headcount is 100
    // exactly while it lasts (50 couples have some 125 children), grows again after it
    // and reaches the cap.
    Parametres p = ParametresDEssai().Effectif(1000).Fecondite(2.5f).Frequences({0.25f, 0.25f, 0.25f, 0.25f});
    p.goulot = Goulot{20, 100, 5};
    Atelier atelier(1);
    Replicats run(p, 1, 5);
    for (int g = 0; g < 80; ++g) {
        run.Avance(atelier);
    }
    const Historique& r = run.Releves(0);
    EXPECT_EQ(r[19].effectif, 1000u);
    for (int g = 20; g <= 24; ++g) {
        EXPECT_EQ(r[static_cast<std::size_t>(g)].effectif, 100u) << g;
    }
    EXPECT_GT(r[25].effectif, 100u);
    EXPECT_EQ(r[79].effectif, 1000u);
}

TEST(Forces, LesFondateursNeSontTenusQuAuPlafondDesReglages)
{
    // A bottleneck that starts at generation 0 caps the children of the first reproduction,
    // not the founders, who come before the generation column. Bottlenecks that start later
    // run as they always ran: their headcount and generator after 20 generations, recorded.
    struct Cas {
        std::uint32_t debut;
        std::size_t effectif;
        std::uint64_t etat;
    };
    const Cas cas[] = {{1, 0, 0xf7412bc39cdfc23dULL}, {3, 14, 0x9ab045a13366da87ULL}};
    Parametres p = ParametresDEssai().Effectif(100).Fecondite(2.5f).Frequences({0.5f, 0.5f});
    for (const Cas& c : cas) {
        p.goulot = Goulot{c.debut, 10, 5};
        Simulation simulation(p, 77);
        simulation.CreePopulation();
        EXPECT_EQ(simulation.population.size(), 100u) << c.debut;
        for (int g = 0; g < 20; ++g) {
            simulation.Reproduit();
        }
        EXPECT_EQ(simulation.population.size(), c.effectif) << c.debut;
        EXPECT_EQ(Interieur(simulation).alea.etat, c.etat) << c.debut;
    }
    p.goulot = Goulot{0, 10, 5};
    Simulation simulation(p, 77);
    simulation.CreePopulation();
    EXPECT_EQ(simulation.population.size(), 100u);
    simulation.Reproduit();
    EXPECT_EQ(simulation.population.size(), 10u);  // 50 couples have some 125 children
}

TEST(Forces, UnGoulotPlusLargeQueLePlafondNeLElargitPas)
{
    // A record that holds one (settings changed after it was set): the cap stays the cap,
    // and the run is the run without it.
    Parametres p = ParametresDEssai().Effectif(300).Fecondite(2.5f).Frequences({0.5f, 0.5f});
    Simulation sans(p, 8);
    p.goulot = Goulot{0, 5000, 20};
    Simulation avec(p, 8);
    sans.CreePopulation();
    avec.CreePopulation();
    for (int g = 0; g < 20; ++g) {
        sans.Reproduit();
        avec.Reproduit();
        ASSERT_EQ(avec.population.size(), sans.population.size()) << g;
        ASSERT_EQ(Interieur(avec).alea.etat, Interieur(sans).alea.etat) << g;
    }
}

TEST(Forces, LHeterozygotiePerdueDansLeGoulotNeRevientPas)
{
    // 100 populations of 400, four alleles at 25 %, through 5 generations at 30 at most
    // (20 ... 24): heterozygosity falls at least as it would with Ne = 30, by
    // (1 - 1/60)^5, Ne being below the headcount. Some die out while small; of the others,
    // 75 generations later, most are back near the cap, but their heterozygosity, which drift
    // without mutation only lowers, has not come back to what it was at the bottleneck's
    // end. The tolerances are four standard errors of the means over the populations.
    constexpr std::uint32_t kAvant = 19, kFin = 24, kApres = 99, kGoulot = 30;
    Parametres p = ParametresDEssai().Effectif(400).Fecondite(2.5f).Frequences({0.25f, 0.25f, 0.25f, 0.25f});
    p.goulot = Goulot{20, kGoulot, 5};
    Atelier atelier(2);
    Replicats run(p, 100, 1956);
    for (std::uint32_t g = 0; g <= kApres; ++g) {
        run.Avance(atelier);
    }
    const auto moyenneEtErreur = [](const std::vector<double>& x) {
        const double n = static_cast<double>(x.size());
        const double moyenne = std::accumulate(x.begin(), x.end(), 0.0) / n;
        double carres = 0.0;
        for (const double v : x) {
            carres += (v - moyenne) * (v - moyenne);
        }
        return std::pair{moyenne, std::sqrt(carres / (n - 1.0) / n)};
    };
    std::vector<double> avant, fin, ecarts;
    unsigned auPlafond = 0;
    for (unsigned i = 0; i < run.NbPopulations(); ++i) {
        const Historique& r = run.Releves(i);
        EXPECT_LE(r[kFin].effectif, kGoulot) << i;
        avant.push_back(HeterozygotieAttendue(r[kAvant]));
        if (r[kFin].effectif > 0) {
            fin.push_back(HeterozygotieAttendue(r[kFin]));
        }
        if (r[kApres].effectif > 0) {
            ecarts.push_back(HeterozygotieAttendue(r[kApres]) - HeterozygotieAttendue(r[kFin]));
            auPlafond += r[kApres].effectif >= 360u ? 1 : 0;
        }
    }
    ASSERT_GE(ecarts.size(), 30u);
    EXPECT_GE(2 * auPlafond, ecarts.size());
    const auto [hAvant, erreurAvant] = moyenneEtErreur(avant);
    const auto [hFin, erreurFin] = moyenneEtErreur(fin);
    const auto [ecart, erreurEcart] = moyenneEtErreur(ecarts);
    EXPECT_NEAR(hAvant, 0.75 * std::pow(1.0 - 1.0 / 800.0, kAvant + 1), 4.0 * erreurAvant + 0.005);
    EXPECT_LE(hFin, hAvant * std::pow(1.0 - 1.0 / (2.0 * kGoulot), 5) + 4.0 * erreurFin) << hFin << " from " << hAvant;
    EXPECT_LE(ecart, 4.0 * erreurEcart) << "regained " << ecart << " after " << hFin;
    EXPECT_LT(ecart, 0.0);
}
