#pragma once
#include <wx/colour.h>
#include <wx/gdicmn.h>

class wxWindow;

// What the three frames (main window, settings, About) share.

// Background colour of the frames.
const wxColour& CouleurFenetres();

// The main window's place on screen, from which the other frames take theirs.
const wxRect& RectangleFenetres();

// Gives the window an 8-point font, which the controls created on it afterwards inherit.
void PetitePolice(wxWindow* fenetre);

// Place and size given in thousandths of the frame's client area.
wxPoint PositionProportionnelle(int px, int py, const wxWindow* cadre);
wxSize TailleProportionnelle(int pw, int ph, const wxWindow* cadre);
void PlaceProportionnelle(wxPoint position, wxSize taille, const wxWindow* cadre, wxWindow* enfant);

// A label whose thousandths are narrower than its text at 8 points ("núm generaciones",
// "Fréquences alléliques") keeps its place and grows to its text, so that it is never cut
// or wrapped; other windows are left as they are.
void DeplieTexte(wxWindow* fenetre);
