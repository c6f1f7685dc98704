#pragma once
#include <string>

#include <wx/app.h>
#include <wx/weakref.h>

class MainFrame;

// The application: creates the main window, with the settings of the file named on the
// command line if any ("morvane FILE.morvane", as a double-click on a settings file gives
// it), and turns the Escape key, wherever it is pressed, into the Stop command.
class ProjetdeBaseApp : public wxApp {
public:
    // `fichier`: the settings file named on the command line, as the system gave its name;
    // empty: none.
    explicit ProjetdeBaseApp(std::string fichier = {});

    bool OnInit() override;
    int FilterEvent(wxEvent& evenement) override;

    // Becomes empty when the main window is destroyed: a disclaimer picture can outlive it.
    wxWeakRef<MainFrame> fenetre;

private:
    long momentDuCrochet = 0;  // the time of the last Escape seen as a char hook
    std::string fichierReglages;
};

wxDECLARE_APP(ProjetdeBaseApp);
