// The program started with a settings file on its command line, as a double-click on one
// starts it. Each test is run alone, with the file it needs (see CMakeLists.txt).
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dialogues.h"
#include "ecran/harnais.h"
#include "fenetre/exercices.h"
#include "fenetre/mainframe.h"
#include "formats/fichierreglages.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

wxString FichierDeLaLigneDeCommande()
{
    EXPECT_EQ(wxTheApp->argc, 2);
    return wxTheApp->argc == 2 ? wxTheApp->argv[1] : wxString();
}

}  // namespace

TEST(Demarrage, AvecLesReglagesDuFichier)
{
    const wxString fichier = FichierDeLaLigneDeCommande();
    AucunDialogue aucun;
    MainFrame& f = Principale();
    Pompe();
    EXPECT_EQ(aucun.vus, std::vector<wxString>{});
    ReglagesLus lus;
    ErreurReglages erreur;
    ASSERT_TRUE(LitFichierReglages(std::string(fichier.fn_str()), lus, erreur));
    ExpectMemesReglages(Parametres::Instance(), lus.parametres, "at start-up");
    // On screen from the first paint.
    EXPECT_EQ(f.valeurEffectifMaxi->GetLabel(), wxString::Format("%06u", lus.parametres.effectifMaxi));
    EXPECT_EQ(f.reglages->champEffectifMaxi.saisie->GetValue(), wxString::Format("%u", lus.parametres.effectifMaxi));
    // An exercise's own file is never the one that Save settings proposes to overwrite.
    EXPECT_TRUE(FichierDExercice(f.repertoire, fichier));
    EXPECT_TRUE(f.fichierReglages.empty());
}

TEST(Demarrage, UnMauvaisFichierDitPourquoiPuisGardeLesDefauts)
{
    const wxString fichier = FichierDeLaLigneDeCommande();
    wxString message;
    // Said once the window is on screen.
    wxTEST_DIALOG(EXPECT_TRUE(Attend([&message] { return !message.empty(); })), MessageAttendu(message));
    EXPECT_EQ(message, fichier + wxString(L", ligne 3 : fertility : un nombre de 2.0 à 2.5 était attendu, lu '3'"));
    EXPECT_TRUE(Principale().IsShown());
    ExpectMemesReglages(Parametres::Instance(), Parametres(), "nothing of the file");
}
