// The help books' exercises in one click: the Tools > Exercises items, their settings files
// in the data directory, the links of the books' exercise pages, and what each page says
// that its file sets.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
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
#include "fenetre/fichiers.h"
#include "listes.h"
#include "partage/fichierreglages.h"
#include "langue/dictionnaire.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

// The settings that an exercise's file gives.
Configuration DuFichier(const char* nom)
{
    ReglagesLus lus;
    ErreurReglages erreur;
    const std::string fichier = std::string(MORVANE_SOURCES) + "/donnees/exercices/" + nom + ".morvane";
    EXPECT_TRUE(LitFichierReglages(fichier, lus, erreur)) << Explique(erreur, fichier);
    return lus.configuration;
}

// Indexed by the language number that IndiceLangue() holds, so the order matters: 0, 1 and 2 must
// stay French, English and Spanish. The same three codes name the books' folders and files.
const char* const kLivres[] = {"fra", "eng", "esp"};

// A file of a book's sources, whole.
std::string Source(const std::string& livre, const std::string& fichier)
{
    std::ifstream source(std::string(MORVANE_SOURCES) + "/donnees/aide/" + livre + "/" + fichier);
    std::stringstream texte;
    texte << source.rdbuf();
    return texte.str();
}

// The title under which a book's contents list a page.
wxString TitreDansLeSommaire(int langue, const std::string& page)
{
    const std::string livre = kLivres[langue];
    const std::string sommaire = Source(livre, "morvane" + livre + "hlp.hhc");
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
    // Goes depth first: a cell with children is searched through them and its own link is not
    // looked at, only that of cells without children. The result points into the page's cells, so
    // it must be used before another page is loaded.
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
        f.fichiers->fichierReglages.clear();
        Retablit();
    }

    void Langue(int indice)
    {
        // The language and the flag are both set before MiseAJour() runs, so that this one update
        // finds the new language and the request to retranslate together.
        IndiceLangue() = indice;
        f.aRetraduire = true;
        f.MiseAJour();
    }

    // Back to the defaults, between two exercises.
    void Defauts()
    {
        Configuration::Instance() = Configuration();
        f.reglages->Synchronise();
    }

    // Needs a help window, so it is called only once a page has been asked for.
    wxHtmlWindow* Page() { return f.aide->GetHelpWindow()->GetHtmlWindow(); }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Exercices_, LeMenuDonneLesTitresDesLivres)
{
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        SCOPED_TRACE(testing::Message() << "language " << langue);
        wxMenuBar* barre = f.GetMenuBar();
        wxMenuItem* sousMenu = barre->FindItem(idExercices);
        // A new set for each language: a key may serve again in another language, but not twice in
        // the same submenu.
        std::set<wxChar> soulignees;
        EXPECT_EQ(sousMenu->GetItemLabelText(), Traduit(L"Exercices"));
        EXPECT_NE(sousMenu->GetItemLabel().Find('&'), wxNOT_FOUND);
        for (std::size_t k = 0; k < Exercices().size(); ++k) {
            wxMenuItem* article = barre->FindItem(idExercice[k]);
            // FindItem() searches the whole menu bar, so finding the item does not show where it
            // is; comparing the menus does.
            ASSERT_EQ(article->GetMenu(), sousMenu->GetSubMenu());
            const std::string page = Exercices()[k].nom + std::string(".html");
            EXPECT_EQ(article->GetItemLabelText(), TitreDansLeSommaire(langue, page));
            // Each is underlined at its number while it is one digit, and at a key of its own.
            const wxString marque = article->GetItemLabel();
            const int esperluette = marque.Find('&');
            ASSERT_NE(esperluette, wxNOT_FOUND) << marque;
            // The first item must start with "&1" and the ninth with "&9". A tenth starting with
            // "&10" would underline the 1 again and be refused by the set below, so later items
            // need another key.
            if (k < 9) {
                EXPECT_EQ(marque.Left(2), wxString::Format("&%d", static_cast<int>(k + 1)));
            }
            // Access keys ignore case, so letters are compared as capitals. insert() gives false
            // in second when the key is already taken.
            EXPECT_TRUE(soulignees.insert(wxToupper(marque[esperluette + 1])).second) << marque;
        }
    }
}

