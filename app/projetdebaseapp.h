#pragma once
#include <wx/app.h>
#include <wx/weakref.h>

class MainFrame;

// The application: creates the main window, and turns the Escape key, wherever it is
// pressed, into the Stop command.
class ProjetdeBaseApp : public wxApp {
public:
    ProjetdeBaseApp();

    bool OnInit() override;
    int FilterEvent(wxEvent& evenement) override;

    // Becomes empty when the main window is destroyed: a disclaimer picture can outlive it.
    wxWeakRef<MainFrame> fenetre;

private:
    long momentDuCrochet = 0;  // the time of the last Escape seen as a char hook
};

wxDECLARE_APP(ProjetdeBaseApp);
