// Runs on screen: what the graphs and the gauge receive, stopping, and commands that
// arrive while a run lets the toolkit process events.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include <wx/dcmemory.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "attendus.h"
#include "cadre/cadre.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "partage/bilan.h"
#include "fenetre/jauge.h"
#include "fenetre/mainframe.h"
#include "fenetre/panneau.h"
#include "fenetre/fichiers.h"
#include "langue/texte.h"
#include "fenetre/legende.h"
#include "partage/controleur.h"
#include "modele/replicats.h"
#include "graphique/tgraphique.h"
#include "modele/graine.h"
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
        if (f.controleur->EnMarche() && !points.empty() && points.rbegin()->first != derniere) {
            derniere = points.rbegin()->first;
            jauges.push_back(f.panneau->jauge->GetValue());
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

    // A command handled at the next processing of events: in a run, at its next tenth generation.
    void CommandeEnAttente(wxWindowID id) { wxQueueEvent(&f, new wxCommandEvent(wxEVT_MENU, id)); }

    std::size_t NbPoints(const Tgraphique* g, unsigned serie = 0) { return g->Courbes()[serie].points.size(); }

    void VerifieRepos()
    {
        EXPECT_FALSE(f.controleur->EnMarche());
        EXPECT_TRUE(f.GetMenuBar()->IsChecked(idArret));
        EXPECT_TRUE(f.GetToolBar()->GetToolState(idArret));
        EXPECT_FALSE(f.GetToolBar()->GetToolState(idMesure));
        EXPECT_FALSE(f.panneau->texteEchap->IsEnabled());
        EXPECT_TRUE(f.reglages->curseurFecondite->IsEnabled());
        EXPECT_TRUE(f.reglages->champGraine.saisie->IsEnabled());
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
    f.compteurJauge.compteur = 0;  // as after start-up
    f.panneau->jauge->SetValue(0);
    struct Run {
        const char* nom;
        std::vector<int> generationsDeLaJauge;
    };
    // The gauge is set every 11 generations, the rhythm carrying over to the next run.
    const Run runs[] = {{"first", {0, 11, 22, 33, 44, 55, 66, 77, 88, 99}},
                        {"second", {10, 21, 32, 43, 54, 65, 76, 87, 98}}};
    // A seed with which the population lives to the end: every generation is drawn.
    std::uint32_t graine = 1234;
    while (Attendus(graine)[99].effectif == 0.0f) {
        ++graine;
    }
    Configuration::Instance().lot.graine = graine;
    for (const Run& run : runs) {
        SCOPED_TRACE(run.nom);
        const auto attendus = Attendus(graine);
        const std::vector<int> attendues =
            JaugesAttendues(attendus, run.generationsDeLaJauge, f.panneau->jauge->GetValue());
        Lance();
        VerifiePoints(attendus, 100);
        VerifieRepos();
        // Each value is seen from the drawing of the next generation on.
        ASSERT_EQ(jauges.size(), 100u);
        for (std::size_t g = 1; g < 100; ++g) {
            EXPECT_EQ(jauges[g], attendues[g - 1]) << "generation " << g;
        }
        EXPECT_EQ(f.panneau->jauge->GetValue(), attendues[99]);
        EXPECT_EQ(f.panneau->valeurJauge->GetLabel(), wxString::Format("%d", attendues[99]));
    }
}

TEST_F(Mesure, ArretDemandeEnGeneration25ArriveEn30)
{
    Configuration::Instance().lot.graine = 99;
    const auto attendus = Attendus(99);
    generationAction = 25;
    action = [this] { CommandeEnAttente(idArret); };
    Lance();
    VerifiePoints(attendus, 31);
    VerifieRepos();
}

TEST_F(Mesure, VingtPopulationsSArretentAussiEnDixGenerations)
{
    // A seed with which all twenty populations live past generation 30, so that each curve
    // has every point up to the stop.
    Configuration::Instance().lot.graine = 1;
    Configuration::Instance().lot.nbPopulations = 20;
    generationAction = 25;
    action = [this] { CommandeEnAttente(idArret); };
    Lance();
    for (unsigned population = 0; population < 20; ++population) {
        EXPECT_EQ(f.graphEffectif->Courbes()[0].DePopulation(population).size(), 31u) << population;
        EXPECT_EQ(f.graphFrequences->Courbes()[1].DePopulation(population).size(), 31u) << population;
    }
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
        EXPECT_TRUE(f.controleur->EnMarche());
        EXPECT_TRUE(f.GetMenuBar()->IsChecked(idMesure));
        EXPECT_TRUE(f.GetToolBar()->GetToolState(idMesure));
        EXPECT_TRUE(f.panneau->texteEchap->IsEnabled());
        // The settings take no input; their window takes keys (Escape).
        EXPECT_FALSE(f.reglages->curseurFecondite->IsEnabled());
        EXPECT_FALSE(f.reglages->champGraine.saisie->IsEnabled());
        EXPECT_TRUE(f.reglages->IsEnabled());
    };
    Lance();
    EXPECT_TRUE(vu);
    VerifieRepos();
}

