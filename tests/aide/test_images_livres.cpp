// The pictures of the program in the help books: the main window in the situation their
// captions describe, read from the screen at three quarters of its size, and its graph of
// allele frequencies as the screen shows it, written to <build>/captures/livre-<picture>.png
// for the books (see scripts/images/README.md).
#include <gtest/gtest.h>

#include <string>

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/stattext.h>

#include "cadre/cadre.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/panneau.h"
#include "partage/controleur.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/parametres.h"
#include "modele/replicats.h"

namespace {

class ImagesDesLivres : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    // A run of the settings given to its end, in each language, its seed shown in the panel
    // with its summary; then the window as it shows, at the size the books give it, or only
    // its graph of allele frequencies.
    void Capture(const std::string& nom, const Configuration& reglages, const wxString& graine, bool fenetre)
    {
        const char* suffixes[] = {"fra", "eng", "esp"};
        for (int langue = 0; langue < 3; ++langue) {
            SCOPED_TRACE(suffixes[langue]);
            // Each language's picture of the same run, as a run a class would make first: no
            // tally of the same run made in another language.
            f.controleur->RemetLeCumulAZero();
            Configuration::Instance() = reglages;
            IndiceLangue() = langue;
            f.parametresModifies = true;
            f.aRetraduire = true;
            f.MiseAJour();
            Commande(idMesure);
            ASSERT_TRUE(
                Attend([this] { return !f.controleur->EnMarche() && !f.panneau->bilan.lignes.empty(); }, 60000));
            f.Refresh(true);
            LaisseAuRepos(20, 300);
            EXPECT_EQ(f.panneau->valeurGraine->GetLabel(), graine);
            EXPECT_TRUE(f.panneau->valeurGraine->IsShown());
            EXPECT_TRUE(f.panneau->texteBilan->IsShown());
            const std::string fichier = "livre-" + nom + "_" + suffixes[langue];
            if (!fenetre) {
                wxBitmap graphe(440, 216);
                wxMemoryDC dc(graphe);
                f.graphFrequences->Dessine(dc, wxRect(graphe.GetSize()), 1.0f, StyleDessin::Ecran);
                dc.SelectObject(wxNullBitmap);
                ::Capture(graphe, fichier.c_str());
                continue;
            }
            wxImage image = EcranDe(&f);
            ASSERT_TRUE(image.IsOk());
            ASSERT_EQ(image.GetSize(), RectangleFenetres().GetSize());
            image.Rescale(489, 347, wxIMAGE_QUALITY_HIGH);
            ::Capture(wxBitmap(image), fichier.c_str());
        }
    }

    // Twenty populations of this headcount, two alleles at 50 %, 200 generations, seed 12.
    static Configuration Vingt(std::uint32_t effectif)
    {
        Configuration reglages;
        reglages.lot.nbPopulations = 20;
        reglages.parametres.effectifMini = effectif;
        reglages.parametres.effectifMaxi = effectif;
        reglages.parametres.fecondite = 2.5f;
        reglages.parametres.nbGenerations = 200;
        reglages.lot.graine = 12;
        return reglages;
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(ImagesDesLivres, LaFenetreALaFinDUneMesureParDefaut)
{
    Configuration reglages;
    reglages.lot.graine = 42;
    Capture("fenetre", reglages, "42", true);
}

TEST_F(ImagesDesLivres, VingtPopulationsDeCentEtDeCinqMille)
{
    Capture("populations", Vingt(100), "12", true);
    Capture("derive_100", Vingt(100), "12", false);
    Capture("derive_5000", Vingt(5000), "12", false);
}

TEST_F(ImagesDesLivres, UnLetalRecessifEtSaCourbeAttendue)
{
    // Three populations of 300, allele 1 at 33 % and lethal when carried twice.
    Configuration reglages;
    reglages.lot.nbPopulations = 3;
    reglages.parametres.effectifMini = 300;
    reglages.parametres.effectifMaxi = 300;
    reglages.parametres.fecondite = 2.5f;
    reglages.parametres.frequences = {0.33f, 0.67f};
    reglages.parametres.letalites = {1.0f, 0.0f};
    reglages.affichage.courbeAttendue = true;
    reglages.lot.graine = 7;
    Capture("attendue", reglages, "7", false);
}
