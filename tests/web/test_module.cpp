// The page's C interface: a run's populations computed in slices of any size, as the
// page's workers compute them, give morvane-sim's bytes; settings read, refused and set as
// the settings files and the settings window take them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "langue/dictionnaire.h"
#include "partage/fichierreglages.h"
#include "partage/legende.h"
#include "runner.h"
#include "web/module/interface.h"
#include "web/module/utf8.h"

namespace {

// The lines of populations premiere ... premiere + nombre - 1 made to the end, a few
// generations at a time as the page asks for them, then continued for `prolonge` more.
std::string Tranche(const std::string& reglages, std::uint32_t graine, unsigned premiere, unsigned nombre,
                    std::uint32_t prolonge)
{
    EXPECT_EQ(mv_demarre(reglages.c_str(), graine, premiere, nombre), 0);
    const std::uint32_t total = NombreDuJson(mv_etat(), "total");
    while (mv_avance(7) < total) {
    }
    mv_prolonge(prolonge);
    while (mv_avance(7) < total + prolonge) {
    }
    return mv_csv(0);
}

}  // namespace

TEST(ModuleWeb, LesTranchesDonnentLesOctetsDuRunner)
{
    const struct {
        const char* reglages;
        std::uint32_t graine;
        std::vector<std::pair<unsigned, unsigned>> tranches;
        std::uint32_t prolonge;
        unsigned alleles;
        const char* runner;
    } cas[] = {
        {"populations = 7\nfounders = 60\ncap = 60\nfertility = 2.5\ngenerations = 40\n", 5, {{0, 3}, {3, 2}, {5, 2}}, 0, 2,
         "--seed 5 --runs 7 --founders 60 --cap 60 --fertility 2.5 --generations 40"},
        {"alleles = 3\nlethalities = 0.2, 0, 0.5\npopulations = 4\ngenerations = 30\n", 4294967295u, {{0, 1}, {1, 3}}, 25, 3,
         "--seed 4294967295 --runs 4 --alleles 3 --lethal 0.2,0,0.5 --generations 55"},
        // Islands: all of them in one slice, whatever slice is asked for.
        {"migration = 0.1\npopulations = 5\nfounders = 40\ncap = 40\nfertility = 2.5\ngenerations = 30\n", 9, {{2, 1}}, 10, 2,
         "--seed 9 --runs 5 --migration 0.1 --founders 40 --cap 40 --fertility 2.5 --generations 40"},
    };
    for (const auto& c : cas) {
        std::string csv = mv_entete(c.alleles);
        for (const auto& [premiere, nombre] : c.tranches) {
            csv += Tranche(c.reglages, c.graine, premiere, nombre, c.prolonge);
        }
        EXPECT_EQ(csv, Runner(c.runner)) << c.reglages;
    }
    mv_arrete();
}

TEST(ModuleWeb, LesPointsDesGraphesArriventUneFoisChacun)
{
    ASSERT_EQ(mv_demarre("alleles = 3\npopulations = 4\ngenerations = 20\n", 1, 1, 2), 0);
    mv_avance(5);
    const float* points = mv_points();
    // 5 generations of 2 populations: the headcount, then 3 frequencies that add up to 100.
    ASSERT_EQ(mv_nb_points(), 5u * 2u * 4u);
    for (unsigned i = 0; i < mv_nb_points(); i += 4) {
        EXPECT_GT(points[i], 0.0f);
        EXPECT_NEAR(points[i + 1] + points[i + 2] + points[i + 3], 100.0f, 1e-3f);
    }
    mv_points();
    EXPECT_EQ(mv_nb_points(), 0u);
    mv_avance(1);
    mv_points();
    EXPECT_EQ(mv_nb_points(), 8u);
    mv_arrete();
}

