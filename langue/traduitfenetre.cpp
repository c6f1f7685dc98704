#include "traduitfenetre.h"

#include <wx/cshelp.h>
#include <wx/frame.h>
#include <wx/tooltip.h>
#include <wx/window.h>

#include "dictionnaire.h"

void TraduitFenetre(wxWindow* fenetre)
{
    // Only a changed text is set again: setting a label relays the control out.
    if (auto* cadre = dynamic_cast<wxFrame*>(fenetre)) {
        const wxString titre = TraduitTexte(cadre->GetTitle().ToStdWstring());
        if (titre != cadre->GetTitle()) {
            cadre->SetTitle(titre);
        }
    } else {
        const wxString etiquette = TraduitTexte(fenetre->GetLabel().ToStdWstring());
        if (etiquette != fenetre->GetLabel()) {
            fenetre->SetLabel(etiquette);
        }
    }
    if (const wxString aide = fenetre->GetHelpText(); !aide.empty()) {
        const wxString traduite = TraduitTexte(aide.ToStdWstring());
        if (traduite != aide) {
            fenetre->SetHelpText(traduite);
        }
    }
    if (const wxToolTip* bulle = fenetre->GetToolTip()) {
        const wxString texte = TraduitTexte(bulle->GetTip().ToStdWstring());
        if (texte != bulle->GetTip()) {
            fenetre->SetToolTip(texte);
        }
    }
    // A copy: relabelling must not depend on the list staying as it is.
    const wxWindowList enfants = fenetre->GetChildren();
    for (wxWindow* enfant : enfants) {
        TraduitFenetre(enfant);
    }
}
