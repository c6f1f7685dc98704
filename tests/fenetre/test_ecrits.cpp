// What the window's commands write: whole or not at all, never over a file without asking
// (under the name the file will really have), with the mode of a new file, and any failure
// said in a message that names the file and why.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include <wx/dir.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>

#include "contenu.h"
#include "dialogues.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "formats/csv.h"
#include "modele/parametres.h"
#include "petitdisque.h"

namespace {

void Ecrit(const wxString& chemin, const std::string& texte)
{
    std::ofstream(chemin.fn_str(), std::ios::binary) << texte;
}

// The names in a folder, sorted; the filler of a small disk left out.
std::vector<wxString> Noms(const wxString& dossier)
{
    std::vector<wxString> noms;
    wxDir dir(dossier);
    wxString nom;
    for (bool encore = dir.GetFirst(&nom, wxEmptyString, wxDIR_FILES | wxDIR_DIRS | wxDIR_HIDDEN); encore;
         encore = dir.GetNext(&nom)) {
        if (nom != ".plein") {
            noms.push_back(nom);
        }
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

const wxString kPlein = L"\nIl n'y a plus de place sur le disque.\nAucun fichier n'a été modifié.";
const wchar_t* const kExportEchoue = L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n";

class Ecrits : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        f.fichierReglages.clear();
    }
    void TearDown() override
    {
        f.fichierReglages.clear();
        Retablit();
    }

    // A command that writes, the file chosen in its dialog, with what it then asks and says.
    void Enregistre(int commande, const wxString& chemin, int reponse, wxString& question, wxString& message)
    {
        wxTEST_DIALOG(Commande(commande), FichierChoisi(chemin), MessageAttendu(question, reponse),
                      MessageAttendu(message));
    }

    MainFrame& f = Principale();
    DossierTemporaire temporaire;
    const wxString dossier = temporaire.Chemin();
};

}  // namespace

TEST_F(Ecrits, UnDisquePleinNeDetruitRienEtLeDit)
{
    PetitDisque disque;
    AVEC_PETIT_DISQUE(disque);
    Parametres::Instance().nbGenerations = 1000;  // data far larger than the room left
    Commande(idMesure);
    struct Cas {
        int commande;
        const char* nom;
        std::size_t libre;     // the room left on the disk
        const wchar_t* echec;  // the message's first line, before the file's path
    };
    const Cas cas[] = {
        {idEnregistreImage, "old.png", 4096, L"Impossible d'écrire ce fichier :\n"},
        {idEnregistreImage, "old.svg", 4096, L"Impossible d'écrire ce fichier :\n"},
        {idEnregistrerReglages, "old.morvane", 0, L"Les réglages n'ont pas pu être enregistrés dans ce fichier :\n"},
        // The note fits, the data do not: neither is written.
        {idExporteDonnees, "old.csv", 4096, kExportEchoue},
    };
    const wxString racine = disque.Dossier();
    for (const Cas& c : cas) {
        Ecrit(racine + "/" + c.nom, std::string("the old ") + c.nom);
    }
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        disque.Remplit(c.libre);
        const wxString chemin = racine + "/" + c.nom;
        wxString question, message;
        Enregistre(c.commande, chemin, wxID_YES, question, message);
        EXPECT_EQ(question, wxString(L"Ce fichier existe déjà. Le remplacer ?\n\n") + chemin);
        EXPECT_EQ(message, c.echec + chemin + kPlein);
        EXPECT_TRUE(Lit(chemin) == std::string("the old ") + c.nom) << "the old file was replaced";
    }
    EXPECT_EQ(Noms(racine), (std::vector<wxString>{"old.csv", "old.morvane", "old.png", "old.svg"}));
    EXPECT_TRUE(f.fichierReglages.empty());
}