TEST_F(Exercices_, ChoisirUnExerciceLeChargeEtOuvreSaPage)
{
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        for (std::size_t k = 0; k < Exercices().size(); ++k) {
            const Exercice& exercice = Exercices()[k];
            const Configuration attendus = DuFichier(exercice.nom);
            SCOPED_TRACE(testing::Message() << exercice.nom << ", language " << langue);
            Defauts();
            AucunDialogue aucun;
            wxCommandEvent choix(wxEVT_MENU, idExercice[k]);
            f.ProcessWindowEvent(choix);
            EXPECT_EQ(aucun.vus, std::vector<wxString>{});
            ExpectMemesReglages(Configuration::Instance(), attendus, exercice.nom);
            EXPECT_EQ(f.reglages->champGenerations.saisie->GetValue(), wxString::Format("%u", attendus.parametres.nbGenerations));
            // Not proposed to Save settings, which would overwrite the exercise.
            EXPECT_TRUE(f.fichiers->fichierReglages.empty());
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
        for (const Exercice& exercice : Exercices()) {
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
            ExpectMemesReglages(Configuration::Instance(), DuFichier(exercice.nom), exercice.nom);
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
    // The ".." is resolved before folders are compared: bin/../exercises is the exercises folder
    // itself. Below, the same file name in another folder does not count, nor does a file in a
    // subfolder of the exercises.
    EXPECT_TRUE(FichierDExercice(repertoire, "/usr/share/morvane/bin/../exercises/ex_letal.morvane"));
    EXPECT_FALSE(FichierDExercice(repertoire, "/home/prof/ex_letal.morvane"));
    EXPECT_FALSE(FichierDExercice(repertoire, "/usr/share/morvane/exercises/mine/a.morvane"));
}

namespace {

// What a page of the books says that its exercise loads: each value marked
// <span data-reglage="KEY">, with the text it shows the reader (no-break spaces as spaces).
std::vector<std::pair<std::string, std::string>> Affirmations(const std::string& page)
{
    std::vector<std::pair<std::string, std::string>> affirmations;
    const std::string marque = "<span data-reglage=\"";
    // Pairs come in page order with repeats kept, so that the caller can notice a setting stated
    // twice. The span marked "cap" around "10&nbsp;000" gives the pair "cap", "10 000". The text
    // stops at the first closing span, so a value cannot hold a span of its own.
    for (std::size_t debut = page.find(marque); debut != std::string::npos; debut = page.find(marque, debut + 1)) {
        const std::size_t cle = debut + marque.size();
        const std::size_t texte = page.find('>', cle) + 1;
        std::string valeur = page.substr(texte, page.find("</span>", texte) - texte);
        for (std::size_t espace; (espace = valeur.find("&nbsp;")) != std::string::npos;) {
            valeur.replace(espace, 6, " ");
        }
        affirmations.emplace_back(page.substr(cle, page.find('"', cle) - cle), valeur);
    }
    return affirmations;
}

// A whole number as the books write it, with their thousands separators.
unsigned long Entier(const std::string& texte)
{
    std::string chiffres;
    // Keeping only the digits makes "10 000", "10.000" and "10,000" all 10000. It would also turn
    // "2.5" into 25, so decimals go through Decimal(). With no digit at all, std::stoul throws and
    // the test fails.
    std::copy_if(texte.begin(), texte.end(), std::back_inserter(chiffres), [](char c) { return std::isdigit(c); });
    return std::stoul(chiffres);
}

// A decimal number as the books write it: a comma in French and Spanish.
double Decimal(std::string texte)
{
    std::replace(texte.begin(), texte.end(), ',', '.');
    return std::stod(texte);
}

// The per cents of a text ("allele 1: 100%; allele 2: 0%"), as fractions: the numbers that
// a "%" follows, after a space or none.
std::vector<double> PourCents(const std::string& texte)
{
    std::vector<double> valeurs;
    // In "allele 1: 100%; allele 2: 0%", the 1 is followed by a colon and skipped, 100 gives 1.0,
    // the 2 is skipped and 0 gives 0.0.
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find_first_not_of("0123456789.,", debut);
        const std::size_t signe = fin < texte.size() && texte[fin] == ' ' ? fin + 1 : fin;
        // A run may be mere punctuation, such as a comma between words, hence the test for a
        // leading digit. When a number ends the text, fin is npos: the size test refuses it, and
        // debut then ends the loop.
        if (fin > debut && std::isdigit(static_cast<unsigned char>(texte[debut])) && signe < texte.size() &&
            texte[signe] == '%') {
            valeurs.push_back(Decimal(texte.substr(debut, fin - debut)) / 100.0);
        }
        debut = fin == debut ? debut + 1 : fin;
    }
    return valeurs;
}

void ExpectMemesFractions(const std::vector<double>& page, const std::vector<float>& fichier, const std::string& cas)
{
    // The sizes must agree before the loop, which indexes both lists by the page's length. The
    // tolerance allows for the file's values being held in single precision.
    ASSERT_EQ(page.size(), fichier.size()) << cas;
    for (std::size_t i = 0; i < page.size(); ++i) {
        EXPECT_NEAR(page[i], fichier[i], 1e-6) << cas << ", allele " << i + 1;
    }
}

}  // namespace

TEST(ExercicesDesLivres, ChaquePageDitCeQueSonFichierCharge)
{
    // Every setting the file gives is stated on the page, in each book, with its value: what
    // the page goes on to rely on (twenty populations, the expected curve) is what is loaded.
    for (const Exercice& exercice : Exercices()) {
        ReglagesLus lus;
        ErreurReglages erreur;
        const std::string fichier = std::string(MORVANE_SOURCES) + "/donnees/exercices/" + exercice.nom + ".morvane";
        ASSERT_TRUE(LitFichierReglages(fichier, lus, erreur)) << Explique(erreur, fichier);
        const Configuration& c = lus.configuration;
        const Parametres& p = c.parametres;
        for (const char* livre : kLivres) {
            const std::string cas = std::string(livre) + "/" + exercice.nom + ".html";
            std::set<std::string> dites;
            for (const auto& [cle, texte] : Affirmations(Source(livre, exercice.nom + std::string(".html")))) {
                SCOPED_TRACE(cas + ", " + cle + " = " + texte);
                EXPECT_TRUE(dites.insert(cle).second) << "stated twice";
                if (cle == "alleles") {
                    EXPECT_EQ(Entier(texte), p.nbAlleles);
                } else if (cle == "frequencies") {
                    ExpectMemesFractions(PourCents(texte), EnUsage(p.frequences, p.nbAlleles), cas);
                } else if (cle == "lethalities") {
                    ExpectMemesFractions(PourCents(texte), EnUsage(p.letalites, p.nbAlleles), cas);
                } else if (cle == "founders") {
                    EXPECT_EQ(Entier(texte), p.effectifMini);
                } else if (cle == "cap") {
                    EXPECT_EQ(Entier(texte), p.effectifMaxi);
                } else if (cle == "generations") {
                    EXPECT_EQ(Entier(texte), p.nbGenerations);
                } else if (cle == "fertility") {
                    EXPECT_NEAR(Decimal(texte), p.fecondite, 1e-6);
                } else if (cle == "populations") {
                    EXPECT_EQ(Entier(texte), c.lot.nbPopulations);
                } else if (cle == "mutations") {
                    ExpectMemesFractions(PourCents(texte), EnUsage(p.mutations, p.nbAlleles), cas);
                } else if (cle == "migration") {
                    ExpectMemesFractions(PourCents(texte), {p.migration}, cas);
                } else if (cle == "bottleneck") {
                    // "G, C, D": the first generation, the headcount, the length.
                    ASSERT_TRUE(p.goulot);
                    std::istringstream nombres(texte);
                    Goulot dit;
                    char virgule = 0, autre = 0;
                    nombres >> dit.generation >> virgule >> dit.effectif >> autre >> dit.duree;
                    EXPECT_EQ(dit, *p.goulot);
                } else if (cle == "seed") {
                    ASSERT_TRUE(c.lot.graine);
                    EXPECT_EQ(Entier(texte), *c.lot.graine);
                } else if (cle == "expected") {
                    const std::set<std::string> oui = {"yes", "oui", u8"sí"}, non = {"no", "non"};
                    ASSERT_TRUE(oui.count(texte) + non.count(texte) == 1);
                    EXPECT_EQ(oui.count(texte) == 1, c.affichage.courbeAttendue);
                } else {
                    ADD_FAILURE() << "no such setting";
                }
            }
            std::set<std::string> cles;
            for (const auto& [cle, valeur] : lus.valeurs) {
                cles.insert(cle);
            }
            EXPECT_EQ(dites, cles) << cas << ": the settings stated and those of the file";
        }
    }
}

TEST(ExercicesDesLivres, LaCommandeOuvreLEnonceEtLesReponsesSontDansLeCorrigeDuProfesseur)
{
    // The page that Tools > Exercises opens asks and sets up; the numbers that students should
    // find, and the morvane-sim commands that check them, are on the exercise's teacher's
    // page, which the list of exercises, the teachers' index and the contents lead to.
    for (const Exercice& exercice : Exercices()) {
        const std::string enonce = exercice.nom + std::string(".html");
        const std::string corrige = exercice.nom + std::string("_corrige.html");
        for (const char* livre : kLivres) {
            SCOPED_TRACE(std::string(livre) + "/" + enonce);
            const std::string page = Source(livre, enonce);
            ASSERT_FALSE(page.empty());
            for (const char* reponse : {"data-resultat", "data-sortie", "data-commande", "class=\"commande\"",
                                        "morvane-sim&nbsp;--"}) {
                EXPECT_EQ(page.find(reponse), std::string::npos) << reponse;
            }
            const std::string reponses = Source(livre, corrige);
            EXPECT_NE(reponses.find("morvane-sim&nbsp;--"), std::string::npos) << corrige << ": no command";
            EXPECT_NE(reponses.find("href=\"" + enonce + "\""), std::string::npos) << corrige << " leads not to " << enonce;
            const std::string lien = "href=\"" + corrige + "\"";
            EXPECT_NE(Source(livre, "exercices.html").find(lien), std::string::npos) << "exercices.html";
            EXPECT_NE(Source(livre, "corriges.html").find(lien), std::string::npos) << "corriges.html";
            EXPECT_NE(Source(livre, std::string("morvane") + livre + "hlp.hhc").find("value=\"" + corrige + "\""),
                      std::string::npos)
                << "contents";
        }
    }
}
