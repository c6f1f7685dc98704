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

// Two bars for each of a few categories, over a scale of counts: the count observed filled,
// the count expected beside it as an outline, the category's name under the pair, and what
// each bar is in a line above them. Drawn in the font given, or smaller where the names
// would not fit under their bars: a picture to read from afar, beside the numbers.
struct Barres {
    std::vector<wxString> noms;
    std::vector<double> observes, attendus;
    wxString nomObserves, nomAttendus;
    wxColour couleur;

    void Dessine(wxDC& dc, const wxRect& zone, const wxFont& police, int unite, StyleDessin style,
                 const wxColour& texte) const;
};

// A table in the layout's rectangle: a title, a header row and rows of cells, the first
// column left-aligned and the others right-aligned, then lines of text under it; in a
// smaller font where it would not fit. With bars, the table takes the left part and the
// bars the rest, in the layout's own font.
struct Tableau {
    wxString titre;
    std::vector<std::vector<wxString>> lignes;  // the first is the header
    std::vector<wxString> notes;
    int noteForte = -1;  // the note written in the strong colour
    Barres barres;       // none without names

    void Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const wxColour& texte, const wxColour& fort) const;
};