TEST_F(Mesure, UnSecondRunPendantUnRunEstRefuse)
{
    Configuration::Instance().lot.graine = 7;
    const auto attendus = Attendus(7);
    generationAction = 25;
    action = [this] {
        CommandeEnAttente(idMesure);
        f.CallAfter([this] {
            wxCommandEvent lance(wxEVT_MENU, idMesure);
            f.ProcessWindowEvent(lance);
        });
    };
    Lance();
    VerifiePoints(attendus, 100);  // one run, undisturbed
    VerifieRepos();
}

TEST_F(Mesure, UneExtinctionFinitLesCourbesOuLaPopulationMeurt)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.effectifMini = 6;
    p.effectifMaxi = 6;
    p.fecondite = 2.0f;
    // A seed with which this small population dies out early, at generation `mort`.
    std::uint32_t graine = 0;
    std::vector<Generation> attendus;
    do {
        attendus = Attendus(++graine);
    } while (attendus[60].effectif != 0.0f || attendus[0].effectif == 0.0f);
    int mort = 0;
    while (attendus[mort].effectif != 0.0f) {
        ++mort;
    }
    config.lot.graine = graine;
    Lance();
    // The headcount ends at 0 where it died; the frequencies at the last generation alive,
    // as they were, not dropping to 0.
    const Points& effectif = f.graphEffectif->Courbes()[0].points;
    ASSERT_FALSE(effectif.empty());
    EXPECT_EQ(effectif.rbegin()->first, mort);
    EXPECT_EQ(effectif.rbegin()->second, 0.0);
    for (unsigned s = 0; s < 2; ++s) {
        const Points& frequences = f.graphFrequences->Courbes()[s].points;
        ASSERT_FALSE(frequences.empty());
        EXPECT_EQ(frequences.rbegin()->first, mort - 1);
        EXPECT_EQ(frequences.rbegin()->second, attendus[mort - 1].frequences[s]);
    }
    EXPECT_FALSE(f.graphFrequences->Vivante(0));
    // Nothing alive: no legend value and no gauge reading, a dash instead.
    float valeur = 0.0f;
    EXPECT_FALSE(f.graphFrequences->ValeurLegende(0, valeur));
    EXPECT_FALSE(f.graphEffectif->ValeurLegende(0, valeur));
    EXPECT_EQ(f.panneau->jauge->GetValue(), 0);
    EXPECT_EQ(f.panneau->valeurJauge->GetLabel(), wxString(L"\u2013"));
}

