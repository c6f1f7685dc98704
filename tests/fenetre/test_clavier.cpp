// The Escape key: from any window, only on key-down, always the Stop command.
#include <gtest/gtest.h>

#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/uiaction.h>

#include "app/projetdebaseapp.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "reglages/reglages.h"

namespace {

class Clavier : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        f.enCours = false;
        f.reglages->Hide();
        Retablit();
    }

    int Filtre(wxEventType type, int code)
    {
        wxKeyEvent touche(type);
        touche.m_keyCode = code;
        return wxGetApp().FilterEvent(touche);
    }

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
        {wxEVT_CHAR_HOOK, WXK_ESCAPE, wxApp::Event_Skip, false},
        {wxEVT_KEY_DOWN, 'A', wxApp::Event_Skip, false},
        {wxEVT_KEY_DOWN, WXK_RETURN, wxApp::Event_Skip, false},
    };
    for (const Cas& c : cas) {
        // As if a run were going on, and the check marks showing it.
        f.enCours = true;
        f.GetMenuBar()->Check(idMesure, true);
        EXPECT_EQ(Filtre(c.type, c.code), c.reponse) << c.code;
        EXPECT_EQ(f.enCours, !c.arrete) << c.code;
        // Stop refreshes at once, without waiting for a paint.
        EXPECT_EQ(f.GetMenuBar()->IsChecked(idArret), c.arrete) << c.code;
        EXPECT_FALSE(f.aRetraduire);
    }
    wxCommandEvent commande(wxEVT_MENU, idQuitter);
    EXPECT_EQ(wxGetApp().FilterEvent(commande), wxApp::Event_Skip);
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
    f.enCours = true;
    simulateur.Char(WXK_ESCAPE);
    EXPECT_TRUE(Attend([this] { return !f.enCours; }));
    EXPECT_EQ(touchesVuesParLeCurseur, vues);
}
