#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

class Tgraphique;
class wxDC;

// Both graphs as one picture: the allele frequencies above the headcount, each drawn as
// on screen (or as on paper when `impression`), and a caption line under them.
void DessineGraphiques(wxDC& dc, const wxRect& zone, Tgraphique& frequences, Tgraphique& effectif,
                       const wxString& legende, float echelle, bool impression);

// The picture at twice the size the graphs have on screen, for the clipboard or a file.
wxBitmap ImageDesGraphiques(Tgraphique& frequences, Tgraphique& effectif, const wxString& legende);

// Writes the picture to `chemin`: SVG or PNG, after the file's extension (any case).
// False when the extension is neither or the file could not be written.
bool EnregistreImage(const wxString& chemin, Tgraphique& frequences, Tgraphique& effectif, const wxString& legende);