TEST_F(Mesure, LaCourbeAttendueSuitChaqueReglage)
{
    // The expected curve follows every setting it depends on as soon as it is given,
    // frequencies and lethalities among them, typed in the settings window.
    Configuration& config = Configuration::Instance();
    config.affichage.courbeAttendue = true;
    f.SignaleModification();
    const auto premiere = [this] {
        const Points& attendue = f.graphFrequences->Courbes()[0].attendue;
        return attendue.empty() ? -1.0 : attendue.begin()->second;
    };
    ASSERT_TRUE(Attend([&] { return premiere() == 50.0; }));
    const auto tape = [this](wxTextCtrl* champ, const wxString& texte) {
        champ->ChangeValue(texte);
        champ->MarkDirty();
        wxCommandEvent entree(wxEVT_TEXT_ENTER, champ->GetId());
        entree.SetEventObject(champ);
        champ->ProcessWindowEvent(entree);
    };
    tape(f.reglages->champsFrequence[0].saisie, "20");
    EXPECT_TRUE(Attend([&] { return std::abs(premiere() - 20.0) < 1e-3; })) << premiere();
    // A lethal second allele: the first rises from the first generation on.
    tape(f.reglages->champsLetalite[1].saisie, "100");
    EXPECT_TRUE(Attend([&] { return premiere() > 20.5; })) << premiere();
    tape(f.reglages->champGenerations.saisie, "50");
    EXPECT_TRUE(Attend([this] { return f.graphFrequences->Courbes()[0].attendue.size() == 50u; }));
}

TEST_F(Mesure, UnReglageChangeEffaceLaDerniereMesure)
{
    // The graphs show one set of settings: a finished run stays until a setting changes,
    // then it goes with its seed and summary, and the axes are the new settings'.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.nbGenerations = 40;
    config.lot.nbPopulations = 3;
    config.lot.graine = 40;  // a run whose first population lives to the end, whatever the machine
    f.SignaleModification();
    Lance();
    ASSERT_EQ(NbPoints(f.graphFrequences), 40u);
    ASSERT_TRUE(f.controleur->Mesure());
    EXPECT_TRUE(f.panneau->valeurGraine->IsShown());
    EXPECT_FALSE(f.panneau->bilan.lignes.empty());
    // Only drawn: the expected curve comes and the run stays.
    config.affichage.courbeAttendue = true;
    f.SignaleModification();
    Pompe();
    EXPECT_EQ(NbPoints(f.graphFrequences), 40u);
    EXPECT_FALSE(f.graphFrequences->Courbes()[0].attendue.empty());
    ASSERT_TRUE(f.controleur->Mesure());
    // A setting of the run: it goes.
    p.nbGenerations = 20;
    f.SignaleModification();
    Pompe();
    EXPECT_EQ(NbPoints(f.graphFrequences), 0u);
    EXPECT_EQ(NbPoints(f.graphEffectif), 0u);
    EXPECT_EQ(f.graphFrequences->Courbes()[0].attendue.size(), 20u);
    EXPECT_EQ(f.graphFrequences->axeX.max, 20);
    EXPECT_FALSE(f.controleur->Mesure());
    EXPECT_FALSE(f.panneau->valeurGraine->IsShown());
    EXPECT_TRUE(f.panneau->bilan.lignes.empty());
    EXPECT_EQ(f.panneau->valeurJauge->GetLabel(), "0");
}

TEST_F(Mesure, ArretAuReposNeFaitQueRafraichir)
{
    f.graphEffectif->AjoutePoint(0, 4, 40.0f);
    const Configuration avant = Configuration::Instance();
    auto* touche = new wxKeyEvent(wxEVT_KEY_DOWN);
    touche->m_keyCode = WXK_ESCAPE;
    wxQueueEvent(f.graphFrequences, touche);
    Pompe();
    VerifieRepos();
    EXPECT_FALSE(f.aRetraduire);  // refreshed at once
    EXPECT_EQ(NbPoints(f.graphEffectif), 1u);
    EXPECT_EQ(Configuration::Instance().parametres.effectifMini, avant.parametres.effectifMini);
    EXPECT_EQ(f.panneau->valeurEffectifMini->GetLabel(), "000300");
}

