// The settings window: positions from the parameters, the handlers' mapping and clamping,
// and the main window following each change.
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/stattext.h>

#include "fenetre/identifiants.h"
#include "fenetre/panneau.h"
#include "fenetrereglages.h"
#include "graphique/tgraphique.h"

namespace {

using Reglages_ = FenetreReglages;

}  // namespace

// No gesture is made here: the sliders and fields are read as the fixture leaves them. A slider
// holds a whole position while its field shows the value itself, so the two are checked
// separately.
TEST_F(Reglages_, PositionsParDefaut)
{
    EXPECT_EQ(r.curseurFecondite->GetValue(), 20);  // (2.1f - 2) * 200 = 19.99..., the nearest position
    // One position is worth 100 on the two population sliders and 10 on the generations slider:
    // 300, 2000 and 100 give 3, 20 and 10.
    EXPECT_EQ(r.curseurEffectifMini->GetValue(), 3);
    EXPECT_EQ(r.curseurEffectifMaxi->GetValue(), 20);
    EXPECT_EQ(r.curseurGenerations->GetValue(), 10);
    EXPECT_EQ(r.curseurAlleles->GetValue(), 2);
    EXPECT_EQ(r.curseursFrequence[0]->GetValue(), 50);
    EXPECT_EQ(r.curseursFrequence[1]->GetValue(), 50);
    EXPECT_EQ(r.curseursLetalite[0]->GetValue(), 0);
    EXPECT_EQ(r.curseursLetalite[1]->GetValue(), 0);
    // The controls of alleles 3 and 4 exist even with two alleles. They are hidden, not absent, so
    // their pointers can be used whatever the number of alleles.
    for (int k : {2, 3}) {
        EXPECT_FALSE(r.curseursFrequence[k]->IsShown());
        EXPECT_FALSE(r.curseursLetalite[k]->IsShown());
    }
    EXPECT_TRUE(r.curseursFrequence[1]->IsShown());
    EXPECT_EQ(r.GetTitle(), "Panneau de commande");
    EXPECT_EQ(r.GetPosition(), wxPoint(12, 512));  // below the main window
    EXPECT_EQ(r.GetSize(), wxSize(1000, 250));
    EXPECT_EQ(r.GetFont().GetPointSize(), 8);
    EXPECT_EQ(r.curseurAlleles->GetMin(), 2);
    EXPECT_EQ(r.curseurAlleles->GetMax(), 4);
    EXPECT_EQ(r.curseurAlleles->GetTickFreq(), 1);
    // Fields use the decimal comma of the starting language, with three decimals for the
    // fertility, one for percentages and none for counts.
    EXPECT_EQ(r.champFecondite.saisie->GetValue(), "2,100");
    EXPECT_EQ(r.champEffectifMini.saisie->GetValue(), "300");
    EXPECT_EQ(r.champEffectifMaxi.saisie->GetValue(), "2000");
    EXPECT_EQ(r.champGenerations.saisie->GetValue(), "100");
    EXPECT_EQ(r.champAlleles.saisie->GetValue(), "2");
    EXPECT_EQ(r.champsFrequence[0].saisie->GetValue(), "50,0");
    EXPECT_EQ(r.champsLetalite[1].saisie->GetValue(), "0,0");
    EXPECT_FALSE(r.champsFrequence[2].saisie->IsShown());
    EXPECT_EQ(r.champPopulations.saisie->GetValue(), "1");
    EXPECT_EQ(r.champGraine.saisie->GetValue(), "");  // no fixed seed
    EXPECT_FALSE(r.caseCourbeAttendue->GetValue());
    // These values sit on no bound: 300 founders lie between 2 and the cap of 2000. The empty seed
    // means no fixed seed, which is a valid state and gets no note either.
    for (const Reglages::Champ* c : {&r.champFecondite, &r.champEffectifMini, &r.champEffectifMaxi, &r.champGraine}) {
        EXPECT_FALSE(c->note->IsShown());
    }
}

