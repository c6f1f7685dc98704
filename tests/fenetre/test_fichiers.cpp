// Settings files in the window: Open settings and Save settings, what a refused file says,
// and the settings that a run holds on to.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "contenu.h"
#include "dialogues.h"
#include "ecran/harnais.h"
#include "fenetre/exercices.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/panneau.h"
#include "fenetre/fichiers.h"
#include "partage/controleur.h"
#include "partage/fichierreglages.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

// The fixture object and its temporary folder are new for each test, but the main window is
// reached by reference, so settings are put back with Retablit on both sides of a test. The
// helpers drive the window by its menu commands, with the modal dialogs answered in advance, so a
// test goes through the same path as a user.
class Fichiers : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        // The remembered path belongs to the window, not to the fixture. Left in place, it would
        // be there in the next test, and UnEnregistrementImpossibleEstSignale expects it empty
        // after a failed save.
        f.fichiers->fichierReglages.clear();
        Retablit();
    }

    // Open settings, the file chosen in the dialog, no message expected.
    void Ouvre(const wxString& chemin)
    {
        // wxTEST_DIALOG fails the test on a modal dialog not listed as well as on a listed one
        // that does not appear. Listing the file dialog alone therefore also checks that no
        // message is shown.
        wxTEST_DIALOG(Commande(idOuvrirReglages), FichierChoisi(chemin));
    }

    // Open settings of a file that is refused: the message shown.
    wxString OuvreRefuse(const wxString& chemin)
    {
        wxString message;
        // The expectations are met in the order given: first the file dialog, then the message,
        // whose text is stored in `message`.
        wxTEST_DIALOG(Commande(idOuvrirReglages), FichierChoisi(chemin), MessageAttendu(message));
        return message;
    }

    // A file of this test, with this text.
    wxString Fichier(const std::string& nom, const std::string& texte) const
    {
        const wxString chemin = dossier.Chemin(nom);
        // The stream is a temporary, closed at the end of this statement, so the file is complete
        // before its path is returned. Binary mode keeps line ends and zero bytes exactly as
        // given.
        std::ofstream(chemin.fn_str(), std::ios::binary) << texte;
        return chemin;
    }

    // Settings away from every default, put in place as the settings window would.
    void Eloigne()
    {
        Configuration& config = Configuration::Instance();
        Parametres& p = config.parametres;
        // The number of alleles comes first: index 2, used below for a lethality, exists only once
        // there are three alleles.
        p.FixeNbAlleles(3);
        p.FixeFrequence(1, 0.125f);
        p.FixeLetalite(2, 0.75f);
        p.effectifMaxi = 900;
        p.effectifMini = 450;
        p.nbGenerations = 500;
        p.fecondite = 2.345f;
        config.lot.nbPopulations = 4;
        config.lot.graine = 2026u;
        config.affichage.courbeAttendue = true;
        // The configuration was written directly, behind the windows' backs. The settings window
        // has to be synchronised and the main window told of the change, or both would go on
        // showing the earlier values.
        f.reglages->Synchronise();
        f.parametresModifies = true;
        f.Refresh();
        Principale();
    }

    // Bound while the fixture is constructed, so the window is there before SetUp runs and still
    // reachable in TearDown.
    MainFrame& f = Principale();
    DossierTemporaire dossier;
};

}  // namespace

