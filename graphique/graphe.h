#pragma once
#include <memory>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/window.h>

class wxDC;
class ImageEcran;

// One axis of a graph.
struct Axe {
    int pas = 10;  // graduation step asked for; anything below 10 counts as 10
    wxString nom;
    wxString unite;
    int max = 100;
    int min = 0;
    // The title states the step drawn before the unit: "name(10 per graduation)".
    bool pasDansLeTitre = false;
    // Steps of 1, 2 and 5 may be drawn, where the axis is short: counts of a few.
    bool pasFins = false;
    // The numbers of the marks have this many decimals, and max, min and pas count in tenths
    // of the values plotted with 1, in hundredths with 2: an axis of 0 to 1 % by tenths has
    // max 10 and decimales 1.
    int decimales = 0;

    // The axis's units in a value plotted: 10 to the power `decimales`.
    double Facteur() const;
    // The number of a mark at `unites` on the axis, with the language's decimal separator.
    wxString Nombre(int unites) const;

    // The step, raised to 10 when below; the caller may assign a new step through it.
    int& PasValide();
    // Number of graduation intervals: (max - min) / the step, at least 10.
    int NbGraduations() const;

    bool operator==(const Axe& autre) const;
};

// Where each part of one drawing of a graph falls, in the device's logical units. The
// drawing follows it, and so can a test.
struct Plan {
    struct Texte {
        wxString texte;
        wxRect rect;
    };
    struct Graduation {
        int valeur;
        int position;  // x of a mark on the horizontal axis, y on the vertical one
    };
    struct Legende {
        wxRect caseValeur;  // the box, its value in the bottom-right corner
        Texte nom;          // under the box
    };
    // An entry of the key of the lines that no legend box shows: a piece of the line, and
    // its name after it.
    struct Cle {
        wxRect trait;  // the piece of line runs across its middle
        Texte nom;
        bool moyenne;  // the mean of the populations; else the expected curves
    };

    wxRect zone;
    wxFont police;
    int unite = 1;  // pen width of the thin lines: it grows with the picture
    wxPoint origine, finAxeX, hautAxeY;
    int longueurMarque = 0;
    int pasX = 10, pasY = 10;  // the steps drawn
    std::vector<Graduation> marquesX, marquesY;
    std::vector<Texte> nombresX, nombresY;  // the numbered marks
    Texte titreX, titreY;
    Texte note;  // empty where there is none, or no room for it
    wxFont policeTitres;  // no larger than `police`: the titles fit across the picture
    std::vector<Legende> legendes;
    std::vector<Cle> cle;
    wxFont policeCle;  // no larger than `police`: each entry fits across the picture

    // Every text of the drawing.
    std::vector<Texte> Textes() const;
};

// How a drawing looks. On screen and in a picture file, the graph's own colours; on paper,
// black and greys on white, the series' lines told apart by their dashes.
enum class StyleDessin { Ecran, Papier, Image };
inline bool SurPapier(StyleDessin style) { return style == StyleDessin::Papier; }

class Graphe;

// A graph drawn beside another, above or below it, and its rectangle on the same device:
// when the two horizontal axes span the same range, they share their left and right ends,
// their marks and the marks numbered, so that a generation falls at the same x on both.
struct Voisin {
    const Graphe* graphe = nullptr;
    wxRect zone;
};

// A graph window: its data over two numbered axes, with a legend box per series of its data
// and a key of the lines that no box names, laid out by CalculePlan and drawn the same on
// screen, on paper and in pictures. On screen it keeps its picture between repaints. What
// the data are and how they are drawn is its kind's: the curves of Tgraphique, a histogram,
// a table; each draws them in DessineDonnees. Nothing here repaints: the caller refreshes
// the window after changing its data.
class Graphe : public wxWindow {
public:
    Graphe(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
           const wxString& titre, const wxColour& couleurFond, const wxColour& couleurAxes,
           const wxColour& couleurOmbre);
    ~Graphe() override;

    // The colours of the background, of the axes and of their shadow, as the display asks.
    void Colore(const wxColour& fond, const wxColour& axes, const wxColour& ombre);
    // Whether the axes are drawn, with their numbers and titles: a table has none.
    virtual bool AvecAxes() const { return true; }

    // The picture as last shown in the window: the kept picture with what is drawn over it
    // at each repaint; not valid while the window is too large for one and is drawn directly.
    wxBitmap ImageAffichee() const;
    // Asks for a repaint of what changed since the last one: the new data and legend
    // values when only those were added, else the whole window.
    void RafraichitNouveautes();
    // Draws what changed into the kept picture now, so that the next repaint only copies it
    // and draws what lies over it; asks for a repaint of the whole window when the picture
    // had to be drawn again whole.
    void PrepareImage();

