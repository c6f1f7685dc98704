#pragma once
#include <vector>

#include <wx/bitmap.h>

#include "graphe.h"

// The picture of a graph on screen, kept in a bitmap between repaints: a repaint draws
// only what changed since the last one (what the graph's kind adds as its data grow, legend
// values), copies the bitmap to the window and draws what lies over the data there: its cost
// grows with those few lines alone, not with the data already drawn.
class ImageEcran {
public:
    explicit ImageEcran(Graphe& graphe) : graphe(graphe) {}

    // Largest kept picture, in device pixels: a larger window is drawn directly.
    static constexpr double pixelsMax = 4096.0 * 4096.0;
    static constexpr int coteMax = 16384;

    const wxBitmap& Bitmap() const { return image.bitmap; }
    // The layout of the kept picture, for what is drawn over it.
    const Plan& PlanGarde() const { return image.plan; }

    // Brings the picture up to date for a window of `taille` at the content scale
    // `facteur`: only what changed, or whole (then `entiere`). False when the window is
    // too large to keep a picture of: it is to be drawn directly.
    bool MetAJour(wxSize taille, double facteur, bool& entiere);

    // The kept picture with what a repaint draws over it: the picture the window shows.
    wxBitmap Composee() const;

    // What the next repaint will change, in the window's units, into `zone`: what the kind
    // adds, the changed legend values, which then count as asked for. False when it will
    // draw the picture again whole.
    bool Nouveautes(wxSize taille, double facteur, wxRect& zone);

private:
    bool Prepare(wxSize taille, double facteur);
    bool AJour() const;
    void Redessine(wxDC& dc);
    bool Complete(wxDC& dc);  // true: drawn again whole
    std::vector<wxString> Etiquettes() const;
    bool ValeursTiennent() const;

    // What the layout takes from the graph whose horizontal axis it shares: its size, axes
    // and the names of its series shown.
    struct Voisinage {
        const Graphe* graphe = nullptr;
        wxSize taille;
        Axe axeX, axeY;
        bool avecAxes = false, avecLegende = false;
        std::vector<wxString> noms;

        bool operator==(const Voisinage& autre) const;
    };
    Voisinage VoisinageActuel() const;

    // What the picture shows: its layout and what, changed, asks for it to be drawn again.
    struct Contenu {
        wxBitmap bitmap;
        bool complete = false;
        wxSize taille;
        double facteur = 1.0;
        Plan plan;
        Axe axeX, axeY;
        Voisinage voisinage;
        unsigned long revision = 0;
        std::vector<wxString> etiquettes;  // legend values drawn
    };

    Graphe& graphe;
    Contenu image;
};