TEST_F(Mesure, AuRythmeDeLEcranToutEstTraceEtMontre)
{
    // As the program runs: the graphs repainted at most at the screen's rate.
    f.delaiAffichage = MainFrame::kDelaiAffichage;
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.effectifMini = 2000;
    p.nbGenerations = 300;
    f.parametresModifies = true;
    f.MiseAJour();
    Configuration::Instance().lot.graine = 5;
    const auto attendus = Attendus(5);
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

namespace {

// The lines of `morvane-sim` started with these arguments, split into fields.
std::vector<std::vector<std::string>> LignesDuRunner(const std::string& arguments)
{
    std::vector<std::vector<std::string>> lignes;
    FILE* flux = popen((std::string(MORVANE_SIM) + " " + arguments).c_str(), "r");
    if (flux == nullptr) {
        return lignes;
    }
    char tampon[512];
    while (std::fgets(tampon, sizeof tampon, flux) != nullptr) {
        std::vector<std::string> champs;
        std::string ligne(tampon);
        ligne.erase(ligne.find_last_not_of('\n') + 1);
        for (std::size_t debut = 0;;) {
            const std::size_t virgule = ligne.find(',', debut);
            champs.push_back(ligne.substr(debut, virgule - debut));
            if (virgule == std::string::npos) {
                break;
            }
            debut = virgule + 1;
        }
        lignes.push_back(champs);
    }
    pclose(flux);
    return lignes;
}

}  // namespace

TEST_F(Mesure, LesPointsTracesSontCeuxDuRunnerPourLaMemeGraine)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.FixeNbAlleles(3);
    p.FixeLetalite(1, 0.5f);
    p.effectifMini = 500;
    p.effectifMaxi = 3000;
    p.fecondite = 2.5f;
    p.nbGenerations = 60;
    config.lot.graine = 3141592653u;
    for (unsigned populations : {1u, 3u}) {
        SCOPED_TRACE(testing::Message() << populations << " populations");
        config.lot.nbPopulations = populations;
        f.parametresModifies = true;
        f.MiseAJour();
        Lance();
        EXPECT_EQ(f.controleur->Mesure()->Graine(), 3141592653u);
        // Population k is run k + 1 of the runner from the same seed. --exact writes the
        // single-precision values that give back the very floats plotted.
        const auto lignes =
            LignesDuRunner("--seed 3141592653 --runs " + std::to_string(populations) +
                           " --alleles 3 --lethal 0,0.5,0 --founders 500 --cap 3000 --fertility 2.5 --generations 60 "
                           "--exact");
        ASSERT_EQ(lignes.size(), 1 + 60u * populations);
        EXPECT_EQ(lignes[0][1], "seed");
        for (std::size_t ligne = 1; ligne < lignes.size(); ++ligne) {
            const std::vector<std::string>& champs = lignes[ligne];
            ASSERT_EQ(champs.size(), 8u);
            const unsigned population = static_cast<unsigned>(std::stoi(champs[0])) - 1;
            const int generation = std::stoi(champs[2]);
            EXPECT_EQ(champs[1], std::to_string(GraineDuRun(3141592653u, population + 1)));
            EXPECT_EQ(f.graphEffectif->Courbes()[0].DePopulation(population).at(generation), std::stof(champs[3]))
                << ligne;
            for (unsigned s = 0; s < 3; ++s) {
                EXPECT_EQ(f.graphFrequences->Courbes()[s].DePopulation(population).at(generation),
                          std::stof(champs[4 + s]))
                    << ligne;
            }
        }
    }
}

TEST_F(Mesure, SansGraineFixeChaqueRunASaGraineEtSeRejoue)
{
    Lance();
    const std::uint32_t premiere = f.controleur->Mesure()->Graine();
    const auto points = f.graphFrequences->Courbes()[0].points;
    Lance();
    EXPECT_NE(f.controleur->Mesure()->Graine(), premiere);
    Configuration::Instance().lot.graine = premiere;
    Lance();
    EXPECT_EQ(f.controleur->Mesure()->Graine(), premiere);
    EXPECT_EQ(f.graphFrequences->Courbes()[0].points, points);
}

