#pragma once
#include <climits>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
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

// A per cent as a legend box writes it, `separateur` for its decimal point: "0" and "100" at
// the ends; elsewhere one decimal, two within 10 of an end, where a whole number would hide
// a rare allele (3,03 or 1,20); "< 0,01" and "> 99,99" where even two would round it to an
// end.
wxString TexteDePourcent(double valeur, wchar_t separateur);

// A curve's value per generation, in the order of the generations. The points lie side by
// side in one block, as nearly every point comes after the last one: one allocation for a
// whole curve, not one per point. A segment joins each point to the next, but where the
// curve is broken: a population that died out and was founded again by migrants has no
// frequencies in between.
class Points {
public:
    using value_type = std::pair<int, double>;
    using const_iterator = std::vector<value_type>::const_iterator;
    using const_reverse_iterator = std::vector<value_type>::const_reverse_iterator;

    bool empty() const { return valeurs.empty(); }
    std::size_t size() const { return valeurs.size(); }
    const_iterator begin() const { return valeurs.begin(); }
    const_iterator end() const { return valeurs.end(); }
    const_reverse_iterator rbegin() const { return valeurs.rbegin(); }
    const_reverse_iterator rend() const { return valeurs.rend(); }
    void clear()
    {
        valeurs.clear();
        coupures.clear();
    }
    // Room for this many points without another allocation.
    void reserve(std::size_t nombre) { valeurs.reserve(nombre); }

    // The value at `generation`, added in its place (0) when there is none.
    double& operator[](int generation);
    // The value at `generation`; std::out_of_range when there is none.
    double at(int generation) const;
    std::size_t count(int generation) const;

    bool operator==(const Points& autre) const { return valeurs == autre.valeurs && coupures == autre.coupures; }
    bool operator!=(const Points& autre) const { return !(*this == autre); }

    // The first point at `generation` or after it.
    const_iterator Place(int generation) const;
    // Removes the points at `generation` and after it.
    void EffaceDepuis(int generation);

    // Breaks the curve at `generation`: the first point at or after it is not joined to the
    // one before it.
    void Coupe(int generation);
    // Whether the point `avant` is joined to the next one, `apres`: no break between them.
    bool Joints(const_iterator avant, const_iterator apres) const;

private:
    std::vector<value_type> valeurs;  // by increasing generation
    std::vector<int> coupures;        // the generations the curve is broken at, increasing
};

// One series: a value per generation for each population, and the curve expected of an
// infinite population.
struct Courbe {
    wxString nom;
    wxColour couleur;
    Points points;               // population 0
    std::vector<Points> autres;  // populations 1 ... NbPopulations() - 1
    Points attendue;
    bool montree = true;  // drawn, with its legend box; hidden, it keeps its points

    const Points& DePopulation(unsigned population) const { return population == 0 ? points : autres[population - 1]; }
    Points& DePopulation(unsigned population) { return population == 0 ? points : autres[population - 1]; }
};

// A span of generations shaded behind the curves, with a level drawn across it: on the
// headcount graph, a bottleneck's generations and its cap.
struct Bande {
    int debut = 0, fin = 0;  // the first and last generations shaded
    double niveau = 0.0;

    bool operator==(const Bande& autre) const
    {
        return debut == autre.debut && fin == autre.fin && niveau == autre.niveau;
    }
    bool operator!=(const Bande& autre) const { return !(*this == autre); }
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

class Tgraphique;

// A graph drawn beside another, above or below it, and its rectangle on the same device:
// when the two horizontal axes span the same range, they share their left and right ends,
// their marks and the marks numbered, so that a generation falls at the same x on both.
struct Voisin {
    const Tgraphique* graphe = nullptr;
    wxRect zone;
};

// A graph window: up to four series of points per generation, each for 1 to 1000
// populations, drawn as polylines over two numbered axes, with one legend box per series.
// Nothing here repaints: the caller refreshes the window after changing its data.
class Tgraphique : public wxWindow {
public:
    Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
               const wxString& titre, const wxColour& couleurFond, const wxColour& couleurAxes,
               const wxColour& couleurOmbre);
    ~Tgraphique() override;

