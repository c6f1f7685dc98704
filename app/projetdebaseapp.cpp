#include "projetdebaseapp.h"

#include <wx/cshelp.h>
#include <wx/image.h>

#include "fenetre/fichiers.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"

ProjetdeBaseApp::ProjetdeBaseApp(std::string fichier) : fichierReglages(std::move(fichier))
{
    // The data directory is <prefix>/share/<application name>, whatever the executable.
    SetAppName("morvane");
}

bool ProjetdeBaseApp::OnInit()
{
    // The pictures the program reads and writes, registered once for the whole process.
    wxImage::AddHandler(new wxPNGHandler);
    wxImage::AddHandler(new wxXPMHandler);
    // Windows keep a text of help, which a screen reader or a help key may give.
    delete wxHelpProvider::Set(new wxSimpleHelpProvider);
    fenetre = new MainFrame();
    fenetre->Show(true);
    if (!fichierReglages.empty()) {
        fenetre->fichiers->ChargeAuDemarrage(fichierReglages);
    }
    return true;
}

int ProjetdeBaseApp::FilterEvent(wxEvent& evenement)
{
    const wxEventType type = evenement.GetEventType();
    if (!fenetre || (type != wxEVT_CHAR_HOOK && type != wxEVT_KEY_DOWN) ||
        static_cast<wxKeyEvent&>(evenement).GetKeyCode() != WXK_ESCAPE) {
        return Event_Skip;
    }
    // A key press arrives first as a char hook, which some windows take for themselves (the
    // print preview closes on Escape), and then, unless one did, as a key-down. Escape stops
    // a run at the first of the two, wherever the focus is, and only once per key press.
    const long moment = static_cast<wxKeyEvent&>(evenement).GetTimestamp();
    const bool memeTouche = type == wxEVT_KEY_DOWN && moment != 0 && moment == momentDuCrochet;
    momentDuCrochet = type == wxEVT_CHAR_HOOK ? moment : 0;
    if (!memeTouche) {
        wxCommandEvent arret(wxEVT_MENU, idArret);
        arret.SetEventObject(fenetre);
        fenetre->ProcessWindowEvent(arret);
    }
    // The char hook goes on to the window; the key-down reaches none (nor, then, the menu
    // shortcuts, which this toolkit tries after the window with the focus).
    return type == wxEVT_KEY_DOWN ? Event_Processed : Event_Skip;
}
