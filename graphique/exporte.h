#pragma once
#include <string>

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

// The picture as the bytes of a PNG file, or of an SVG file made whole; empty when it could
// not be made.
std::string PngDesGraphiques(Tgraphique& frequences, Tgraphique& effectif, const wxString& legende);
std::string SvgDesGraphiques(Tgraphique& frequences, Tgraphique& effectif, const wxString& legende);
