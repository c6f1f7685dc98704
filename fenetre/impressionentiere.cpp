#include "impressionentiere.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include <gtk/gtk.h>
#include <wx/gtk/print.h>
#include <wx/log.h>
#include <wx/modalhook.h>

#include "formats/ecriture.h"
#include "langue/texte.h"
#include "messages.h"

namespace {

// The system's error number of what stopped the toolkit writing a file; 0 for another
// failure, which its own words then say.
int ErreurDuSysteme(const GError* erreur)
{
    if (erreur == nullptr || erreur->domain != G_IO_ERROR) {
        return 0;
    }
    switch (erreur->code) {
    case G_IO_ERROR_NO_SPACE: return ENOSPC;
    case G_IO_ERROR_PERMISSION_DENIED: return EACCES;
    case G_IO_ERROR_READ_ONLY: return EROFS;
    case G_IO_ERROR_NOT_FOUND: return ENOENT;
    case G_IO_ERROR_FILENAME_TOO_LONG: return ENAMETOOLONG;
    case G_IO_ERROR_IS_DIRECTORY: return EISDIR;
    default: return 0;
    }
}

// Whether a file that the print backend wrote ends as its format ends (a PDF or PostScript
// file with %%EOF, an SVG picture with </svg>): a file cut short does not. A format of
// another kind is taken as it is.
bool FichierEntier(const std::string& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    std::string debut(8, '\0');
    fichier.read(&debut[0], static_cast<std::streamsize>(debut.size()));
    fichier.clear();
    fichier.seekg(0, std::ios::end);
    const std::streamoff taille = fichier.tellg();
    const std::streamoff depuis = std::max<std::streamoff>(0, taille - 64);
    std::string fin(static_cast<std::size_t>(taille - depuis), '\0');
    fichier.seekg(depuis);
    fichier.read(&fin[0], static_cast<std::streamsize>(fin.size()));
    const char* marque = debut.rfind("%PDF", 0) == 0 || debut.rfind("%!PS", 0) == 0 ? "%%EOF"
                         : debut.rfind("<?xml", 0) == 0 || debut.rfind("<svg", 0) == 0 ? "</svg>"
                                                                                          : "";
    return fichier && fin.find(marque) != std::string::npos;
}

// One print, followed from inside the toolkit's print dialog: there, once the user has
// confirmed it, the settings that the print job is about to copy name the file chosen, which
// becomes one of our own beside it; and what went wrong, if anything. The dialog is the
// only moment between the making of the print operation and its run.
class Impression : public wxModalDialogHook {
public:
    Impression() { Register(); }
    ~Impression() override { Unregister(); }

    Impression(const Impression&) = delete;
    Impression& operator=(const Impression&) = delete;

    // After the print: the file chosen in its place, or the message that says why not,
    // over `parent`; the settings given back the file chosen, which the next dialog
    // proposes. True when the print was made.
    bool Termine(bool imprime, wxWindow* parent, wxPrintData& reglages);

protected:
    int Enter(wxDialog* dialogue) override
    {
        auto* gtk = dynamic_cast<wxGtkPrintDialog*>(dialogue);
        auto* natif = gtk != nullptr ? dynamic_cast<wxGtkPrintNativeData*>(gtk->GetPrintData().GetNativeData())
                                     : nullptr;
        if (natif != nullptr && natif->GetPrintJob() != nullptr) {
            g_signal_connect(natif->GetPrintJob(), "custom-widget-apply", G_CALLBACK(Confirme), this);
            g_signal_connect(natif->GetPrintJob(), "done", G_CALLBACK(Fini), this);
        }
        return wxID_NONE;  // shown as ever
    }
    void Exit(wxDialog*) override {}

private:
    static void Confirme(GtkPrintOperation* operation, GtkWidget*, gpointer moi)
    {
        static_cast<Impression*>(moi)->Detourne(gtk_print_operation_get_print_settings(operation));
    }