// Each row pairs a gesture with a check. The lambdas capture by reference, so the check reads the
// parameters and sliders as they are after the gesture, not as they were when the table was built.
TEST_F(Reglages_, CurseursEtBoutons)
{
    struct Cas {
        const char* nom;
        std::function<void()> geste;
        std::function<bool()> verifie;
    };
    // Fertility is 2 + position / 200 over the whole slider: 19 gives 2.095, 100 gives 2.5 and 600
    // gives 5. A value held at a bound must also bring its slider back: founders asked for at 100
    // stop at the cap of 2000, so the slider returns to 20.
    const Cas cas[] = {
        {"fertility touched at 19", [&] { Bouge(r.curseurFecondite, 19); }, [&] { return p.fecondite == 2.095f; }},
        {"fertility at 20", [&] { Bouge(r.curseurFecondite, 20); }, [&] { return p.fecondite == 2.1f; }},
        {"fertility at 100", [&] { Bouge(r.curseurFecondite, 100); }, [&] { return p.fecondite == 2.5f; }},
        {"fertility at 600", [&] { Bouge(r.curseurFecondite, 600); }, [&] { return p.fecondite == 5.0f; }},
        {"founders at 0", [&] { Bouge(r.curseurEffectifMini, 0); },
         [&] { return p.effectifMini == 2 && r.curseurEffectifMini->GetValue() == 0; }},
        {"founders past the cap", [&] { Bouge(r.curseurEffectifMini, 100); },
         [&] { return p.effectifMini == 2000 && r.curseurEffectifMini->GetValue() == 20; }},
        {"cap below the founders", [&] { Bouge(r.curseurEffectifMaxi, 1); },
         [&] { return p.effectifMaxi == 100 && p.effectifMini == 100 && r.curseurEffectifMini->GetValue() == 1; }},
        {"cap at 100", [&] { Bouge(r.curseurEffectifMaxi, 100); }, [&] { return p.effectifMaxi == 10000; }},
        {"generations at 0", [&] { Bouge(r.curseurGenerations, 0); },
         [&] { return p.nbGenerations == 10 && r.curseurGenerations->GetValue() == 1; }},
        {"generations at 1", [&] { Bouge(r.curseurGenerations, 1); }, [&] { return p.nbGenerations == 10; }},
        {"generations at 100", [&] { Bouge(r.curseurGenerations, 100); }, [&] { return p.nbGenerations == 1000; }},
        {"plus", [&] { Clique(r.boutonPlus); }, [&] { return p.effectifMini == 301; }},
        {"minus", [&] { Clique(r.boutonMoins); }, [&] { return p.effectifMini == 299; }},
        {"plus at the cap",
         [&] {
             // Written straight into the parameters. The default cap is also 2000, so one more
             // founder would make 2001 and the button has to leave the count alone.
             p.effectifMini = 2000;
             Clique(r.boutonPlus);
         },
         [&] { return p.effectifMini == 2000; }},
        {"minus at 2",
         [&] {
             // Two founders is the floor, for the buttons as for the slider, whose position 0
             // stands for 2 and not for 0.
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
             // Lethality is 0 by default. Starting from 0.5 makes the last check below mean
             // something: changing the number of alleles resets the lethalities.
             p.FixeLetalite(0, 0.5f);
             Bouge(r.curseurAlleles, 3);
         },
         [&] {
             // Three alleles share the total evenly. A third shows at position 33, so the three
             // sliders add up to 99 although the stored frequencies are thirds.
             return p.nbAlleles == 3 && r.curseursFrequence[2]->IsShown() && r.curseursLetalite[2]->IsShown() &&
                    !r.curseursFrequence[3]->IsShown() && r.curseursFrequence[0]->GetValue() == 33 &&
                    r.curseursFrequence[2]->GetValue() == 33 && p.Letalite(0) == 0.0f;
         }},
    };
    for (const Cas& c : cas) {
        // Without this the rows would build on one another: the row that lowers the cap to 100
        // leaves 100 founders, and plus would then give 101 instead of 301.
        Retablit();
        c.geste();
        EXPECT_TRUE(c.verifie()) << c.nom;
    }
}

