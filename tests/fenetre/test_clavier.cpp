// The Escape key: from any window, only on key-down, always the Stop command.
#include <gtest/gtest.h>

#include <functional>

#include <wx/button.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/menu.h>
#include <wx/print.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include "app/projetdebaseapp.h"
#include "ecran/harnais.h"
#include "aide/apropos.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "partage/controleur.h"
#include "graphique/tgraphique.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

class Clavier : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        f.Unbind(wxEVT_MENU, &Clavier::CompteArret, this, idArret);
        f.controleur->Termine();  // as the loop of a run ends it
        f.reglages->Hide();
        Retablit();
    }

    // As if a run were under way: one that no loop drives, where Stop only asks it to stop.
    void CommeUnRun()
    {
        f.controleur->Termine();
        ASSERT_TRUE(f.controleur->Lance(Configuration::Instance()));
    }

    int Filtre(wxEventType type, int code, long moment = 0)
    {
        wxKeyEvent touche(type);
        touche.m_keyCode = code;
        touche.SetTimestamp(moment);
        return wxGetApp().FilterEvent(touche);
    }

    // Counts the Stop commands that reach the main window.
    void CompteLesArrets() { f.Bind(wxEVT_MENU, &Clavier::CompteArret, this, idArret); }
    void CompteArret(wxCommandEvent& e)
    {
        ++arrets;
        e.Skip();
    }
    int arrets = 0;

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Clavier, SeuleLaToucheEchapEnfonceeEstFiltree)
{
    struct Cas {
        wxEventType type;
        int code;
        int reponse;
        bool arrete;
    };
    const Cas cas[] = {
        {wxEVT_KEY_DOWN, WXK_ESCAPE, wxApp::Event_Processed, true},
        {wxEVT_KEY_UP, WXK_ESCAPE, wxApp::Event_Skip, false},
        {wxEVT_CHAR, WXK_ESCAPE, wxApp::Event_Skip, false},
        {wxEVT_CHAR_HOOK, WXK_ESCAPE, wxApp::Event_Skip, true},  // stops, and goes on to the window
        {wxEVT_KEY_DOWN, 'A', wxApp::Event_Skip, false},
        {wxEVT_KEY_DOWN, WXK_RETURN, wxApp::Event_Skip, false},
    };
    for (const Cas& c : cas) {
        // As if a run were going on, and the check marks showing it.
        CommeUnRun();
        f.GetMenuBar()->Check(idMesure, true);
        EXPECT_EQ(Filtre(c.type, c.code), c.reponse) << c.code;
        EXPECT_EQ(f.controleur->EnMarche(), !c.arrete) << c.code;
        // Stop refreshes at once, without waiting for a paint.
        EXPECT_EQ(f.GetMenuBar()->IsChecked(idArret), c.arrete) << c.code;
        EXPECT_FALSE(f.aRetraduire);
    }
    wxCommandEvent commande(wxEVT_MENU, idQuitter);
    EXPECT_EQ(wxGetApp().FilterEvent(commande), wxApp::Event_Skip);
}

TEST_F(Clavier, UneToucheArreteUneSeuleFois)
{
    CompteLesArrets();
    // One key press: the char hook stops; its key-down, if a window lets it come, does not
    // stop again, but is still kept from the windows.
    Filtre(wxEVT_CHAR_HOOK, WXK_ESCAPE, 1000);
    EXPECT_EQ(Filtre(wxEVT_KEY_DOWN, WXK_ESCAPE, 1000), wxApp::Event_Processed);
    EXPECT_EQ(arrets, 1);
    // A window took the char hook for itself: no key-down came. The next press still stops.
    Filtre(wxEVT_CHAR_HOOK, WXK_ESCAPE, 2000);
    Filtre(wxEVT_CHAR_HOOK, WXK_ESCAPE, 3000);
    EXPECT_EQ(arrets, 3);
    // A later key-down of another press, or one without a char hook, stops.
    EXPECT_EQ(Filtre(wxEVT_KEY_DOWN, WXK_ESCAPE, 3500), wxApp::Event_Processed);
    EXPECT_EQ(Filtre(wxEVT_KEY_DOWN, WXK_ESCAPE, 0), wxApp::Event_Processed);
    EXPECT_EQ(arrets, 5);
    // Other keys are never held back.
    EXPECT_EQ(Filtre(wxEVT_CHAR_HOOK, 'A', 4000), wxApp::Event_Skip);
    EXPECT_EQ(Filtre(wxEVT_KEY_DOWN, 'A', 4000), wxApp::Event_Skip);
    EXPECT_EQ(arrets, 5);
}