TEST_F(Mesure, VingtPopulationsCoteACoteEtLeurBilan)
{
    // Small populations left to drift for long: most fix an allele, some die out.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 20;
    p.effectifMini = 40;
    p.effectifMaxi = 60;
    p.nbGenerations = 400;
    p.fecondite = 2.5f;
    config.lot.graine = 77;
    f.parametresModifies = true;
    f.MiseAJour();
    Lance();
    VerifieRepos();
    ASSERT_EQ(f.graphFrequences->NbPopulations(), 20u);
    // The populations are the runner's runs: their points differ from one another.
    EXPECT_NE(f.graphFrequences->Courbes()[0].DePopulation(0), f.graphFrequences->Courbes()[0].DePopulation(19));
    // Every generation of a population alive to the end; up to its death, where its
    // headcount reads 0, for one that died out.
    for (unsigned population = 0; population < 20; ++population) {
        const Historique& releves = f.controleur->Mesure()->Releves(population);
        std::size_t vecues = 0;
        while (vecues < releves.size() && releves.Effectif(vecues) > 0) {
            ++vecues;
        }
        const std::size_t attendus = vecues == releves.size() ? 400u : vecues + 1;
        EXPECT_EQ(f.graphEffectif->Courbes()[0].DePopulation(population).size(), attendus) << population;
    }
    // The summary, counted again here from the points plotted. A population is extinct when
    // its headcount ends at 0; it has fixed an allele when that allele reads 100 per cent to
    // the end.
    unsigned eteintes = 0;
    unsigned polymorphes = 0;
    std::vector<unsigned> fixations(2, 0);
    double sommeDesGenerations = 0.0;
    for (unsigned population = 0; population < 20; ++population) {
        const auto& effectifs = f.graphEffectif->Courbes()[0].DePopulation(population);
        const double n = effectifs.rbegin()->second;
        if (n == 0.0) {
            ++eteintes;
            continue;
        }
        int allele = -1;
        for (int a = 0; a < 2; ++a) {
            allele = f.graphFrequences->Courbes()[a].DePopulation(population).rbegin()->second == 100.0f ? a : allele;
        }
        if (allele < 0) {
            ++polymorphes;
            continue;
        }
        ++fixations[allele];
        // Since when: the first generation of the last stretch at fixation.
        const auto& points = f.graphFrequences->Courbes()[allele].DePopulation(population);
        int depuis = points.rbegin()->first;
        for (auto it = points.rbegin(); it != points.rend(); ++it) {
            if (it->second != 100.0f) {
                break;
            }
            depuis = it->first;
        }
        sommeDesGenerations += depuis;
    }
    const Bilan bilan = f.controleur->Mesure()->Etat();
    EXPECT_EQ(bilan.eteintes, eteintes);
    EXPECT_EQ(bilan.polymorphes, polymorphes);
    EXPECT_EQ(bilan.fixations, fixations);
    ASSERT_GT(fixations[0] + fixations[1], 0u);
    double moyenne = 0.0;
    ASSERT_TRUE(bilan.GenerationMoyenneDeFixation(moyenne));
    EXPECT_DOUBLE_EQ(moyenne, sommeDesGenerations / (fixations[0] + fixations[1]));
    const std::vector<wxString> lignes = EnTextes(LignesDuBilan(bilan, 20, EcritureDeLaFenetre()));
    wxString attendu;
    for (const wxString& ligne : lignes) {
        attendu += (attendu.empty() ? "" : "\n") + ligne;
    }
    EXPECT_EQ(f.panneau->texteBilan->GetLabel(), attendu);
    EXPECT_EQ(lignes[0], "Populations : 20");
    EXPECT_EQ(f.panneau->valeurGraine->GetLabel(), "77");
}

