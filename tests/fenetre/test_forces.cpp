// The forces that are on, named in the main window's panel and in the graphs' caption.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include "cadre/cadre.h"
#include "ecran/harnais.h"
#include "fenetre/forces.h"
#include "fenetre/identifiants.h"
#include "fenetre/legende.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/panneau.h"
#include "partage/controleur.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "modele/parametres.h"
#include "modele/replicats.h"
#include "reglages/reglages.h"

namespace {

// Every force on: heterozygotes 1-2 and 2-3, mutation, migration among five populations, a
// bottleneck.
Configuration ToutesLesForces()
{
    Configuration c;
    Parametres& p = c.parametres;
    p.FixeNbAlleles(3);
    p.letalitesHeterozygotes[RangDePaire(0, 1, 3)] = 0.05f;
    p.letalitesHeterozygotes[RangDePaire(1, 2, 3)] = 0.125f;
    p.mutations = {0.001f, 0.001f, 0.001f};
    c.lot.nbPopulations = 5;
    p.migration = 0.02f;
    p.goulot = Goulot{50, 20, 5};
    return c;
}

}  // namespace

TEST(ForcesActives, DansLesTroisLangues)
{
    const Configuration toutes = ToutesLesForces();
    Configuration inegales = toutes;
    inegales.parametres.mutations = {0.001f, 0.0005f, 0.0f};
    inegales.parametres.goulot = Goulot{0, 2, 1};
    inegales.lot.nbPopulations = 1;  // migration of no use: not named
    // Rare mutations to two significant figures, none read as 0.
    Configuration rares;
    rares.parametres.mutations = {0.000025f, 1e-20f};
    struct Cas {
        int langue;
        const Configuration* p;
        wchar_t separateur;
        std::vector<std::wstring> attendues;
    };
    const Configuration aucune;
    const Cas cas[] = {
        {0, &aucune, L',', {}},
        {0, &toutes, L',',
         {L"Létalité 1-2 : 5 %", L"Létalité 2-3 : 12,5 %", L"Mutation 0,10 %", L"Migration 2 %",
          L"Goulot 50\u201354 : 20"}},
        {1, &toutes, L'.',
         {L"Lethality 1-2: 5 %", L"Lethality 2-3: 12.5 %", L"Mutation 0.10 %", L"Migration 2 %",
          L"Bottleneck 50\u201354: 20"}},
        {2, &toutes, L',',
         {L"Letalidad 1-2: 5 %", L"Letalidad 2-3: 12,5 %", L"Mutación 0,10 %", L"Migración 2 %",
          L"Cuello de botella 50\u201354: 20"}},
        {0, &inegales, L',',
         {L"Létalité 1-2 : 5 %", L"Létalité 2-3 : 12,5 %", L"Mutation 0,10 %, 0,05 %, 0,00 %", L"Goulot 0 : 2"}},
        {1, &rares, L'.', {L"Mutation 0.0025 %, < 0.000001 %"}},
    };
    for (const Cas& c : cas) {
        IndiceLangue() = c.langue;
        std::vector<std::wstring> textes;
        for (const wxString& texte : ForcesActives(*c.p, c.separateur)) {
            textes.push_back(texte.ToStdWstring());
        }
        EXPECT_EQ(textes, c.attendues) << "language " << c.langue;
    }
    IndiceLangue() = 0;
}

