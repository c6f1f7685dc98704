// The main window at rest, in every language and at every size: it does not repaint itself,
// and no text covers another control or is cut.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "ecran/harnais.h"
#include "cadre/cadre.h"
#include "fenetre/jauge.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/suivie.h"
#include "fenetre/panneau.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/parametres.h"
#include "fenetre/identifiants.h"
#include "reglages/reglages.h"

namespace {

class Repos : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        f.reglages->Hide();
        f.SetSize(RectangleFenetres());
        Retablit();
    }

    void Langue(int indice)
    {
        IndiceLangue() = indice;
        f.aRetraduire = true;
        Pompe();  // a new size first
        f.Refresh();
        f.Update();
        Pompe();
    }

    MainFrame& f = Principale();
};

const int kLangues[] = {0, 1, 2};

// The client sizes to try: the smallest the window allows, its own, and a large one.
std::vector<wxSize> Tailles(MainFrame& f)
{
    f.SetSize(f.GetMinSize());
    Pompe();
    const wxSize minimum = f.GetClientSize();
    f.SetSize(RectangleFenetres());
    Pompe();
    return {minimum, f.GetClientSize(), wxSize(1500, 900)};
}

// Where a label's text is drawn: a right-aligned text at the right of its control.
wxRect RectangleDuTexte(wxStaticText* texte)
{
    const wxRect controle = texte->GetRect();
    const int largeur = std::min(controle.width, texte->GetTextExtent(texte->GetLabel()).x);
    const bool aDroite = texte->HasFlag(wxALIGN_RIGHT);
    return wxRect(aDroite ? controle.GetRight() + 1 - largeur : controle.x, controle.y, largeur, controle.height);
}

}  // namespace

TEST_F(Repos, AucunRepaintAuRepos)
{
    // After a run: its seed and summary are shown and placed at every paint too.
    Configuration::Instance().lot.nbPopulations = 3;
    wxCommandEvent lance(wxEVT_MENU, idMesure);
    f.ProcessWindowEvent(lance);
    for (const wxSize taille : {RectangleFenetres().GetSize(), wxSize(1100, 800)}) {
        f.SetSize(taille);
        for (bool avecReglages : {false, true}) {
            f.reglages->Show(avecReglages);
            for (int langue : kLangues) {
                Langue(langue);
                LaisseAuRepos(40, 400);  // the first paint settles
                CompteurPeintures principale(&f);
                CompteurPeintures reglages(f.reglages);
                LaisseAuRepos();
                SCOPED_TRACE(testing::Message() << "language " << langue << ", " << taille.x << " x " << taille.y
                                                << (avecReglages ? ", settings shown" : ""));
                EXPECT_LE(principale.nombre, 1);
                EXPECT_LE(reglages.nombre, 1);
            }
        }
    }
}

