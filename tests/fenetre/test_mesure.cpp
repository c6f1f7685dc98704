// Runs on screen: what the graphs and the gauge receive, stopping, and commands that
// arrive while a run lets the toolkit process events.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "attendus.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "graphique/tgraphique.h"
#include "modele/simulation.h"
#include "reglages/reglages.h"

namespace {

class Mesure : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        // Every generation repainted, so that the tests see each one.
        f.delaiAffichage = MainFrame::Horloge::duration::zero();
        f.graphEffectif->Bind(wxEVT_PAINT, &Mesure::AuTrace, this);
    }
    void TearDown() override
    {
        f.graphEffectif->Unbind(wxEVT_PAINT, &Mesure::AuTrace, this);
        f.delaiAffichage = MainFrame::kDelaiAffichage;
        Retablit();
    }

    // Called at each repaint of the headcount graph, which the run does after every
    // generation: records the gauge and lets a test act at a given generation.
    void AuTrace(wxPaintEvent& evenement)
    {
        const auto& points = f.graphEffectif->Courbes()[0].points;
        if (f.enCours && !points.empty() && points.rbegin()->first != derniere) {
            derniere = points.rbegin()->first;
            jauges.push_back(f.jauge->GetValue());
            if (derniere == generationAction && action) {
                action();
            }
        }
        evenement.Skip();
    }

    void Lance()
    {
        derniere = -1;
        jauges.clear();
        wxCommandEvent lance(wxEVT_MENU, idMesure);
        f.ProcessWindowEvent(lance);
    }

    void Commande(wxWindowID id) { wxQueueEvent(&f, new wxCommandEvent(wxEVT_MENU, id)); }

    std::size_t NbPoints(const Tgraphique* g, unsigned serie = 0) { return g->Courbes()[serie].points.size(); }

    void VerifieRepos()
    {
        EXPECT_FALSE(f.enCours);
        EXPECT_TRUE(f.GetMenuBar()->IsChecked(idArret));
        EXPECT_TRUE(f.GetToolBar()->GetToolState(idArret));
        EXPECT_FALSE(f.GetToolBar()->GetToolState(idMesure));
        EXPECT_FALSE(f.texteEchap->IsEnabled());
        EXPECT_TRUE(f.reglages->IsEnabled());
        EXPECT_FALSE(f.graphEffectif->enMesure);
        EXPECT_FALSE(f.graphFrequences->enMesure);
    }

    void VerifiePoints(const std::vector<Generation>& attendus, std::size_t n)
    {
        ASSERT_EQ(NbPoints(f.graphEffectif), n);
        for (unsigned s = 0; s < f.graphFrequences->NbCourbes(); ++s) {
            ASSERT_EQ(NbPoints(f.graphFrequences, s), n);
        }
        for (std::size_t g = 0; g < n; ++g) {
            const int generation = static_cast<int>(g);
            EXPECT_EQ(f.graphEffectif->Courbes()[0].points.at(generation), attendus[g].effectif) << g;
            for (unsigned s = 0; s < f.graphFrequences->NbCourbes(); ++s) {
                EXPECT_EQ(f.graphFrequences->Courbes()[s].points.at(generation), attendus[g].frequences[s]) << g;
            }
        }
    }

    MainFrame& f = Principale();
    int derniere = -1;
    std::vector<int> jauges;  // the gauge as each generation is drawn
    int generationAction = -1;
    std::function<void()> action;
};

// The gauge after each generation, when it is set at the listed generations.
std::vector<int> JaugesAttendues(const std::vector<Generation>& attendus, const std::vector<int>& reglages, int avant)
{
    std::vector<int> jauges;
    int jauge = avant;
    for (int g = 0; g < static_cast<int>(attendus.size()); ++g) {
        if (std::find(reglages.begin(), reglages.end(), g) != reglages.end()) {
            jauge = static_cast<int>(attendus[g].panmixie);
        }
        jauges.push_back(jauge);
    }
    return jauges;
}

}  // namespace

TEST_F(Mesure, UnRunAvecLesValeursParDefautPuisUnSecond)
{
    CompteurTousLesN() = 0;  // as after start-up
    f.jauge->SetValue(0);
    struct Run {
        const char* nom;
        std::vector<int> generationsDeLaJauge;
    };
    // The gauge is set every 11 generations, the rhythm carrying over to the next run.
    const Run runs[] = {{"first", {0, 11, 22, 33, 44, 55, 66, 77, 88, 99}},
                        {"second", {10, 21, 32, 43, 54, 65, 76, 87, 98}}};
    FixeGraine(1234);
    for (const Run& run : runs) {
        SCOPED_TRACE(run.nom);
        const auto attendus = Attendus(GenerateurAlea(), TableDescendants());
        const std::vector<int> attendues = JaugesAttendues(attendus, run.generationsDeLaJauge, f.jauge->GetValue());
        Lance();
        VerifiePoints(attendus, 100);
        VerifieRepos();
        // Each value is seen from the drawing of the next generation on.
        ASSERT_EQ(jauges.size(), 100u);
        for (std::size_t g = 1; g < 100; ++g) {
            EXPECT_EQ(jauges[g], attendues[g - 1]) << "generation " << g;
        }
        EXPECT_EQ(f.jauge->GetValue(), attendues[99]);
        EXPECT_EQ(f.valeurJauge->GetLabel(), wxString::Format("%d", attendues[99]));
    }
}

TEST_F(Mesure, ArretDemandeEnGeneration25ArriveEn30)
{
    FixeGraine(99);
    const auto attendus = Attendus(GenerateurAlea(), TableDescendants());
    generationAction = 25;
    action = [this] { Commande(idArret); };
    Lance();
    VerifiePoints(attendus, 31);
    VerifieRepos();
}

