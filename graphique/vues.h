#pragma once
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "tgraphique.h"

class wxDC;

// A histogram over a graph's axes: bar k spans [debut + k x largeur, debut + (k + 1) x
// largeur) of the horizontal axis, its height its count; two more bars, in their own
// colour, stand just outside the ends, each with its count and label above it.
struct Histogramme {
    int debut = 0;
    int largeur = 5;
    std::vector<unsigned> classes;
    unsigned gauche = 0, droite = 0;  // the bars outside the ends
    wxString texteGauche, texteDroite;
    wxColour couleur, couleurBords;

    void Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const Tgraphique& graphe) const;
};

// A table in the layout's rectangle: a title, a header row and rows of cells, the first
// column left-aligned and the others right-aligned, then lines of text under it; in a
// smaller font where it would not fit.
struct Tableau {
    wxString titre;
    std::vector<std::vector<wxString>> lignes;  // the first is the header
    std::vector<wxString> notes;
    int noteForte = -1;  // the note written in the strong colour

    void Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const wxColour& texte, const wxColour& fort) const;
};
