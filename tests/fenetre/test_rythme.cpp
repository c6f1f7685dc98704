// Watching a run: its pace, a pause, one generation at a time, and a run continued. None of
// them changes a number of the run.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include <gtk/gtk.h>

#include "attendus.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/panneau.h"
#include "partage/controleur.h"
#include "fenetre/rythmes.h"
#include "formats/csv.h"
#include "graphique/tgraphique.h"
#include "modele/parametres.h"
#include "modele/replicats.h"

namespace {

// Steps carried out one after another while a run goes on, each at a tick of a timer (which
// the run lets fire whenever it processes events) from the end of the one before: a step
// answers whether it is done.
class Scenario {
public:
    explicit Scenario(std::vector<std::function<bool()>> etapes) : etapes_(std::move(etapes))
    {
        minuterie_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
            if (suivante_ < etapes_.size() && etapes_[suivante_]()) {
                ++suivante_;
            }
        });
        minuterie_.Start(5);
    }
    std::size_t Faites() const { return suivante_; }

private:
    std::vector<std::function<bool()>> etapes_;
    std::size_t suivante_ = 0;
    wxTimer minuterie_;
};

class Rythme : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        ChoisitRythme(0);
        Retablit();
    }

    // The pace chosen in the toolbar, as a user would.
    void ChoisitRythme(unsigned rythme)
    {
        const std::vector<unsigned>& rythmes = RythmesProposes();
        const auto i = std::find(rythmes.begin(), rythmes.end(), rythme) - rythmes.begin();
        ASSERT_LT(static_cast<std::size_t>(i), rythmes.size());
        f.choixRythme->SetSelection(static_cast<int>(i));
        wxCommandEvent choix(wxEVT_CHOICE, idRythme);
        choix.SetInt(static_cast<int>(i));
        choix.SetEventObject(f.choixRythme);
        f.choixRythme->ProcessWindowEvent(choix);
        EXPECT_EQ(f.rythme, rythme);
    }

    std::uint32_t Generations() const { return f.controleur->Mesure() ? f.controleur->Mesure()->NbGenerations() : 0; }

    // The command's menu item, and its tool if it has one, can be chosen.
    bool Actif(wxWindowID id) const
    {
        wxToolBar* outils = f.GetToolBar();
        return f.GetMenuBar()->IsEnabled(id) && (outils->FindById(id) == nullptr || outils->GetToolEnabled(id));
    }

    // Whether a tool looks pressed on screen, read from the display server: its background,
    // beside its picture, is not that of a plain tool (Print). The toolkit's own state of a
    // tool says nothing of what is drawn.
    bool EnfonceALEcran(wxWindowID id) const
    {
        wxToolBar* outils = f.GetToolBar();
        const wxImage ecran = EcranDe(outils);
        const auto fond = [&](wxWindowID outil) {
            GtkToolItem* place = gtk_toolbar_get_nth_item(outils->GTKGetToolbar(), outils->GetToolPos(outil));
            GtkWidget* element = GTK_WIDGET(place);
            int x = 0;
            int y = 0;
            gtk_widget_translate_coordinates(element, outils->GetHandle(), 0, 0, &x, &y);
            x += 3;  // inside the border, left of the picture
            y += gtk_widget_get_allocated_height(element) / 2;
            return wxColour(ecran.GetRed(x, y), ecran.GetGreen(x, y), ecran.GetBlue(x, y));
        };
        return ecran.IsOk() && fond(id) != fond(idImpression);
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Rythme, LanceEtArretUnSeulGroupeALEcran)
{
    // Side by side, as one group; the tools that watch a run come after them.
    wxToolBar* outils = f.GetToolBar();
    const int lance = outils->GetToolPos(idMesure);
    EXPECT_EQ(outils->GetToolPos(idArret), lance + 1);
    for (const wxWindowID id : {idPause, idPas, idRythme}) {
        EXPECT_GT(outils->GetToolPos(id), lance + 1) << id;
    }
    // At rest Stop is pressed, during a run (held in a pause here) Run, on screen.
    LaisseAuRepos();
    EXPECT_TRUE(EnfonceALEcran(idArret));
    EXPECT_FALSE(EnfonceALEcran(idMesure));
    Configuration::Instance().parametres.nbGenerations = 1000;
    f.SignaleModification();
    int tours = 0;
    Scenario scenario({
        [&] {
            Commande(idPause);
            return true;
        },
        [&] { return ++tours == 40; },  // the toolbar drawn again
        [&] {
            EXPECT_TRUE(f.controleur->EnMarche());
            EXPECT_TRUE(EnfonceALEcran(idMesure));
            EXPECT_FALSE(EnfonceALEcran(idArret));
            EXPECT_TRUE(EnfonceALEcran(idPause));
            Commande(idArret);
            return true;
        },
    });
    Commande(idMesure);
    EXPECT_EQ(scenario.Faites(), 3u);
    LaisseAuRepos();
    EXPECT_TRUE(EnfonceALEcran(idArret));
    EXPECT_FALSE(EnfonceALEcran(idMesure));
    EXPECT_FALSE(EnfonceALEcran(idPause));
}