TEST(ModuleWeb, LesReglagesSeLisentCommeUnFichier)
{
    EXPECT_EQ(std::string(mv_lit("founders = 100\ncolour = red\n")).rfind("{\"ok\":false,\"phrase\":\"{file}, line {line}: unknown key", 0), 0u);
    EXPECT_EQ(std::string(mv_message("the link", "{file}, line {line}: {key}")), "the link, line 2: 'colour'");
    // Refused settings start nothing.
    EXPECT_EQ(mv_demarre("cap = 1\n", 1, 0, 1), 1);
    const std::string lus = mv_lit("cap = 100\nfrequencies = 0.2, 0.8\nseed = 7\n");
    EXPECT_NE(lus.find("\"founders\":\"100\""), std::string::npos) << lus;  // held at the cap
    EXPECT_NE(lus.find("\"frequencies\":\"0.2,0.8\""), std::string::npos) << lus;
    EXPECT_NE(lus.find("\"seed\":\"7\""), std::string::npos) << lus;
}

TEST(ModuleWeb, UneValeurSeFixeCommeLaFenetreLaFixe)
{
    // Numbers as the settings window shows them: per cents for the frequencies and
    // lethalities, held within their ranges given the others.
    const struct {
        const char* cle;
        unsigned i;
        double x;
        const char* attendu;  // in the settings after it
    } cas[] = {
        {"frequencies", 0, 20, "frequencies = 0.2, 0.4, 0.4\n"},
        {"frequencies", 0, 150, "frequencies = 1, 0, 0\n"},
        {"lethalities", 2, 35, "lethalities = 0, 0, 0.35\n"},
        {"alleles", 0, 4, "alleles = 4\n"},
        {"founders", 0, 500, "founders = 100\ncap = 100\n"},
        {"seed", 0, std::nan(""), "populations = 1\nexpected"},
        {"expected", 0, 1, "expected = yes\n"},
    };
    for (const auto& c : cas) {
        const std::string apres = mv_fixe("alleles = 3\ncap = 100\nseed = 5\n", c.cle, c.i, c.x);
        EXPECT_NE(apres.find(c.attendu), std::string::npos) << c.cle << ": " << apres;
    }
    // The numbers shown, with their units and decimals, and the panel's texts.
    const std::string lus = mv_lit("alleles = 3\nfertility = 2.5\n");
    EXPECT_NE(lus.find("\"frequencies\":[\"33.3\",\"33.3\",\"33.3\"]"), std::string::npos) << lus;
    EXPECT_NE(lus.find("\"fertility\":[\"2.500\"]"), std::string::npos) << lus;
    EXPECT_NE(lus.find("\"seed\":[null]"), std::string::npos) << lus;
    EXPECT_NE(lus.find("\"panneau\":{\"founders\":\"000300\""), std::string::npos) << lus;
}

TEST(ModuleWeb, LaCourbeAttendueEtLaCommande)
{
    const float* f = mv_attendue("lethalities = 1, 0\nfrequencies = 0.5, 0.5\n", 3);
    ASSERT_EQ(mv_nb_points(), 6u);
    // A lethal recessive: q' = q / (1 + q), from 1/2 to 1/3, 1/4, 1/5.
    EXPECT_NEAR(f[0], 100.0f / 3, 1e-3f);
    EXPECT_NEAR(f[2], 100.0f / 4, 1e-3f);
    EXPECT_NEAR(f[4], 100.0f / 5, 1e-3f);
    EXPECT_NEAR(f[5], 80.0f, 1e-3f);
    const std::string commande = mv_commande("populations = 3\ngenerations = 50\n", 12, 150);
    EXPECT_EQ(commande.rfind("morvane-sim --seed 12 --runs 3 ", 0), 0u) << commande;
    EXPECT_NE(commande.find(" --generations 150 "), std::string::npos) << commande;
    EXPECT_EQ(std::string(mv_decimales(0.25, 1)), "0.2");
}

