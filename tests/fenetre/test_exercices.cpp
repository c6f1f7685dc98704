// The help books' exercises in one click: the Tools > Exercises items, their settings files
// in the data directory, and the links of the books' exercise pages.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include <wx/html/helpctrl.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include "aide/aide.h"
#include "dialogues.h"
#include "ecran/harnais.h"
#include "fenetre/exercices.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "langue/dictionnaire.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

// The settings that each exercise's page gives in its table (for the pages with several,
// the first: population A, part B, trial A, 100 generations).
struct Reglages_ {
    const char* nom;
    float frequence1;  // allele 2 has the rest
    std::vector<float> letalites;
    std::uint32_t fondateurs, plafond, generations;
    float fecondite;

    Parametres EnParametres() const
    {
        Parametres p;
        p.FixeFrequence(0, frequence1);
        for (unsigned i = 0; i < letalites.size(); ++i) {
            p.FixeLetalite(i, letalites[i]);
        }
        p.effectifMini = fondateurs;
        p.effectifMaxi = plafond;
        p.nbGenerations = generations;
        p.fecondite = fecondite;
        return p;
    }
};

const Reglages_ kExercices[] = {
    {"ex_derive", 0.5f, {0.0f, 0.0f}, 100, 100, 200, 2.5f},
    {"ex_fixation", 0.2f, {0.0f, 0.0f}, 100, 100, 1000, 2.5f},
    {"ex_letal", 0.5f, {1.0f, 0.0f}, 10000, 10000, 100, 2.5f},
    {"ex_hardy", 0.3f, {0.0f, 0.0f}, 10000, 10000, 100, 2.5f},
    {"ex_extinction", 0.5f, {0.0f, 0.0f}, 1000, 2000, 100, 2.0f},
    {"ex_heterozygotie", 0.5f, {0.0f, 0.0f}, 100, 100, 200, 2.5f},
};

const char* const kLivres[] = {"fra", "eng", "esp"};

// The title under which a book's contents list a page.
wxString TitreDansLeSommaire(int langue, const std::string& page)
{
    const std::string livre = kLivres[langue];
    std::ifstream fichier(std::string(MORVANE_SOURCES) + "/donnees/aide/" + livre + "/morvane" + livre + "hlp.hhc");
    std::stringstream texte;
    texte << fichier.rdbuf();
    const std::string sommaire = texte.str();
    const std::size_t local = sommaire.find("<param name=\"Local\" value=\"" + page + "\">");
    const std::string debut = "<param name=\"Name\" value=\"";
    const std::size_t nom = sommaire.rfind(debut, local) + debut.size();
    wxString titre = wxString::FromUTF8(sommaire.substr(nom, sommaire.find('"', nom) - nom));
    titre.Replace("&#x27;", "'");
    return titre;
}

// The first cell of a page that links to `href`.
const wxHtmlLinkInfo* Lien(const wxHtmlCell* cellule, const wxString& href)
{
    for (; cellule != nullptr; cellule = cellule->GetNext()) {
        if (cellule->GetFirstChild() != nullptr) {
            if (const wxHtmlLinkInfo* lien = Lien(cellule->GetFirstChild(), href)) {
                return lien;
            }
        } else if (cellule->GetLink() != nullptr && cellule->GetLink()->GetHref() == href) {
            return cellule->GetLink();
        }
    }
    return nullptr;
}

class Exercices_ : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        if (f.aide->GetFrame() != nullptr) {
            f.aide->GetFrame()->Hide();
        }
        f.fichierReglages.clear();
        Retablit();
    }

    void Langue(int indice)
    {
        IndiceLangue() = indice;
        f.aRetraduire = true;
        f.MiseAJour();
    }

    // Back to the defaults, between two exercises.
    void Defauts()
    {
        Parametres::Instance() = Parametres();
        f.reglages->Synchronise();
    }

    wxHtmlWindow* Page() { return f.aide->GetHelpWindow()->GetHtmlWindow(); }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Exercices_, LeMenuDonneLesTitresDesLivres)
{
    ASSERT_EQ(Exercices().size(), std::size(kExercices));
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        SCOPED_TRACE(testing::Message() << "language " << langue);
        wxMenuBar* barre = f.GetMenuBar();
        wxMenuItem* sousMenu = barre->FindItem(idExercices);
        EXPECT_EQ(sousMenu->GetItemLabelText(), Traduit(L"Exercices"));
        EXPECT_NE(sousMenu->GetItemLabel().Find('&'), wxNOT_FOUND);
        for (std::size_t k = 0; k < Exercices().size(); ++k) {
            wxMenuItem* article = barre->FindItem(idExercice[k]);
            ASSERT_EQ(article->GetMenu(), sousMenu->GetSubMenu());
            const std::string page = kExercices[k].nom + std::string(".html");
            EXPECT_EQ(article->GetItemLabelText(), TitreDansLeSommaire(langue, page));
            // Each is underlined at its number.
            EXPECT_EQ(article->GetItemLabel().Left(2), wxString::Format("&%d", static_cast<int>(k + 1)));
        }
    }
}