    // Draws the whole graph over the whole device as on screen, lined up with the graph of
    // `axeXCommun` at its size in the window. `echelle` scales the font only (1 on screen).
    void Dessine(wxDC& dc, float echelle) const;
    // Draws the whole graph on its background inside a rectangle of any device, in logical
    // units, in the look of `style`, lined up with `voisin` where there is one.
    void Dessine(wxDC& dc, const wxRect& zone, float echelle, StyleDessin style, const Voisin& voisin = {}) const;
    // Where the parts of that drawing fall.
    Plan CalculePlan(wxDC& dc, const wxRect& zone, float echelle, const Voisin& voisin) const;
    // The same on screen: lined up with the graph of `axeXCommun` at its size in the window.
    Plan CalculePlan(wxDC& dc, const wxRect& zone, float echelle) const;
    Voisin VoisinALEcran() const;
    // Where a point of the axes falls in that drawing: its generation held within the
    // horizontal axis, its value not within the vertical one (a curve beyond it is cut at its
    // edge by the drawing), but for a value far beyond it (Borne).
    wxPoint VersPixel(const Plan& plan, int x, double y) const;
    // The background in the look of `style`.
    wxColour Fond(StyleDessin style) const;

    // The graph above or below this one in the window, at the same width, whose horizontal
    // axis this one shares; none: the axis is laid out for this graph alone.
    const Graphe* axeXCommun = nullptr;
    bool avecLegende = true;
    Axe axeX;
    Axe axeY;
    wxString titre;
    // A line that says how to read the graph, at the foot of the picture left of the
    // horizontal axis's title, in the titles' font, where it fits whole; empty: none.
    wxString note;
    wxColour couleurFond;
    wxColour couleurAxes;
    wxColour couleurOmbre;

    // The kind's series, as the legend names them: a box each, a series hidden keeping an
    // empty place where the others close up. None: no legend.
    virtual unsigned NbSeries() const { return 0; }
    virtual wxString NomDeSerie(unsigned i) const;
    virtual bool SerieMontree(unsigned i) const;
    // The value in the legend box of series i as the box writes it; empty: none yet.
    virtual wxString Etiquette(unsigned i) const;

protected:
    // The layers of one drawing of the data, in their order: behind the axes; with the axes,
    // in the screen's kept picture; over that picture, drawn again at each repaint (the
    // lines that a new point changes all along).
    enum class Couche { Derriere, Image, Dessus };
    // The one drawing of the kind's data, in the layout given, layer by layer.
    virtual void DessineDonnees(wxDC& dc, const Plan& plan, StyleDessin style, Couche couche) const = 0;

    // What the kind adds to the layout and the legend. The ink of series i's legend box;
    // on paper, what tells its series apart across the box; the width of the widest value a
    // box may hold; the column right of the horizontal axis's end that its data write in
    // (0: none).
    virtual wxColour Encre(StyleDessin style, unsigned i) const;
    virtual void DessineStyleLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const;
    virtual int LargeurValeurs(wxDC& dc) const;
    virtual int LargeurADroite(wxDC& dc) const;
    // A legend value always fits in its box, laid out for the widest of them: it is not
    // measured before it is written.
    virtual bool ValeursDeLargeurFixe() const { return false; }
    // The key of the lines: its entries, each with whether it is the mean's; the width of
    // its widest line; a piece of that line across `trait`.
    virtual std::vector<std::pair<wxString, bool>> EntreesDeLaCle() const { return {}; }
    virtual int EpaisseurDeCle(const Plan& plan) const;
    virtual void DessineTraitDeCle(wxDC& dc, const Plan& plan, StyleDessin style, bool moyenne,
                                   const std::vector<wxPoint>& trait) const;

    // What the kind draws into the kept picture as its data grow, instead of drawing it all
    // again (a change that Change() marks draws it whole). NoteImage: the picture was just
    // drawn whole. AjouteALImage: draws what came since into it, in the layer of the kept
    // picture. ZoneDesNouveautes: where the next AjouteALImage will draw, and what lies over
    // the picture will change, in the window's units, which then counts as asked for.
    virtual void NoteImage(const Plan& plan);
    virtual void AjouteALImage(wxDC& dc, const Plan& plan);
    virtual wxRect ZoneDesNouveautes(const Plan& plan);
    // What only the window shows, over the rest, at each repaint.
    virtual void DessineSurLEcran(wxDC& dc, const Plan& plan) const;

