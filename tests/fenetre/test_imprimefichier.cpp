// Print to File, from the print preview's Print button through the toolkit's own print
// dialog, driven as a user drives it (the file printer chosen, Print, then Replace): the file
// is written whole or not at all, as every file of the program.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>


#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/gtk/print.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/timer.h>

#include "contenu.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "petitdisque.h"

namespace {

// The user at the toolkit's print dialog, at each tick of a timer while it runs: once the
// dialog has found its printer (the file printer, the only one here), Print; to the question
// whether to replace the file, Replace.
class Utilisateur {
public:
    Utilisateur()
    {
        minuterie_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Agit(); });
        minuterie_.Start(20);
    }
    int imprime = 0;
    int remplace = 0;

private:
    void Agit()
    {
        GList* fenetres = gtk_window_list_toplevels();
        for (GList* l = fenetres; l != nullptr; l = l->next) {
            GtkWidget* fenetre = GTK_WIDGET(l->data);
            if (!gtk_widget_get_mapped(fenetre) || !GTK_IS_DIALOG(fenetre) || repondus_.count(fenetre) != 0) {
                continue;
            }
            const std::string genre = G_OBJECT_TYPE_NAME(fenetre);
            GtkWidget* bouton = gtk_dialog_get_widget_for_response(GTK_DIALOG(fenetre), GTK_RESPONSE_OK);
            if (genre == "GtkPrintUnixDialog" && bouton != nullptr && gtk_widget_is_sensitive(bouton)) {
                ++imprime;
                Repond(fenetre, GTK_RESPONSE_OK);
            } else if (GTK_IS_MESSAGE_DIALOG(fenetre) &&
                       gtk_dialog_get_widget_for_response(GTK_DIALOG(fenetre), GTK_RESPONSE_ACCEPT) != nullptr) {
                ++remplace;
                Repond(fenetre, GTK_RESPONSE_ACCEPT);
            }
        }
        g_list_free(fenetres);
    }

    // The answer given apart from the timer: the dialog's answer opens the next dialog, which
    // runs its own loop, where the timer must go on ticking.
    void Repond(GtkWidget* dialogue, int reponse)
    {
        repondus_.insert(dialogue);
        struct Reponse {
            GtkWidget* dialogue;
            int reponse;
        };
        g_object_ref(dialogue);
        g_idle_add(
            [](gpointer donnees) -> gboolean {
                auto* r = static_cast<Reponse*>(donnees);
                gtk_dialog_response(GTK_DIALOG(r->dialogue), r->reponse);
                g_object_unref(r->dialogue);
                delete r;
                return G_SOURCE_REMOVE;
            },
            new Reponse{dialogue, reponse});
    }

    std::set<GtkWidget*> repondus_;  // each dialog is answered once
    wxTimer minuterie_;
};

// The program's message boxes during the print: their text kept, each closed with OK.
class Messages : public wxModalDialogHook {
public:
    Messages() { Register(); }
    ~Messages() override { Unregister(); }
    std::vector<wxString> vus;

protected:
    int Enter(wxDialog* dialogue) override
    {
        if (auto* message = dynamic_cast<wxMessageDialog*>(dialogue)) {
            vus.push_back(message->GetMessage());
            return wxID_OK;
        }
        return wxID_NONE;  // the print dialog opens
    }
    void Exit(wxDialog*) override {}
};