TEST_F(Fichiers, EnregistrerPuisOuvrirRendLesMemesReglages)
{
    Eloigne();
    // A copy, not a reference: the single instance is reset and reloaded below, and has to be
    // compared with what it held here.
    const Configuration avant = Configuration::Instance();
    // The file exists before the save, which is what brings up the question about replacing it,
    // answered with wxID_YES below.
    const wxString chemin = Fichier("aller-retour.morvane", "old content, replaced whole\n");
    wxString question;
    wxTEST_DIALOG(Commande(idEnregistrerReglages), FichierChoisi(chemin), MessageAttendu(question, wxID_YES));
    EXPECT_EQ(question, L"Ce fichier existe déjà. Le remplacer ?\n\n" + chemin);
    // Equality of the whole text shows that nothing of the old content stays, neither before nor
    // after the new.
    EXPECT_EQ(Lit(chemin), TexteReglages(avant));
    EXPECT_EQ(f.fichiers->fichierReglages, chemin);

    // Settings and remembered path are both taken away before the file is opened, so the checks
    // that follow cannot pass on what the save left behind.
    Retablit();
    f.fichiers->fichierReglages.clear();
    Ouvre(chemin);
    ExpectMemesReglages(Configuration::Instance(), avant, "read back");
    EXPECT_EQ(f.fichiers->fichierReglages, chemin);
    // Shown at once, in the settings window and in the main window.
    Principale();
    EXPECT_EQ(f.reglages->champGenerations.saisie->GetValue(), "500");
    // The frequency 0.125 is shown as a percentage with the French decimal comma, hence 12,5.
    EXPECT_EQ(f.reglages->champsFrequence[1].saisie->GetValue(), "12,5");
    EXPECT_EQ(f.reglages->champGraine.saisie->GetValue(), "2026");
    EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000500");
    EXPECT_EQ(f.panneau->valeurEffectifMaxi->GetLabel(), "000900");
    // One curve for each allele: the file brought back the three set by Eloigne.
    EXPECT_EQ(f.graphFrequences->NbCourbes(), 3u);
}

TEST_F(Fichiers, UnFichierDeQuelquesClesRemetLesAutresParDefaut)
{
    // Starting away from the defaults makes the reset visible: a key missing from the file and
    // left untouched would keep Eloigne's value, such as 500 generations.
    Eloigne();
    Ouvre(Fichier("quelques.morvane", "# only two\ncap = 150\nfounders = 600\n"));
    Configuration attendu;
    // The file asks for 600 founders under a cap of 150, so both end at 150.
    attendu.parametres.effectifMini = attendu.parametres.effectifMaxi = 150;  // held at the cap
    ExpectMemesReglages(Configuration::Instance(), attendu, "two keys");
    // The seed 2026 set by Eloigne is gone too, and a configuration without a seed leaves the
    // field empty.
    EXPECT_EQ(f.reglages->champGraine.saisie->GetValue(), "");
}

TEST_F(Fichiers, LAffichageResteCeluiQueLaSalleAChoisi)
{
    // A file that does not name the display, as no exercise does, leaves it as the teacher
    // set it for the room; a file that names it sets it.
    struct Cas {
        const char* texte;
        bool avant, apres;
    };
    // Each row gives the file's text, then the contrast before and after loading. The first two
    // name only the cap and keep either state; the last two name the display and switch it.
    const Cas cas[] = {{"cap = 150\n", true, true},
                       {"cap = 150\n", false, false},
                       {"display = normal\n", true, false},
                       {"display = contrast\n", false, true}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.texte << (c.avant ? " in high contrast" : " in the normal display"));
        // The command toggles the display, so it is sent only when the state left by the previous
        // row is not the one this row starts from.
        if (Configuration::Instance().affichage.contraste != c.avant) {
            Commande(idContraste);
        }
        Ouvre(Fichier("affichage.morvane", c.texte));
        EXPECT_EQ(Configuration::Instance().affichage.contraste, c.apres);
        EXPECT_EQ(f.GetMenuBar()->IsChecked(idContraste), c.apres);
    }
    // The last row leaves the contrast on. Without that, the check after the exercise would prove
    // nothing.
    ASSERT_TRUE(Configuration::Instance().affichage.contraste);
    f.ChargeExercice(Exercices()[0]);  // nor does an exercise
    EXPECT_TRUE(Configuration::Instance().affichage.contraste);
}

