#pragma once
#include <map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/window.h>

class wxDC;

// One axis of a graph.
struct Axe {
    int pas = 10;  // graduation step; anything below 10 counts as 10
    wxString nom;
    wxString unite;
    int max = 100;
    int min = 0;

    // The step, raised to 10 when below; the caller may assign a new step through it.
    int& PasValide();
    // Number of graduation intervals: (max - min) / the step, at least 10.
    int NbGraduations() const;

    bool operator==(const Axe& autre) const;
};

// One series: a value per generation.
struct Courbe {
    wxString nom;
    wxColour couleur;
    std::map<int, double> points;  // generation -> value
};

// A graph window: up to four series of points per generation drawn as polylines over two
// graduated axes, with one legend box per series. Nothing here repaints: the caller
// refreshes the window after changing its data.
class Tgraphique : public wxWindow {
public:
    Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
               const wxString& titre, const wxColour& couleurFond, const wxColour& couleurAxes,
               const wxColour& couleurOmbre);

    // Stores or replaces the value of series `courbe` at `generation`.
    bool AjoutePoint(int courbe, int generation, float valeur);
    // Appends a series; an empty name becomes "sans titre" in the caller's string.
    bool AjouteCourbe(wxString& nom, const wxColour& couleur);
    bool ModifieCourbe(const wxString& nom, const wxColour& couleur, unsigned index);
    bool EnleveCourbe(unsigned index);
    bool EnleveCourbes();
    void EffacePoints();
    unsigned NbCourbes() const;
    const std::vector<Courbe>& Courbes() const { return courbes; }
    // The picture as last shown in the window.
    const wxBitmap& ImageAffichee() const { return image.bitmap; }

    // Asks for a repaint of what changed since the last one: the new segments and legend
    // values when only points were added at the end of the series, else the whole window.
    void RafraichitNouveautes();

    // Draws the whole graph on any device: the window, a preview page or a printer page.
    // `echelle` scales the font only (1 on screen).
    void Dessine(wxDC& dc, float echelle);

    bool enMesure = false;      // a run is in progress
    bool avecLegende = true;
    bool enImpression = false;  // drawing for a printout: white, black, top half of the page
    Axe axeX;
    Axe axeY;
    wxString titre;
    wxColour couleurFond;
    wxColour couleurAxes;
    wxColour couleurOmbre;
    int nbCourbesMax = 4;
    int generationMax = 10000;

private:
    // Virtual space: 10000 x 10000 units stretched over the device, y downward.
    struct Disposition {
        wxPoint etendue, hautAxeY, finAxeX, origine, ancreTitreX, ancreTitreY, origineLegende, caseLegende;
    };
    static Disposition Dispose(bool avecLegende);

    // From virtual units to device pixels: the device's size, and the divisors of the
    // user scale (the vertical one doubled on a printout, which uses half the page).
    struct Echelle {
        wxSize taille;
        double sx = 1.0;
        double sy = 1.0;
    };

    // Drawing steps.
    void DessineTout(wxDC& dc, float echelle, bool avecFond);
    void ChoisitPolice(wxDC& dc, float echelle);
    void RemplitFond(wxDC& dc);
    void DessineAxe(wxDC& dc, bool ombre, bool horizontal);
    void DessineSegment(wxDC& dc, bool ombre, wxPoint a, wxPoint b);
    void DessineLegende(wxDC& dc, unsigned i);
    void CoinsLegende(const Echelle& e, unsigned i, wxPoint& pa, wxPoint& pb) const;
    void DessineValeurLegende(wxDC& dc, unsigned i, wxPoint pa, wxPoint pb);
    void ChangeValeurLegende(wxDC& dc, unsigned i);
    wxRect ZoneValeur(const Echelle& e, unsigned i) const;
    static void EcritValeur(wxDC& dc, const wxString& etiquette, wxPoint coin);
    bool ValeurDansLaCase(wxDC& dc, unsigned i, const wxString& etiquette) const;
    void DessineCourbe(wxDC& dc, unsigned i);
    void DessineSegmentsDepuis(wxDC& dc, unsigned i, std::map<int, double>::const_iterator debut);
    bool CourbesTracables() const;
    wxRealPoint Borne(int generation, float valeur) const;
    wxRealPoint VersVirtuel(wxRealPoint p) const;
    Echelle EchelleDe(const wxDC& dc) const;
    wxPoint VersPixel(const Echelle& e, wxRealPoint v) const;
    wxPoint VersPixel(const wxDC& dc, wxRealPoint v) const;
    wxPoint VersPixel(const wxDC& dc, wxPoint v) const;
    static wxString Etiquette(const Courbe& courbe);

    // The picture on screen is kept in a bitmap: a repaint draws only what changed since
    // the last one (new segments, legend values) and copies the bitmap to the window, so
    // its cost does not grow with the number of points already drawn.
    struct Image {
        wxBitmap bitmap;
        bool complete = false;
        wxSize taille;
        Axe axeX, axeY;
        std::vector<std::pair<wxString, wxColour>> courbes;
        unsigned long revision = 0;
        struct Trace {
            bool vide = true;     // no point of the series drawn yet
            int derniere = 0;     // last generation drawn
            wxString etiquette;   // legend value drawn
            wxBitmap sousValeur;  // the inside of the legend box before its value was written
        };
        std::vector<Trace> traces;
    };
    bool ImageAJour() const;
    void RedessineImage(wxDC& dc);
    void CompleteImage(wxDC& dc);
    wxRect ZoneNouveautes(const Echelle& e, unsigned i) const;
    void OnPaint(wxPaintEvent& evenement);

    std::vector<Courbe> courbes;
    Disposition disposition;
    unsigned long revision = 0;  // counts the changes that are not a new last point
    Image image;
    bool dessineImage = false;  // the drawing in progress is the kept picture

    wxDECLARE_EVENT_TABLE();
};
