#pragma once
#include <utility>
#include <vector>

#include <wx/colour.h>
#include <wx/string.h>

#include "graphe.h"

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

    static constexpr bool kAvecAxes = true;
    void Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const Graphe& graphe) const;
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
    wxColour couleurTexte, couleurForte;  // the colours of the text and of the strong note, on screen

    static constexpr bool kAvecAxes = false;
    void Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const Graphe& graphe) const;
};

// A graph whose data are one drawing that follows the layout it is given, over the axes or
// in their place: a histogram, a table. Its picture is kept until it shows another.
template <typename Dessin>
class GrapheDe : public Graphe {
public:
    using Graphe::Graphe;

    bool AvecAxes() const override { return Dessin::kAvecAxes; }
    // What the graph shows from now on; the caller refreshes the window.
    void Montre(Dessin dessin)
    {
        donnees = std::move(dessin);
        Change();
    }
    const Dessin& Donnees() const { return donnees; }

protected:
    void DessineDonnees(wxDC& dc, const Plan& plan, StyleDessin style, Couche couche) const override
    {
        if (couche == Couche::Image) {
            donnees.Dessine(dc, plan, style, *this);
        }
    }

private:
    Dessin donnees;
};
using GrapheHistogramme = GrapheDe<Histogramme>;
using GrapheTableau = GrapheDe<Tableau>;