class ImprimeFichier : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        // The file printer only: there is no print server to list printers here.
        g_object_set(gtk_settings_get_default(), "gtk-print-backends", "file", nullptr);
        Configuration::Instance().parametres.nbGenerations = 40;
        Commande(idMesure);
    }
    void TearDown() override
    {
        for (wxWindow* enfant : f.GetChildren()) {
            if (auto* apercu = dynamic_cast<wxPreviewFrame*>(enfant)) {
                apercu->Close(true);
            }
        }
        Pompe();
        Retablit();
    }

    // Print to File from the preview, onto `chemin` (a PDF), as the dialog proposes them
    // after a first print to that file: what Print gave.
    bool Imprime(const std::string& chemin, std::vector<wxString>& messages)
    {
        // The file printer, under the name the toolkit gives it in the language of the moment.
        f.donneesImpression->SetPrinterName(wxString::FromUTF8(g_dgettext("gtk30", "Print to File")));
        auto* natif = dynamic_cast<wxGtkPrintNativeData*>(f.donneesImpression->GetNativeData());
        gchar* uri = g_filename_to_uri(chemin.c_str(), nullptr, nullptr);
        gtk_print_settings_set(natif->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        gtk_print_settings_set(natif->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_FILE_FORMAT, "pdf");
        g_free(uri);
        Commande(idImpression);
        wxPreviewFrame* apercu = nullptr;
        for (wxWindow* enfant : f.GetChildren()) {
            auto* cadre = dynamic_cast<wxPreviewFrame*>(enfant);
            if (cadre != nullptr && !wxTheApp->IsScheduledForDestruction(cadre)) {
                apercu = cadre;
            }
        }
        EXPECT_NE(apercu, nullptr);
        if (apercu == nullptr) {
            return false;
        }
        const DialoguesALEcran ouverts;
        const Messages boites;
        const Utilisateur utilisateur;
        const std::size_t alertes = AlertesDuToolkit().size();
        const bool imprime = apercu->GetControlBar()->GetPrintPreview()->Print(true);
        EXPECT_EQ(utilisateur.imprime, 1);
        EXPECT_EQ(utilisateur.remplace, 1);
        EXPECT_EQ(AlertesDuToolkit().size(), alertes) << AlertesDuToolkit().back();
        messages = boites.vus;
        return imprime;
    }

    // The output file that the next print dialog proposes.
    std::string FichierPropose() const
    {
        auto* natif = dynamic_cast<wxGtkPrintNativeData*>(f.donneesImpression->GetNativeData());
        const gchar* uri = gtk_print_settings_get(natif->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_URI);
        gchar* chemin = uri != nullptr ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
        const std::string propose = chemin != nullptr ? chemin : "";
        g_free(chemin);
        return propose;
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(ImprimeFichier, UnDisquePleinLaisseLAncienFichierEtLeDit)
{
    PetitDisque disque;
    AVEC_PETIT_DISQUE(disque);
    const std::string chemin = disque.Chemin("out.pdf");
    const std::string ancien(16384, 'o');
    std::ofstream(chemin, std::ios::binary) << ancien;
    disque.Remplit(8192);
    std::vector<wxString> messages;
    EXPECT_FALSE(Imprime(chemin, messages));
    EXPECT_TRUE(Lit(chemin) == ancien) << "the old file was replaced by " << Lit(chemin).size() << " bytes";
    EXPECT_EQ(disque.Noms(), std::vector<std::string>{"out.pdf"});
    const wxString message = L"Les graphiques n'ont pas été imprimés dans ce fichier :\n" + chemin +
                             L"\nIl n'y a plus de place sur le disque.\nAucun fichier n'a été modifié.";
    EXPECT_EQ(messages, std::vector<wxString>{message});
    EXPECT_EQ(FichierPropose(), chemin);
}

TEST_F(ImprimeFichier, AvecDeLaPlaceLeFichierEstRemplace)
{
    const DossierTemporaire dossier;
    const std::string chemin = std::string(dossier.Chemin("out.pdf").fn_str());
    std::ofstream(chemin, std::ios::binary) << "the old printout";
    std::vector<wxString> messages;
    EXPECT_TRUE(Imprime(chemin, messages));
    const std::string pdf = Lit(chemin);
    EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
    EXPECT_NE(pdf.find("%%EOF", pdf.size() - 16), std::string::npos);
    EXPECT_EQ(NomsDans(std::string(dossier.Chemin().fn_str())), std::vector<std::string>{"out.pdf"});
    EXPECT_EQ(messages, std::vector<wxString>{});
    EXPECT_EQ(FichierPropose(), chemin);
}