TEST_F(Fichiers, UnMauvaisFichierEstSignaleEtNeChangeRien)
{
    struct Cas {
        std::string nom;
        std::string texte;
        std::wstring message;  // after the file's path, in French
    };
    const Cas cas[] = {
        {"cle.morvane", "generations = 300\ncolour = red\n",
         L", ligne 2 : clé inconnue 'colour' (les clés sont alleles, frequencies, lethalities, founders, cap, "
         L"generations, fertility, heterozygote_lethalities, mutations, migration, bottleneck, populations, seed, "
         L"expected, display)"},
        {"affichage.morvane", "display = high\n", L", ligne 1 : display : normal ou contrast était attendu, lu 'high'"},
        {"deux-fois.morvane", "cap = 100\ncap = 200\n",
         L", ligne 2 : cap est donné une seconde fois (d'abord ligne 1)"},
        {"hors.morvane", "\n\ngenerations = 5000\n",
         L", ligne 3 : generations : un nombre entier de 10 à 1000 était attendu, lu '5000'"},
        {"nombre.morvane", "fertility = 2,3\n",
         L", ligne 1 : fertility : un nombre de 2.0 à 5.0 était attendu, lu '2,3'"},
        {"liste.morvane", "alleles = 3\nlethalities = 0, 1\n",
         L", ligne 2 : lethalities : 3 valeurs étaient attendues, une par allèle (alleles = 3), il y en a 2"},
        {"somme.morvane", "frequencies = 0.5, 0.6\n",
         L", ligne 1 : les fréquences font 1.1 en tout, et non 1 (à 0,001 près)"},
        {"binaire.morvane", std::string("\x1f\x8b\x08\0\0\0\0\0", 8),
         L", ligne 1 : ce n'est pas une ligne de texte ; est-ce un fichier de réglages ?"},
        {"grand.morvane", std::string(10 * 1024 * 1024, 'x'),
         L" est trop grand pour un fichier de réglages (plus de 65536 octets)"},
    };
    Eloigne();
    const Configuration avant = Configuration::Instance();
    for (const Cas& c : cas) {
        const wxString chemin = Fichier(c.nom, c.texte);
        EXPECT_EQ(OuvreRefuse(chemin), chemin + wxString(c.message));
        // A file is taken whole or not at all. In cle.morvane the first line, 300 generations, is
        // valid, yet the error on the second must leave the 500 of Eloigne in the configuration
        // and in the field.
        ExpectMemesReglages(Configuration::Instance(), avant, c.nom);
        EXPECT_EQ(f.reglages->champGenerations.saisie->GetValue(), "500") << c.nom;
        wxRemoveFile(chemin);
    }
    // A file gone before it is read (the command line, an exercise missing from the data
    // directory) is no choice of the file dialog.
    wxString absent;
    wxTEST_DIALOG(EXPECT_FALSE(f.fichiers->ChargeReglages("/nonexistent/a.morvane")), MessageAttendu(absent));
    EXPECT_EQ(absent, L"/nonexistent/a.morvane n'existe pas");
    // In the other languages, the same message in theirs.
    const wxString chemin = Fichier("hors.morvane", "generations = 5000\n");
    // The index picks the language of the messages: 1 gives English here and 2 Spanish. The value
    // quoted from the file stays the same.
    IndiceLangue() = 1;
    EXPECT_EQ(OuvreRefuse(chemin),
              chemin + ", line 1: generations: expected a whole number from 10 to 1000, got '5000'");
    IndiceLangue() = 2;
    EXPECT_EQ(OuvreRefuse(chemin),
              chemin + wxString(L", línea 1: generations: se esperaba un número entero de 10 a 1000, "
                                L"se leyó '5000'"));
    ExpectMemesReglages(Configuration::Instance(), avant, "other languages");
}

TEST_F(Fichiers, UnEnregistrementImpossibleEstSignale)
{
    const wxString chemin = "/nonexistent/dossier/a.morvane";
    wxString message;
    IndiceLangue() = 1;
    wxTEST_DIALOG(EXPECT_FALSE(f.fichiers->EnregistreReglages(chemin)), MessageAttendu(message));
    EXPECT_EQ(message, "The settings could not be saved in this file:\n" + chemin + "\nThis folder does not exist.\nNo file was changed.");
    // A path that could not be written is not remembered.
    EXPECT_TRUE(f.fichiers->fichierReglages.empty());
}