// Values are changed behind the window's back, then Synchronise places the sliders. If placing
// them raised scroll events, the handlers would store the rounded positions over the exact values.
TEST_F(Reglages_, LesPositionsPoseesParLeProgrammeNeDeclenchentRien)
{
    int evenements = 0;
    // Scroll events climb from a slider to its parents, so a handler on the window sees them. Skip
    // lets them go on to the other handlers; counting must not suppress the effect being looked
    // for.
    const auto compte = [&](wxScrollEvent& e) {
        ++evenements;
        e.Skip();
    };
    r.Bind(wxEVT_SCROLL_THUMBTRACK, compte);
    r.Bind(wxEVT_SCROLL_CHANGED, compte);
    p.FixeNbAlleles(4);
    p.effectifMini = 1234;
    p.fecondite = 2.4f;
    r.Synchronise();
    Pompe();
    EXPECT_EQ(evenements, 0);
    EXPECT_EQ(p.effectifMini, 1234u);  // no handler rounded it to hundreds
    // The slider shows the nearest hundred, 1234 at position 12, while the parameter keeps its
    // units.
    EXPECT_EQ(r.curseurEffectifMini->GetValue(), 12);
    EXPECT_TRUE(r.curseursFrequence[3]->IsShown());
    // The handler refers to a local counter, so it has to go before the test body ends. Unbind
    // recognises a functor by its address: it needs this same named object, not an identical
    // lambda written again.
    r.Unbind(wxEVT_SCROLL_THUMBTRACK, compte);
    r.Unbind(wxEVT_SCROLL_CHANGED, compte);
}

// Labels and axes are read straight after each move, with no wait in between: the main window has
// to be up to date by the time the slider's handlers return.
TEST_F(Reglages_, LaFenetrePrincipaleSuitAussitot)
{
    Bouge(r.curseurEffectifMini, 5);
    EXPECT_EQ(f.panneau->valeurEffectifMini->GetLabel(), "000500");
    Bouge(r.curseurEffectifMaxi, 40);
    EXPECT_EQ(f.panneau->valeurEffectifMaxi->GetLabel(), "004000");
    EXPECT_EQ(f.graphEffectif->axeY.max, 4000);
    // The graduation step follows the new maximum, here a tenth of 4000.
    EXPECT_EQ(f.graphEffectif->axeY.PasValide(), 400);
    Bouge(r.curseurFecondite, 60);
    EXPECT_EQ(f.panneau->valeurFecondite->GetLabel(), "2.30");
    Bouge(r.curseurGenerations, 25);
    EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000250");
    EXPECT_EQ(f.graphFrequences->axeX.max, 250);
    EXPECT_EQ(f.graphEffectif->axeX.max, 250);
    // Gives the first curve a point, so that finding it empty below proves that the change of
    // alleles cleared the curves.
    f.graphFrequences->AjoutePoint(0, 0, 50.0f);
    Bouge(r.curseurAlleles, 4);
    // An assertion that stops the test, because the next line reads the fourth curve and would run
    // past the end if there were fewer.
    ASSERT_EQ(f.graphFrequences->NbCourbes(), 4u);
    EXPECT_EQ(f.graphFrequences->Courbes()[3].nom, wxString(L"Allèle 4"));
    EXPECT_TRUE(f.graphFrequences->Courbes()[0].points.empty());
    // Frequencies and lethalities are not shown in the main window: it is not told.
    f.parametresModifies = false;
    Bouge(r.curseursLetalite[0], 10);
    Bouge(r.curseursFrequence[0], 10);
    EXPECT_FALSE(f.parametresModifies);
}

