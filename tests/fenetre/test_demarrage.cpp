// The program started with a settings file on its command line, as a double-click on one
// starts it. Each test is run alone, with the file it needs (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/html/helpctrl.h>
#include <wx/notebook.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogues.h"
#include "aide/apropos.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/exercices.h"
#include "fenetre/mainframe.h"
#include "fenetre/panneau.h"
#include "fenetre/fichiers.h"
#include "partage/fichierreglages.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

// The file named on the program's command line, as the bytes the system gave it: the last
// argument of the process, whatever the test framework took from argv.
std::string FichierDeLaLigneDeCommande()
{
    std::ifstream ligne("/proc/self/cmdline", std::ios::binary);
    std::string argument, dernier;
    while (std::getline(ligne, argument, '\0')) {
        dernier = argument;
    }
    return dernier;
}

// The file's folder, as the window names it.
wxString Dossier(const std::string& fichier)
{
    return wxString(fichier.substr(0, fichier.rfind('/')).c_str(), *wxConvFileName);
}

// A message box's text as the program wrote it: the box cuts a word too long for it (a path
// under a deep folder, as a checkout may be) into lines, and these messages hold no line
// break of their own.
wxString SansCoupures(const wxString& message)
{
    wxString texte = message;
    texte.Replace("\n", "");
    return texte;
}

struct stat Etat(const std::string& fichier)
{
    struct stat etat {};
    ::stat(fichier.c_str(), &etat);
    return etat;
}

}  // namespace

TEST(Demarrage, AvecLesReglagesDuFichier)
{
    const std::string fichier = FichierDeLaLigneDeCommande();
    AucunDialogue aucun;
    MainFrame& f = Principale();
    Pompe();
    EXPECT_EQ(aucun.vus, std::vector<wxString>{});
    ReglagesLus lus;
    ErreurReglages erreur;
    ASSERT_TRUE(LitFichierReglages(fichier, lus, erreur));
    ExpectMemesReglages(Configuration::Instance(), lus.configuration, "at start-up");
    // On screen from the first paint.
    EXPECT_EQ(f.panneau->valeurEffectifMaxi->GetLabel(),
              wxString::Format("%06u", lus.configuration.parametres.effectifMaxi));
    EXPECT_EQ(f.reglages->champEffectifMaxi.saisie->GetValue(), wxString::Format("%u", lus.configuration.parametres.effectifMaxi));
    // Save settings proposes this very file, whatever its name; never an exercise's, which
    // it would overwrite.
    const bool exercice = FichierDExercice(f.repertoire, wxString(fichier.c_str(), *wxConvFileName));
    EXPECT_EQ(f.fichiers->fichierReglages.empty(), exercice) << f.fichiers->fichierReglages;
    if (!f.fichiers->fichierReglages.empty()) {
        EXPECT_EQ(Etat(std::string(f.fichiers->fichierReglages.fn_str())).st_ino, Etat(fichier).st_ino);
    }
}

TEST(Demarrage, UnMauvaisFichierDitPourquoiPuisGardeLesDefauts)
{
    const std::string fichier = FichierDeLaLigneDeCommande();
    wxString message;
    // Said once the window is on screen.
    wxTEST_DIALOG(EXPECT_TRUE(Attend([&message] { return !message.empty(); })), MessageAttendu(message));
    EXPECT_EQ(SansCoupures(message), wxString(fichier.c_str(), *wxConvFileName) +
                                         wxString(L", ligne 3 : fertility : un nombre de 2.0 à 5.0 était attendu, lu '6'"));
    EXPECT_TRUE(Principale().IsShown());
    ExpectMemesReglages(Configuration::Instance(), Configuration(), "nothing of the file");
}

TEST(Demarrage, UnNomQueLaFenetreNePeutEcrireEstDitLisiblement)
{
    // A file that does not exist, under a name that is no UTF-8: the message shows the bytes
    // that are no letters as codes, in a message box and not on stderr.
    const std::string fichier = FichierDeLaLigneDeCommande();
    wxString message;
    wxTEST_DIALOG(EXPECT_TRUE(Attend([&message] { return !message.empty(); })), MessageAttendu(message));
    EXPECT_EQ(SansCoupures(message), Dossier(fichier) + L"/absent-\\xFF\\xFE.morvane n'existe pas");
    ExpectMemesReglages(Configuration::Instance(), Configuration(), "nothing of the file");
}

TEST(Demarrage, LeToolkitNAlerteDeRien)
{
    // Started without a file, then every window opened in each language, each tab of each:
    // the toolkit has nothing to say on stderr, where a Gtk-CRITICAL names a control given
    // less room than it needs.
    MainFrame& f = Principale();
    LaisseAuRepos();
    EXPECT_EQ(AlertesDuToolkit(), std::vector<std::string>{}) << "at start";
    const auto chaqueOnglet = [&](wxWindow* fenetre) {
        LaisseAuRepos();
        wxNotebook* pages = PremierCarnet(fenetre);
        ASSERT_NE(pages, nullptr);
        for (std::size_t page = pages->GetPageCount(); page-- > 0;) {
            pages->SetSelection(page);
            LaisseAuRepos();
        }
    };
    for (const wxWindowID langue : {idEnglish, idCastellano, idFrancais}) {
        SCOPED_TRACE(testing::Message() << "language " << langue);
        Commande(langue);
        ASSERT_TRUE(Attend([&f] { return !f.aRetraduire; }));
        Commande(idAide);
        chaqueOnglet(f.aide->GetFrame());
        Commande(idParametres);
        chaqueOnglet(f.reglages);
        f.reglages->Hide();
        Commande(idAPropos);
        LaisseAuRepos();
        f.aPropos->Hide();
        EXPECT_EQ(AlertesDuToolkit(), std::vector<std::string>{});
    }
}
