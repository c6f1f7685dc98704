/*
 * Checks the About window that the main frame holds in f.aPropos: its place and size, its texts in
 * three languages, and that closing it only hides it. The tests share this single window, so the
 * fixture hides it and calls Retablit after each one. Montre opens it through the menu command and
 * waits for a real paint, after which Textes and Enfant read its direct children.
 */
#include <gtest/gtest.h>

#include <wx/app.h>

#include <wx/button.h>
#include <wx/stattext.h>

#include "aide/apropos.h"
#include "ecran/harnais.h"
#include "cadre/cadre.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "langue/dictionnaire.h"

namespace {

class APropos_ : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        a.Hide();
        Retablit();
    }

    // Shown by the About command, once its drawing has painted.
    void Montre()
    {
        wxWindow* ardoise = Enfant<wxPanelArdoise>();
        bool peint = false;
        // A handler bound later runs first. Skip passes the event on, without which the panel
        // would not draw itself.
        const auto auPaint = [&peint](wxPaintEvent& e) {
            peint = true;
            e.Skip();
        };
        ardoise->Bind(wxEVT_PAINT, auPaint);
        wxCommandEvent commande(wxEVT_MENU, idAPropos);
        f.ProcessWindowEvent(commande);
        ASSERT_TRUE(Attend([&peint] { return peint; }));
        // The handler refers to the local peint, so it must be gone before Montre returns. Unbind
        // needs the same auPaint object to find it.
        ardoise->Unbind(wxEVT_PAINT, auPaint);
    }

    template <typename T>
    T* Enfant()
    {
        for (wxWindow* enfant : a.GetChildren()) {
            if (auto* t = dynamic_cast<T*>(enfant)) {
                return t;
            }
        }
        return nullptr;
    }

    // Labels come in the order of the window's children, which the tests index by position.
    std::vector<wxString> Textes()
    {
        std::vector<wxString> textes;
        for (wxWindow* enfant : a.GetChildren()) {
            if (dynamic_cast<wxStaticText*>(enfant) || dynamic_cast<wxButton*>(enfant)) {
                textes.push_back(enfant->GetLabel());
            }
        }
        return textes;
    }

    MainFrame& f = Principale();
    // Initialised from f, so it must stay declared after it.
    APropos& a = *f.aPropos;
};

}  // namespace

TEST_F(APropos_, PlaceEtTailleAjusteeAuContenu)
{
    Montre();
    EXPECT_EQ(a.GetPosition(), wxPoint(576, 281));
    EXPECT_NE(a.GetSize(), wxSize(300, 100));
    // The fitted size is also the minimum.
    EXPECT_EQ(a.GetMinSize(), a.GetSize());
    EXPECT_EQ(a.GetFont().GetPointSize(), 8);
    ASSERT_EQ(a.GetIcons().GetIconCount(), 1u);
}

TEST_F(APropos_, TextesDansLesTroisLangues)
{
    struct Cas {
        int langue;
        const wchar_t* titre;
        const wchar_t* fermer;
    };
    for (const Cas& c : {Cas{0, L"A propos", L"Fermer"}, Cas{1, L"About", L"Close"}, Cas{2, L"Acerca de", L"Cerrar"}}) {
        // Back to French each time: a button's text is read in its current language.
        IndiceLangue() = 0;
        f.aRetraduire = true;
        // Called directly, this applies the new language at once, without waiting for events. In
        // the Spanish pass the button goes from "Close" to "Fermer", then to "Cerrar".
        f.MiseAJour();
        IndiceLangue() = c.langue;
        f.aRetraduire = true;
        f.MiseAJour();
        EXPECT_EQ(a.GetTitle(), wxString(c.titre));
        const std::vector<wxString> textes = Textes();
        ASSERT_EQ(textes.size(), 4u);
        EXPECT_EQ(textes[0], "Morvane");
        EXPECT_EQ(textes[1], wxString(kLigneVersion));
        // Only the dates line and the button are translated; the name and version stay the same in
        // each language.
        EXPECT_EQ(textes[2], wxString(Traduit(kLigneDates)));
        EXPECT_EQ(textes[3], wxString(c.fermer));
    }
}

TEST_F(APropos_, FermerCacheSansDetruire)
{
    Montre();
    const wxSize taille = a.GetSize();
    const std::vector<wxString> textes = Textes();
    // The button, then the close box.
    wxButton* fermer = Enfant<wxButton>();
    wxCommandEvent bouton(wxEVT_BUTTON, fermer->GetId());
    fermer->GetEventHandler()->ProcessEvent(bouton);
    EXPECT_FALSE(a.IsShown());
    Montre();
    // Close returns false when the close event is vetoed, so hiding must count as accepting it.
    EXPECT_TRUE(a.Close());
    EXPECT_FALSE(a.IsShown());
    Pompe();
    EXPECT_EQ(f.aPropos, &a);
    // Checked after Pompe, once any pending destruction would have run; the pointer in the main
    // frame must still be usable.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(&a));
    Montre();
    // Reopening must neither fit the window again to another size nor add or lose a text.
    EXPECT_EQ(a.GetSize(), taille);
    EXPECT_EQ(Textes(), textes);
}