    // Stores or replaces the value of series `courbe` at `generation`, for population 0.
    bool AjoutePoint(int courbe, int generation, float valeur);
    // The same for any population below NbPopulations().
    bool AjoutePointPopulation(int courbe, int population, int generation, float valeur);
    // Breaks that population's curve of series `courbe` at `generation`: its first point
    // there or after is not joined to the one before.
    bool CoupePopulation(int courbe, int population, int generation);
    // Appends a series; an empty name becomes "sans titre" in the caller's string.
    bool AjouteCourbe(wxString& nom, const wxColour& couleur);
    bool ModifieCourbe(const wxString& nom, const wxColour& couleur, unsigned index);
    // Whether series `index` is drawn, its curves, expected curve, marks and legend box: a
    // series hidden keeps its points, and the legend boxes of the others close up.
    bool MontreCourbe(unsigned index, bool montree);
    // The colours of the background, of the axes and of their shadow, as the display asks.
    void Colore(const wxColour& fond, const wxColour& axes, const wxColour& ombre);
    bool EnleveCourbe(unsigned index);
    bool EnleveCourbes();
    // Empties every population's points and the expected curves of every series.
    void EffacePoints();
    // Makes room in every population's curves for points up to this many generations.
    void PrevoitGenerations(unsigned generations);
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
    // drawn dashed in a lighter tone of the series' colour, under the line it is compared
    // with: the population's curve, or the mean of several populations (over their bundle).
    bool FixeAttendue(int courbe, const std::vector<float>& valeurs);
    // The mean of series i at each generation over the populations that have a point there,
    // those alive then. With several populations it is drawn over their curves, bolder and
    // in a darker shade of the series' colour (on paper, black and bold).
    const Points& Moyenne(unsigned i) const;
    // The names that the key of the lines, above the axes, gives the expected curves and
    // the mean of several populations; an empty name: no entry for that line.
    void NommeCle(const wxString& attendue, const wxString& moyenne);
    // The population drawn last, over the others, thicker and in full colour, the others
    // then lighter and thinner; none (or one beyond NbPopulations()): all alike. True when
    // that changes the drawing's population.
    bool ChoisitPopulation(std::optional<unsigned> population);
    std::optional<unsigned> PopulationChoisie() const
    {
        return choisie == kAucune ? std::nullopt : std::optional<unsigned>(choisie);
    }
    // The population whose curve, of a series shown, passes nearest to `pixel` in the
    // window, within a few pixels of it; none when no curve passes so near.
    std::optional<unsigned> PopulationPres(wxPoint pixel) const;
    // The span shaded behind the curves; none: no span.
    void FixeBande(const std::optional<Bande>& bande);
    const std::optional<Bande>& LaBande() const { return bande; }

    // How many living populations stand at 100 or above and how many at 0 or below, by their
    // last value: on the frequency graph, those that fixed the series' allele and those that
    // lost it, whatever part of the frequencies the vertical axis shows.
    struct Bords {
        unsigned haut = 0, bas = 0;
        bool operator==(const Bords& autre) const { return haut == autre.haut && bas == autre.bas; }
    };
    Bords CompteAuxBords(unsigned i) const;
    // Those counts, written at the right end of the axes (with comptesAuxBords and several
    // populations), in the series' colour, each after its name ("fixé 3", "perdu 5"): the top
    // ones down from the top of the axis, the bottom ones up from the horizontal axis, each
    // series shown in turn, none that is 0. Named, several of them stacked towards mid-height
    // do not read as values of the axis.
    struct TexteAuBord {
        unsigned courbe;
        bool enHaut;
        Plan::Texte texte;
    };
    std::vector<TexteAuBord> TextesAuxBords(wxDC& dc, const Plan& plan) const;
    // The names written before the counts at the top and at the bottom; empty: none.
    void NommeBords(const wxString& haut, const wxString& bas);

    // The value in the legend box of series i: the mean of the last values of the
    // populations alive; false when no living population has a point.
    bool ValeurLegende(unsigned i, float& valeur) const;
    // That value as the box writes it: a per cent (TexteDePourcent) with valeursEnPourcents,
    // else whole; a dash when the populations with points all died out, nothing without any.
    wxString Etiquette(unsigned i) const;

    // The picture as last shown in the window: the kept picture with what is drawn over it
    // at each repaint; not valid while the window is too large for one and is drawn directly.
    wxBitmap ImageAffichee() const;

