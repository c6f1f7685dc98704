// The three language commands relabel every window that exists.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include "aide/apropos.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/panneau.h"
#include "partage/controleur.h"
#include "modele/replicats.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

class Langues : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    void Choisit(wxWindowID commande)
    {
        wxCommandEvent evenement(wxEVT_MENU, commande);
        f.ProcessWindowEvent(evenement);
        EXPECT_TRUE(f.aRetraduire);  // the relabelling waits for the paint
        f.Update();
        ASSERT_TRUE(Attend([this] { return !f.aRetraduire; }));
    }

    // The label of the first static text of a window whose label is one of `textes`.
    template <typename T>
    T* Trouve(wxWindow* fenetre, std::initializer_list<const wchar_t*> textes)
    {
        for (wxWindow* enfant : fenetre->GetChildren()) {
            auto* controle = dynamic_cast<T*>(enfant);
            for (const wchar_t* texte : textes) {
                if (controle != nullptr && controle->GetLabel() == wxString(texte)) {
                    return controle;
                }
            }
        }
        return nullptr;
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Langues, ChaqueCommandeRelabelleChaqueFenetre)
{
    // "Cerrar" is the Spanish of "Fermer" and of "Quitter": a language test that went
    // through Spanish before this one left the button as "Quitter". It starts as created.
    auto* fermer = Trouve<wxButton>(f.aPropos, {L"Fermer", L"Quitter"});
    auto* dates = Trouve<wxStaticText>(f.aPropos, {kLigneDates});
    auto* letalite = Trouve<wxStaticText>(f.reglages->pagePopulation, {L"Létalité"});
    auto* bas = Trouve<wxStaticText>(f.reglages->pagePopulation, {L"5,0"});
    auto* heterozygotes = Trouve<wxStaticText>(f.reglages->pageForces, {L"Létalité des hétérozygotes (%)"});
    ASSERT_TRUE(fermer && dates && letalite && bas && heterozygotes);
    fermer->SetLabel(L"Fermer");
    Reglages& r = *f.reglages;
    Configuration::Instance().parametres.effectifMini = 2000;  // held at the cap: its note shows
    r.Synchronise();
    struct Cas {
        wxWindowID commande;
        int indice;
        const wchar_t* menuAide;
        const wchar_t* titreReglages;
        const wchar_t* letalite;
        const wchar_t* bas;
        const wchar_t* titreAPropos;
        const wchar_t* fermer;
        const wchar_t* plus;
        const wchar_t* serie;
        const wchar_t* graine;
        const wchar_t* attendue;
        const wchar_t* note;
        const wchar_t* fecondite;
        const wchar_t* heterozygotes;
        const wchar_t* ongletForces;
    };
    const Cas cas[] = {
        {idEnglish, 1, L"Help", L"Control panel", L"Lethality", L"5.0", L"About", L"Close",
         L"Fine tuning: Add one person", L"Allele 1", L"New seed", L"Expected", L"held at max", L"2.100",
         L"Heterozygote lethality (%)", L"Selection, mutation, migration, bottleneck"},
        // "Control panel" is in two entries: it resolves through the later key, "Paramètres".
        {idCastellano, 2, L"Ayuda", L"Parámetros", L"Letalidad", L"5,0", L"Acerca de", L"Cerrar",
         L"Ajuste de precisión: suma un individuo", L"Alelo 1", L"Nueva semilla", L"Esperada", L"limitado al máx", L"2,100",
         L"Letalidad de los heterocigotos (%)", L"Selección, mutación, migración, cuello de botella"},
        // "Cerrar" is in two entries; the later key, "Quitter", gives "Exit".
        {idEnglish, 1, L"Help", L"Control panel", L"Lethality", L"5.0", L"About", L"Exit",
         L"Fine tuning: Add one person", L"Allele 1", L"New seed", L"Expected", L"held at max", L"2.100",
         L"Heterozygote lethality (%)", L"Selection, mutation, migration, bottleneck"},
        {idFrancais, 0, L"Aide", L"Paramètres", L"Létalité", L"5,0", L"A propos", L"Quitter",
         L"Réglage fin: Ajoute un individu", L"Allèle 1", L"Nouvelle graine", L"Attendue", L"bloqué au maxi", L"2,100",
         L"Létalité des hétérozygotes (%)", L"Sélection, mutation, migration, goulot"},
    };
    for (const Cas& c : cas) {
        Choisit(c.commande);
        SCOPED_TRACE(testing::Message() << "language " << c.indice);
        EXPECT_EQ(IndiceLangue(), c.indice);
        EXPECT_EQ(f.GetMenuBar()->GetMenuLabelText(3), wxString(c.menuAide));
        EXPECT_EQ(f.reglages->GetTitle(), wxString(c.titreReglages));  // hidden, relabelled all the same
        EXPECT_EQ(letalite->GetLabel(), wxString(c.letalite));
        EXPECT_EQ(bas->GetLabel(), wxString(c.bas));
        EXPECT_EQ(heterozygotes->GetLabel(), wxString(c.heterozygotes));
        // The tabs' titles, which the relabelling of the windows does not reach.
        EXPECT_EQ(r.onglets->GetPageText(1), wxString(c.ongletForces));
        EXPECT_EQ(f.aPropos->GetTitle(), wxString(c.titreAPropos));
        EXPECT_EQ(fermer->GetLabel(), wxString(c.fermer));
        EXPECT_EQ(f.reglages->boutonPlus->GetToolTipText(), wxString(c.plus));
        EXPECT_EQ(f.graphFrequences->Courbes()[0].nom, wxString(c.serie));
        EXPECT_EQ(r.boutonGraine->GetLabel(), wxString(c.graine));
        EXPECT_EQ(r.caseCourbeAttendue->GetLabel(), wxString(c.attendue));
        EXPECT_EQ(r.champEffectifMini.note->GetLabel(), wxString(c.note));
        // The values in the fields, with the language's decimal separator.
        EXPECT_EQ(r.champFecondite.saisie->GetValue(), wxString(c.fecondite));
        EXPECT_EQ(r.champEffectifMini.saisie->GetValue(), "2000");
        EXPECT_EQ(r.champGraine.saisie->GetValue(), "");
        EXPECT_EQ(dates->GetLabel(), wxString(Traduit(kLigneDates)));
        EXPECT_TRUE(f.GetMenuBar()->IsChecked(c.commande));
        EXPECT_TRUE(f.GetToolBar()->GetToolState(c.commande));
        for (wxWindowID autre : {idFrancais, idEnglish, idCastellano}) {
            if (autre != c.commande) {
                EXPECT_FALSE(f.GetMenuBar()->IsChecked(autre));
                EXPECT_FALSE(f.GetToolBar()->GetToolState(autre));
            }
        }
    }
}