TEST_F(Rythme, LaVitesseNeChangeAucunNombre)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 3;
    p.nbGenerations = 40;
    p.effectifMini = 200;
    p.effectifMaxi = 200;
    config.lot.graine = 8642;
    f.SignaleModification();
    std::string auPlusVite;
    for (const unsigned rythme : {0u, 100u, 30u}) {
        SCOPED_TRACE(testing::Message() << rythme << " generations per second");
        ChoisitRythme(rythme);
        Commande(idMesure);
        ASSERT_EQ(Generations(), 40u);
        const std::string csv = CsvDesReplicats(*f.controleur->Mesure(), Precision::Exacte);
        if (rythme == 0) {
            auPlusVite = csv;
        }
        EXPECT_EQ(csv, auPlusVite);
    }
}

TEST_F(Rythme, PauseUneGenerationALaFoisPuisReprise)
{
    // The pause comes at whatever generation the run has reached; the run then waits, goes
    // one generation per Step, and on to its end when taken up again: every generation as
    // the model computes it.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.nbGenerations = 1000;
    p.effectifMini = 100;
    p.effectifMaxi = 100;
    p.fecondite = 2.5f;
    std::uint32_t graine = 1;
    while (Attendus(graine).back().effectif == 0.0f) {
        ++graine;
    }
    config.lot.graine = graine;
    f.SignaleModification();
    const auto attendus = Attendus(graine);
    struct Depart {
        const char* nom;
        wxWindowID commande;
    };
    // A run started paused by Step stops after its first generation.
    for (const Depart& depart : {Depart{"Run, then Pause", idMesure}, Depart{"Step at rest", idPas}}) {
        SCOPED_TRACE(depart.nom);
        f.controleur->Oublie();
        std::uint32_t enPause = 0;
        int tours = 0;
        Scenario scenario({
            [&] {
                if (depart.commande == idMesure) {
                    Commande(idPause);
                } else if (Generations() != 1) {
                    return false;
                }
                EXPECT_TRUE((f.controleur->Etat() == EtatDuRun::EnPause));
                enPause = Generations();
                return true;
            },
            [&] {
                // Held: nothing more is computed while it waits.
                EXPECT_EQ(Generations(), enPause);
                EXPECT_TRUE(f.GetMenuBar()->IsChecked(idPause));
                EXPECT_TRUE(f.GetToolBar()->GetToolState(idPause));
                EXPECT_TRUE(Actif(idPas));
                EXPECT_FALSE(Actif(idContinue));
                return ++tours == 20;
            },
            [&] {
                Commande(idPas);
                return true;
            },
            [&] { return Generations() == enPause + 1; },
            [&] {
                Commande(idPas);
                return true;
            },
            [&] { return Generations() == enPause + 2; },
            [&] {
                EXPECT_TRUE((f.controleur->Etat() == EtatDuRun::EnPause));
                EXPECT_EQ(Generations(), enPause + 2);
                Commande(idPause);
                return true;
            },
        });
        Commande(depart.commande);
        EXPECT_EQ(scenario.Faites(), 7u);
        EXPECT_FALSE(f.controleur->EnMarche());
        EXPECT_FALSE((f.controleur->Etat() == EtatDuRun::EnPause));
        EXPECT_FALSE(f.GetMenuBar()->IsChecked(idPause));
        ASSERT_EQ(Generations(), 1000u);
        for (std::size_t g = 0; g < 1000; ++g) {
            ASSERT_EQ(f.controleur->Mesure()->Releves(0)[g].effectif, attendus[g].effectif) << g;
            ASSERT_EQ(f.controleur->Mesure()->Releves(0)[g].Frequences(), attendus[g].frequences) << g;
        }
        EXPECT_TRUE(Actif(idContinue));
        EXPECT_TRUE(Actif(idPas));
    }
}