    // Something the kept picture shows changed: it is to be drawn again whole.
    void Change() { ++revision; }

    // The legend box of series i, as the layout has it: the box, the border a value gives it,
    // and the value written in its bottom-right corner over a blank inside.
    bool AvecLegende(unsigned i) const { return avecLegende && SerieMontree(i); }
    wxRect InterieurCase(const Plan& plan, unsigned i) const;
    void DoubleBordure(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const;
    void EcritValeurLegende(wxDC& dc, const Plan& plan, unsigned i) const;

    // A point of the axes in their units from their origin: the generation held within the
    // horizontal axis; the value in the vertical axis's units, held only a hundred times the
    // axis's span beyond its ends: far enough that a curve leaving the axes keeps its slope
    // where it crosses their edge (100 % is 99 spans above the top of an axis of 0 to 1 %),
    // near enough for every device to take its pixels.
    wxRealPoint Borne(int generation, float valeur) const;
    // A point of the axes, in their units from their origin (as Borne gives it), where it
    // falls in the layout, before the device makes it pixels.
    wxPoint VersVirtuel(const Plan& plan, wxRealPoint p) const;

private:
    friend class ImageEcran;  // draws the picture and keeps it

    // The whole drawing is the base (what the screen's kept picture holds: background, axes,
    // legend and key, the data's first layers) with what lies over it, which a repaint
    // draws again over the kept picture.
    void DessineTout(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineBase(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineDessus(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void RemplitFond(wxDC& dc, const wxRect& zone, StyleDessin style) const;
    void DessineAxe(wxDC& dc, const Plan& plan, StyleDessin style, bool ombre, bool horizontal) const;
    void DessineSegment(wxDC& dc, const Plan& plan, StyleDessin style, bool ombre, wxPoint a, wxPoint b) const;
    void DessineTextes(wxDC& dc, const Plan& plan) const;
    void DessineLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const;
    void DessineCle(wxDC& dc, const Plan& plan, StyleDessin style) const;

    // Layout steps, in the order CalculePlan takes them: the rows from the top and the
    // bottom, the legend's column, the axes with their marks and numbers, the titles.
    struct Rangees {
        int hauteurTexte, marge, ecart;
        int hautTitreX;  // the horizontal axis's title, along the bottom
        int basTitreY;   // the vertical axis's title, along the top
        int rangeesCle;  // the rows of the key under that title
        int haut, bas;   // the vertical axis's ends
    };
    // The layout with the key on `rangeesCle` rows of its own, and the number of rows of its
    // own that the key needs there.
    Plan PlanAvecCle(wxDC& dc, const wxRect& zone, float echelle, const Voisin& voisin, int rangeesCle,
                     int& rangeesVoulues) const;
    Plan PlanSeul(wxDC& dc, const wxRect& zone, float echelle) const;
    bool PartageAxeX(const Voisin& voisin) const;
    void AligneAxeX(wxDC& dc, Plan& plan, Plan autre) const;
    wxFont ChoisitPolice(wxDC& dc, const wxRect& zone, float echelle) const;
    Rangees PlaceRangees(wxDC& dc, Plan& plan, const wxRect& zone, float echelle, int rangeesCle) const;
    int PlaceLegendes(wxDC& dc, Plan& plan, const Rangees& r) const;  // the legend's right edge
    int LargeurNombresY(wxDC& dc) const;
    void PlaceAxes(wxDC& dc, Plan& plan, const Rangees& r, int droiteLegende) const;
    std::vector<Plan::Graduation> Graduations(const Plan& plan, bool horizontal) const;
    // Numbers the marks of `plan`, and the same marks of `autre` where it is given, whose
    // numbers must not touch either in its font.
    void NumeroteMarques(wxDC& dc, Plan& plan, bool horizontal, const Plan* autre = nullptr) const;
    void PlaceTitres(wxDC& dc, Plan& plan, const Rangees& r) const;
    // The key in `plan`, whose title is placed (cle.cpp): the number of rows of its own that
    // it needs under the vertical axis's title (0: beside the title), and its entries there
    // when `r` gives it that many.
    int PlaceCle(wxDC& dc, Plan& plan, const Rangees& r) const;
    wxString TitreAxe(const Axe& axe, int pas) const;

    void OnPaint(wxPaintEvent& evenement);

    unsigned long revision = 0;  // counts the changes that the kept picture must be drawn again for
    std::unique_ptr<ImageEcran> image;

    wxDECLARE_EVENT_TABLE();
};