TEST_F(Ecrits, LExportEcritLesDeuxFichiersOuAucun)
{
    Commande(idMesure);
    const wxString donnees = dossier + "/data.csv";
    Ecrit(donnees, "old data");
    wxFileName::Mkdir(donnees + ".txt");
    struct Cas {
        wxString chemin;      // the data file
        wxString fautif;      // the file named by the message
        const wchar_t* raison;
    };
    const wxString longue = dossier + "/" + wxString('d', 248) + ".csv";  // 252 bytes, its note 256
    for (const Cas& c : {Cas{donnees, donnees + ".txt", L"Un dossier porte déjà ce nom."},
                         Cas{longue, longue + ".txt", L"Ce nom est trop long pour le disque."}}) {
        wxString message;
        wxTEST_DIALOG(EXPECT_FALSE(f.ExporteDonnees(c.chemin)), MessageAttendu(message));
        EXPECT_EQ(message, kExportEchoue + c.fautif + "\n" +
                               c.raison + L"\nAucun fichier n'a été modifié.");
    }
    EXPECT_EQ(Lit(donnees), "old data");
    EXPECT_EQ(Noms(dossier), (std::vector<wxString>{"data.csv", "data.csv.txt"}));
    // The longest name whose note the file system still takes: 251 bytes, and 255.
    const wxString plusLongue = dossier + "/" + wxString('d', 247) + ".csv";
    EXPECT_TRUE(f.ExporteDonnees(plusLongue));
    EXPECT_EQ(Lit(plusLongue), CsvDesReplicats(*f.mesure, Precision::QuatreDecimales));
    EXPECT_NE(Lit(plusLongue + ".txt").find("morvane-sim"), std::string::npos);
}

TEST_F(Ecrits, LExtensionEstMiseAvantDeDemanderSiOnRemplace)
{
    Commande(idMesure);
    // A picture typed without its extension, over the file that has it.
    const wxString image = dossier + "/pic";
    Ecrit(image + ".png", "old picture");
    for (const int reponse : {wxID_NO, wxID_YES}) {
        wxString question;
        wxTEST_DIALOG(Commande(idEnregistreImage), FichierChoisi(image), MessageAttendu(question, reponse));
        EXPECT_EQ(question, L"Ce fichier existe déjà. Le remplacer ?\n\n" + image + ".png");
    }
    EXPECT_TRUE(wxImage(image + ".png", wxBITMAP_TYPE_PNG).IsOk());

    // Exported as "rapport": a teacher's rapport.txt is not the note, and is left alone.
    const wxString rapport = dossier + "/rapport";
    Ecrit(rapport + ".txt", "the teacher's report");
    wxTEST_DIALOG(Commande(idExporteDonnees), FichierChoisi(rapport));
    EXPECT_EQ(Lit(rapport + ".txt"), "the teacher's report");
    EXPECT_EQ(Lit(rapport + ".csv"), CsvDesReplicats(*f.mesure, Precision::QuatreDecimales));
    const std::string note = Lit(rapport + ".csv.txt");
    EXPECT_NE(note.find("> 'rapport.csv'"), std::string::npos) << note;
    // Again: both files would be replaced, and the one question names both.
    Ecrit(rapport + ".csv", "old data");
    wxString question;
    wxTEST_DIALOG(Commande(idExporteDonnees), FichierChoisi(rapport), MessageAttendu(question, wxID_NO));
    EXPECT_EQ(question,
              L"Ces fichiers existent déjà. Les remplacer ?\n\n" + rapport + ".csv\n" + rapport + ".csv.txt");
    EXPECT_EQ(Lit(rapport + ".csv"), "old data");
    EXPECT_EQ(Lit(rapport + ".csv.txt"), note);

    // Settings saved as "classe" are classe.morvane, which Open settings shows.
    wxTEST_DIALOG(Commande(idEnregistrerReglages), FichierChoisi(dossier + "/classe"));
    EXPECT_EQ(f.fichierReglages, dossier + "/classe.morvane");
    EXPECT_EQ(Noms(dossier), (std::vector<wxString>{"classe.morvane", "pic.png", "rapport.csv", "rapport.csv.txt",
                                                    "rapport.txt"}));
}

TEST_F(Ecrits, ChaqueFichierALeModeDUnFichierNeuf)
{
    Commande(idMesure);
    const mode_t masque = ::umask(027);
    for (const char* nom : {"image.svg", "image.png", "classe.morvane", "data.csv"}) {
        const int commande = wxString(nom).EndsWith(".morvane") ? idEnregistrerReglages
                             : wxString(nom).EndsWith(".csv")   ? idExporteDonnees
                                                                : idEnregistreImage;
        wxTEST_DIALOG(Commande(commande), FichierChoisi(dossier + "/" + nom));
    }
    ::umask(masque);
    for (const char* nom : {"image.svg", "image.png", "classe.morvane", "data.csv", "data.csv.txt"}) {
        struct stat etat {};
        ASSERT_EQ(::stat((dossier + "/" + nom).fn_str(), &etat), 0) << nom;
        EXPECT_EQ(etat.st_mode & 07777, 0640u) << nom;
    }
}