TEST_F(Rythme, AuReposSeulContinuerPoursuitLaMesure)
{
    // After a run, nothing is paused, and Step starts a new run, paused after its first
    // generation, on an axis of the settings' generations: it does not continue the last.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.nbGenerations = 40;
    f.SignaleModification();
    Commande(idMesure);
    ASSERT_EQ(Generations(), 40u);
    EXPECT_FALSE(Actif(idPause));
    EXPECT_TRUE(Actif(idPas));
    EXPECT_TRUE(Actif(idContinue));
    Commande(idPause);
    EXPECT_EQ(Generations(), 40u);
    const Replicats* derniere = f.controleur->Mesure();
    std::uint32_t pendantLaPause = 0;
    int axe = 0;
    // Space, from a graph with the focus, takes the paused run up again.
    wxUIActionSimulator simulateur;
    Scenario scenario({
        [&] {
            if (!(f.controleur->Etat() == EtatDuRun::EnPause) || Generations() != 1) {
                return false;
            }
            pendantLaPause = Generations();
            axe = f.graphFrequences->axeX.max;
            // The panel says which generation the run has reached, in every view.
            EXPECT_TRUE(f.panneau->valeurGenerationsMesure->IsShown());
            EXPECT_EQ(f.panneau->valeurGenerationsMesure->GetLabel(), "000001");
            f.graphFrequences->SetFocus();
            return true;
        },
        [&] {
            if (wxWindow::FindFocus() != f.graphFrequences) {
                return false;
            }
            simulateur.Char(WXK_SPACE);
            return true;
        },
        [&] {
            if ((f.controleur->Etat() == EtatDuRun::EnPause)) {
                return false;
            }
            Commande(idArret);
            return true;
        },
    });
    Commande(idPas);
    EXPECT_EQ(scenario.Faites(), 3u);
    EXPECT_NE(f.controleur->Mesure(), derniere);
    EXPECT_EQ(pendantLaPause, 1u);
    EXPECT_EQ(axe, 40);
}

TEST_F(Rythme, EspaceEstLaPause)
{
    const wxMenuItem* pause = f.GetMenuBar()->FindItem(idPause);
    ASSERT_NE(pause, nullptr);
    const wxAcceleratorEntry* raccourci = pause->GetAccel();
    ASSERT_NE(raccourci, nullptr);
    EXPECT_EQ(raccourci->GetKeyCode(), WXK_SPACE);
    EXPECT_EQ(raccourci->GetFlags(), wxACCEL_NORMAL);
    delete raccourci;
    // At rest, with no run to continue, only Step (which starts one) is offered.
    f.controleur->Oublie();
    f.aRetraduire = true;
    f.MiseAJour();
    EXPECT_FALSE(Actif(idContinue));
    EXPECT_FALSE(Actif(idPause));
    EXPECT_TRUE(Actif(idPas));
}
