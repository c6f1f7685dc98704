// The lines of the frequency and headcount graphs that no legend box names, on screen after a
// run: the expected curve of an infinite population under the curve of the one population it
// is compared with, the mean of several populations over their bundle, and the key that
// names both; in the three languages, and in the picture and on the page. Then the number of
// generations that the panel gives a run that was continued.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <wx/dcclient.h>
#include <wx/stattext.h>

#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/panneau.h"
#include "fenetre/fichiers.h"
#include "partage/controleur.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "modele/parametres.h"

namespace {

const char* const kLangues[] = {"fra", "eng", "esp"};

bool Proche(const wxImage& image, wxPoint p, const wxColour& couleur, int rayon)
{
    for (int dy = -rayon; dy <= rayon; ++dy) {
        for (int dx = -rayon; dx <= rayon; ++dx) {
            const int x = p.x + dx;
            const int y = p.y + dy;
            if (x >= 0 && y >= 0 && x < image.GetWidth() && y < image.GetHeight() &&
                std::abs(image.GetRed(x, y) - couleur.Red()) < 24 && std::abs(image.GetGreen(x, y) - couleur.Green()) < 24 &&
                std::abs(image.GetBlue(x, y) - couleur.Blue()) < 24) {
                return true;
            }
        }
    }
    return false;
}

class Courbes_ : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    // A run of these settings to its end, with a seed, in a language, the window shown.
    void Lance(const Configuration& reglages, int langue)
    {
        Configuration::Instance() = reglages;
        Configuration::Instance().lot.graine = 11;
        IndiceLangue() = langue;
        f.aRetraduire = true;
        f.SignaleModification();
        Commande(idMesure);
        ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && !f.panneau->bilan.lignes.empty(); }, 60000));
        f.Refresh(true);
        LaisseAuRepos(10, 100);
    }

    // What the graph shows in the window, and the layout it follows.
    wxImage Montre(const Tgraphique& g, Plan& plan)
    {
        wxClientDC dc(const_cast<Tgraphique*>(&g));
        plan = g.CalculePlan(dc, wxRect(g.GetClientSize()), 1.0f);
        return g.ImageAffichee().ConvertToImage();
    }

    // The share of the points where a colour is seen, within a pixel of where they are drawn.
    static double PartVue(const Tgraphique& g, const wxImage& image, const Plan& plan, const Points& points,
                          const wxColour& couleur)
    {
        int vus = 0;
        for (const auto& [generation, valeur] : points) {
            vus += Proche(image, g.VersPixel(plan, generation, valeur), couleur, 1);
        }
        return points.empty() ? 0.0 : static_cast<double>(vus) / static_cast<double>(points.size());
    }

    // The key holds these entries, by their names in the language, each whole in the
    // graph, clear of every other text and written on the screen.
    static void VerifieCle(const Plan& plan, const wxImage& image, std::vector<std::pair<const wchar_t*, bool>> entrees)
    {
        ASSERT_EQ(plan.cle.size(), entrees.size());
        for (std::size_t k = 0; k < entrees.size(); ++k) {
            const Plan::Cle& c = plan.cle[k];
            EXPECT_EQ(c.nom.texte, TexteDe(entrees[k].first));
            EXPECT_EQ(c.moyenne, entrees[k].second);
            EXPECT_TRUE(plan.zone.Contains(c.nom.rect)) << c.nom.texte;
            EXPECT_TRUE(plan.zone.Contains(c.trait)) << c.nom.texte;
            EXPECT_LE(c.trait.GetRight(), c.nom.rect.x);
            for (const Plan::Texte& t : plan.Textes()) {
                EXPECT_TRUE(t.texte == c.nom.texte || !t.rect.Intersects(c.nom.rect))
                    << c.nom.texte << " over " << t.texte;
                EXPECT_FALSE(t.rect.Intersects(c.trait)) << t.texte;
            }
            bool ecrit = false;
            for (int y = c.nom.rect.y; y <= c.nom.rect.GetBottom(); ++y) {
                for (int x = c.nom.rect.x; x <= c.nom.rect.GetRight(); ++x) {
                    ecrit = ecrit || (image.GetRed(x, y) < 100 && image.GetGreen(x, y) < 100 && image.GetBlue(x, y) < 100);
                }
            }
            EXPECT_TRUE(ecrit) << c.nom.texte;
        }
        EXPECT_GT(plan.hautAxeY.y, plan.titreY.rect.GetBottom());
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Courbes_, LaCourbeDUnePopulationSeVoitSurSaCourbeAttendue)
{
    // The exercises with selection and mutation: one population of 10000, which keeps close
    // to the expected curve. Its curve is seen at every generation, the expected one beside
    // it in a lighter tone of its colour, and the key names it, on screen and in the
    // high-contrast display.
    for (const char* exercice : {"ex_avantage", "ex_dominance", "ex_letal", "ex_mutation"}) {
        ASSERT_TRUE(
            f.fichiers->ChargeReglages(wxString(MORVANE_SOURCES) + "/donnees/exercices/" + exercice + ".morvane"));
        const Configuration reglages = Configuration::Instance();
        for (int langue = 0; langue < 3; ++langue) {
            for (const bool contraste : {false, true}) {
                SCOPED_TRACE(testing::Message() << exercice << ", " << kLangues[langue] << (contraste ? ", high contrast" : ""));
                Configuration r = reglages;
                r.affichage.contraste = contraste;
                Lance(r, langue);
                const Tgraphique& g = *f.graphFrequences;
                Plan plan;
                const wxImage image = Montre(g, plan);
                for (unsigned s = 0; s < g.NbCourbes(); ++s) {
                    const Courbe& c = g.Courbes()[s];
                    ASSERT_EQ(c.points.size(), static_cast<std::size_t>(r.parametres.nbGenerations));
                    EXPECT_GE(PartVue(g, image, plan, c.points, c.couleur), 0.97) << c.nom;
                    EXPECT_GE(PartVue(g, image, plan, c.attendue, Melange(c.couleur, g.couleurFond, 1, 2)), 0.5) << c.nom;
                }
                VerifieCle(plan, image, {{L"attendue, population infinie", false}});
                Capture(g.ImageAffichee(),
                        (std::string("courbes-") + exercice + "-" + kLangues[langue] + (contraste ? "-contraste" : "")).c_str());
            }
        }
    }
}