TEST(LignesJointes, AutantQueLaLargeurEnTient)
{
    const auto largeur = [](const wxString& texte) { return static_cast<int>(texte.length()); };
    const std::vector<wxString> textes = {"aaaa", "bb", "cccccccccc", "d"};
    struct Cas {
        int largeur;
        std::vector<wxString> lignes;
    };
    const Cas cas[] = {
        {100, {L"aaaa \u00B7 bb \u00B7 cccccccccc \u00B7 d"}},
        {9, {L"aaaa \u00B7 bb", "cccccccccc", "d"}},  // a text wider than the room, alone
        {3, {"aaaa", "bb", "cccccccccc", "d"}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LignesJointes(textes, c.largeur, largeur), c.lignes) << c.largeur;
    }
    EXPECT_TRUE(LignesJointes({}, 10, largeur).empty());
    // A line cut at its blanks: as many words a line as hold, a word too long alone.
    EXPECT_EQ(LignesCoupees("Sur 5 mesures, 100 populations :", 16, largeur),
              (std::vector<wxString>{"Sur 5 mesures,", "100 populations", ":"}));
    EXPECT_EQ(LignesCoupees("Sur 5 mesures, 100 populations :", 100, largeur),
              std::vector<wxString>{"Sur 5 mesures, 100 populations :"});
    EXPECT_EQ(LignesCoupees("anticonstitutionnellement dit", 10, largeur),
              (std::vector<wxString>{"anticonstitutionnellement", "dit"}));
}

TEST(LegendeDesGraphiques, NommeLesForces)
{
    IndiceLangue() = 1;
    const wxString legende = LegendeDesGraphiques(ToutesLesForces(), 7u);
    EXPECT_TRUE(legende.Contains(L"Populations 5 · Lethality 1-2: 5 % · Lethality 2-3: 12.5 % · Mutation 0.10 % · "
                                 L"Migration 2 % · Bottleneck 50\u201354: 20 · Seed 7"))
        << legende;
    EXPECT_FALSE(LegendeDesGraphiques(Configuration(), 7u).Contains("Mutation"));
    IndiceLangue() = 0;
}