    // Asks for a repaint of what changed since the last one: the new segments and legend
    // values when only points were added at the end of the series, else the whole window.
    void RafraichitNouveautes();
    // Draws what changed into the kept picture now, so that the next repaint only copies it
    // and draws what lies over it; asks for a repaint of the whole window when the picture
    // had to be drawn again whole.
    void PrepareImage();

    // Draws the whole graph over the whole device in the look the flags give: on paper, in
    // the top half of the page, while `enImpression` is set; over what the device holds,
    // with no background, while `enMesure` is set. `echelle` scales the font only (1 on
    // screen).
    void Dessine(wxDC& dc, float echelle) const;
    // Draws the whole graph on its background inside a rectangle of any device, in logical
    // units, in the look of `style`, lined up with `voisin` where there is one; the flags
    // play no part.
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
    // What the pointer reads at a pixel of that drawing: the generation under it and, of the
    // curves shown, the one whose point there is nearest the pointer's height (its series,
    // population and value); no curve where none has a point at that generation, nothing off
    // the axes or without curves.
    struct Lecture {
        int generation = 0;
        std::optional<unsigned> courbe;
        unsigned population = 0;
        double valeur = 0.0;
    };
    std::optional<Lecture> LectureEn(const Plan& plan, wxPoint pixel) const;
    // Its text in the current language: "gén. 57 · pop. 3 · Allèle 1 : 23,4 %".
    wxString TexteDeLecture(const Lecture& lecture) const;
    // Where the pointer stands over the window; none when it is elsewhere. What it reads is
    // drawn beside it at each repaint, on the screen only (lecture.cpp).
    std::optional<wxPoint> pointeur;

    // Whether the axis holds three generations or more to a column of its pixels: a whole
    // drawing then draws, in each column, what the curves cover there (colonnes.cpp).
    bool EnColonnes(const Plan& plan) const;
    // The background in the look of `style`.
    wxColour Fond(StyleDessin style) const;

    // A drawing in place of the curves (a histogram over the axes, a table with
    // `avecAxes` false), which follows the layout it is given; none: the curves. The
    // window then keeps no picture between repaints, and redraws whole.
    std::function<void(wxDC& dc, const Plan& plan, StyleDessin style)> autreDessin;
    bool avecAxes = true;
    // The graph above or below this one in the window, at the same width, whose horizontal
    // axis this one shares; none: the axis is laid out for this graph alone.
    const Tgraphique* axeXCommun = nullptr;

    bool comptesAuxBords = false;  // the counts of TextesAuxBords are drawn
    // The legend's values are per cents, from 0 to 100, written with decimals; else counts,
    // written whole.
    bool valeursEnPourcents = false;
    bool enMesure = false;      // a run is in progress: Dessine(dc, echelle) draws over the device
    bool avecLegende = true;
    bool enImpression = false;  // Dessine(dc, echelle) draws a printed page
    Axe axeX;
    Axe axeY;
    wxString titre;
    // A line that says how to read the graph, at the foot of the picture left of the
    // horizontal axis's title, in the titles' font, where it fits whole; empty: none.
    wxString note;
    wxColour couleurFond;
    wxColour couleurAxes;
    wxColour couleurOmbre;
    int nbCourbesMax = 4;
    int generationMax = 10000;
    static constexpr unsigned nbPopulationsMax = 1000;  // the settings' most populations
    static constexpr unsigned kPopulationsLissees = 20;  // the most whose curves are anti-aliased

private:
    friend class ImageEcran;  // draws the parts of the picture that changed

    // Per series and population: the last generation drawn (none yet: absent).
    using Traces = std::vector<std::vector<std::pair<bool, int>>>;

    // One population's curve of one series, as the drawing walks through it.
    struct Parcours {
        unsigned courbe;
        unsigned population;
        const Points* points;
        Points::const_iterator suivant;  // the next point to join to the one before it
    };

