// The page's C interface for the forces' fields and the lower graph's views: a run's
// populations computed in slices, each slice adding its part to the rows that the one before
// it filled, give morvane-sim --view's bytes; the forces' fields take what is typed as the
// settings window takes it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "langue/dictionnaire.h"
#include "partage/fichierreglages.h"
#include "partage/legende.h"
#include "runner.h"
#include "web/module/interface.h"
#include "web/module/utf8.h"
#include "web/module/vues.h"

namespace {

struct Tranches {
    const char* reglages;
    std::uint32_t graine;
    std::vector<std::pair<unsigned, unsigned>> tranches;  // each slice's first population and count
};

// Each slice of the run made to its end, a few generations at a time; `fait` then reads it.
template <typename Fonction>
void ChaqueTranche(const Tranches& t, Fonction fait)
{
    for (const auto& [premiere, nombre] : t.tranches) {
        ASSERT_EQ(mv_demarre(t.reglages, t.graine, premiere, nombre), 0);
        while (mv_avance(9) < NombreDuJson(mv_etat(), "total")) {
        }
        fait();
    }
    mv_arrete();
}

// A view's rows of generations debut ... derniere, each slice adding its populations to the
// rows that the slice before it gave, as the page hands them from worker to worker.
std::vector<double> Rangs(const Tranches& t, std::size_t colonnes, std::uint32_t debut, std::uint32_t derniere,
                          const std::function<const double*()>& ajoute)
{
    std::vector<double> rangs((derniere + 1 - debut) * colonnes, 0.0);
    ChaqueTranche(t, [&] {
        double* tampon = mv_tampon(static_cast<unsigned>(rangs.size()));
        std::copy(rangs.begin(), rangs.end(), tampon);
        const double* rendu = ajoute();
        rangs.assign(rendu, rendu + rangs.size());
    });
    return rangs;
}

// The text that the page's own module writes of rows that the workers filled.
std::string LignesDe(const std::vector<double>& rangs, std::uint32_t generations, const char* (*lignes)(std::uint32_t))
{
    double* tampon = mv_tampon(static_cast<unsigned>(rangs.size()));
    std::copy(rangs.begin(), rangs.end(), tampon);
    return lignes(generations);
}

// Runs of every force, islands among them; in slices of any sizes, islands in one.
const std::vector<std::pair<Tranches, const char*>>& Cas()
{
    static const std::vector<std::pair<Tranches, const char*>> cas = {
        {{"populations = 7\nfounders = 30\ncap = 30\nfertility = 2.5\ngenerations = 60\n", 5, {{0, 3}, {3, 1}, {4, 3}}},
         "--seed 5 --runs 7 --founders 30 --cap 30 --fertility 2.5 --generations 60"},
        {{"alleles = 3\nlethalities = 0.2, 0, 0.5\nheterozygote_lethalities = 0.1, 0, 0.3\nmutations = 0.01, 0, 0.005\n"
          "populations = 5\nfounders = 80\ncap = 80\ngenerations = 50\nbottleneck = 10, 12, 4\n",
          4294967295u, {{0, 2}, {2, 3}}},
         "--seed 4294967295 --runs 5 --alleles 3 --lethal 0.2,0,0.5 --het-lethal 0.1,0,0.3 --mutation 0.01,0,0.005 "
         "--founders 80 --cap 80 --generations 50 --bottleneck 10,12,4"},
        {{"migration = 0.1\npopulations = 6\nfounders = 25\ncap = 25\nfertility = 2.5\ngenerations = 80\n", 9, {{2, 1}}},
         "--seed 9 --runs 6 --migration 0.1 --founders 25 --cap 25 --fertility 2.5 --generations 80"},
        {{"alleles = 4\npopulations = 1\nfounders = 40\ncap = 40\ngenerations = 30\n", 0, {{0, 1}}},
         "--seed 0 --alleles 4 --founders 40 --cap 40 --generations 30"},
    };
    return cas;
}

// A JSON string's text, as the module escapes it: its ends of line and quotes written back.
std::string Desechappe(std::string texte)
{
    for (const auto& [echappe, caractere] : {std::pair{"\\u000a", "\n"}, std::pair{"\\\"", "\""}}) {
        for (std::size_t i; (i = texte.find(echappe)) != std::string::npos;) {
            texte.replace(i, std::string(echappe).size(), caractere);
        }
    }
    return texte;
}

std::uint32_t Generations(const char* runner)
{
    const std::string texte = runner;
    return static_cast<std::uint32_t>(std::stoul(texte.substr(texte.find("--generations ") + 14)));
}

}  // namespace