// Closing must hide the window without destroying it, since the main window keeps a pointer to it
// and the menu shows the same object again with its positions intact.
TEST_F(Reglages_, FermerCacheEtGardeLesPositions)
{
    Bouge(r.curseurFecondite, 70);
    Reglages* avant = &r;
    EXPECT_TRUE(r.Close());
    EXPECT_FALSE(r.IsShown());
    Pompe();
    // wxWidgets puts off the deletion of a top-level window, so a window that is merely hidden
    // proves nothing. The application is asked whether this one is waiting to be deleted.
    EXPECT_FALSE(wxTheApp->IsScheduledForDestruction(&r));
    EXPECT_EQ(f.reglages, avant);
    wxCommandEvent parametres(wxEVT_MENU, idParametres);
    f.ProcessWindowEvent(parametres);
    EXPECT_TRUE(r.IsShown());
    EXPECT_EQ(r.curseurFecondite->GetValue(), 70);
}

namespace {

// Everything the window shows and stores.
struct Etat {
    std::vector<int> positions;
    std::vector<wxString> champs;
    float fecondite;
    std::uint32_t effectifMini, effectifMaxi, nbGenerations, nbAlleles;
    std::array<float, kMaxAlleles> frequences, letalites;

    // The floats are compared exactly. A touch that stored back a value recomputed from a rounded
    // position would differ slightly, and a tolerance could hide it.
    bool operator==(const Etat& autre) const
    {
        return positions == autre.positions && champs == autre.champs && fecondite == autre.fecondite &&
               effectifMini == autre.effectifMini && effectifMaxi == autre.effectifMaxi &&
               nbGenerations == autre.nbGenerations && nbAlleles == autre.nbAlleles && frequences == autre.frequences &&
               letalites == autre.letalites;
    }
};

// Hidden sliders are included. The order is fixed, which lets two snapshots be compared position
// by position.
std::vector<wxSlider*> Curseurs(const Reglages& r)
{
    std::vector<wxSlider*> curseurs = {r.curseurFecondite, r.curseurEffectifMini, r.curseurEffectifMaxi,
                                       r.curseurGenerations, r.curseurAlleles};
    for (unsigned k = 0; k < 4; ++k) {
        curseurs.push_back(r.curseursFrequence[k]);
        curseurs.push_back(r.curseursLetalite[k]);
    }
    return curseurs;
}

// Copies everything, so a snapshot does not move with the window. Field texts are taken for the
// first and last alleles; the two between are covered by their positions and stored values.
Etat EtatDe(const Reglages& r, Parametres& p)
{
    // The values follow the order in which Etat declares its members: a member added in the middle
    // has to be added here at the same place. The two empty braces are the vectors filled below.
    Etat e{{}, {}, p.fecondite, p.effectifMini, p.effectifMaxi, p.nbGenerations, p.nbAlleles,
           p.frequences, p.letalites};
    for (const wxSlider* c : Curseurs(r)) {
        e.positions.push_back(c->GetValue());
    }
    for (const Reglages::Champ* c : {&r.champFecondite, &r.champEffectifMini, &r.champEffectifMaxi, &r.champGenerations,
                                     &r.champAlleles, &r.champsFrequence[0], &r.champsFrequence[3],
                                     &r.champsLetalite[0], &r.champsLetalite[3]}) {
        e.champs.push_back(c->saisie->GetValue());
    }
    return e;
}

}  // namespace

// Sweeps each slider over its whole range. A position must come back as it was set, and touching a
// slider without moving it must leave the entire state unchanged.
TEST_F(Reglages_, ChaquePositionRevientASaPlaceEtToucherNeChangeRien)
{
    for (wxSlider* curseur : Curseurs(r)) {
        // Room for every position: the founders under the whole range of the cap and the
        // other way round, four alleles.
        p.effectifMaxi = 10000;
        p.effectifMini = 2;
        p.FixeNbAlleles(4);
        // The parameters were written directly, so the widgets have to be brought into line before
        // the sweep starts from them.
        r.Synchronise();
        for (int position = curseur->GetMin(); position <= curseur->GetMax(); ++position) {
            Bouge(curseur, position);
            // Under 10 generations the count is held at 10, shown at position 1.
            const int attendue = curseur == r.curseurGenerations ? std::max(position, 1) : position;
            ASSERT_EQ(curseur->GetValue(), attendue) << "slider " << curseur->GetId() << " at " << position;
            // Taken once per position and not renewed between touches, so a small drift that built
            // up from one slider to the next would show too. The slider just moved is among those
            // touched.
            const Etat avant = EtatDe(r, p);
            for (wxSlider* autre : Curseurs(r)) {
                Touche(autre);
                ASSERT_TRUE(EtatDe(r, p) == avant) << "touching " << autre->GetId() << " after slider "
                                                   << curseur->GetId() << " at " << position;
            }
        }
    }
}