    // Drawing steps. The whole drawing is the base (what the screen's kept picture holds:
    // background, axes, legend and key, a single population's expected curve, the
    // populations' curves) with what lies over it (the marks of the populations that died
    // out, the expected curves and the means of several populations, the counts at the
    // right end), which a repaint draws again over the kept picture.
    void DessineTout(wxDC& dc, const Plan& plan, StyleDessin style, bool avecFond) const;
    void DessineBase(wxDC& dc, const Plan& plan, StyleDessin style, bool avecFond) const;
    void DessineDessus(wxDC& dc, const Plan& plan, StyleDessin style) const;
    wxFont ChoisitPolice(wxDC& dc, const wxRect& zone, float echelle) const;
    void RemplitFond(wxDC& dc, const wxRect& zone, StyleDessin style) const;
    void DessineAxe(wxDC& dc, const Plan& plan, StyleDessin style, bool ombre, bool horizontal) const;
    void DessineSegment(wxDC& dc, const Plan& plan, StyleDessin style, bool ombre, wxPoint a, wxPoint b) const;
    void DessineTextes(wxDC& dc, const Plan& plan) const;
    void DessineLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const;
    void DoubleBordure(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const;
    void EcritValeurLegende(wxDC& dc, const Plan& plan, unsigned i) const;
    void DessineStyleLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const;
    // Whether series i has its legend box drawn.
    bool AvecLegende(unsigned i) const { return avecLegende && courbes[i].montree; }
    wxRect InterieurCase(const Plan& plan, unsigned i) const;
    void DessineAttendues(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineBande(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineExtinctions(wxDC& dc, const Plan& plan, StyleDessin style) const;
    bool AvecComptes() const { return comptesAuxBords && nbPopulations > 1 && avecAxes && !autreDessin; }
    // The counts of every series, none without AvecComptes().
    std::vector<Bords> ComptesAuxBords() const;
    // A count at the top or at the bottom as it is written, after its name.
    wxString TexteDuBord(bool enHaut, unsigned nombre) const;
    void DessineComptes(wxDC& dc, const Plan& plan, StyleDessin style) const;
    // The colour of series i's legend box and counts: its own; black on paper.
    wxColour Encre(StyleDessin style, unsigned i) const;
    // Where the mark of population p's curve of series i is, when that population died out.
    bool MarqueExtinction(const Plan& plan, unsigned i, unsigned p, wxRect& zone) const;
    void DessineCourbesEnTraits(wxDC& dc, const Plan& plan, StyleDessin style) const;
    // Series i's curves: of the population followed (`choisies`), or of the others.
    void DessineCourbe(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i, bool choisies) const;
    // The pixels of a curve; where several points fall in one column of pixels, only those
    // that the line shows there: the first, the lowest, the highest and the last.
    std::vector<wxPoint> Ligne(const Plan& plan, const Points& points) const;
    std::vector<wxPoint> Ligne(const Plan& plan, Points::const_iterator debut, Points::const_iterator fin) const;
    // For series i, per column of the horizontal axis's pixels from its left end, the spans of
    // rows that the curves of the populations cover, merged; the population followed apart.
    std::vector<std::vector<std::pair<int, int>>> Colonnes(const Plan& plan, unsigned i) const;
    void DessineColonnes(wxDC& dc, const Plan& plan, StyleDessin style) const;
    // A curve as lines in a pen, broken where its points are.
    void TraceLigne(wxDC& dc, const Plan& plan, const wxPen& stylo, const Points& points) const;
    // A line in a pen, its dashes drawn by the drawing itself where the pen has dashes: the
    // same on every device.
    static void TraceTrait(wxDC& dc, const wxPen& stylo, const std::vector<wxPoint>& ligne);
    // A line, an expected curve's or a piece of it, as series i's expected curve is drawn.
    void TraceAttendue(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i, const std::vector<wxPoint>& ligne) const;
    // Several populations have their mean drawn over their curves, and the expected curve
    // over those curves, under the mean; one population's curve lies over its expected one.
    bool AvecMoyennes() const { return nbPopulations > 1; }
    // On paper, several populations are a bundle: thin grey curves under the bold black
    // curve of their mean, which the legend shows.
    bool EnFaisceau(StyleDessin style) const;
    wxPen StyloMoyenne(const Plan& plan, StyleDessin style, unsigned i) const;
    wxPen StyloAttendue(const Plan& plan, StyleDessin style, unsigned i) const;
    void DessineMoyennes(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineCle(wxDC& dc, const Plan& plan, StyleDessin style) const;
    // The first series shown, whose lines the key's pieces are drawn with; none: no key.
    std::optional<unsigned> PremiereMontree() const;
    void DessineSegments(wxDC& dc, const Plan& plan, StyleDessin style, std::vector<Parcours>& parcours) const;
    // Every curve from its first segment, or from the one after the last generation of
    // `dejaTraces` where it has one.
    std::vector<Parcours> ParcoursDepuis(const Traces* dejaTraces) const;
    wxPen StyloCourbe(const Plan& plan, StyleDessin style, unsigned i) const;
    // Whether one population is drawn over the others, and whether it is population p.
    bool AvecChoix() const { return choisie < nbPopulations && nbPopulations > 1; }
    bool Choisie(unsigned p) const { return AvecChoix() && p == choisie; }
    // The pen of the curves of series i: of the population chosen (`choisie`), or of the
    // others; the series' own when none is chosen.
    wxPen StyloPopulation(const Plan& plan, StyleDessin style, unsigned i, bool choisie) const;
    bool CourbesTracables() const;
    // A point of the axes in their units from their origin: the generation held within the
    // horizontal axis; the value in the vertical axis's units, held only a hundred times the
    // axis's span beyond its ends: far enough that a curve leaving the axes keeps its slope
    // where it crosses their edge (100 % is 99 spans above the top of an axis of 0 to 1 %),
    // near enough for every device to take its pixels.
    wxRealPoint Borne(int generation, float valeur) const;
    // Where the curves are drawn: the rectangle of the axes and, beyond it, half the widest
    // line, so that a curve along an end shows whole; one beyond the ends is cut there.
    wxRect CadreDesCourbes(const Plan& plan, StyleDessin style) const;
    // A point of the axes, in their units from their origin (as Borne gives it), where it
    // falls in the layout, before the device makes it pixels.
    wxPoint VersVirtuel(const Plan& plan, wxRealPoint p) const;
    wxRect Rectangle(const wxDC& dc, StyleDessin style) const;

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
    Rangees PlaceRangees(wxDC& dc, Plan& plan, const wxRect& zone, float echelle, int rangeesCle) const;
    int PlaceLegendes(wxDC& dc, Plan& plan, const Rangees& r) const;  // the legend's right edge
    int LargeurNombresY(wxDC& dc) const;
    // The width of the widest value that a legend box may have to hold, in any language.
    int LargeurValeurs(wxDC& dc) const;
    void PlaceAxes(wxDC& dc, Plan& plan, const Rangees& r, int droiteLegende) const;
    std::vector<Plan::Graduation> Graduations(const Plan& plan, bool horizontal) const;
    // Numbers the marks of `plan`, and the same marks of `autre` where it is given, whose
    // numbers must not touch either in its font.
    void NumeroteMarques(wxDC& dc, Plan& plan, bool horizontal, const Plan* autre = nullptr) const;
    void PlaceTitres(wxDC& dc, Plan& plan, const Rangees& r) const;
    // The key of the lines (cle.cpp): its names, each with whether it is the mean's.
    std::vector<std::pair<wxString, bool>> EntreesDeLaCle() const;
    // The key in `plan`, whose title is placed: the number of rows
    // of its own that it needs under the vertical axis's title (0: beside the title), and
    // its entries there when `r` gives it that many.
    int PlaceCle(wxDC& dc, Plan& plan, const Rangees& r) const;
    wxString TitreAxe(const Axe& axe, int pas) const;

    void OnPaint(wxPaintEvent& evenement);
    void OnSouris(wxMouseEvent& evenement);
    void DessineLecture(wxDC& dc, const Plan& plan) const;

    std::vector<Courbe> courbes;
    unsigned nbPopulations = 1;
    std::vector<bool> vivantes;
    std::optional<Bande> bande;
    // The population followed, kept as a plain number: kAucune for none.
    static constexpr unsigned kAucune = ~0u;
    unsigned choisie = kAucune;
    unsigned long revision = 0;  // counts the changes that are not a new last point
    std::unique_ptr<ImageEcran> image;
    wxString nomAttendue, nomMoyenne;  // in the key
    wxString nomHaut, nomBas;          // before the counts at the ends
    // Per series, its mean as last worked out, and the first generation where a point
    // changed since then: the mean is worked out again from there when it is asked for.
    struct MoyenneGardee {
        Points points;
        int aRevoir = INT_MIN;
    };
    mutable std::vector<MoyenneGardee> moyennes;
    // Every series' mean is to be worked out again whole.
    void OublieMoyennes();

    wxDECLARE_EVENT_TABLE();
};
