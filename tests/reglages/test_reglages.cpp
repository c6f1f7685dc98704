// The settings window: positions from the parameters, the handlers' mapping and clamping,
// and the main window following each change.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "ecran/harnais.h"
#include "fenetre/cadre.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "graphique/tgraphique.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

class Reglages_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        MontreEtAttend(&r, &r);
    }
    void TearDown() override
    {
        r.Hide();
        Retablit();
    }

    // A move of the thumb by the user: the slider at its new place sends a scroll event.
    void Bouge(wxSlider* curseur, int position)
    {
        curseur->SetValue(position);
        wxScrollEvent evenement(wxEVT_SCROLL_THUMBTRACK, curseur->GetId(), position,
                                curseur->HasFlag(wxSL_VERTICAL) ? wxVERTICAL : wxHORIZONTAL);
        evenement.SetEventObject(curseur);
        curseur->GetEventHandler()->ProcessEvent(evenement);
    }

    void Clique(wxButton* bouton)
    {
        wxCommandEvent clic(wxEVT_BUTTON, bouton->GetId());
        clic.SetEventObject(bouton);
        bouton->GetEventHandler()->ProcessEvent(clic);
    }

    MainFrame& f = Principale();
    Reglages& r = *f.reglages;
    Parametres& p = Parametres::Instance();
};

}  // namespace

TEST_F(Reglages_, PositionsParDefaut)
{
    EXPECT_EQ(r.curseurFecondite->GetValue(), 19);  // (2.1f - 2) * 200 = 19.99..., truncated
    EXPECT_EQ(r.curseurEffectifMini->GetValue(), 3);
    EXPECT_EQ(r.curseurEffectifMaxi->GetValue(), 20);
    EXPECT_EQ(r.curseurGenerations->GetValue(), 10);
    EXPECT_EQ(r.curseurAlleles->GetValue(), 2);
    EXPECT_EQ(r.curseursFrequence[0]->GetValue(), 50);
    EXPECT_EQ(r.curseursFrequence[1]->GetValue(), 50);
    EXPECT_EQ(r.curseursLetalite[0]->GetValue(), 0);
    EXPECT_EQ(r.curseursLetalite[1]->GetValue(), 0);
    for (int k : {2, 3}) {
        EXPECT_FALSE(r.curseursFrequence[k]->IsShown());
        EXPECT_FALSE(r.curseursLetalite[k]->IsShown());
    }
    EXPECT_TRUE(r.curseursFrequence[1]->IsShown());
    EXPECT_EQ(r.GetTitle(), "Panneau de commande");
    EXPECT_EQ(r.GetPosition(), wxPoint(250, 512));
    EXPECT_EQ(r.GetSize(), wxSize(652, 210));
    EXPECT_EQ(r.GetFont().GetPointSize(), 8);
    EXPECT_EQ(r.curseurAlleles->GetMin(), 2);
    EXPECT_EQ(r.curseurAlleles->GetMax(), 4);
}

TEST_F(Reglages_, CurseursEtBoutons)
{
    struct Cas {
        const char* nom;
        std::function<void()> geste;
        std::function<bool()> verifie;
    };
    const Cas cas[] = {
        {"fertility touched at 19", [&] { Bouge(r.curseurFecondite, 19); }, [&] { return p.fecondite == 2.095f; }},
        {"fertility at 20", [&] { Bouge(r.curseurFecondite, 20); }, [&] { return p.fecondite == 2.1f; }},
        {"fertility at 100", [&] { Bouge(r.curseurFecondite, 100); }, [&] { return p.fecondite == 2.5f; }},
        {"founders at 0", [&] { Bouge(r.curseurEffectifMini, 0); },
         [&] { return p.effectifMini == 2 && r.curseurEffectifMini->GetValue() == 0; }},
        {"founders past the cap", [&] { Bouge(r.curseurEffectifMini, 100); },
         [&] { return p.effectifMini == 2000 && r.curseurEffectifMini->GetValue() == 20; }},
        {"cap below the founders", [&] { Bouge(r.curseurEffectifMaxi, 1); },
         [&] { return p.effectifMaxi == 300 && r.curseurEffectifMaxi->GetValue() == 3; }},
        {"cap at 100", [&] { Bouge(r.curseurEffectifMaxi, 100); }, [&] { return p.effectifMaxi == 10000; }},
        {"generations at 0", [&] { Bouge(r.curseurGenerations, 0); },
         [&] { return p.nbGenerations == 10 && r.curseurGenerations->GetValue() == 1; }},
        {"generations at 1", [&] { Bouge(r.curseurGenerations, 1); }, [&] { return p.nbGenerations == 10; }},
        {"generations at 100", [&] { Bouge(r.curseurGenerations, 100); }, [&] { return p.nbGenerations == 1000; }},
        {"plus", [&] { Clique(r.boutonPlus); }, [&] { return p.effectifMini == 301; }},
        {"minus", [&] { Clique(r.boutonMoins); }, [&] { return p.effectifMini == 299; }},
        {"plus at the cap",
         [&] {
             p.effectifMini = 2000;
             Clique(r.boutonPlus);
         },
         [&] { return p.effectifMini == 2000; }},
        {"minus at 2",
         [&] {
             p.effectifMini = 2;
             Clique(r.boutonMoins);
         },
         [&] { return p.effectifMini == 2; }},
        {"frequency 1 at 80", [&] { Bouge(r.curseursFrequence[0], 80); },
         [&] { return r.curseursFrequence[1]->GetValue() == 20 && p.Frequence(0) == 0.8f; }},
        {"lethality 2 at 35", [&] { Bouge(r.curseursLetalite[1], 35); },
         [&] { return p.Letalite(1) == 0.35f && p.Letalite(0) == 0.0f; }},
        {"3 alleles",
         [&] {
             p.FixeLetalite(0, 0.5f);
             Bouge(r.curseurAlleles, 3);
         },
         [&] {
             return p.Ajuste().nbAlleles == 3 && r.curseursFrequence[2]->IsShown() && r.curseursLetalite[2]->IsShown() &&
                    !r.curseursFrequence[3]->IsShown() && r.curseursFrequence[0]->GetValue() == 33 &&
                    r.curseursFrequence[2]->GetValue() == 33 && p.Letalite(0) == 0.0f;
         }},
    };
    for (const Cas& c : cas) {
        Retablit();
        c.geste();
        EXPECT_TRUE(c.verifie()) << c.nom;
    }
}