namespace {

// Every text that the windows show, by where it is shown: labels, titles, tooltips, menus
// and the toolbar's tips; but the genotypes' fitnesses, "w₁₁ = 0,700", formulas that only
// their decimal separator tells apart (their tooltips are words).
std::map<wxString, wxString> TextesAffiches(MainFrame& f)
{
    const Reglages& r = *f.reglages;
    std::set<const wxWindow*> formules(r.valeursSelectives.begin(), r.valeursSelectives.end());
    formules.insert(r.valeursSelectivesHeterozygotes.begin(), r.valeursSelectivesHeterozygotes.end());
    std::map<wxString, wxString> textes;
    const auto note = [&textes](const wxString& ou, const wxString& texte) {
        if (!texte.empty()) {
            textes[ou] = texte;
        }
    };
    const std::function<void(wxWindow*, const wxString&)> parcourt = [&](wxWindow* w, const wxString& chemin) {
        const wxString ici = chemin + "/" + w->GetClassInfo()->GetClassName() + wxString::Format("%p", w);
        if (w->IsTopLevel()) {
            note(ici + " title", w->GetLabel());
        } else if ((dynamic_cast<wxStaticText*>(w) && formules.count(w) == 0) || dynamic_cast<wxButton*>(w) ||
                   dynamic_cast<wxCheckBox*>(w)) {
            note(ici, w->GetLabel());
        }
        note(ici + " tip", w->GetToolTipText());
        for (wxWindow* enfant : w->GetChildren()) {
            parcourt(enfant, ici);
        }
    };
    parcourt(&f, "");
    const std::function<void(wxMenu*, const wxString&)> menu = [&](wxMenu* m, const wxString& chemin) {
        for (wxMenuItem* article : m->GetMenuItems()) {
            const wxString ici = chemin + wxString::Format("/%d", article->GetId());
            note(ici, article->GetItemLabelText());
            if (article->GetSubMenu() != nullptr) {
                menu(article->GetSubMenu(), ici);
            }
        }
    };
    wxMenuBar* barre = f.GetMenuBar();
    for (std::size_t i = 0; i < barre->GetMenuCount(); ++i) {
        note(wxString::Format("menu %zu", i), barre->GetMenuLabelText(i));
        menu(barre->GetMenu(i), wxString::Format("menu %zu", i));
    }
    wxToolBar* outils = f.GetToolBar();
    for (int i = 0; i < static_cast<int>(outils->GetToolsCount()); ++i) {
        const wxToolBarToolBase* outil = outils->GetToolByPos(i);
        note(wxString::Format("tool %d", outil->GetId()), outil->GetShortHelp());
    }
    return textes;
}

bool AUneLettre(const wxString& texte)
{
    return std::any_of(texte.begin(), texte.end(), [](wxUniChar c) { return wxIsalpha(c); });
}

}  // namespace