TEST(VuesDuModule, LesSommesDesTranchesSontCellesDuRunner)
{
    for (const auto& [t, runner] : Cas()) {
        const std::uint32_t g = Generations(runner);
        const std::vector<double> sommes = Rangs(t, kColonnesHeterozygotie, 0, g - 1, [g] { return mv_heterozygotie(0, g - 1); });
        EXPECT_EQ(LignesDe(sommes, g, mv_lignes_heterozygotie), Runner(std::string(runner) + " --view heterozygosity")) << runner;
        const std::vector<double> comptes = Rangs(t, kColonnesDistribution, 0, g - 1, [g] { return mv_distribution(0, 0, g - 1); });
        EXPECT_EQ(LignesDe(comptes, g, mv_lignes_distribution), Runner(std::string(runner) + " --view distribution")) << runner;
        std::string genotypes;
        ChaqueTranche(t, [&] { genotypes += mv_lignes_genotypes(); });
        const unsigned alleles = std::string(t.reglages).find("alleles = ") == 0 ? t.reglages[10] - '0' : 2;
        EXPECT_EQ(mv_entete_genotypes(alleles) + genotypes, Runner(std::string(runner) + " --view genotypes")) << runner;
    }
}

TEST(VuesDuModule, LesDernieresGenerationsSAjoutentAuxPremieres)
{
    // Rows asked for from a later generation are those of a walk from the first, so long as
    // the populations alive at the last generation are the same: the page adds only the
    // generations that came since it last asked.
    const auto& [t, runner] = Cas()[1];
    const std::uint32_t g = Generations(runner);
    const std::vector<double> toutes = Rangs(t, kColonnesHeterozygotie, 0, g - 1, [g] { return mv_heterozygotie(0, g - 1); });
    const std::vector<double> fin = Rangs(t, kColonnesHeterozygotie, 37, g - 1, [g] { return mv_heterozygotie(37, g - 1); });
    EXPECT_EQ(fin, std::vector<double>(toutes.begin() + 37 * kColonnesHeterozygotie, toutes.end()));
    const std::vector<double> comptes = Rangs(t, kColonnesDistribution, 0, g - 1, [g] { return mv_distribution(2, 0, g - 1); });
    const std::vector<double> suite = Rangs(t, kColonnesDistribution, 20, 25, [] { return mv_distribution(2, 20, 25); });
    EXPECT_EQ(suite, std::vector<double>(comptes.begin() + 20 * kColonnesDistribution, comptes.begin() + 26 * kColonnesDistribution));
    // Allele 3 of five populations: each alive one counted once at each generation.
    for (std::size_t r = 0; r < g; ++r) {
        double vivantes = 0.0;
        for (std::size_t k = 0; k < kColonnesDistribution; ++k) {
            vivantes += comptes[r * kColonnesDistribution + k];
        }
        EXPECT_LE(vivantes, 5.0);
    }
    EXPECT_EQ(std::accumulate(comptes.begin(), comptes.begin() + kColonnesDistribution, 0.0), 5.0);
}

TEST(VuesDuModule, LesGenotypesDUnePopulationEtSesTests)
{
    const auto& [t, runner] = Cas()[0];
    const std::string lignes = Runner(std::string(runner) + " --view genotypes");
    ChaqueTranche(t, [&] {
        // Population 4 (from 1) is the second slice's alone; the others' answer nothing.
        const std::string json = mv_genotypes(3, 17);
        if (std::string(mv_etat()).find("\"populations\":1,") == std::string::npos) {
            EXPECT_EQ(json, "");
            return;
        }
        const std::string ligne = json.substr(10, json.find('"', 10) - 10);
        EXPECT_NE(lignes.find("\n" + ligne + "\n"), std::string::npos) << ligne;
        EXPECT_EQ(ligne.rfind("4,", 0), 0u) << ligne;
        EXPECT_NE(ligne.find(",17,"), std::string::npos) << ligne;
        EXPECT_NE(json.find("\"tous\":{\"genotypes\":[[0,0,"), std::string::npos) << json;
        EXPECT_NE(json.find("\"degres\":1,"), std::string::npos) << json;
        EXPECT_EQ(std::string(mv_genotypes(3, 60)), "");  // no such generation
    });
}

TEST(VuesDuModule, LEffectifEfficaceDeLaDeriveSeule)
{
    // 2 / the chance of sibs, over every generation of the populations alive at the last.
    const auto& [t, runner] = Cas()[0];
    const std::uint32_t g = Generations(runner);
    const std::vector<double> sommes = Rangs(t, kColonnesHeterozygotie, 0, g - 1, [g] { return mv_heterozygotie(0, g - 1); });
    double germains = 0.0;
    double vivantes = 0.0;
    for (std::uint32_t r = 0; r < g; ++r) {
        vivantes += sommes[r * kColonnesHeterozygotie];
        germains += sommes[r * kColonnesHeterozygotie + 4];
    }
    double* tampon = mv_tampon(static_cast<unsigned>(sommes.size()));
    std::copy(sommes.begin(), sommes.end(), tampon);
    ASSERT_GT(vivantes, 0.0);
    EXPECT_DOUBLE_EQ(mv_effectif_efficace(g), 2.0 / (germains / vivantes));
    EXPECT_GT(mv_effectif_efficace(g), 10.0);
    EXPECT_LT(mv_effectif_efficace(g), 30.0);  // below the cap of 30
}