TEST_F(Exercices_, ChoisirUnExerciceLeChargeEtOuvreSaPage)
{
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        for (std::size_t k = 0; k < Exercices().size(); ++k) {
            const Reglages_& exercice = kExercices[k];
            SCOPED_TRACE(testing::Message() << exercice.nom << ", language " << langue);
            Defauts();
            AucunDialogue aucun;
            wxCommandEvent choix(wxEVT_MENU, idExercice[k]);
            f.ProcessWindowEvent(choix);
            EXPECT_EQ(aucun.vus, std::vector<wxString>{});
            ExpectMemesReglages(Parametres::Instance(), exercice.EnParametres(), exercice.nom);
            EXPECT_EQ(f.reglages->champGenerations.saisie->GetValue(), wxString::Format("%u", exercice.generations));
            // Not proposed to Save settings, which would overwrite the exercise.
            EXPECT_TRUE(f.fichierReglages.empty());
            // The page of the exercise, in the book of the language.
            ASSERT_NE(f.aide->GetHelpWindow(), nullptr);
            const wxString page = Page()->GetOpenedPage();
            EXPECT_TRUE(page.EndsWith(wxString("/morvane") + kLivres[langue] + "hlp.zip#zip:" + exercice.nom + ".html"))
                << page;
        }
    }
}

TEST_F(Exercices_, LeLienDeChaquePageChargeSesReglages)
{
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        for (const Reglages_& exercice : kExercices) {
            SCOPED_TRACE(testing::Message() << exercice.nom << ", language " << langue);
            const wxString page = wxString(exercice.nom) + ".html";
            AfficheAide(*f.aide, f.repertoire, &f, page);
            const wxString ouverte = Page()->GetOpenedPage();
            ASSERT_TRUE(ouverte.EndsWith(page)) << ouverte;
            const wxString href = wxString("exercice:") + exercice.nom;
            const wxHtmlLinkInfo* lien = Lien(Page()->GetInternalRepresentation(), href);
            ASSERT_NE(lien, nullptr);
            Defauts();
            AucunDialogue aucun;
            Page()->OnLinkClicked(*lien);
            EXPECT_EQ(aucun.vus, std::vector<wxString>{});
            ExpectMemesReglages(Parametres::Instance(), exercice.EnParametres(), exercice.nom);
            // The help window stays on the page.
            EXPECT_EQ(Page()->GetOpenedPage(), ouverte);
        }
    }
    // The other links of the books lead to their pages, as before.
    const wxHtmlLinkInfo* sommaire = Lien(Page()->GetInternalRepresentation(), "exercices.html");
    ASSERT_NE(sommaire, nullptr);
    Page()->OnLinkClicked(*sommaire);
    EXPECT_TRUE(Page()->GetOpenedPage().EndsWith("exercices.html")) << Page()->GetOpenedPage();
}

TEST(FichierDExercice, SeulementDansLeDossierDesExercices)
{
    const wxString repertoire = "/usr/share/morvane";
    EXPECT_TRUE(FichierDExercice(repertoire, FichierExercice(repertoire, Exercices()[2])));
    EXPECT_TRUE(FichierDExercice(repertoire, "/usr/share/morvane/bin/../exercises/ex_letal.morvane"));
    EXPECT_FALSE(FichierDExercice(repertoire, "/home/prof/ex_letal.morvane"));
    EXPECT_FALSE(FichierDExercice(repertoire, "/usr/share/morvane/exercises/mine/a.morvane"));
}
