#pragma once
#include <map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/window.h>

class wxDC;

// One axis of a graph.
struct Axe {
    int pas = 10;  // graduation step asked for; anything below 10 counts as 10
    wxString nom;
    wxString unite;
    int max = 100;
    int min = 0;
    // The title states the step drawn before the unit: "name(10 per graduation)".
    bool pasDansLeTitre = false;

    // The step, raised to 10 when below; the caller may assign a new step through it.
    int& PasValide();
    // Number of graduation intervals: (max - min) / the step, at least 10.
    int NbGraduations() const;

    bool operator==(const Axe& autre) const;
};

using Points = std::map<int, double>;  // generation -> value

// One series: a value per generation for each population, and the curve expected of an
// infinite population.
struct Courbe {
    wxString nom;
    wxColour couleur;
    Points points;               // population 0
    std::vector<Points> autres;  // populations 1 ... NbPopulations() - 1
    Points attendue;

    const Points& DePopulation(unsigned population) const { return population == 0 ? points : autres[population - 1]; }
    Points& DePopulation(unsigned population) { return population == 0 ? points : autres[population - 1]; }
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

    wxRect zone;
    wxFont police;
    int unite = 1;  // pen width of the thin lines: it grows with the picture
    wxPoint origine, finAxeX, hautAxeY;
    int longueurMarque = 0;
    int pasX = 10, pasY = 10;  // the steps drawn
    std::vector<Graduation> marquesX, marquesY;
    std::vector<Texte> nombresX, nombresY;  // the numbered marks
    Texte titreX, titreY;
    wxFont policeTitres;  // no larger than `police`: the titles fit across the picture
    std::vector<Legende> legendes;

    // Every text of the drawing.
    std::vector<Texte> Textes() const;
};

// A graph window: up to four series of points per generation, each for 1 to 20
// populations, drawn as polylines over two numbered axes, with one legend box per series.
// Nothing here repaints: the caller refreshes the window after changing its data.
class Tgraphique : public wxWindow {
public:
    Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
               const wxString& titre, const wxColour& couleurFond, const wxColour& couleurAxes,
               const wxColour& couleurOmbre);

    // Stores or replaces the value of series `courbe` at `generation`, for population 0.
    bool AjoutePoint(int courbe, int generation, float valeur);
    // The same for any population below NbPopulations().
    bool AjoutePointPopulation(int courbe, int population, int generation, float valeur);
    // Appends a series; an empty name becomes "sans titre" in the caller's string.
    bool AjouteCourbe(wxString& nom, const wxColour& couleur);
    bool ModifieCourbe(const wxString& nom, const wxColour& couleur, unsigned index);
    bool EnleveCourbe(unsigned index);
    bool EnleveCourbes();
    // Empties every population's points and the expected curves of every series.
    void EffacePoints();
    unsigned NbCourbes() const;
    const std::vector<Courbe>& Courbes() const { return courbes; }

    // How many populations each series holds, 1 to nbPopulationsMax; the points of the
    // populations dropped go with them. Every population counts as alive again.
    bool FixeNbPopulations(unsigned nombre);
    unsigned NbPopulations() const { return nbPopulations; }
    // Which populations are alive: those flagged true (a population without a flag is
    // alive). The legend's value is their mean; the curves of the others end with a mark.
    void FixeVivantes(const std::vector<bool>& vivantes);
    bool Vivante(unsigned population) const;
    // The expected curve of series `courbe`: valeurs[g] at generation g (none: no curve),
    // drawn dashed in a darker shade of the series' colour over the populations' curves.
    bool FixeAttendue(int courbe, const std::vector<float>& valeurs);

    // The value in the legend box of series i: the mean of the last values of the
    // populations alive; false when no living population has a point.
    bool ValeurLegende(unsigned i, float& valeur) const;

    // The picture as last shown in the window; not valid while the window is too large
    // for one and is drawn directly.
    const wxBitmap& ImageAffichee() const { return image.bitmap; }

    // Asks for a repaint of what changed since the last one: the new segments and legend
    // values when only points were added at the end of the series, else the whole window.
    void RafraichitNouveautes();

    // Draws the whole graph on any device: the window, a preview page or a printer page.
    // `echelle` scales the font only (1 on screen).
    void Dessine(wxDC& dc, float echelle);
    // The same inside a rectangle of the device, in logical units.
    void Dessine(wxDC& dc, const wxRect& zone, float echelle);
    // Where the parts of that drawing fall.
    Plan CalculePlan(wxDC& dc, const wxRect& zone, float echelle) const;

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
    static constexpr unsigned nbPopulationsMax = 20;
    // Largest kept picture, in device pixels: a larger window is drawn directly.
    static constexpr double pixelsMaxImage = 4096.0 * 4096.0;
    static constexpr int coteMaxImage = 16384;