TEST(ModuleWeb, LaLegendeDansLesMotsDeLaPage)
{
    // The page gives its words as morvane-mots exports them; the caption is the one that
    // the window writes with the dictionary, in each language.
    const char* reglages = "alleles = 3\nfertility = 2.55\nmutations = 0.001, 0.001, 0.001\nmigration = 0.02\n"
                           "populations = 4\nbottleneck = 10, 20, 5\n";
    const Dictionnaire d = RemplitDictionnaire();
    for (const int langue : {0, 1, 2}) {
        std::string entrees;
        for (const auto& [francais, traductions] : d) {
            const std::wstring& mot = langue == 0 ? francais : traductions.at(langue);
            entrees += EnUtf8(francais) + '\x1f' + EnUtf8(mot) + '\x1e';
        }
        const wchar_t separateur = langue == 1 ? L'.' : L',';
        mv_mots(entrees.c_str(), separateur);
        ReglagesLus lus;
        ErreurReglages erreur;
        ASSERT_TRUE(LitReglages(reglages, lus, erreur));
        lus.configuration.lot.graine = 77;
        IndiceLangue() = langue;
        std::string attendue;
        for (const std::wstring& texte :
             TextesDeLaLegende(lus.configuration, Ecriture{[&](const wchar_t* cle) { return Traduit(d, cle); }, separateur})) {
            attendue += EnUtf8(texte) + "\n";
        }
        EXPECT_EQ(std::string(mv_legende(reglages, 77)), attendue) << langue;
        EXPECT_NE(attendue.find("Migra"), std::string::npos) << attendue;
        EXPECT_NE(attendue.find("77"), std::string::npos) << attendue;
    }
    IndiceLangue() = 0;
}

TEST(ModuleWeb, LesOctetsDUnFichierSeLisentCommeLeFichier)
{
    // Each file's bytes as the browser gives them, against the same bytes in a file that the
    // program reads: the same message, or the same settings as their text gives, with the
    // display when the file names it.
    struct Cas {
        std::string octets;
        const char* affichage;  // what the answer says of the display, or nullptr
    };
    const std::vector<Cas> cas = {
        {"cap = 300\nfounders = 100\n", nullptr},
        {std::string("alleles = 2\0\n", 13), nullptr},
        {"alleles = 2\r\nfoo = 3\r\n", nullptr},
        {std::string(kTailleMaxReglages + 1, '#'), nullptr},
        {std::string(kTailleMaxReglages, '#'), nullptr},
        {"display = contrast\n", "contrast"},
        {"cap = 200\ndisplay = normal\n", "normal"},
        {"display = dark\n", nullptr},
    };
    const std::string chemin = testing::TempDir() + "octets.morvane";
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.octets.substr(0, 40));
        std::FILE* f = std::fopen(chemin.c_str(), "wb");
        std::fwrite(c.octets.data(), 1, c.octets.size(), f);
        std::fclose(f);
        ReglagesLus lus;
        ErreurReglages erreur;
        const bool lu = LitFichierReglages(chemin, lus, erreur);
        const std::string json = mv_lit_fichier(c.octets.data(), static_cast<unsigned>(c.octets.size()), 1);
        if (!lu) {
            const std::string debut = "{\"ok\":false,\"phrase\":\"";
            ASSERT_EQ(json.rfind(debut, 0), 0u) << json;
            const std::string phrase = json.substr(debut.size(), json.size() - debut.size() - 2);
            EXPECT_EQ(std::string(mv_message("octets.morvane", phrase.c_str())), Explique(erreur, "octets.morvane"));
            continue;
        }
        const std::string affichage = c.affichage ? std::string(",\"affichage\":\"") + c.affichage + "\"" : "";
        const std::string texte = mv_lit(c.octets.c_str());
        EXPECT_EQ(json, texte.substr(0, texte.size() - 1) + affichage + "}");
    }
    // A file that the browser could not read.
    EXPECT_EQ(std::string(mv_lit_fichier("", 0, 0)), "{\"ok\":false,\"phrase\":\"{file} cannot be read\"}");
}