TEST_F(Langues, ChaqueTexteAfficheSuitLaLangue)
{
    // After a run, with every note and the summary shown: a text the dictionary lost, or
    // one the windows set without it, would stay in French.
    Configuration::Instance().parametres.effectifMini = 2000;
    Configuration::Instance().parametres.nbGenerations = 10;
    f.reglages->Synchronise();
    Commande(idMesure);
    Choisit(idFrancais);
    const std::map<wxString, wxString> francais = TextesAffiches(f);
    const Dictionnaire d = RemplitDictionnaire();
    // The program's name and version, and each language's own name.
    const std::set<wxString> noms = {"Morvane", kLigneVersion, L"Français", "English", "Castellano", L"español"};
    for (const auto& [commande, indice] : {std::pair{idEnglish, 1}, std::pair{idCastellano, 2}}) {
        Choisit(commande);
        const std::map<wxString, wxString> traduits = TextesAffiches(f);
        ASSERT_EQ(traduits.size(), francais.size()) << "language " << indice;
        for (const auto& [ou, texte] : francais) {
            const wxString traduit = traduits.at(ou);
            // The same in both: a text of no words, a name, or a text the dictionary gives as
            // it is.
            const auto entree = d.find(texte.ToStdWstring());
            const bool partout = entree != d.end() && entree->second.at(indice) == entree->first;
            EXPECT_TRUE(traduit != texte || !AUneLettre(texte) || noms.count(texte) > 0 || partout)
                << ::testing::PrintToString(texte.utf8_string()) << " in language " << indice << " at " << ou;
        }
    }
}

TEST_F(Langues, LaLangueCouranteAnouveauNeChangeRien)
{
    Choisit(idEnglish);
    const wxString titre = f.GetTitle();
    const wxString menu = f.GetMenuBar()->GetLabel(idParametres);
    const wxString bulle = f.GetToolBar()->GetToolShortHelp(idAide);
    Choisit(idEnglish);
    EXPECT_EQ(f.GetTitle(), titre);
    EXPECT_EQ(f.GetMenuBar()->GetLabel(idParametres), menu);
    EXPECT_EQ(f.GetToolBar()->GetToolShortHelp(idAide), bulle);
    EXPECT_EQ(f.panneau->texteEffectifMaxi->GetLabel(), "Max headcount");
}

TEST_F(Langues, PendantUnRun)
{
    // A language chosen while a run lets events through relabels at the next paint.
    bool choisi = false;
    f.delaiAffichage = MainFrame::Horloge::duration::zero();  // every generation repainted
    f.graphEffectif->Bind(wxEVT_PAINT, [&](wxPaintEvent& e) {
        if (f.controleur->EnMarche() && !choisi && f.graphEffectif->Courbes()[0].points.size() == 5) {
            choisi = true;
            wxQueueEvent(&f, new wxCommandEvent(wxEVT_MENU, idCastellano));
        }
        e.Skip();
    });
    wxCommandEvent lance(wxEVT_MENU, idMesure);
    f.ProcessWindowEvent(lance);
    EXPECT_TRUE(choisi);
    EXPECT_EQ(IndiceLangue(), 2);
    EXPECT_EQ(f.graphFrequences->Courbes()[0].nom, "Alelo 1");
    EXPECT_EQ(f.controleur->Mesure()->NbGenerations(), 100u);  // the run went on to its end
    f.delaiAffichage = MainFrame::kDelaiAffichage;
}