private:
    // One population's curve of one series, as the drawing walks through it.
    struct Parcours {
        unsigned courbe;
        const Points* points;
        Points::const_iterator suivant;  // the next point to join to the one before it
    };

    // Drawing steps.
    void DessineTout(wxDC& dc, const Plan& plan, bool avecFond);
    wxFont ChoisitPolice(wxDC& dc, const wxRect& zone, float echelle) const;
    void RemplitFond(wxDC& dc, const wxRect& zone);
    void DessineAxe(wxDC& dc, const Plan& plan, bool ombre, bool horizontal);
    void DessineSegment(wxDC& dc, const Plan& plan, bool ombre, wxPoint a, wxPoint b);
    void DessineTextes(wxDC& dc, const Plan& plan);
    void DessineLegende(wxDC& dc, const Plan& plan, unsigned i);
    void DoubleBordure(wxDC& dc, const Plan& plan, unsigned i);
    void EcritValeurLegende(wxDC& dc, const Plan& plan, unsigned i);
    void DessineStyleLegende(wxDC& dc, const Plan& plan, unsigned i);
    wxString Etiquette(unsigned i) const;
    wxRect InterieurCase(const Plan& plan, unsigned i) const;
    void DessineAttendues(wxDC& dc, const Plan& plan);
    void DessineExtinctions(wxDC& dc, const Plan& plan);
    void DessineCourbesEnTraits(wxDC& dc, const Plan& plan);
    void DessineSegments(wxDC& dc, const Plan& plan, std::vector<Parcours>& parcours);
    std::vector<Parcours> ParcoursDepuis(bool depuisLeDebut) const;
    wxPen StyloCourbe(const Plan& plan, unsigned i) const;
    bool CourbesTracables() const;
    wxRealPoint Borne(int generation, float valeur) const;
    wxPoint VersPixel(const Plan& plan, int generation, double valeur) const;
    int PixelX(const Plan& plan, double x) const;
    int PixelY(const Plan& plan, double y) const;
    wxRect Rectangle(const wxDC& dc) const;

    // Layout steps.
    std::vector<Plan::Graduation> Graduations(const Plan& plan, bool horizontal) const;
    void NumeroteMarques(wxDC& dc, Plan& plan, bool horizontal) const;
    wxString TitreAxe(const Axe& axe, int pas) const;

    // The picture on screen is kept in a bitmap: a repaint draws only what changed since
    // the last one (new segments, legend values) and copies the bitmap to the window, so
    // its cost does not grow with the number of points already drawn.
    struct Image {
        wxBitmap bitmap;
        bool complete = false;
        wxSize taille;
        double facteur = 1.0;
        Plan plan;
        Axe axeX, axeY;
        unsigned nbPopulations = 1;
        std::vector<std::pair<wxString, wxColour>> courbes;
        unsigned long revision = 0;
        // Per series and population: the last generation drawn (none yet: absent).
        std::vector<std::vector<std::pair<bool, int>>> dernieres;
        // The same for the last generation whose segment is already asked to be repainted:
        // generations added between two repaints are each looked at once.
        std::vector<std::vector<std::pair<bool, int>>> signalees;
        std::vector<wxString> etiquettes;  // legend values drawn
    };
    bool ImageAJour() const;
    bool PrepareImage();
    void RedessineImage(wxDC& dc);
    bool CompleteImage(wxDC& dc);  // true: drawn again whole
    void NoteTrace();
    bool ValeursTiennent() const;
    bool AvecAttendues() const;
    // The part of the window that the points added since the last call change, with the
    // legend values that change; those points then count as asked for.
    wxRect ZoneNouveautes();
    void OnPaint(wxPaintEvent& evenement);

    std::vector<Courbe> courbes;
    unsigned nbPopulations = 1;
    std::vector<bool> vivantes;
    unsigned long revision = 0;  // counts the changes that are not a new last point
    Image image;

    wxDECLARE_EVENT_TABLE();
};
