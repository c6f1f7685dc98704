/*
 * Keeps the extension of the name in a GTK file dialog in step with its filter. The constructor
 * reads the extensions from the wildcard and connects FiltreChange, which GTK then calls at each
 * change of filter until the destructor disconnects it.
 */
#include "dialoguefichier.h"

#include <algorithm>

#include <gtk/gtk.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

ExtensionDuFiltre::ExtensionDuFiltre(wxFileDialog& dialogue) : dialogue_(G_OBJECT(dialogue.GetHandle()))
{
    // "description|*.csv|description|*.xlsx": each filter's pattern, after its description.
    const wxArrayString morceaux = wxStringTokenize(dialogue.GetWildcard(), "|", wxTOKEN_RET_EMPTY_ALL);
    for (std::size_t i = 1; i < morceaux.size(); i += 2) {
        extensions_.push_back(morceaux[i].AfterLast('.').Lower());
    }
    signal_ = g_signal_connect(dialogue_, "notify::filter", G_CALLBACK(FiltreChange), this);
}

ExtensionDuFiltre::~ExtensionDuFiltre()
{
    // The handler holds a pointer to this object, so it must go first; the dialog must still exist
    // here.
    g_signal_handler_disconnect(dialogue_, signal_);
}

void ExtensionDuFiltre::FiltreChange(GObject* dialogue, GParamSpec*, void* moi)
{
    const std::vector<wxString>& extensions = static_cast<ExtensionDuFiltre*>(moi)->extensions_;
    GtkFileChooser* choix = GTK_FILE_CHOOSER(dialogue);
    GSList* filtres = gtk_file_chooser_list_filters(choix);
    const gint filtre = g_slist_index(filtres, gtk_file_chooser_get_filter(choix));
    g_slist_free(filtres);
    gchar* nom = gtk_file_chooser_get_current_name(choix);
    wxFileName fichier(wxString::FromUTF8(nom));
    g_free(nom);
    const wxString extension = fichier.GetExt().Lower();
    // With filters csv and xlsx, choosing the second turns data.csv into data.xlsx, but data.v2
    // stays, v2 being no filter's extension.
    if (filtre < 0 || static_cast<std::size_t>(filtre) >= extensions.size() || extension == extensions[filtre] ||
        std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
        return;
    }
    fichier.SetExt(extensions[filtre]);
    gtk_file_chooser_set_current_name(choix, fichier.GetFullName().utf8_str());
}