TEST_F(Mesure, EchapPendantUnRunLArrete)
{
    // Queued before the run, the key press is handled at the first event processing, at
    // generation 0, from whichever window it was sent to.
    for (wxWindow* cible : {static_cast<wxWindow*>(f.graphFrequences), static_cast<wxWindow*>(f.reglages)}) {
        auto* touche = new wxKeyEvent(wxEVT_KEY_DOWN);
        touche->m_keyCode = WXK_ESCAPE;
        wxQueueEvent(cible, touche);
        Lance();
        EXPECT_EQ(NbPoints(f.graphEffectif), 1u);
        VerifieRepos();
    }
}

TEST_F(Mesure, PendantUnRunLEtatEstCeluiDUneMesure)
{
    generationAction = 12;
    bool vu = false;
    action = [&] {
        vu = true;
        EXPECT_TRUE(f.enCours);
        EXPECT_TRUE(f.GetMenuBar()->IsChecked(idMesure));
        EXPECT_TRUE(f.GetToolBar()->GetToolState(idMesure));
        EXPECT_TRUE(f.texteEchap->IsEnabled());
        EXPECT_FALSE(f.reglages->IsEnabled());
        EXPECT_TRUE(f.graphEffectif->enMesure);
        EXPECT_TRUE(f.graphFrequences->enMesure);
    };
    Lance();
    EXPECT_TRUE(vu);
    VerifieRepos();
}

TEST_F(Mesure, UnSecondRunPendantUnRunEstRefuse)
{
    FixeGraine(7);
    const auto attendus = Attendus(GenerateurAlea(), TableDescendants());
    generationAction = 25;
    action = [this] {
        Commande(idMesure);
        f.CallAfter([this] {
            wxCommandEvent lance(wxEVT_MENU, idMesure);
            f.ProcessWindowEvent(lance);
        });
    };
    Lance();
    VerifiePoints(attendus, 100);  // one run, undisturbed
    VerifieRepos();
}

TEST_F(Mesure, ExtinctionPlotteDesZeros)
{
    Parametres& p = Parametres::Instance();
    p.effectifMini = 6;
    p.effectifMaxi = 6;
    p.fecondite = 2.0f;
    // A seed with which this small population dies out early.
    std::uint32_t graine = 0;
    std::vector<Generation> attendus;
    do {
        FixeGraine(++graine);
        attendus = Attendus(GenerateurAlea(), TableDescendants());
    } while (attendus[60].effectif != 0.0f);
    FixeGraine(graine);
    Lance();
    VerifiePoints(attendus, 100);
    EXPECT_EQ(f.graphEffectif->Courbes()[0].points.at(99), 0.0);
    EXPECT_EQ(f.graphFrequences->Courbes()[0].points.at(99), 0.0);
    EXPECT_EQ(f.graphFrequences->Courbes()[1].points.at(99), 0.0);
    EXPECT_EQ(f.jauge->GetValue(), 100);
}

TEST_F(Mesure, ArretAuReposNeFaitQueRafraichir)
{
    f.graphEffectif->AjoutePoint(0, 4, 40.0f);
    const Parametres avant = Parametres::Instance();
    auto* touche = new wxKeyEvent(wxEVT_KEY_DOWN);
    touche->m_keyCode = WXK_ESCAPE;
    wxQueueEvent(f.graphFrequences, touche);
    Pompe();
    VerifieRepos();
    EXPECT_FALSE(f.aRetraduire);  // refreshed at once
    EXPECT_EQ(NbPoints(f.graphEffectif), 1u);
    EXPECT_EQ(Parametres::Instance().effectifMini, avant.effectifMini);
    EXPECT_EQ(f.valeurEffectifMini->GetLabel(), "000300");
}

TEST_F(Mesure, AuRythmeDeLEcranToutEstTraceEtMontre)
{
    // As the program runs: the graphs repainted at most at the screen's rate.
    f.delaiAffichage = MainFrame::kDelaiAffichage;
    Parametres& p = Parametres::Instance();
    p.effectifMini = 2000;
    p.nbGenerations = 300;
    f.parametresModifies = true;
    f.MiseAJour();
    FixeGraine(5);
    const auto attendus = Attendus(GenerateurAlea(), TableDescendants());
    Lance();
    VerifiePoints(attendus, 300);
    VerifieRepos();
    // What the window shows is the whole drawing of all the points.
    for (Tgraphique* g : {f.graphEffectif, f.graphFrequences}) {
        ASSERT_TRUE(Attend([g] { return g->ImageAffichee().GetSize() == g->GetClientSize(); }));
        g->Refresh(false);
        g->Update();
        wxBitmap entier(g->GetClientSize());
        {
            wxMemoryDC dc(entier);
            g->Dessine(dc, 1.0f);
        }
        const wxImage a = g->ImageAffichee().ConvertToImage();
        const wxImage b = entier.ConvertToImage();
        int ecarts = 0;
        for (int y = 0; y < a.GetHeight(); ++y) {
            for (int x = 0; x < a.GetWidth(); ++x) {
                ecarts += a.GetRed(x, y) != b.GetRed(x, y) || a.GetGreen(x, y) != b.GetGreen(x, y) ||
                          a.GetBlue(x, y) != b.GetBlue(x, y);
            }
        }
        // The two frequency curves cross; where they do, the kept picture stacks them as the
        // whole drawing does.
        EXPECT_EQ(ecarts, 0) << g->titre;
    }
}
