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
#include <wx/timer.h>

#include <gtk/gtk.h>

#include "contenu.h"
#include "dialogues.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/fichiers.h"
#include "partage/controleur.h"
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
        f.fichiers->fichierReglages.clear();
    }
    void TearDown() override
    {
        f.fichiers->fichierReglages.clear();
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
    Configuration::Instance().parametres.nbGenerations = 1000;  // data far larger than the room left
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
    EXPECT_TRUE(f.fichiers->fichierReglages.empty());
}

TEST_F(Ecrits, LExportEcritLesDeuxFichiersOuAucun)
{
    Commande(idMesure);
    const wxString donnees = dossier + "/data.csv";
    Ecrit(donnees, "old data");
    wxFileName::Mkdir(donnees + ".txt");
    wxString message;
    wxTEST_DIALOG(EXPECT_FALSE(f.fichiers->ExporteDonnees(donnees)), MessageAttendu(message));
    EXPECT_EQ(message,
              kExportEchoue + donnees + L".txt\nUn dossier porte déjà ce nom.\nAucun fichier n'a été modifié.");
    EXPECT_EQ(Lit(donnees), "old data");
    EXPECT_EQ(Noms(dossier), (std::vector<wxString>{"data.csv", "data.csv.txt"}));
    // Every name that the disk takes for the data is exported, up to the longest: the note
    // follows it with .txt while the disk takes that too (a name of 251 bytes, and a note of
    // 255), then takes .txt in place of .csv (252 to 255 bytes), as long as the data's name.
    for (const std::size_t octets : {251u, 252u, 255u}) {
        SCOPED_TRACE(testing::Message() << octets << " bytes");
        const wxString nom = wxString('d', octets - 4);
        const wxString csv = dossier + "/" + nom + ".csv";
        const wxString note = octets <= 251 ? csv + ".txt" : dossier + "/" + nom + ".txt";
        EXPECT_EQ(CheminDeLaNote(csv), note);
        EXPECT_TRUE(f.fichiers->ExporteDonnees(csv));
        EXPECT_EQ(Lit(csv), CsvDesReplicats(*f.controleur->Mesure(), Precision::QuatreDecimales));
        EXPECT_NE(Lit(note).find("> '" + nom + ".csv'"), std::string::npos) << note;
    }
}

namespace {

// The next message box, let open on the screen, measured, then closed: its width, and the
// longest line of its text.
class MessageALEcran {
public:
    MessageALEcran()
    {
        minuterie_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Mesure(); });
        minuterie_.Start(20);
    }
    int largeur = 0;
    std::size_t ligne = 0;

private:
    void Mesure()
    {
        GList* fenetres = gtk_window_list_toplevels();
        for (GList* l = fenetres; l != nullptr; l = l->next) {
            GtkWidget* boite = GTK_WIDGET(l->data);
            if (largeur == 0 && GTK_IS_MESSAGE_DIALOG(boite) && gtk_widget_get_mapped(boite)) {
                largeur = gtk_widget_get_allocated_width(boite);
                gchar* texte = nullptr;
                g_object_get(boite, "text", &texte, nullptr);
                for (const wxString& morceau : wxSplit(wxString::FromUTF8(texte), '\n', '\0')) {
                    ligne = std::max(ligne, morceau.length());
                }
                g_free(texte);
                gtk_dialog_response(GTK_DIALOG(boite), GTK_RESPONSE_OK);
            }
        }
        g_list_free(fenetres);
    }
    DialoguesALEcran ouverts_;
    wxTimer minuterie_;
};

}  // namespace

TEST_F(Ecrits, LeMessageDUnNomTropLongTientSurLEcran)
{
    // A name of 256 bytes, which no disk takes: the message names the file in lines that the
    // screen holds, its path cut after a "/" where it can be.
    Commande(idMesure);
    const wxString csv = dossier + "/" + wxString('d', 252) + ".csv";
    const MessageALEcran boite;
    EXPECT_FALSE(f.fichiers->ExporteDonnees(csv));
    ASSERT_GT(boite.largeur, 0);
    EXPECT_LE(boite.largeur, wxGetDisplaySize().x);
    EXPECT_LE(boite.ligne, 80u);
    EXPECT_EQ(Noms(dossier), std::vector<wxString>{});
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
    EXPECT_EQ(Lit(rapport + ".csv"), CsvDesReplicats(*f.controleur->Mesure(), Precision::QuatreDecimales));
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
    EXPECT_EQ(f.fichiers->fichierReglages, dossier + "/classe.morvane");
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
