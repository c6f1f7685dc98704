// The table of settings: one row per setting, found by its enum, that stores and shows each
// of its numbers as the settings window does, and writes the caption and the panel.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "modele/regles.h"
#include "partage/configuration.h"
#include "partage/legende.h"
#include "partage/tablereglages.h"

namespace {

// The caption's words as the keys themselves, decimals with a comma.
const Ecriture kFrancais{[](const wchar_t* cle) { return std::wstring(cle); }, L','};

}  // namespace

TEST(TableDesReglages, UneLigneParReglageALaPlaceDeSonNom)
{
    ASSERT_EQ(TableDesReglages().size(), kNbReglages);
    std::set<std::string_view> cles, options;
    for (std::size_t i = 0; i < kNbReglages; ++i) {
        const Reglage& reglage = TableDesReglages()[i];
        EXPECT_EQ(static_cast<std::size_t>(reglage.id), i) << reglage.cle;
        EXPECT_EQ(&LeReglage(reglage.id), &reglage) << reglage.cle;
        EXPECT_EQ(ReglageDeCle(reglage.cle), &reglage) << reglage.cle;
        EXPECT_TRUE(cles.insert(reglage.cle).second) << reglage.cle;
        if (!reglage.option.empty()) {
            EXPECT_TRUE(options.insert(reglage.option).second) << reglage.option;
            EXPECT_EQ(ReglageDOption(reglage.option), &reglage) << reglage.option;
            EXPECT_NE(reglage.aide, nullptr) << reglage.option;  // a line of --help
        }
        // Its range is the settings' rule for its numbers.
        if (reglage.grandeur && reglage.sorte != Sorte::Goulot) {
            EXPECT_EQ(reglage.plage.min, kReglesDesReglages[*reglage.grandeur].min) << reglage.cle;
            EXPECT_EQ(reglage.plage.max, kReglesDesReglages[*reglage.grandeur].max) << reglage.cle;
        }
        EXPECT_NE(reglage.nom, nullptr) << reglage.cle;
    }
    EXPECT_EQ(ReglageDeCle("nothing"), nullptr);
    EXPECT_EQ(ReglageDOption(""), nullptr);
    EXPECT_EQ(ReglageDuRunner(LeReglage(Cle::Generations)).plage.max, kGenerationsMaxiDUnRun);
    EXPECT_EQ(ReglageDuRunner(LeReglage(Cle::Plafond)).plage.max, LeReglage(Cle::Plafond).plage.max);
}

TEST(TableDesReglages, ChaqueNombreEstTenuDansSaPlageSelonLesAutres)
{
    // Each number of each setting set below its range and above it, as the settings window
    // sets what is typed: it is held at the bound, the founders and a bottleneck by the cap
    // and the generations.
    for (const Reglage& reglage : TableDesReglages()) {
        if (!reglage.grandeur) {
            continue;
        }
        const unsigned nombres = reglage.sorte == Sorte::Goulot ? 3 : 1;
        for (unsigned i = 0; i < nombres; ++i) {
            for (const bool enDessous : {true, false}) {
                Configuration c;
                c.parametres.effectifMaxi = 150;
                c.parametres.nbGenerations = 40;
                c.parametres.goulot = Goulot{10, 20, 5};
                const Plage plage = PlageDe(reglage.GrandeurDe(i), c.parametres, kReglesDesReglages);
                FixeNombre(reglage, c, i, enDessous ? plage.min - 7 : plage.max + 7);
                // The fractions are kept in single precision.
                const double borne = enDessous ? plage.min : plage.max;
                EXPECT_EQ(static_cast<float>(*reglage.nombre(c, i)), static_cast<float>(borne))
                    << reglage.cle << " " << i << (enDessous ? " below" : " above");
            }
        }
    }
}

TEST(TableDesReglages, LesNombresHorsUsageNeChangentRien)
{
    // An allele or a pair beyond those in use, a bottleneck that is off: nothing is stored;
    // the window shows the bottleneck it proposes.
    Configuration c;
    FixeNombre(LeReglage(Cle::Mutations), c, 2, 0.005);
    FixeNombre(LeReglage(Cle::Heterozygotes), c, 1, 0.5);  // 1-3
    FixeNombre(LeReglage(Cle::Frequences), c, 3, 0.5);
    FixeNombre(LeReglage(Cle::Goulot), c, 0, 10);
    EXPECT_EQ(c.parametres, Parametres());
    const Goulot propose = GoulotPropose(c.parametres);
    EXPECT_EQ(propose, (Goulot{50, 200, 5}));
    EXPECT_EQ(LeReglage(Cle::Goulot).nombre(c, 1), 200.0);
    // An empty field: no fixed seed.
    c.lot.graine = 5u;
    EXPECT_EQ(LeReglage(Cle::Graine).nombre(c, 0), 5.0);
    LeReglage(Cle::Graine).efface(c);
    EXPECT_FALSE(LeReglage(Cle::Graine).nombre(c, 0));
    EXPECT_EQ(LeReglage(Cle::Attendue).efface, nullptr);
}

TEST(TableDesReglages, LaLegendeEtLePanneau)
{
    Configuration c;
    EXPECT_EQ(TextesDeLaLegende(c, kFrancais),
              (std::vector<std::wstring>{L"Fréquences alléliques 50 %, 50 %", L"Létalité 0 %, 0 %", L"Effectif Mini 300",
                                         L"Effectif Maxi 2000", L"Nb générations 100", L"Fécondité 2,1",
                                         L"Populations 1"}));
    // The forces after the populations, the seed last; migration among one population says
    // nothing.
    c.parametres.migration = 0.02f;
    c.parametres.goulot = Goulot{50, 20, 1};
    c.lot.graine = 7u;
    const std::vector<std::wstring> textes = TextesDeLaLegende(c, kFrancais);
    EXPECT_EQ(std::vector<std::wstring>(textes.end() - 3, textes.end()),
              (std::vector<std::wstring>{L"Populations 1", L"Goulot 50 : 20", L"Graine 7"}));
    c.lot.nbPopulations = 2;
    EXPECT_EQ(TextesDesForces(c, kFrancais), (std::vector<std::wstring>{L"Migration 2 %", L"Goulot 50 : 20"}));
    // The panel: whole numbers in six digits, the fertility to two decimals with a point.
    c.parametres.fecondite = 2.5f;
    EXPECT_EQ(TexteDuPanneau(Cle::Fondateurs, c), "000300");
    EXPECT_EQ(TexteDuPanneau(Cle::Generations, c), "000100");
    EXPECT_EQ(TexteDuPanneau(Cle::Fecondite, c), "2.50");
    EXPECT_EQ(Remplit(L"Létalité %u-%u : %s", {L"1", L"2", L"5 %"}), L"Létalité 1-2 : 5 %");
    EXPECT_EQ(Remplit(L"100 %s", {}), L"100 %s");  // a field left without a value stays
}