namespace {

// Checks the forces as the main window shows them: in texteForces before a run, in texteBilan
// after it, and as a band on the population size graph. The tests write to the shared settings,
// report the change with SignaleModification or Recharge, then call MiseAJour or wait with Attend
// before reading the controls. Size and settings are put back after each test, since the window is
// shared.
class PanneauDesForces : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        f.SetSize(RectangleFenetres());
        Retablit();
    }

    void Langue(int indice)
    {
        IndiceLangue() = indice;
        // The flag has to be set before MiseAJour, which is called directly so that the labels can
        // be read as soon as this returns.
        f.aRetraduire = true;
        f.MiseAJour();
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(PanneauDesForces, RienQuandAucuneNEstActive)
{
    f.MiseAJour();
    EXPECT_FALSE(f.panneau->texteForces->IsShown());
    Configuration::Instance().parametres.mutations[0] = 0.001f;
    f.SignaleModification();
    f.MiseAJour();
    EXPECT_TRUE(f.panneau->texteForces->IsShown());
    EXPECT_EQ(f.panneau->texteForces->GetLabel(), L"Mutation 0,10 %, 0,00 %");
    Configuration::Instance().parametres.mutations[0] = 0.0f;
    f.SignaleModification();
    f.MiseAJour();
    EXPECT_FALSE(f.panneau->texteForces->IsShown());
}

TEST_F(PanneauDesForces, TientDansLePanneauAToutesLesTailles)
{
    // Named above the seed until a run ends, then at the head of the run's summary, under
    // the seed; each whole, in every language, at every size but the minimum.
    Configuration::Instance() = ToutesLesForces();
    Configuration::Instance().parametres.effectifMini = Configuration::Instance().parametres.effectifMaxi = 100;
    Configuration::Instance().parametres.nbGenerations = 10;
    f.reglages->Recharge();
    const wxSize tailles[] = {RectangleFenetres().GetSize(), wxSize(1200, 900), wxSize(1, 1)};
    for (const bool apresLaMesure : {false, true}) {
        if (apresLaMesure) {
            Commande(idMesure);
            ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && !f.panneau->bilan.lignes.empty(); }));
        }
        wxStaticText* texte = apresLaMesure ? f.panneau->texteBilan : f.panneau->texteForces;
        for (int langue = 0; langue < 3; ++langue) {
            Langue(langue);
            const std::vector<wxString> forces = ForcesActives(Configuration::Instance(), SeparateurDecimal());
            ASSERT_EQ(forces.size(), 5u);
            for (const wxSize& taille : tailles) {
                f.SetSize(taille);
                f.MiseAJour();
                SCOPED_TRACE(testing::Message() << "language " << langue << " at " << f.GetSize().x << " x "
                                                << f.GetSize().y << (apresLaMesure ? ", after the run" : ""));
                const bool minimale = taille.x == 1;
                EXPECT_FALSE(apresLaMesure && f.panneau->texteForces->IsShown()) << "named twice";
                // At the minimum, as many lines as there is room for; else every force.
                ASSERT_TRUE(texte->IsShown() || minimale);
                if (!texte->IsShown()) {
                    continue;
                }
                const wxRect place = texte->GetRect();
                EXPECT_LT(place.GetRight(), f.graphFrequences->GetRect().GetLeft());
                EXPECT_LE(place.GetBottom(), f.GetClientSize().y);
                EXPECT_GT(place.GetTop(), f.panneau->texteEchap->GetRect().GetBottom());
                EXPECT_LT(place.GetBottom(), f.vues->choixVue->GetRect().GetTop());
                if (!apresLaMesure && f.panneau->valeurGraine->IsShown()) {
                    EXPECT_LT(place.GetBottom(), f.panneau->valeurGraine->GetRect().GetTop());
                }
                if (minimale) {
                    continue;
                }
                // Each line whole in its place; every force on one line, in their order, and
                // in the summary before its count of populations and its outcomes.
                std::vector<wxString> lignes;
                wxStringTokenizer decoupe(texte->GetLabel(), "\n");
                while (decoupe.HasMoreTokens()) {
                    lignes.push_back(decoupe.GetNextToken());
                    EXPECT_LE(texte->GetTextExtent(lignes.back()).x, place.width) << lignes.back();
                }
                wxString nommees;
                std::size_t l = 0;
                for (; l < lignes.size() && !nommees.EndsWith(forces.back()); ++l) {
                    nommees += (l == 0 ? L"" : L" \u00B7 ") + lignes[l];
                }
                if (apresLaMesure && l < lignes.size()) {
                    EXPECT_TRUE(lignes[l].StartsWith(TexteDe(L"Populations : %u").BeforeFirst('%'))) << lignes[l];
                }
                wxString attendues;
                for (const wxString& force : forces) {
                    attendues += (attendues.empty() ? L"" : L" \u00B7 ") + force;
                }
                EXPECT_EQ(nommees, attendues);
                f.Refresh();
                LaisseAuRepos(40, 400);
                CaptureEcran(&f, wxString::Format("forces-%s%d-%d", apresLaMesure ? "bilan-" : "", langue, taille.x)
                                     .c_str());
            }
        }
    }
    // A setting changed takes the run away, and its summary: the forces are named above again.
    f.SetSize(RectangleFenetres());
    Configuration::Instance().parametres.migration = 0.03f;
    f.SignaleModification();
    ASSERT_TRUE(Attend([this] { return !f.controleur->Mesure(); }));
    f.MiseAJour();
    EXPECT_FALSE(f.panneau->texteBilan->IsShown());
    ASSERT_TRUE(f.panneau->texteForces->IsShown());
    EXPECT_TRUE(f.panneau->texteForces->GetLabel().Contains(wxString::Format(TexteDe(L"Migration %s"), "3 %")))
        << f.panneau->texteForces->GetLabel();
}