TEST_F(Clavier, UneVraieToucheDansLeReglagesNeLAtteintPas)
{
    f.reglages->Show();
    ASSERT_TRUE(Attend([this] { return f.reglages->IsShownOnScreen(); }));
    wxSlider* curseur = f.reglages->curseurFecondite;
    int touchesVuesParLeCurseur = 0;
    curseur->Bind(wxEVT_KEY_DOWN, [&](wxKeyEvent& e) {
        ++touchesVuesParLeCurseur;
        e.Skip();
    });
    f.reglages->Raise();
    curseur->SetFocus();
    ASSERT_TRUE(Attend([curseur] { return wxWindow::FindFocus() == curseur; }));
    wxUIActionSimulator simulateur;
    // Other keys reach the slider...
    const int position = curseur->GetValue();
    simulateur.Char(WXK_DOWN);
    ASSERT_TRUE(Attend([&] { return curseur->GetValue() != position; }));
    const int vues = touchesVuesParLeCurseur;
    EXPECT_GT(vues, 0);
    // ... Escape does not: it stops.
    CommeUnRun();
    simulateur.Char(WXK_ESCAPE);
    EXPECT_TRUE(Attend([this] { return !f.controleur->EnMarche(); }));
    EXPECT_EQ(touchesVuesParLeCurseur, vues);
}

namespace {

// Escape pressed for real while a run goes on, with the focus in one of the program's
// other windows.
class EchapPendantUnRun : public Clavier {
protected:
    void SetUp() override
    {
        Clavier::SetUp();
        f.delaiAffichage = MainFrame::Horloge::duration::zero();  // every generation drawn
        CompteLesArrets();
    }
    void TearDown() override
    {
        f.delaiAffichage = MainFrame::kDelaiAffichage;
        Clavier::TearDown();
    }

    // Gives the focus to `cible`, then runs; Escape is pressed at generation 3 and handled
    // with the other events at generation 10.
    void LanceEtAppuie(wxWindow* cible)
    {
        wxTopLevelWindow* cadre = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(cible));
        cadre->Raise();
        cible->SetFocus();
        ASSERT_TRUE(Attend([cadre] { return wxWindow::FindFocus() != nullptr && wxGetTopLevelParent(wxWindow::FindFocus()) == cadre; }));
        bool appuye = false;
        const auto auTrace = [&](wxPaintEvent& e) {
            const auto& points = f.graphEffectif->Courbes()[0].points;
            if (!appuye && points.size() == 4) {
                appuye = true;
                wxUIActionSimulator().Char(WXK_ESCAPE);
            }
            e.Skip();
        };
        f.graphEffectif->Bind(wxEVT_PAINT, auTrace);
        wxCommandEvent lance(wxEVT_MENU, idMesure);
        f.ProcessWindowEvent(lance);
        f.graphEffectif->Unbind(wxEVT_PAINT, auTrace);
        Pompe();
        EXPECT_TRUE(appuye);
        EXPECT_FALSE(f.controleur->EnMarche());
        EXPECT_EQ(f.graphEffectif->Courbes()[0].points.size(), 11u);  // stopped at generation 10
        EXPECT_EQ(arrets, 1);
        // A later press is neither lost nor doubled.
        wxUIActionSimulator().Char(WXK_ESCAPE);
        EXPECT_TRUE(Attend([this] { return arrets == 2; }));
        Pompe();
        EXPECT_EQ(arrets, 2);
    }
};

wxPreviewFrame* Apercu(MainFrame& f)
{
    for (wxWindow* enfant : f.GetChildren()) {
        if (auto* apercu = dynamic_cast<wxPreviewFrame*>(enfant); apercu && !wxTheApp->IsScheduledForDestruction(apercu)) {
            return apercu;
        }
    }
    return nullptr;
}

}  // namespace

TEST_F(EchapPendantUnRun, DepuisLApercu)
{
    wxCommandEvent commande(wxEVT_MENU, idImpression);
    f.ProcessWindowEvent(commande);
    wxPreviewFrame* apercu = Apercu(f);
    ASSERT_NE(apercu, nullptr);
    LanceEtAppuie(apercu->GetControlBar()->GetPrintPreview()->GetCanvas());
    if (wxPreviewFrame* reste = Apercu(f)) {
        reste->Close(true);
    }
    EXPECT_TRUE(Attend([this] { return Apercu(f) == nullptr; }));
}

TEST_F(EchapPendantUnRun, DepuisLAide)
{
    wxCommandEvent commande(wxEVT_MENU, idAide);
    f.ProcessWindowEvent(commande);
    ASSERT_NE(f.aide->GetFrame(), nullptr);
    LanceEtAppuie(f.aide->GetHelpWindow()->GetHtmlWindow());
    f.aide->GetFrame()->Hide();
}

TEST_F(EchapPendantUnRun, DepuisLesReglages)
{
    // The run locks the settings; the keys stay in their window.
    MontreEtAttend(f.reglages, f.reglages);
    wxSlider* curseur = f.reglages->curseurFecondite;
    f.reglages->Raise();
    curseur->SetFocus();
    ASSERT_TRUE(Attend([this] { return f.reglages->IsActive(); }));
    LanceEtAppuie(curseur);
    EXPECT_TRUE(curseur->IsEnabled());
    f.reglages->Hide();
}