TEST(VuesDuModule, LesChampsDesForcesPrennentCeQuiEstTapeCommeLaFenetre)
{
    // What the field shows is the setting times its unit (per cent), to its decimals; a
    // number beyond its range is held at its bound and the note says which.
    const char* reglages = "alleles = 3\ncap = 200\ngenerations = 100\npopulations = 4\nbottleneck = 40, 20, 5\n";
    const struct {
        const char* cle;
        unsigned i;
        const char* tape;
        const char* attendu;  // in the settings after it
        const char* note;
    } cas[] = {
        {"heterozygote_lethalities", 1, "12,5", "heterozygote_lethalities = 0, 0.125, 0\n", ""},
        {"heterozygote_lethalities", 3, "150", "heterozygote_lethalities = 0, 0, 1\n", "bloqué au maxi"},  // 2-3
        {"heterozygote_lethalities", 0, "-4", "\ncap = 200\n", "bloqué au mini"},
        {"heterozygote_lethalities", 0, " 7 % ", "heterozygote_lethalities = 0.07, 0, 0\n", ""},
        {"heterozygote_lethalities", 0, "1e2", "\ncap = 200\n", "pas un nombre"},
        {"mutations", 2, "0.05", "mutations = 0, 0, 0.0005\n", ""},
        {"mutations", 0, "0,123", "mutations = 0.0012, 0, 0\n", ""},  // the field's two decimals
        {"mutations", 1, "3", "mutations = 0, 0.01, 0\n", "bloqué au maxi"},
        {"migration", 0, "12,5", "migration = 0.125\n", ""},
        {"migration", 0, "80", "migration = 0.5\n", "bloqué au maxi"},
        {"bottleneck", 0, "150", "bottleneck = 99, 20, 5\n", "bloqué au maxi"},
        {"bottleneck", 1, "300", "bottleneck = 40, 200, 5\n", "bloqué au maxi"},
        {"bottleneck", 1, "1", "bottleneck = 40, 2, 5\n", "bloqué au mini"},
        {"bottleneck", 2, "0", "bottleneck = 40, 20, 1\n", "bloqué au mini"},
        {"bottleneck", 2, "abc", "bottleneck = 40, 20, 5\n", "pas un nombre"},
        // The cap and the generations coming down hold the bottleneck within them.
        {"generations", 0, "30", "bottleneck = 29, 20, 5\n", ""},
        {"cap", 0, "10", "bottleneck = 40, 10, 5\n", ""},
    };
    for (const auto& c : cas) {
        const std::string json = mv_saisie(reglages, c.cle, c.i, c.tape);
        const std::string texte = Desechappe(json.substr(10, json.find("\",\"note\"") - 10));
        EXPECT_NE(texte.find(c.attendu), std::string::npos) << c.cle << " " << c.tape << ": " << texte;
        EXPECT_NE(json.find("\"note\":\"" + std::string(c.note) + "\"}"), std::string::npos) << c.cle << " " << c.tape << ": " << json;
        // Settings that a file of them gives back: the page reads them again.
        EXPECT_EQ(std::string(mv_lit(texte.c_str())).rfind("{\"ok\":true", 0), 0u) << texte;
    }
    // A number set without being typed holds the bottleneck so too.
    EXPECT_NE(std::string(mv_fixe(reglages, "generations", 0, 30)).find("bottleneck = 29, 20, 5\n"), std::string::npos);
}

TEST(VuesDuModule, LesForcesEnMotsDeLaPage)
{
    const char* reglages = "alleles = 3\nheterozygote_lethalities = 0.05, 0, 0.125\nmutations = 0.001, 0.001, 0.001\n"
                           "migration = 0.02\npopulations = 4\nbottleneck = 50, 20, 5\n";
    const Dictionnaire d = RemplitDictionnaire();
    std::string entrees;
    for (const auto& [francais, traductions] : d) {
        entrees += EnUtf8(francais) + '\x1f' + EnUtf8(traductions.at(1)) + '\x1e';
    }
    mv_mots(entrees.c_str(), '.');
    EXPECT_EQ(std::string(mv_forces(reglages)),
              "Lethality 1-2: 5 %\nLethality 2-3: 12.5 %\nMutation 0.10 %\nMigration 2 %\nBottleneck 50\u201354: 20\n");
    EXPECT_EQ(std::string(mv_forces("populations = 1\nmigration = 0.02\n")), "");  // no populations to migrate among
    mv_mots("", ',');
}