TEST_F(PanneauDesForces, LeBilanNommeLesForcesDuRun)
{
    // The summary's forces are the run's, in the language of the moment; none with every
    // force off, when the summary is what it was.
    Configuration::Instance() = ToutesLesForces();
    Configuration::Instance().parametres.effectifMini = Configuration::Instance().parametres.effectifMaxi = 50;
    Configuration::Instance().parametres.nbGenerations = 5;
    f.reglages->Recharge();
    Commande(idMesure);
    ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && f.panneau->valeurGraine->IsShown(); }));
    for (int langue = 0; langue < 3; ++langue) {
        Langue(langue);
        EXPECT_EQ(EnTextes(f.panneau->bilan.forces), ForcesActives(ToutesLesForces(), SeparateurDecimal())) << langue;
    }
    Langue(0);
    Configuration::Instance() = Configuration();
    Configuration::Instance().parametres.nbGenerations = 5;
    f.reglages->Recharge();
    Commande(idMesure);
    ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && f.panneau->valeurGraine->IsShown(); }));
    EXPECT_TRUE(f.panneau->bilan.forces.empty());
    wxString seul;
    for (const std::wstring& ligne : f.panneau->bilan.lignes) {
        seul += (seul.empty() ? "" : "\n") + wxString(ligne);
    }
    EXPECT_EQ(f.panneau->texteBilan->GetLabel(), seul);
}

TEST_F(PanneauDesForces, LeGoulotSurLeGraphiqueDeLEffectif)
{
    Configuration::Instance().parametres.goulot = Goulot{20, 50, 10};
    f.SignaleModification();
    f.MiseAJour();
    ASSERT_TRUE(f.graphEffectif->LaBande());
    EXPECT_TRUE(*f.graphEffectif->LaBande() == (Bande{20, 29, 50.0}));
    Configuration::Instance().parametres.goulot.reset();
    f.SignaleModification();
    f.MiseAJour();
    EXPECT_FALSE(f.graphEffectif->LaBande());
}

TEST_F(PanneauDesForces, UneIleRepeupleeReprendSesCourbes)
{
    // Seed 18: the first of four islands founded by 2 has one individual at generation 0,
    // none at 1 and 2, one again at 3 and 4, dealt it by migration, none at 5, one at 6, two
    // at 7. Its headcount runs along 0 from where it died and rises from there; its
    // frequencies stop where it dies and start again where it is founded again, not joined
    // across; it is counted alive again.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.effectifMini = 2;
    p.effectifMaxi = 100;
    p.fecondite = 5.0f;
    config.lot.nbPopulations = 4;
    p.migration = 0.1f;
    p.nbGenerations = 30;
    config.lot.graine = 18u;
    f.reglages->Recharge();
    f.SignaleModification();  // as the settings window does: the headcount's axis to the cap
    Commande(idMesure);
    ASSERT_TRUE(Attend([this] { return !f.controleur->EnMarche() && f.panneau->valeurGraine->IsShown(); }));
    std::vector<std::size_t> effectifs;
    for (std::size_t g = 0; g < 8; ++g) {
        effectifs.push_back(f.controleur->Mesure()->Releves(0)[g].effectif);
    }
    ASSERT_EQ(effectifs, (std::vector<std::size_t>{1, 0, 0, 1, 1, 0, 1, 2}));
    const Points& effectif = f.graphEffectif->Courbes()[0].DePopulation(0);
    const std::vector<std::pair<int, double>> debut(effectif.begin(), effectif.Place(8));
    EXPECT_EQ(debut, (std::vector<std::pair<int, double>>{
                         {0, 1.0}, {1, 0.0}, {2, 0.0}, {3, 1.0}, {4, 1.0}, {5, 0.0}, {6, 1.0}, {7, 2.0}}));
    for (auto point = std::next(effectif.begin()); point != effectif.end(); ++point) {
        EXPECT_TRUE(effectif.Joints(std::prev(point), point)) << point->first;
    }
    const Points& frequence = f.graphFrequences->Courbes()[0].DePopulation(0);
    std::vector<int> generations;
    std::vector<bool> joints;
    for (auto point = frequence.begin(); point != frequence.Place(8); ++point) {
        generations.push_back(point->first);
        joints.push_back(point == frequence.begin() || frequence.Joints(std::prev(point), point));
    }
    EXPECT_EQ(generations, (std::vector<int>{0, 3, 4, 6, 7}));
    EXPECT_EQ(joints, (std::vector<bool>{true, false, true, false, true}));
    EXPECT_TRUE(f.graphFrequences->Vivante(0));
    CaptureEcran(&f, "ile-repeuplee");
}