TEST_F(Fichiers, LesDialoguesProposentLeDernierFichier)
{
    const wxString chemin = Fichier("dernier.morvane", "generations = 40\n");
    Ouvre(chemin);
    wxString dossier;
    wxString nom;
    // Stands in for the user at the file dialog: it notes the folder and name the dialog proposes,
    // then cancels.
    class Propose : public wxExpectModalBase<wxFileDialog> {
    public:
        // OnInvoked is const, so the results go out through references to the test's own strings,
        // which have to outlive this object.
        Propose(wxString& dossier, wxString& nom) : dossier_(dossier), nom_(nom) {}

    protected:
        int OnInvoked(wxFileDialog* dialogue) const override
        {
            dossier_ = dialogue->GetDirectory();
            nom_ = dialogue->GetFilename();
            return wxID_CANCEL;
        }

    private:
        wxString& dossier_;
        wxString& nom_;
    };
    wxTEST_DIALOG(Commande(idEnregistrerReglages), Propose(dossier, nom));
    EXPECT_EQ(wxFileName(dossier, nom).GetFullPath(), chemin);
    // Cancelled: nothing written.
    EXPECT_EQ(Lit(chemin), "generations = 40\n");
}

TEST_F(Fichiers, PendantUneMesureLesReglagesAttendent)
{
    const wxString chemin = Fichier("pendant.morvane", "generations = 20\nfounders = 50\n");
    // The longest run the settings accept, which gives the call queued below time to be handled
    // while the run is still going.
    Configuration::Instance().parametres.nbGenerations = 1000;
    const Configuration avant = Configuration::Instance();
    // Asked for as the run lets events through, then the run stopped.
    f.CallAfter([this, chemin] {
        // Loading is refused at once, with a message, instead of waiting for the run. The stop
        // command comes after it, so that the refusal is met while the run is on.
        EXPECT_FALSE(f.fichiers->ChargeReglages(chemin));
        Commande(idArret);
    });
    wxString message;
    wxTEST_DIALOG(Commande(idMesure), MessageAttendu(message));
    EXPECT_EQ(message, L"Une mesure est en cours : arrêtez-la avant de charger d'autres réglages.");
    ExpectMemesReglages(Configuration::Instance(), avant, "during the run");
    EXPECT_FALSE(f.controleur->EnMarche());
    // Once it has stopped, they load.
    EXPECT_TRUE(f.fichiers->ChargeReglages(chemin));
    EXPECT_EQ(Configuration::Instance().parametres.nbGenerations, 20u);
}

TEST_F(Fichiers, DesReglagesChargesEffacentCeQuiEtaitTape)
{
    // A field refused what was typed in it, another holds text not yet validated: loaded
    // settings replace both, with their note.
    wxTextCtrl* fecondite = f.reglages->champFecondite.saisie;
    // ChangeValue sends no event and leaves the field unmodified; MarkDirty then marks it as
    // typing would. The Enter event below is what has the text validated, and "abc" refused.
    fecondite->ChangeValue("abc");
    fecondite->MarkDirty();
    wxCommandEvent entree(wxEVT_TEXT_ENTER, fecondite->GetId());
    entree.SetEventObject(fecondite);
    fecondite->ProcessWindowEvent(entree);
    ASSERT_TRUE(f.reglages->champFecondite.note->IsShown());
    wxTextCtrl* generations = f.reglages->champGenerations.saisie;
    // 999 is within the range, but no Enter follows, so the text stays pending in the field.
    generations->ChangeValue("999");
    generations->MarkDirty();
    Ouvre(Fichier("recharge.morvane", "fertility = 2.4\ngenerations = 30\n"));
    EXPECT_FALSE(f.reglages->champFecondite.note->IsShown());
    EXPECT_EQ(fecondite->GetValue(), "2,400");
    EXPECT_EQ(generations->GetValue(), "30");
    // The field must also lose its modified mark, or the loaded 30 would still pass for something
    // typed and not yet validated.
    EXPECT_FALSE(generations->IsModified());
}