TEST_F(Clavier, LaCommandeDesReglagesLesAmeneDevantAvecLeFocus)
{
    // Open behind the main window, which has the focus: each way of asking brings the
    // settings forward, with the keyboard, at rest and during a run.
    MontreEtAttend(f.reglages, f.reglages);
    const auto devant = [this] {
        wxWindow* focus = wxWindow::FindFocus();
        return f.reglages->IsActive() && focus != nullptr && wxGetTopLevelParent(focus) == f.reglages;
    };
    const auto principaleDevant = [this, devant] {
        f.Raise();
        f.graphFrequences->SetFocus();
        ASSERT_TRUE(Attend([this] { return f.IsActive() && wxWindow::FindFocus() == f.graphFrequences; }));
        ASSERT_FALSE(devant());
    };
    struct Cas {
        const char* nom;
        std::function<void()> demande;
    };
    const Cas cas[] = {
        {"F9", [] { wxUIActionSimulator().Char(WXK_F9); }},
        {"Ctrl+,", [] { wxUIActionSimulator().Char(',', wxMOD_CONTROL); }},
        {"menu or tool", [] { Commande(idParametres); }},
    };
    for (const Cas& c : cas) {
        principaleDevant();
        c.demande();
        EXPECT_TRUE(Attend(devant)) << c.nom;
    }
    // During a run: the settings come forward locked, their window taking the keys, and
    // Escape pressed there stops the run.
    Configuration::Instance().parametres.nbGenerations = 1000;
    f.delaiAffichage = MainFrame::Horloge::duration::zero();  // every generation drawn
    principaleDevant();
    bool demande = false;
    bool appuye = false;
    const auto auTrace = [&](wxPaintEvent& e) {
        if (!demande) {
            demande = true;
            wxQueueEvent(&f, new wxCommandEvent(wxEVT_MENU, idParametres));
        } else if (!appuye && devant()) {
            appuye = true;
            wxUIActionSimulator().Char(WXK_ESCAPE);
        }
        e.Skip();
    };
    f.graphEffectif->Bind(wxEVT_PAINT, auTrace);
    Commande(idMesure);
    f.graphEffectif->Unbind(wxEVT_PAINT, auTrace);
    f.delaiAffichage = MainFrame::kDelaiAffichage;
    EXPECT_TRUE(appuye);
    EXPECT_LT(f.graphEffectif->Courbes()[0].points.size(), 1001u);  // stopped by the Escape
}

TEST_F(EchapPendantUnRun, DepuisAPropos)
{
    f.aPropos->Show();
    wxWindow* bouton = nullptr;
    for (wxWindow* enfant : f.aPropos->GetChildren()) {
        if (dynamic_cast<wxButton*>(enfant) != nullptr) {
            bouton = enfant;
        }
    }
    ASSERT_NE(bouton, nullptr);
    LanceEtAppuie(bouton);
    f.aPropos->Hide();
}

TEST_F(Clavier, LesRaccourcisEnvoientLeursCommandes)
{
    // After a run, which Continue (F7) takes on; the commands are caught on their way: none
    // is carried out. Space, the Pause command's key, has nothing to pause at rest.
    Configuration::Instance().parametres.nbGenerations = 10;
    Commande(idMesure);
    ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && f.controleur->Mesure(); }));
    std::vector<wxWindowID> recues;
    const auto retient = [&recues](wxCommandEvent& e) { recues.push_back(e.GetId()); };
    f.Bind(wxEVT_MENU, retient);
    f.Raise();
    f.graphFrequences->SetFocus();
    ASSERT_TRUE(Attend([this] { return wxWindow::FindFocus() == f.graphFrequences; }));
    struct Cas {
        int touche;
        int modificateurs;
        wxWindowID commande;
    };
    const Cas cas[] = {
        {WXK_F5, wxMOD_NONE, idMesure},          {'r', wxMOD_CONTROL, idMesure},
        {WXK_ESCAPE, wxMOD_NONE, idArret},       {'p', wxMOD_CONTROL, idImpression},
        {',', wxMOD_CONTROL, idParametres},      {WXK_F9, wxMOD_NONE, idParametres},
        {WXK_F1, wxMOD_NONE, idAide},            {'q', wxMOD_CONTROL, idQuitter},
        {'o', wxMOD_CONTROL, idOuvrirReglages},  {'s', wxMOD_CONTROL, idEnregistrerReglages},
        {WXK_F6, wxMOD_NONE, idPas},             {WXK_F7, wxMOD_NONE, idContinue},
    };
    wxUIActionSimulator simulateur;
    for (const Cas& c : cas) {
        recues.clear();
        // At rest, as after each command carried out: the Run item of the radio pair is
        // not the checked one (a checked radio item sends nothing when chosen again).
        f.GetMenuBar()->Check(idArret, true);
        simulateur.Char(c.touche, c.modificateurs);
        EXPECT_TRUE(Attend([&recues] { return !recues.empty(); })) << c.touche;
        Pompe();
        EXPECT_EQ(recues, std::vector<wxWindowID>{c.commande}) << c.touche;
    }
    f.Unbind(wxEVT_MENU, retient);
}

TEST_F(EchapPendantUnRun, DepuisLaFenetrePrincipale)
{
    // Escape is also the Stop item's shortcut here: the run still stops once.
    LanceEtAppuie(f.graphFrequences);
}
