// Closing the main window, also in the middle of a run. Each test ends the program's main
// window, so each runs in a process of its own (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <functional>

#include <wx/html/helpctrl.h>
#include <wx/print.h>
#include <wx/toplevel.h>

#include "aide/apropos.h"
#include "app/projetdebaseapp.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "partage/controleur.h"
#include "graphique/tgraphique.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

class Fermeture : public ::testing::Test {
protected:
    // At the drawing of the given generation, `action` runs once.
    void PendantUnRun(int generation, std::function<void()> action)
    {
        MainFrame& f = Principale();
        f.delaiAffichage = MainFrame::Horloge::duration::zero();  // every generation repainted
        f.graphEffectif->Bind(wxEVT_PAINT, [&f, generation, action](wxPaintEvent& e) {
            const auto& points = f.graphEffectif->Courbes()[0].points;
            if (f.controleur->EnMarche() && points.size() == static_cast<std::size_t>(generation + 1)) {
                action();  // only queues: handled at the next tenth generation
            }
            e.Skip();
        });
        wxCommandEvent lance(wxEVT_MENU, idMesure);
        f.ProcessWindowEvent(lance);
        // The run has returned; the window goes only now, at the next idle time.
        EXPECT_EQ(f.graphEffectif->Courbes()[0].points.size(), 31u);
        EXPECT_TRUE(wxTheApp->IsScheduledForDestruction(&f));
        EXPECT_FALSE(f.controleur->EnMarche());
    }

    // No window is left (within `millisecondes` of a normal run).
    void VerifieFerme(int millisecondes = 3000)
    {
        EXPECT_TRUE(Attend([] { return !wxGetApp().fenetre && wxTopLevelWindows.empty(); }, millisecondes));
        // A key pressed now, as on a disclaimer picture outliving the window, is harmless.
        wxKeyEvent touche(wxEVT_KEY_DOWN);
        touche.m_keyCode = WXK_ESCAPE;
        EXPECT_EQ(wxGetApp().FilterEvent(touche), wxApp::Event_Skip);
    }
};

}  // namespace

TEST_F(Fermeture, QuitterAuRepos)
{
    MainFrame& f = Principale();
    wxCommandEvent quitter(wxEVT_MENU, idQuitter);
    f.ProcessWindowEvent(quitter);
    VerifieFerme();
}

TEST_F(Fermeture, QuitterPendantUnRun)
{
    PendantUnRun(25, [] { wxQueueEvent(FenetrePrincipale(), new wxCommandEvent(wxEVT_MENU, idQuitter)); });
    VerifieFerme();
}

TEST_F(Fermeture, QuitterPendantUnRunDeVingtPopulations)
{
    Configuration::Instance().lot.nbPopulations = 20;
    PendantUnRun(25, [] { wxQueueEvent(FenetrePrincipale(), new wxCommandEvent(wxEVT_MENU, idQuitter)); });
    VerifieFerme();
}

TEST_F(Fermeture, CaseDeFermeturePendantUnRun)
{
    PendantUnRun(25, [] { FenetrePrincipale()->CallAfter([] { FenetrePrincipale()->Close(); }); });
    VerifieFerme();
}

TEST_F(Fermeture, QuitterAvecToutesLesAutresFenetresOuvertes)
{
    // Every other window of the program open: settings, About, help, the print preview and
    // a disclaimer picture. Run under memcheck (see CMakeLists.txt): a window that writes, as
    // it goes, into what its parent has already freed shows only there (the help window into
    // its controller did).
    MainFrame& f = Principale();
    for (wxWindowID commande : {idParametres, idAPropos, idAide, idImpression}) {
        Commande(commande);
    }
    ASSERT_TRUE(Attend([&f] { return f.aide->GetFrame() != nullptr && f.aide->GetFrame()->IsShown(); }));
    EXPECT_TRUE(f.reglages->IsShown());
    EXPECT_TRUE(f.aPropos->IsShown());
    EXPECT_EQ(wxTopLevelWindows.size(), 5u);  // the main window, the four others
    // The picture last, just before Quit, so that it most likely outlives the main window.
    // Whether it does is memcheck's pace (it closes itself six seconds after it opens, and
    // opening it lets the others paint first): no count of windows depends on it.
    Commande(idAvertissement);
    Commande(idQuitter);
    // The main window goes with its children. The disclaimer picture has no parent: it goes
    // on its own after its six seconds, before or after them, as the program's speed
    // under memcheck falls out.
    VerifieFerme(6000 + 3000);
}

TEST_F(Fermeture, FermetureEtImpressionDansLeMemePassage)
{
    // Both arrive at the same event processing of a run: the window closes once the run has
    // stopped, with no preview left behind to keep windows disabled or memory held.
    PendantUnRun(25, [] {
        MainFrame* f = FenetrePrincipale();
        f->CallAfter([f] { f->Close(); });
        wxQueueEvent(f, new wxCommandEvent(wxEVT_MENU, idImpression));
    });
    VerifieFerme();
}
