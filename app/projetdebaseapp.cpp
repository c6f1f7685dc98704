#include "projetdebaseapp.h"

#include "fenetre/mainframe.h"

ProjetdeBaseApp::ProjetdeBaseApp()
{
    // The data directory is <prefix>/share/<application name>, whatever the executable.
    SetAppName("morvane");
}

bool ProjetdeBaseApp::OnInit()
{
    fenetre = new MainFrame();
    fenetre->Show(true);
    return true;
}

int ProjetdeBaseApp::FilterEvent(wxEvent& evenement)
{
    if (evenement.GetEventType() == wxEVT_KEY_DOWN && fenetre &&
        static_cast<wxKeyEvent&>(evenement).GetKeyCode() == WXK_ESCAPE) {
        wxCommandEvent arret;
        fenetre->OnArret(arret);
        return Event_Processed;
    }
    return Event_Skip;
}
