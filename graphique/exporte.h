#pragma once
#include <string>
#include <vector>

#include <wx/bitmap.h>
#include <wx/string.h>

#include "graphe.h"

// What a picture or a page writes under its graphs: the caption (the settings of the run,
// short texts joined by kEntreTextes), then the summary of a finished run, a paragraph for
// each part of it, made of short texts; the picture joins each into lines of its width.
struct TexteSousGraphes {
    TexteSousGraphes(const wxString& legende = wxString(), std::vector<std::vector<wxString>> bilan = {});
    TexteSousGraphes(const wchar_t* legende) : TexteSousGraphes(wxString(legende)) {}
    TexteSousGraphes(const char* legende) : TexteSousGraphes(wxString(legende)) {}

    wxString legende;
    std::vector<std::vector<wxString>> bilan;
};

// Where a picture puts its parts: the two graphs one above the other, then the lines of
// the caption and the summary in their font, `interligne` apart from `texte` down.
struct DispositionImage {
    wxRect frequences, effectif;
    wxFont police;
    std::vector<wxString> lignes;
    wxPoint texte;
    int interligne = 0;
    int hauteurTexte = 0;  // the height the texts take under the graphs
};
DispositionImage DisposeGraphiques(wxDC& dc, const wxRect& zone, const Graphe& frequences,
                                   const TexteSousGraphes& texte, float echelle);
// How the graphs of a picture line up: the lower graph's neighbour, the upper graph's.
Voisin VoisinDansLImage(const Graphe& graphe, const Graphe& autre, const wxRect& zoneAutre);

// Both graphs as one picture in the look of `style`: the allele frequencies above the
// headcount, and the caption and summary under them.
void DessineGraphiques(wxDC& dc, const wxRect& zone, const Graphe& frequences, const Graphe& effectif,
                       const TexteSousGraphes& texte, float echelle, StyleDessin style);

// The picture at twice the size the graphs have on screen, taller by the summary's lines,
// for the clipboard or a file.
wxBitmap ImageDesGraphiques(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte);

// The picture as the bytes of a PNG file, or of an SVG file made whole; empty when it could
// not be made, and then why in `raison` (in the current language) when it is given.
std::string PngDesGraphiques(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte,
                             wxString* raison = nullptr);
std::string SvgDesGraphiques(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte,
                             wxString* raison = nullptr);
