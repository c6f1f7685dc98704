// The frequency graph's vertical axis from 0 to 100 %, to 10 % or to 1 % (Tools menu), for
// rare alleles: the menu's three items in the three languages, reachable from the keyboard,
// one checked at a time; the axis numbered accordingly on screen, in pictures and on paper, the
// curves above it cut at its top; kept for the session, through runs, settings, exercises and
// languages, and in no settings file.
#include <gtest/gtest.h>

#include <string>

#include <wx/dcclient.h>
#include <wx/ffile.h>
#include <wx/menu.h>

#include "ecran/harnais.h"
#include "fenetre/exercices.h"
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
#include "modele/parametres.h"

namespace {

const char* const kLangues[] = {"fra", "eng", "esp"};

// The three choices, from the whole axis to its foot: their items and the top's number in
// French and in English.
const struct {
    const wxWindowID& id;
    int max;
    const char* haut[2];
    const wchar_t* noms[3];
} kEchelles[] = {
    {idEchelleCent, 100, {"100", "100"}, {L"Fréquences de 0 à 100 %", L"Frequencies from 0 to 100 %", L"Frecuencias de 0 a 100 %"}},
    {idEchelleDix, 10, {"10", "10"}, {L"Fréquences de 0 à 10 %", L"Frequencies from 0 to 10 %", L"Frecuencias de 0 a 10 %"}},
    {idEchelleUn, 10, {"1,0", "1.0"}, {L"Fréquences de 0 à 1 %", L"Frequencies from 0 to 1 %", L"Frecuencias de 0 a 1 %"}},
};

class Echelle_ : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    void Langue(int indice)
    {
        IndiceLangue() = indice;
        f.aRetraduire = true;
        f.MiseAJour();
    }

    bool Coche(wxWindowID id) { return f.GetMenuBar()->IsChecked(id); }

    // The frequency graph's layout at its size in the window.
    Plan PlanAffiche()
    {
        wxClientDC dc(f.graphFrequences);
        return f.graphFrequences->CalculePlan(dc, wxRect(f.graphFrequences->GetClientSize()), 1.0f);
    }

    // The settings file that the window writes now.
    std::string Reglages()
    {
        const DossierTemporaire dossier;
        EXPECT_TRUE(f.fichiers->EnregistreReglages(dossier.Chemin("r.morvane")));
        wxString texte;
        wxFFile fichier(dossier.Chemin("r.morvane"));
        EXPECT_TRUE(fichier.IsOpened() && fichier.ReadAll(&texte, wxConvUTF8));
        return texte.utf8_string();
    }

    // Three populations of the mutation-selection exercise: allele 2 rises towards 3 %,
    // allele 1 stays above 90 %.
    void Lance()
    {
        ASSERT_TRUE(f.fichiers->ChargeReglages(wxString(MORVANE_SOURCES) + "/donnees/exercices/ex_mutation.morvane"));
        Configuration& config = Configuration::Instance();
        Parametres& p = config.parametres;
        p.nbGenerations = 150;
        config.lot.nbPopulations = 3;
        config.lot.graine = 5;
        f.SignaleModification();
        Commande(idMesure);
        ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && !f.panneau->bilan.lignes.empty(); }, 60000));
        f.Refresh(true);
        LaisseAuRepos(20, 200);
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Echelle_, TroisChoixDansLeMenuOutilsDansLesTroisLangues)
{
    for (const int langue : {0, 1, 2}) {
        Langue(langue);
        for (const auto& e : kEchelles) {
            const wxMenuItem* article = f.GetMenuBar()->FindItem(e.id);
            ASSERT_NE(article, nullptr);
            EXPECT_EQ(article->GetItemLabelText(), wxString(e.noms[langue]));
            EXPECT_TRUE(article->IsRadio());
            EXPECT_NE(article->GetItemLabel().Find('&'), wxNOT_FOUND) << "no letter to reach it from the keyboard";
        }
    }
    Langue(0);
    EXPECT_TRUE(Coche(idEchelleCent));  // the whole axis at first
    EXPECT_EQ(f.graphFrequences->axeY.max, 100);
    for (const auto& e : kEchelles) {
        Commande(e.id);
        f.MiseAJour();
        for (const auto& autre : kEchelles) {
            EXPECT_EQ(Coche(autre.id), &autre == &e);
        }
    }
}