TEST_F(Mesure, UnFichierDeReglagesDonneLaMesureDuRunnerAvecCeFichier)
{
    // One file, read by the window and by morvane-sim --settings: the same run. The founders
    // are held at the cap in both.
    const DossierTemporaire dossier;
    const std::string chemin = dossier.Chemin("mesure.morvane").ToStdString();
    std::ofstream(chemin) << "alleles = 3\nfrequencies = 0.2, 0.3, 0.5\nlethalities = 0, 0.5, 1\nfounders = 400\n"
                             "cap = 300\ngenerations = 40\nfertility = 2.45\nseed = 2718281828\nexpected = yes\n";
    ASSERT_TRUE(f.fichiers->ChargeReglages(chemin));
    Lance();
    const auto lignes = LignesDuRunner("--settings " + chemin + " --exact");
    ASSERT_EQ(lignes.size(), 41u);
    for (std::size_t g = 0; g < 40; ++g) {
        const std::vector<std::string>& champs = lignes[g + 1];
        ASSERT_EQ(champs.size(), 8u);
        const int generation = static_cast<int>(g);
        EXPECT_EQ(champs[1], "2718281828");
        EXPECT_EQ(f.graphEffectif->Courbes()[0].points.at(generation), std::stof(champs[3])) << g;
        for (unsigned s = 0; s < 3; ++s) {
            EXPECT_EQ(f.graphFrequences->Courbes()[s].points.at(generation), std::stof(champs[4 + s])) << g;
        }
    }
    EXPECT_EQ(Configuration::Instance().parametres.effectifMini, 300u);
}

