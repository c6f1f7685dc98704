#pragma once
#include <climits>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "graphe.h"

class wxDC;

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
    // A value in single precision, as every curve's point is given (and the means drawn
    // with them): eight bytes a point, for curves of a thousand populations of ten thousand
    // generations.
    using value_type = std::pair<int, float>;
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
    float& operator[](int generation);
    // The value at `generation`; std::out_of_range when there is none.
    float at(int generation) const;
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

// The graph of curves: up to four series of points per generation, each for 1 to 1000
// populations, drawn as polylines over two numbered axes, with one legend box per series.
// Nothing here repaints: the caller refreshes the window after changing its data.
class Tgraphique : public Graphe {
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
    wxString Etiquette(unsigned i) const override;

    // The series as the legend names them.
    unsigned NbSeries() const override { return NbCourbes(); }
    wxString NomDeSerie(unsigned i) const override { return courbes[i].nom; }
    bool SerieMontree(unsigned i) const override { return courbes[i].montree; }

    // What the pointer reads at a pixel of a drawing: the generation under it and, of the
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

    bool comptesAuxBords = false;  // the counts of TextesAuxBords are drawn
    // The legend's values are per cents, from 0 to 100, written with decimals; else counts,
    // written whole.
    bool valeursEnPourcents = false;
    int nbCourbesMax = 4;
    int generationMax = 10000;
    static constexpr unsigned nbPopulationsMax = 1000;  // the settings' most populations
    static constexpr unsigned kPopulationsLissees = 20;  // the most whose curves are anti-aliased

protected:
    // The curves' layers: behind the axes, the bottleneck's band; in the kept picture, the
    // populations' curves and a single population's expected curve; over it, the marks of
    // the populations that died out, the expected curves and the means of several
    // populations, the counts at the right end.
    void DessineDonnees(wxDC& dc, const Plan& plan, StyleDessin style, Couche couche) const override;
    // The colour of series i's legend box and counts: its own; black on paper.
    wxColour Encre(StyleDessin style, unsigned i) const override;
    void DessineStyleLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const override;
    // The width of the widest value that a legend box may have to hold, in any language.
    int LargeurValeurs(wxDC& dc) const override;
    // The column of the counts at the top and the bottom, as wide as the most populations
    // after the longer name.
    int LargeurADroite(wxDC& dc) const override;
    bool ValeursDeLargeurFixe() const override { return valeursEnPourcents; }
    // The key of the lines (cle.cpp): its names, each with whether it is the mean's.
    std::vector<std::pair<wxString, bool>> EntreesDeLaCle() const override;
    int EpaisseurDeCle(const Plan& plan) const override;
    void DessineTraitDeCle(wxDC& dc, const Plan& plan, StyleDessin style, bool moyenne,
                           const std::vector<wxPoint>& trait) const override;
    // The curves' new segments in the kept picture, and where they and the marks and counts
    // over it change (nouveautes.cpp).
    void NoteImage(const Plan& plan) override;
    void AjouteALImage(wxDC& dc, const Plan& plan) override;
    wxRect ZoneDesNouveautes(const Plan& plan) override;
    // What the pointer reads, beside it (lecture.cpp).
    void DessineSurLEcran(wxDC& dc, const Plan& plan) const override;

private:
    // Per series and population: the last generation drawn (none yet: absent).
    using Traces = std::vector<std::vector<std::pair<bool, int>>>;

    // One population's curve of one series, as the drawing walks through it.
    struct Parcours {
        unsigned courbe;
        unsigned population;
        const Points* points;
        Points::const_iterator suivant;  // the next point to join to the one before it
    };

    void DessineBande(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineCourbes(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineSurLesCourbes(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineAttendues(wxDC& dc, const Plan& plan, StyleDessin style) const;
    void DessineExtinctions(wxDC& dc, const Plan& plan, StyleDessin style) const;
    bool AvecComptes() const { return comptesAuxBords && nbPopulations > 1; }
    // The counts of every series, none without AvecComptes().
    std::vector<Bords> ComptesAuxBords() const;
    // A count at the top or at the bottom as it is written, after its name.
    wxString TexteDuBord(bool enHaut, unsigned nombre) const;
    void DessineComptes(wxDC& dc, const Plan& plan, StyleDessin style) const;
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
    // An empty or reversed range has no scale: the axes are drawn, the curves are not.
    bool CourbesTracables() const;
    // Where the curves are drawn: the rectangle of the axes and, beyond it, half the widest
    // line, so that a curve along an end shows whole; one beyond the ends is cut there.
    wxRect CadreDesCourbes(const Plan& plan, StyleDessin style) const;

    void OnSouris(wxMouseEvent& evenement);

    std::vector<Courbe> courbes;
    unsigned nbPopulations = 1;
    std::vector<bool> vivantes;
    std::optional<Bande> bande;
    // The population followed, kept as a plain number: kAucune for none.
    static constexpr unsigned kAucune = ~0u;
    unsigned choisie = kAucune;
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

    // What the kept picture shows of the curves: per series and population the last
    // generation drawn, and the last whose segment is already asked to be repainted
    // (generations added between two repaints are each looked at once); the counts at the
    // right end last asked to be shown; where the mark of each population's extinction was
    // last asked to be shown (an empty rectangle: none).
    struct DejaMontre {
        Traces dernieres;
        Traces signalees;
        std::vector<Bords> bords;
        std::vector<std::vector<wxRect>> marques;
    };
    DejaMontre montre;
    void NoteTrace();
    std::vector<std::vector<wxRect>> Marques(const Plan& plan) const;
};