TEST_F(Echelle_, LAxeResserreALEcranEnImageEtSurPapier)
{
    Lance();
    Tgraphique& g = *f.graphFrequences;
    const std::string reglages = Reglages();
    const Tgraphique::Bords bords[] = {g.CompteAuxBords(0), g.CompteAuxBords(1)};
    for (const auto& e : kEchelles) {
        SCOPED_TRACE(e.haut[0]);
        Commande(e.id);
        f.MiseAJour();
        EXPECT_EQ(g.axeY.max, e.max);
        // Numbered to its top in the language's writing, on screen, in the picture and on the page.
        for (const int langue : {0, 1}) {
            Langue(langue);
            const Plan plan = PlanAffiche();
            ASSERT_FALSE(plan.nombresY.empty());
            EXPECT_EQ(plan.nombresY.back().texte, wxString(e.haut[langue]));
            const std::string haut = std::string(">") + e.haut[langue] + "</text>";
            EXPECT_NE(SvgDesGraphiques(g, *f.graphEffectif, f.fichiers->TexteSousLesGraphes()).find(haut),
                      std::string::npos);
            GraphPrintout page("test", &g, f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
            EXPECT_NE(PageImprimeeEnSvg(page).find(haut), std::string::npos);
        }
        Langue(0);
        // Allele 1, above 90 % all along, has nothing in the axes once they stop below it,
        // neither its populations nor their mean; allele 2 is seen in them.
        f.Refresh(true);
        LaisseAuRepos(20, 200);
        const wxImage ecran = g.ImageAffichee().ConvertToImage();
        ASSERT_TRUE(ecran.IsOk());
        const Plan plan = PlanAffiche();
        int rouges = 0;
        for (int y = plan.hautAxeY.y - 2; y < plan.origine.y; ++y) {
            for (int x = plan.origine.x + 3; x < plan.finAxeX.x; ++x) {
                rouges += ecran.GetRed(x, y) > 100 && ecran.GetGreen(x, y) < 80 && ecran.GetBlue(x, y) < 80;
            }
        }
        EXPECT_EQ(rouges == 0, e.max < 100) << rouges;
        EXPECT_GT(Pixels(ecran, g.Courbes()[1].couleur), 20);
        // The populations that fixed or lost an allele are counted at 100 % and 0 %, whatever
        // the axis shows.
        for (unsigned a = 0; a < 2; ++a) {
            EXPECT_EQ(g.CompteAuxBords(a), bords[a]) << a;
        }
        for (const int langue : {0, 1, 2}) {
            Langue(langue);
            f.Refresh(true);
            LaisseAuRepos(20, 200);
            CaptureEcran(&f, (std::string("echelle-") + e.haut[1] + "-" + kLangues[langue]).c_str());
        }
        Langue(0);
        EXPECT_EQ(Reglages(), reglages);  // nothing of it in a settings file
    }
    // At 1 %, in the high-contrast display, on paper and in the picture, kept for a person to
    // look at.
    Commande(idContraste);
    f.MiseAJour();
    f.Refresh(true);
    LaisseAuRepos(20, 200);
    CaptureEcran(&f, "echelle-1.0-fra-contraste");
    GraphPrintout page("test", &g, f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
    bool imprimee = false;
    Capture(PageImprimee(page, imprimee), "echelle-1.0-page");
    EXPECT_TRUE(imprimee);
    Capture(ImageDesGraphiques(g, *f.graphEffectif, f.fichiers->TexteSousLesGraphes()), "echelle-1.0-image");
    Commande(idContraste);
    f.MiseAJour();
}

TEST_F(Echelle_, GardeePourLaSeance)
{
    Commande(idEchelleUn);
    f.MiseAJour();
    // Through a run, a setting changed, an exercise and a language.
    Lance();
    EXPECT_TRUE(Coche(idEchelleUn));
    Configuration::Instance().parametres.fecondite = 2.2f;
    f.SignaleModification();
    EXPECT_TRUE(Coche(idEchelleUn));
    ASSERT_TRUE(f.ChargeExercice(Exercices()[0]));
    f.MiseAJour();
    Langue(2);
    EXPECT_TRUE(Coche(idEchelleUn));
    EXPECT_EQ(f.graphFrequences->axeY.max, 10);
    EXPECT_EQ(PlanAffiche().nombresY.back().texte, wxString("1,0"));
    Langue(0);
    Commande(idEchelleCent);
    f.MiseAJour();
    EXPECT_EQ(f.graphFrequences->axeY.max, 100);
    EXPECT_EQ(PlanAffiche().nombresY.back().texte, wxString("100"));
}