TEST_F(Courbes_, LaMoyenneDePlusieursPopulationsALEcran)
{
    // Twenty populations of 100, with and without the expected curve: on both graphs their
    // mean over the living ones, in a darker shade of the series' colour over the bundle,
    // the mean of the points of the populations that have one at each generation, and named
    // in the key.
    ASSERT_TRUE(f.fichiers->ChargeReglages(wxString(MORVANE_SOURCES) + "/donnees/exercices/ex_derive.morvane"));
    Configuration reglages = Configuration::Instance();
    for (const bool attendue : {false, true}) {
        for (int langue = 0; langue < 3; ++langue) {
            SCOPED_TRACE(testing::Message() << kLangues[langue] << (attendue ? ", expected curve" : ""));
            reglages.affichage.courbeAttendue = attendue;
            Lance(reglages, langue);
            for (const Tgraphique* g : {f.graphFrequences, f.graphEffectif}) {
                SCOPED_TRACE(g->titre);
                ASSERT_EQ(g->NbPopulations(), 20u);
                Plan plan;
                const wxImage image = Montre(*g, plan);
                for (unsigned s = 0; s < g->NbCourbes(); ++s) {
                    const Points& moyenne = g->Moyenne(s);
                    EXPECT_EQ(ListeDe(moyenne), MoyenneLitteraleDe(*g, s));
                    const wxColour fonce = Melange(g->Courbes()[s].couleur, *wxBLACK, 1, 2);
                    EXPECT_GE(PartVue(*g, image, plan, moyenne, fonce), 0.97) << s;
                }
                if (g == f.graphFrequences && attendue) {
                    VerifieCle(plan, image, {{L"moyenne des populations vivantes", true}, {L"attendue, population infinie", false}});
                } else {
                    VerifieCle(plan, image, {{L"moyenne des populations vivantes", true}});
                }
            }
            Capture(wxBitmap(EcranDe(&f)), (std::string("moyenne-") + kLangues[langue] + (attendue ? "-attendue" : "")).c_str());
        }
    }
}