// A slider cannot express these values: 345 lies between positions 3 and 4, and 2.123 falls at
// 24.6, shown at 25, which by itself would mean 2.125. A touch that stored the position would turn
// 345 into 300.
TEST_F(Reglages_, UneValeurTapeeEntreDeuxCransResisteAuToucher)
{
    Tape(r.champEffectifMini.saisie, "345");
    Tape(r.champFecondite.saisie, "2.123");
    Tape(r.champsFrequence[0].saisie, "33.3");
    for (wxSlider* c : {r.curseurEffectifMini, r.curseurFecondite, r.curseursFrequence[0]}) {
        Touche(c);
    }
    EXPECT_EQ(p.effectifMini, 345u);
    EXPECT_EQ(r.curseurEffectifMini->GetValue(), 3);
    EXPECT_EQ(p.fecondite, 2.123f);
    EXPECT_EQ(r.curseurFecondite->GetValue(), 25);
    EXPECT_FLOAT_EQ(p.Frequence(0), 0.333f);
    EXPECT_EQ(r.curseursFrequence[0]->GetValue(), 33);
}

// These settings live in the configuration, not in the simulation's parameters. The main window
// must repaint for them while its flag for modified parameters stays down.
TEST_F(Reglages_, LesNouveauxReglagesPreviennentLaFenetrePrincipale)
{
    CompteurPeintures peintures(&f);
    struct Cas {
        const char* nom;
        std::function<void()> geste;
        std::function<bool()> verifie;
    };
    // There is no reset between these rows, and their order counts: the seed is emptied once the
    // rows before it have set one.
    const Cas cas[] = {
        {"populations", [&] { Tape(r.champPopulations.saisie, "7"); }, [&] { return config.lot.nbPopulations == 7u; }},
        {"seed typed", [&] { Tape(r.champGraine.saisie, "4242"); }, [&] { return config.lot.graine == 4242u; }},
        {"new seed",
         [&] { Clique(r.boutonGraine); },
         [&] {
             // The number drawn cannot be known in advance, so the check is that a seed exists and
             // that the field shows it. Testing has_value first keeps the dereference from
             // reaching an empty optional.
             return config.lot.graine.has_value() &&
                    r.champGraine.saisie->GetValue() == wxString::Format("%u", static_cast<unsigned>(*config.lot.graine));
         }},
        {"seed emptied", [&] { Tape(r.champGraine.saisie, "  "); },
         [&] { return !config.lot.graine.has_value() && r.champGraine.saisie->GetValue().empty(); }},
        {"expected curve",
         [&] {
             // SetValue on a check box raises no event. The click is therefore imitated by an
             // event built by hand, whose integer carries the checked state as a real one would.
             r.caseCourbeAttendue->SetValue(true);
             wxCommandEvent coche(wxEVT_CHECKBOX, r.caseCourbeAttendue->GetId());
             coche.SetInt(1);
             Envoie(r.caseCourbeAttendue, coche);
         },
         [&] { return config.affichage.courbeAttendue; }},
    };
    for (const Cas& c : cas) {
        // The count is compared before and after, and not with an exact number, because the
        // windowing system may merge or split paint requests.
        const int avant = peintures.nombre;
        c.geste();
        EXPECT_TRUE(c.verifie()) << c.nom;
        EXPECT_GT(peintures.nombre, avant) << c.nom;  // repainted at once, its values rewritten
        EXPECT_FALSE(f.parametresModifies) << c.nom;
    }
}