TEST_F(Repos, RienNeSeCouvreNiNEstCoupe)
{
    // After a run, continued, so that the seed, the summary and the run's generations are
    // shown too.
    Configuration::Instance().lot.nbPopulations = 4;
    Configuration::Instance().parametres.nbGenerations = 10;
    for (const wxWindowID commande : {idMesure, idContinue}) {
        wxCommandEvent lance(wxEVT_MENU, commande);
        f.ProcessWindowEvent(lance);
    }
    const PanneauGauche& p = *f.panneau;
    const std::vector<wxStaticText*> libelles = {
        p.textePanmixie,     p.texteEchap,        p.texteEffectifMini,      p.valeurEffectifMini,
        p.texteEffectifMaxi, p.valeurEffectifMaxi, p.texteGenerations,      p.valeurGenerations,
        p.texteGenerationsMesure, p.valeurGenerationsMesure, p.texteFecondite, p.valeurFecondite,
        p.valeurJauge,       p.texteGraine,       p.valeurGraine};
    const std::vector<wxStaticText*> nombres = {p.valeurEffectifMini,      p.valeurEffectifMaxi, p.valeurGenerations,
                                                p.valeurGenerationsMesure, p.valeurFecondite,    p.valeurJauge,
                                                p.valeurGraine};
    // The controls of the lower graph's views and of the population followed.
    const VuesDuBas& v = *f.vues;
    const std::vector<wxWindow*> controles = {v.choixVue,        v.choixAllele,     v.textePopulation,
                                              v.choixPopulation, v.texteGeneration, v.choixGeneration,
                                              f.suivie->texteSuivie, f.suivie->choixSuivie};
    const std::vector<wxSize> tailles = Tailles(f);
    const int largeurRythmes = f.choixRythme->GetSize().x;
    for (const wxSize client : tailles) {
        f.SetClientSize(client);
        // The toolkit takes its time over a new size on a busy machine: the placement is
        // checked once the window has it, refreshed at once rather than at a later paint.
        ASSERT_TRUE(Attend([this, client] { return f.GetClientSize() == client; }));
        for (int langue : kLangues) {
            for (int vue = 0; vue < 4; ++vue) {
                IndiceLangue() = langue;
                f.aRetraduire = true;
                f.vues->ChoisitVue(vue);
                f.MiseAJour();
                SCOPED_TRACE(testing::Message() << "language " << langue << ", view " << vue << ", client " << client.x
                                                << " x " << client.y);
                std::vector<std::pair<wxString, wxRect>> zones = {{"gauge", f.panneau->jauge->GetRect()},
                                                                 {"frequencies", f.graphFrequences->GetRect()},
                                                                 {"lower graph", f.vues->GrapheDuBas()->GetRect()}};
                for (wxWindow* c : controles) {
                    if (c->IsShown()) {
                        zones.emplace_back(c->GetName() + " " + c->GetLabel(), c->GetRect());
                    }
                }
                // What the view is of, wherever the window is not smaller than its own size.
                if (client != tailles.front()) {
                    EXPECT_EQ(f.vues->choixAllele->IsShown(), vue == 2);
                    EXPECT_EQ(f.vues->choixPopulation->IsShown(), vue == 3);
                    EXPECT_EQ(f.vues->choixGeneration->IsShown(), vue >= 2);
                }
                // The number fields with their names, whole.
                for (const auto& [nom, champ] :
                     {std::pair<wxStaticText*, wxWindow*>{v.texteGeneration, v.choixGeneration},
                      {v.textePopulation, v.choixPopulation}}) {
                    EXPECT_EQ(nom->IsShown(), champ->IsShown()) << nom->GetLabel();
                    EXPECT_TRUE(!nom->IsShown() || nom->GetSize().x >= LargeurEntiere(nom)) << nom->GetLabel();
                }
                // Every tool in the toolbar, none in its overflow menu; the list of paces as
                // wide in every language, however often the language changed.
                if (client != tailles.front()) {
                    EXPECT_LE(f.GetToolBar()->GetBestSize().x, client.x);
                }
                EXPECT_EQ(f.choixRythme->GetSize().x, largeurRythmes);
                for (wxStaticText* t : libelles) {
                    if (!t->IsShown()) {
                        continue;  // a row given way to the views
                    }
                    zones.emplace_back(t->GetLabel(), RectangleDuTexte(t));
                    // A text is either whole or ellipsized by the toolkit, never cut.
                    const bool entier = t->GetTextExtent(t->GetLabel()).x <= t->GetSize().x;
                    EXPECT_TRUE(entier || t->HasFlag(wxST_ELLIPSIZE_END)) << t->GetLabel();
                    EXPECT_GE(t->GetSize().y, t->GetTextExtent(t->GetLabel()).y) << t->GetLabel();
                }
                for (wxStaticText* n : nombres) {
                    EXPECT_TRUE(!n->IsShown() || n->GetTextExtent(n->GetLabel()).x <= n->GetSize().x) << n->GetLabel();
                }
                // The continued run's generations, wherever the window is not smaller than its own size.
                EXPECT_TRUE(client == tailles.front() || f.panneau->valeurGenerationsMesure->IsShown());
                // The summary shows its first lines, as many as there is room for, each whole
                // in height.
                if (f.panneau->texteBilan->IsShown()) {
                    const wxArrayString lignes = wxSplit(f.panneau->texteBilan->GetLabel(), '\n', '\0');
                    ASSERT_LE(lignes.size(), f.panneau->bilan.lignes.size());
                    for (std::size_t k = 0; k < lignes.size(); ++k) {
                        EXPECT_EQ(lignes[k], wxString(f.panneau->bilan.lignes[k]));
                    }
                    EXPECT_GE(f.panneau->texteBilan->GetSize().y,
                              static_cast<int>(lignes.size()) * f.panneau->texteBilan->GetTextExtent("Ag").y);
                    zones.emplace_back("summary", f.panneau->texteBilan->GetRect());
                }
                const wxRect aire(f.GetClientSize());
                for (std::size_t i = 0; i < zones.size(); ++i) {
                    EXPECT_TRUE(aire.Contains(zones[i].second)) << zones[i].first;
                    for (std::size_t j = i + 1; j < zones.size(); ++j) {
                        EXPECT_FALSE(zones[i].second.Intersects(zones[j].second))
                            << zones[i].first << " over " << zones[j].first;
                    }
                }
                const std::string nom = "repos-" + std::to_string(client.x) + "-" + std::to_string(langue) + "-" +
                                        std::to_string(vue);
                LaisseAuRepos(5, 50);  // the toolbar settles which tools it has room for
                CaptureEcran(&f, nom.c_str());
            }
        }
        f.vues->ChoisitVue(0);
        f.MiseAJour();
        // At the window's own size and larger, the whole summary is there.
        EXPECT_TRUE(client.y < RectangleFenetres().height / 2 ||
                    wxSplit(f.panneau->texteBilan->GetLabel(), '\n', '\0').size() == f.panneau->bilan.lignes.size())
            << client.y;
    }
}