TEST_F(Courbes_, LaCleSurLaPageEtDansLesImages)
{
    // The picture (PNG and SVG) and the printed page share the drawing: the key's names are
    // written there too, in the language of the moment.
    ASSERT_TRUE(f.fichiers->ChargeReglages(wxString(MORVANE_SOURCES) + "/donnees/exercices/ex_derive.morvane"));
    Configuration reglages = Configuration::Instance();
    reglages.affichage.courbeAttendue = true;
    for (int langue = 0; langue < 3; ++langue) {
        SCOPED_TRACE(kLangues[langue]);
        Lance(reglages, langue);
        GraphPrintout page("test", f.graphFrequences, f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
        const std::string papier = PageImprimeeEnSvg(page);
        const std::string image =
            SvgDesGraphiques(*f.graphFrequences, *f.graphEffectif, f.fichiers->TexteSousLesGraphes());
        for (const wchar_t* nom : {L"moyenne des populations vivantes", L"attendue, population infinie"}) {
            const std::string texte = TexteDe(nom).utf8_string();
            EXPECT_NE(papier.find(texte), std::string::npos) << texte;
            EXPECT_NE(image.find(texte), std::string::npos) << texte;
        }
        bool imprimee = false;
        Capture(PageImprimee(page, imprimee), (std::string("courbes-page-") + kLangues[langue]).c_str());
        EXPECT_TRUE(imprimee);
        Capture(ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, f.fichiers->TexteSousLesGraphes()),
                (std::string("courbes-image-") + kLangues[langue]).c_str());
    }
}

TEST_F(Courbes_, UneMesureContinueeDitSesGenerations)
{
    // 200 generations, continued to 400, 600 and 800: under the settings' 000200, those the
    // run has computed, in the language of the moment (Repos checks that nothing covers
    // them); a new run computes the settings' again.
    const wchar_t* const prolongee[] = {L"Calculées", L"Computed", L"Calculadas"};
    Configuration reglages;
    reglages.parametres.nbGenerations = 200;
    Lance(reglages, 0);
    EXPECT_TRUE(f.panneau->valeurGenerationsMesure->IsShown());
    EXPECT_EQ(f.panneau->valeurGenerationsMesure->GetLabel(), "000200");
    for (const int langue : {0, 1, 2}) {
        SCOPED_TRACE(kLangues[langue]);
        IndiceLangue() = langue;
        f.aRetraduire = true;
        Commande(idContinue);
        Pompe();
        const wxString total = langue == 0 ? "000400" : langue == 1 ? "000600" : "000800";
        EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000200");
        EXPECT_TRUE(f.panneau->valeurGenerationsMesure->IsShown());
        EXPECT_TRUE(f.panneau->texteGenerationsMesure->IsShown());
        EXPECT_EQ(f.panneau->valeurGenerationsMesure->GetLabel(), total);
        EXPECT_EQ(f.panneau->texteGenerationsMesure->GetLabel(), wxString(prolongee[langue]));
        EXPECT_GT(f.panneau->valeurGenerationsMesure->GetRect().y, f.panneau->valeurGenerations->GetRect().GetBottom());
        EXPECT_LT(f.panneau->valeurGenerationsMesure->GetRect().GetBottom(), f.panneau->valeurFecondite->GetRect().y);
        CaptureEcran(&f, (std::string("generations-") + kLangues[langue]).c_str());
    }
    EXPECT_EQ(f.graphFrequences->axeX.max, 800);
    Commande(idMesure);
    Pompe();
    EXPECT_EQ(f.panneau->valeurGenerationsMesure->GetLabel(), "000200");
    // And the graphs' generations are the settings' again.
    EXPECT_EQ(f.graphFrequences->axeX.max, 200);
    EXPECT_EQ(f.graphEffectif->axeX.max, 200);
}
