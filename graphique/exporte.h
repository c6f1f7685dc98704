#pragma once
#include <string>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "tgraphique.h"

// Where a picture puts its parts: the two graphs one above the other, then the caption
// line in its font.
struct DispositionImage {
    wxRect frequences, effectif;
    wxFont police;
    wxPoint legende;
};
DispositionImage DisposeGraphiques(wxDC& dc, const wxRect& zone, const Tgraphique& frequences, const wxString& legende,
                                   float echelle);
// How the graphs of a picture line up: the lower graph's neighbour, the upper graph's.
Voisin VoisinDansLImage(const Tgraphique& graphe, const Tgraphique& autre, const wxRect& zoneAutre);

// Both graphs as one picture in the look of `style`: the allele frequencies above the
// headcount, and a caption line under them.
void DessineGraphiques(wxDC& dc, const wxRect& zone, const Tgraphique& frequences, const Tgraphique& effectif,
                       const wxString& legende, float echelle, StyleDessin style);

// The picture at twice the size the graphs have on screen, for the clipboard or a file.
wxBitmap ImageDesGraphiques(const Tgraphique& frequences, const Tgraphique& effectif, const wxString& legende);

// The picture as the bytes of a PNG file, or of an SVG file made whole; empty when it could
// not be made.
std::string PngDesGraphiques(const Tgraphique& frequences, const Tgraphique& effectif, const wxString& legende);
std::string SvgDesGraphiques(const Tgraphique& frequences, const Tgraphique& effectif, const wxString& legende);
