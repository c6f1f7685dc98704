#include "messages.h"

#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/wfstream.h>

#include "langue/texte.h"

wxString TitreDialogue(const wchar_t* cle)
{
    wxString titre = TexteDe(cle);
    titre.EndsWith(L"…", &titre);
    return titre;
}

void Signale(wxWindow* parent, const wxString& message)
{
    wxMessageBox(message, "Morvane", wxOK | wxICON_ERROR, parent);
}

bool EcritEntier(const wxString& chemin, const std::string& texte)
{
    // The caller says what failed; the toolkit's log would say it a second time.
    const wxLogNull silence;
    wxTempFileOutputStream fichier(chemin);
    if (fichier.IsOk() && fichier.WriteAll(texte.data(), texte.size()) && fichier.Commit()) {
        return true;
    }
    fichier.Discard();
    return false;
}
