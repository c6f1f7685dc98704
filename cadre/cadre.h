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

// The rectangle of those thousandths of the frame's client area.
wxRect RectangleProportionnel(int px, int py, int pw, int ph, const wxWindow* cadre);

// Moves and resizes the child, unless it is there already: a refresh that places every
// child again at every paint must change nothing when nothing changed, or each resize
// would ask for one more paint.
void Pose(wxWindow* enfant, const wxRect& place);

// The size of a label's text on one line, with the margin the toolkit gives it beside.
wxSize TailleDuTexte(const wxWindow* libelle);

// A label on one line at the left of its thousandths: it widens to its text up to the x
// coordinate `borne`, where a label created with wxST_ELLIPSIZE_END is shortened with an
// ellipsis rather than run into its neighbour; it is never lower than its text.
wxRect PlaceLibelle(const wxWindow* libelle, wxRect place, int borne);

// A right-aligned label (a number) keeps its right edge and widens leftwards to its text,
// which is never shortened.
wxRect PlaceNombre(const wxWindow* libelle, wxRect place);