    static void Fini(GtkPrintOperation* operation, GtkPrintOperationResult resultat, gpointer moi)
    {
        if (resultat != GTK_PRINT_OPERATION_RESULT_ERROR) {
            return;  // asked for then, the error that there is not would be a toolkit's warning
        }
        GError* erreur = nullptr;
        gtk_print_operation_get_error(operation, &erreur);
        if (erreur != nullptr) {
            static_cast<Impression*>(moi)->erreur_ = ErreurDuSysteme(erreur);
            static_cast<Impression*>(moi)->message_ = wxString::FromUTF8(erreur->message);
            g_error_free(erreur);
        }
    }

    // A file of this machine's disks chosen: the backend writes one of ours beside it. A
    // folder that takes no new file is left to the backend, which fails there anyway. The
    // settings keep the last file chosen whatever the printer: printed on paper, ours stays
    // empty, and goes.
    void Detourne(GtkPrintSettings* reglages)
    {
        const gchar* uri = gtk_print_settings_get(reglages, GTK_PRINT_SETTINGS_OUTPUT_URI);
        gchar* chemin = uri != nullptr ? g_filename_from_uri(uri, nullptr, nullptr) : nullptr;
        if (chemin == nullptr) {
            return;
        }
        cible_ = chemin;
        g_free(chemin);
        if (PrendUnNomVoisin(cible_, provisoire_) != 0) {
            cible_.clear();
            return;
        }
        gchar* autre = g_filename_to_uri(provisoire_.c_str(), nullptr, nullptr);
        gtk_print_settings_set(reglages, GTK_PRINT_SETTINGS_OUTPUT_URI, autre);
        g_free(autre);
    }

    void RemetLaCible(wxPrintData& reglages) const
    {
        auto* natif = dynamic_cast<wxGtkPrintNativeData*>(reglages.GetNativeData());
        gchar* uri = g_filename_to_uri(cible_.c_str(), nullptr, nullptr);
        if (natif != nullptr && uri != nullptr) {
            gtk_print_settings_set(natif->GetPrintConfig(), GTK_PRINT_SETTINGS_OUTPUT_URI, uri);
        }
        g_free(uri);
    }

    std::string cible_;       // the file chosen; empty: none of this machine's
    std::string provisoire_;  // the file written in its stead
    int erreur_ = 0;          // the system's error number of a failure to write
    wxString message_;        // the toolkit's words for a failure
};

bool Impression::Termine(bool imprime, wxWindow* parent, wxPrintData& reglages)
{
    // The toolkit says that it printed even when its backend could not write the whole file:
    // the print operation's own error is what counts, and the file must end as its format ends.
    imprime = imprime && erreur_ == 0 && message_.empty();
    bool fichier = false;  // the backend wrote, or tried to write, our file
    if (!provisoire_.empty()) {
        RemetLaCible(reglages);
        struct stat etat {};
        fichier = erreur_ != 0 || (::stat(provisoire_.c_str(), &etat) == 0 && etat.st_size > 0);
        if (imprime && fichier && !FichierEntier(provisoire_)) {
            imprime = false;
            message_ = TexteDe(L"Le fichier n'a été écrit qu'en partie.");
        }
        if (imprime && fichier) {
            erreur_ = MetEnPlace(provisoire_, cible_);
            imprime = erreur_ == 0;
        } else {
            ::unlink(provisoire_.c_str());  // nothing, or not all of it, written there
        }
    }
    if (imprime || (erreur_ == 0 && message_.empty())) {
        return imprime;  // printed, or the dialog cancelled
    }
    if (!fichier) {
        Signale(parent, wxString::Format(TexteDe(L"L'impression a échoué : %s"), message_));
    } else {
        Signale(parent, MessageDEchec(L"Les graphiques n'ont pas été imprimés dans ce fichier :\n{file}",
                                      wxString(cible_.c_str(), *wxConvFileName),
                                      erreur_ != 0 ? Raison(erreur_) : message_));
    }
    return false;
}

}  // namespace

bool ApercuEntier::Print(bool interactive)
{
    Impression impression;
    bool imprime = false;
    {
        const wxLogNull silence;  // what went wrong is said once, by Termine
        imprime = wxPrintPreview::Print(interactive);
    }
    return impression.Termine(imprime, GetFrame(), GetPrintDialogData().GetPrintData());
}