TEST_F(Mesure, LeCumulDesMesuresAuxMemesReglages)
{
    // Runs that go to their end with the same settings add up; a stopped or a continued run
    // does not count; a setting changed, or the menu command, starts the tally again.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 5;
    p.effectifMini = 20;
    p.effectifMaxi = 20;
    p.fecondite = 2.5f;
    p.nbGenerations = 150;
    f.SignaleModification();
    Bilan somme(2);
    for (int run = 0; run < 3; ++run) {
        Lance();
        somme.Ajoute(f.controleur->Mesure()->Etat());
    }
    f.CallAfter([this] { Commande(idArret); });
    Lance();  // stopped at its first processing of events
    ASSERT_EQ(f.controleur->Mesure()->NbGenerations(), 1u);
    ASSERT_EQ(f.controleur->LeCumul().mesures, 3u);
    EXPECT_EQ(f.controleur->LeCumul().populations, 15u);
    EXPECT_EQ(f.controleur->LeCumul().bilan.fixations, somme.fixations);
    EXPECT_EQ(f.controleur->LeCumul().bilan.polymorphes, somme.polymorphes);
    EXPECT_EQ(f.controleur->LeCumul().bilan.eteintes, somme.eteintes);
    ASSERT_EQ(somme.fixations[0] + somme.fixations[1] + somme.polymorphes + somme.eteintes, 15u);
    const auto fois = [](unsigned n) { return n == 1 ? wxString("1 fois") : wxString::Format("%u fois", n); };
    std::vector<wxString> attendues = {L"Sur 3 mesures, 15 populations :",
                                       L"allèle 1 fixé " + fois(somme.fixations[0]),
                                       L"allèle 2 fixé " + fois(somme.fixations[1]),
                                       wxString::Format(L"polymorphes : %u, éteintes : %u", somme.polymorphes,
                                                        somme.eteintes)};
    double moyenne = 0.0;
    if (somme.GenerationMoyenneDeFixation(moyenne)) {
        wxString generation = wxString::FromCDouble(moyenne, 1);
        generation.Replace(".", ",");
        attendues.push_back(L"fixation moyenne : gén. " + generation);
    }
    EXPECT_EQ(EnTextes(LignesDuCumul(f.controleur->LeCumul(), EcritureDeLaFenetre())), attendues);
    // Under the stopped run's own summary.
    const std::vector<wxString> duRun =
        EnTextes(LignesDuBilan(f.controleur->Mesure()->Etat(), 5, EcritureDeLaFenetre()));
    ASSERT_EQ(f.panneau->bilan.lignes.size(), duRun.size() + attendues.size());
    EXPECT_EQ(EnTextes(f.panneau->bilan.lignes).back(), attendues.back());
    Lance();
    EXPECT_EQ(f.controleur->LeCumul().mesures, 4u);
    // A run continued is not counted again, and leaves the tally as it was for the next.
    Commande(idContinue);
    ASSERT_EQ(f.controleur->Mesure()->NbGenerations(), 300u);
    EXPECT_EQ(f.controleur->LeCumul().mesures, 4u);
    EXPECT_EQ(f.controleur->LeCumul().populations, 20u);
    Lance();
    EXPECT_EQ(f.controleur->LeCumul().mesures, 5u);
    // On screen, at the window's own size: the run's outcome and the tally whole, the rows of
    // values packed above them to make room, the lines cut to the panel's width where they
    // are wider.
    ASSERT_EQ(f.GetSize(), RectangleFenetres().GetSize());
    f.MiseAJour();
    ASSERT_TRUE(f.panneau->texteBilan->IsShown());
    const wxArrayString montrees = wxSplit(f.panneau->texteBilan->GetLabel(), '\n', '\0');
    wxString tout;
    for (const std::wstring& ligne : f.panneau->bilan.lignes) {
        tout += (tout.empty() ? "" : " ") + wxString(ligne);
    }
    wxString lues;
    for (const wxString& ligne : montrees) {
        EXPECT_LE(f.panneau->texteBilan->GetTextExtent(ligne).x, f.panneau->texteBilan->GetSize().x) << ligne;
        lues += (lues.empty() ? "" : " ") + ligne;
    }
    EXPECT_EQ(lues, tout);
    // The display is none of the run's settings: with the expected curve and the high
    // contrast, the same run goes on adding up.
    config.affichage.courbeAttendue = true;
    config.affichage.contraste = true;
    f.SignaleModification();
    Lance();
    EXPECT_EQ(f.controleur->LeCumul().mesures, 6u);
    config.affichage = Affichage{};
    f.SignaleModification();
    // A setting changed: the tally goes with the last run.
    p.nbGenerations = 100;
    f.SignaleModification();
    Pompe();
    EXPECT_EQ(f.controleur->LeCumul().mesures, 0u);
    Lance();
    Lance();
    EXPECT_EQ(f.controleur->LeCumul().mesures, 2u);
    const Ecriture ecriture = EcritureDeLaFenetre();
    EXPECT_EQ(f.panneau->bilan.lignes.size(), LignesDuBilan(f.controleur->Mesure()->Etat(), 5, ecriture).size() +
                                                  LignesDuCumul(f.controleur->LeCumul(), ecriture).size());
    Commande(idRemiseACumul);
    EXPECT_EQ(f.controleur->LeCumul().mesures, 0u);
    EXPECT_EQ(f.panneau->bilan.lignes, LignesDuBilan(f.controleur->Mesure()->Etat(), 5, ecriture));
    // With a fixed seed every run is the same run again: counted once, and the tally says
    // why it does not grow.
    config.lot.graine = 77;
    f.SignaleModification();
    Pompe();
    Lance();
    EXPECT_FALSE(f.controleur->LeCumul().repetee);
    EXPECT_TRUE(LignesDuCumul(f.controleur->LeCumul(), ecriture).empty());
    Lance();
    Lance();
    EXPECT_EQ(f.controleur->LeCumul().mesures, 1u);
    EXPECT_EQ(f.controleur->LeCumul().populations, 5u);
    const std::vector<wxString> repetee = {
        L"La même mesure qu'une mesure déjà comptée (même graine) : pas comptée deux fois."};
    EXPECT_EQ(EnTextes(LignesDuCumul(f.controleur->LeCumul(), ecriture)), repetee);
    EXPECT_EQ(EnTextes(f.panneau->bilan.lignes).back(), repetee.back());
}
