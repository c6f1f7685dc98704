#pragma once
#include <wx/frame.h>
#include <wx/panel.h>

// The About window: the program's name, version and release dates beside a drawing. It is
// built once, hidden, and shown or hidden again; closing it only hides it.
class APropos : public wxFrame {
public:
    APropos(wxWindow* parent, wxWindowID id);

    void OnFermer(wxCommandEvent& evenement);
    void OnCloseWindow(wxCloseEvent& evenement);

private:
    wxDECLARE_EVENT_TABLE();
};

// The panel that paints the About window's drawing.
class wxPanelArdoise : public wxPanel {
public:
    explicit wxPanelArdoise(wxWindow* parent);

    void OnPaint(wxPaintEvent& evenement);

private:
    wxDECLARE_EVENT_TABLE();
};

// The version line of the About window.
extern const wchar_t* const kLigneVersion;