TEST_F(Reglages_, LesPositionsPoseesParLeProgrammeNeDeclenchentRien)
{
    int evenements = 0;
    const auto compte = [&](wxScrollEvent& e) {
        ++evenements;
        e.Skip();
    };
    r.Bind(wxEVT_SCROLL_THUMBTRACK, compte);
    r.Bind(wxEVT_SCROLL_CHANGED, compte);
    p.nbAlleles = 4;
    p.effectifMini = 1234;
    p.fecondite = 2.4f;
    r.Synchronise();
    Pompe();
    EXPECT_EQ(evenements, 0);
    EXPECT_EQ(p.effectifMini, 1234u);  // no handler rounded it to hundreds
    EXPECT_EQ(r.curseurEffectifMini->GetValue(), 12);
    EXPECT_TRUE(r.curseursFrequence[3]->IsShown());
    r.Unbind(wxEVT_SCROLL_THUMBTRACK, compte);
    r.Unbind(wxEVT_SCROLL_CHANGED, compte);
}

TEST_F(Reglages_, LaFenetrePrincipaleSuitAussitot)
{
    Bouge(r.curseurEffectifMini, 5);
    EXPECT_EQ(f.valeurEffectifMini->GetLabel(), "000500");
    Bouge(r.curseurEffectifMaxi, 40);
    EXPECT_EQ(f.valeurEffectifMaxi->GetLabel(), "004000");
    EXPECT_EQ(f.graphEffectif->axeY.max, 4000);
    EXPECT_EQ(f.graphEffectif->axeY.PasValide(), 400);
    Bouge(r.curseurFecondite, 60);
    EXPECT_EQ(f.valeurFecondite->GetLabel(), "2.30");
    Bouge(r.curseurGenerations, 25);
    EXPECT_EQ(f.valeurGenerations->GetLabel(), "000250");
    EXPECT_EQ(f.graphFrequences->axeX.max, 250);
    EXPECT_EQ(f.graphEffectif->axeX.max, 250);
    f.graphFrequences->AjoutePoint(0, 0, 50.0f);
    Bouge(r.curseurAlleles, 4);
    ASSERT_EQ(f.graphFrequences->NbCourbes(), 4u);
    EXPECT_EQ(f.graphFrequences->Courbes()[3].nom, wxString(L"Allèle 4"));
    EXPECT_TRUE(f.graphFrequences->Courbes()[0].points.empty());
    // Frequencies and lethalities are not shown in the main window: it is not told.
    f.parametresModifies = false;
    Bouge(r.curseursLetalite[0], 10);
    Bouge(r.curseursFrequence[0], 10);
    EXPECT_FALSE(f.parametresModifies);
}

TEST_F(Reglages_, FermerCacheEtGardeLesPositions)
{
    Bouge(r.curseurFecondite, 70);
    Reglages* avant = &r;
    EXPECT_TRUE(r.Close());
    EXPECT_FALSE(r.IsShown());
    Pompe();
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(&r));
    EXPECT_EQ(f.reglages, avant);
    wxCommandEvent parametres(wxEVT_MENU, idParametres);
    f.ProcessWindowEvent(parametres);
    EXPECT_TRUE(r.IsShown());
    EXPECT_EQ(r.curseurFecondite->GetValue(), 70);
}

TEST_F(Reglages_, TextesLisiblesSansChevauchement)
{
    // At the window's size and enlarged: every label shows its whole text, and no two
    // controls overlap (for a label, the part its text covers).
    for (const wxSize taille : {wxSize(652, 210), wxSize(900, 400)}) {
        r.SetSize(taille);
        r.Refresh();
        r.Update();
        Pompe();
        std::vector<std::pair<wxString, wxRect>> controles;
        for (wxWindow* enfant : r.GetChildren()) {
            if (enfant->IsShown()) {
                wxRect place = enfant->GetRect();
                if (dynamic_cast<wxStaticText*>(enfant) != nullptr) {
                    place.SetSize(enfant->GetTextExtent(enfant->GetLabel()));
                }
                controles.emplace_back(enfant->GetLabel(), place);
            }
            if (auto* texte = dynamic_cast<wxStaticText*>(enfant)) {
                EXPECT_GE(texte->GetSize().x, texte->GetBestSize().x) << texte->GetLabel();
            }
        }
        for (std::size_t i = 0; i < controles.size(); ++i) {
            for (std::size_t j = i + 1; j < controles.size(); ++j) {
                EXPECT_FALSE(controles[i].second.Intersects(controles[j].second))
                    << controles[i].first << " / " << controles[j].first << " at " << taille.x;
            }
        }
    }
    r.SetSize(652, 210);
}
