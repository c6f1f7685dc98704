/*
 * Stores curves of values by generation, one series of points per population, and works out from
 * them means, counts at the bounds and the population under a pixel. Each series is a list sorted
 * by generation, with a separate sorted list of cuts where its line breaks. Setters call Change()
 * where a picture already drawn would no longer hold; a new last point does not need it.
 * `moyennes` runs index for index with `courbes`, and each mean is brought up to date only when
 * asked for, from the earliest generation touched.
 */
#include "tgraphique.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <wx/dcclient.h>

#include "langue/dictionnaire.h"

namespace {

// The square of the distance from c to the segment from a to b.
double Distance2(wxPoint c, wxPoint a, wxPoint b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double longueur2 = dx * dx + dy * dy;
    // The nearest point of the segment, as a fraction of the way from a to b, held within its
    // ends. From (0, 0) to (10, 0) with c at (13, 4), 1.3 becomes 1 and the result is 9 + 16 = 25.
    // Where a and b coincide, t is 0, which avoids a division by zero and leaves the distance to a
    // point.
    const double t = longueur2 > 0.0 ? std::clamp(((c.x - a.x) * dx + (c.y - a.y) * dy) / longueur2, 0.0, 1.0) : 0.0;
    const double x = a.x + t * dx - c.x;
    const double y = a.y + t * dy - c.y;
    return x * x + y * y;
}

}  // namespace

// The first point at or after `generation`, or end() where there is none. The binary search relies
// on `valeurs` being sorted, which operator[] keeps by inserting at this very place.
Points::const_iterator Points::Place(int generation) const
{
    if (valeurs.empty() || valeurs.back().first < generation) {
        return valeurs.end();  // the usual case: a new last point
    }
    return std::lower_bound(valeurs.begin(), valeurs.end(), generation,
                            [](const value_type& point, int g) { return point.first < g; });
}

// Works as in a map: a missing generation is inserted with 0. The reference is good only until the
// next insertion, which may move the values.
float& Points::operator[](int generation)
{
    const const_iterator place = Place(generation);
    if (place != valeurs.end() && place->first == generation) {
        return valeurs[static_cast<std::size_t>(place - valeurs.begin())].second;
    }
    return valeurs.insert(place, value_type{generation, 0.0f})->second;
}

float Points::at(int generation) const
{
    const const_iterator place = Place(generation);
    if (place == valeurs.end() || place->first != generation) {
        throw std::out_of_range("no point at this generation");
    }
    return place->second;
}

void Points::EffaceDepuis(int generation)
{
    valeurs.erase(Place(generation), valeurs.end());
}

std::size_t Points::count(int generation) const
{
    const const_iterator place = Place(generation);
    return place != valeurs.end() && place->first == generation ? 1 : 0;
}

void Points::Coupe(int generation)
{
    // Equal cuts may pile up without effect, since Joints() only looks for one in an interval.
    coupures.insert(std::upper_bound(coupures.begin(), coupures.end(), generation), generation);
}

// A cut at generation g parts two points when avant < g <= apres. With a cut at 20, the points 19
// and 20 are not joined, while 20 and 21 are.
bool Points::Joints(const_iterator avant, const_iterator apres) const
{
    if (coupures.empty()) {
        return true;  // nearly every curve: nothing to look up
    }
    const auto coupure = std::upper_bound(coupures.begin(), coupures.end(), avant->first);
    return coupure == coupures.end() || *coupure > apres->first;
}

Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
                       const wxString& titre_, const wxColour& fond, const wxColour& axes, const wxColour& ombre)
    : Graphe(parent, id, position, taille, bulle, titre_, fond, axes, ombre)
{
    Bind(wxEVT_MOTION, &Tgraphique::OnSouris, this);
    Bind(wxEVT_LEAVE_WINDOW, &Tgraphique::OnSouris, this);
}

Tgraphique::~Tgraphique() = default;

bool Tgraphique::AjoutePoint(int courbe, int generation, float valeur)
{
    return AjoutePointPopulation(courbe, 0, generation, valeur);
}

bool Tgraphique::AjoutePointPopulation(int courbe, int population, int generation, float valeur)
{
    if (generation >= generationMax || courbe < 0 || courbe >= static_cast<int>(courbes.size()) || population < 0 ||
        population >= static_cast<int>(nbPopulations)) {
        return false;
    }
    Points& points = courbes[courbe].DePopulation(static_cast<unsigned>(population));
    // With a last point at 50, a value at 51 only extends the curve, but one at 50 or 30 alters
    // what was drawn.
    if (!points.empty() && generation <= points.rbegin()->first) {
        Change();  // not a new last point: the picture must be drawn again whole
    }
    points[generation] = valeur;
    int& aRevoir = moyennes[static_cast<std::size_t>(courbe)].aRevoir;
    // The minimum, because several populations may write at different generations before Moyenne()
    // is next called.
    aRevoir = std::min(aRevoir, generation);
    return true;
}

bool Tgraphique::CoupePopulation(int courbe, int population, int generation)
{
    if (courbe < 0 || courbe >= static_cast<int>(courbes.size()) || population < 0 ||
        population >= static_cast<int>(nbPopulations)) {
        return false;
    }
    Points& points = courbes[courbe].DePopulation(static_cast<unsigned>(population));
    // A cut beyond the last point crosses no segment yet, so the picture stays good. The mean is
    // left alone, as no value changes.
    if (!points.empty() && generation <= points.rbegin()->first) {
        Change();  // a segment already drawn may go: the picture must be drawn again whole
    }
    points.Coupe(generation);
    return true;
}

// `nom` is also an output: an empty name is replaced by the default title, even when the curve is
// then refused for lack of room.
bool Tgraphique::AjouteCourbe(wxString& nom, const wxColour& couleur)
{
    const bool place = static_cast<int>(courbes.size()) < nbCourbesMax;
    if (nom.empty()) {
        nom = Traduit(L"sans titre");
    }
    if (!place) {
        return false;
    }
    // Population 0 has its own series in the curve, so the vector for the others is one shorter
    // than the number of populations.
    courbes.push_back(Courbe{nom, couleur, {}, std::vector<Points>(nbPopulations - 1), {}});
    moyennes.emplace_back();
    Change();
    return true;
}

bool Tgraphique::ModifieCourbe(const wxString& nom, const wxColour& couleur, unsigned index)
{
    if (index >= courbes.size()) {
        return false;
    }
    if (courbes[index].nom != nom || courbes[index].couleur != couleur) {
        courbes[index].nom = nom;
        courbes[index].couleur = couleur;
        Change();
    }
    return true;
}

// False means that there is no such curve; a state that was already set still returns true.
bool Tgraphique::MontreCourbe(unsigned index, bool montree)
{
    if (index >= courbes.size()) {
        return false;
    }
    if (courbes[index].montree != montree) {
        courbes[index].montree = montree;
        Change();
    }
    return true;
}

bool Tgraphique::EnleveCourbe(unsigned index)
{
    if (index >= courbes.size()) {
        return false;
    }
    // Both vectors lose the same index, or every later curve would get its neighbour's mean. Later
    // curves move down by one, so indices held by callers shift.
    courbes.erase(courbes.begin() + index);
    moyennes.erase(moyennes.begin() + index);
    Change();
    return true;
}

bool Tgraphique::EnleveCourbes()
{
    const bool avait = !courbes.empty();
    while (EnleveCourbe(0)) {
    }
    return avait;
}

// The curves keep their names and colours; their expected values go along with their points.
void Tgraphique::EffacePoints()
{
    for (Courbe& c : courbes) {
        c.points.clear();
        for (Points& p : c.autres) {
            p.clear();
        }
        c.attendue.clear();
    }
    OublieMoyennes();
    Change();
}

void Tgraphique::PrevoitGenerations(unsigned generations)
{
    // Capped because AjoutePointPopulation() refuses generations from generationMax on.
    const auto nombre = static_cast<std::size_t>(std::min(generations, static_cast<unsigned>(generationMax)));
    for (Courbe& c : courbes) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            c.DePopulation(p).reserve(nombre);
        }
    }
}

unsigned Tgraphique::NbCourbes() const
{
    return static_cast<unsigned>(courbes.size());
}

// Lowering the number drops the points of the populations beyond it, and raising it adds empty
// series. The means are forgotten because they average over the populations, and clearing
// `vivantes` makes all of them count as alive again.
bool Tgraphique::FixeNbPopulations(unsigned nombre)
{
    if (nombre < 1 || nombre > nbPopulationsMax) {
        return false;
    }
    nbPopulations = nombre;
    for (Courbe& c : courbes) {
        c.autres.resize(nombre - 1);
    }
    OublieMoyennes();
    vivantes.clear();
    Change();
    return true;
}

void Tgraphique::FixeVivantes(const std::vector<bool>& vivantes_)
{
    // A population that died out gets its mark, drawn over the kept picture.
    vivantes = vivantes_;
}

bool Tgraphique::Vivante(unsigned population) const
{
    // A population that the vector does not reach counts as alive, so an empty vector means that
    // all are.
    return population >= vivantes.size() || vivantes[population];
}

bool Tgraphique::ChoisitPopulation(std::optional<unsigned> population)
{
    // No choice is held as kAucune, so that a single comparison detects a change to, from or
    // between populations.
    const unsigned nouvelle = population ? *population : kAucune;
    if (nouvelle == choisie) {
        return false;
    }
    choisie = nouvelle;
    Change();  // every curve changes its pen: the picture is drawn again whole
    return true;
}

// Looks for the shown curve nearest to the pixel, within a radius that grows with the line
// thickness, and returns its population. Squared distances are compared throughout, which spares
// the square roots.
std::optional<unsigned> Tgraphique::PopulationPres(wxPoint pixel) const
{
    if (!CourbesTracables()) {
        return std::nullopt;
    }
    wxClientDC dc(const_cast<Tgraphique*>(this));
    const Plan plan = CalculePlan(dc, wxRect(GetClientSize()), 1.0f);
    const double parGeneration = static_cast<double>(plan.finAxeX.x - plan.origine.x) / (axeX.max - axeX.min);
    if (!(parGeneration > 0.0)) {
        return std::nullopt;
    }
    // Only the steps within reach of the click are looked at: the generations around it.
    const int rayon = 4 + 2 * plan.unite;
    const double generation = axeX.min + (pixel.x - plan.origine.x) / parGeneration;
    // The window of generations is the radius turned into generations, plus one on each side. At 2
    // pixels per generation with a radius of 6, a click at generation 50 searches from 46 to 54.
    const int debut = static_cast<int>(std::floor(generation - rayon / parGeneration)) - 1;
    const int fin = static_cast<int>(std::ceil(generation + rayon / parGeneration)) + 1;
    double plusProche = static_cast<double>(rayon) * rayon;
    std::optional<unsigned> trouvee;
    for (const Courbe& c : courbes) {
        for (unsigned p = 0; p < nbPopulations && c.montree; ++p) {
            const Points& points = c.DePopulation(p);
            auto point = points.Place(debut);
            // One point back, so that a segment entering the window from the left is tested too.
            // After this step, only an empty series can still be at end().
            if (point != points.begin()) {
                --point;
            }
            if (point == points.end()) {
                continue;
            }
            wxPoint a = VersPixel(plan, point->first, point->second);
            double distance = Distance2(pixel, a, a);
            // The test is on the previous point, so the segment that leaves the window is still
            // measured, however far away its other end lies.
            for (++point; point != points.end() && std::prev(point)->first <= fin; ++point) {
                const wxPoint b = VersPixel(plan, point->first, point->second);
                // Across a cut no line is drawn, so only the point b itself can be hit.
                distance = std::min(distance, points.Joints(std::prev(point), point) ? Distance2(pixel, a, b)
                                                                                       : Distance2(pixel, b, b));
                a = b;
            }
            // A distance equal to the radius still counts, and among equals the last one examined
            // wins.
            if (distance <= plusProche) {
                plusProche = distance;
                trouvee = p;
            }
        }
    }
    return trouvee;
}

void Tgraphique::FixeBande(const std::optional<Bande>& nouvelle)
{
    if (nouvelle != bande) {
        bande = nouvelle;
        Change();  // behind the curves: the picture is drawn again whole
    }
}

// The position in `valeurs` is the generation, starting at 0. Values from generationMax on are
// dropped, and an empty vector removes the expected curve.
bool Tgraphique::FixeAttendue(int courbe, const std::vector<float>& valeurs)
{
    if (courbe < 0 || courbe >= static_cast<int>(courbes.size())) {
        return false;
    }
    Points attendue;
    const int n = std::min(static_cast<int>(valeurs.size()), generationMax);
    for (int g = 0; g < n; ++g) {
        attendue[g] = valeurs[g];
    }
    // The same curve again changes nothing: the picture is kept.
    if (attendue != courbes[courbe].attendue) {
        courbes[courbe].attendue = std::move(attendue);
        Change();
    }
    return true;
}

Tgraphique::Bords Tgraphique::CompteAuxBords(unsigned i) const
{
    Bords bords;
    for (unsigned p = 0; p < nbPopulations; ++p) {
        const Points& points = courbes[i].DePopulation(p);
        if (points.empty() || !Vivante(p)) {
            continue;
        }
        const double derniere = points.rbegin()->second;
        // Each comparison adds 0 or 1. Last values of 100, 37.5, 0 and 100 give 2 at the top and 1
        // at the bottom.
        bords.haut += derniere >= 100.0;
        bords.bas += derniere <= 0.0;
    }
    return bords;
}

std::vector<Tgraphique::Bords> Tgraphique::ComptesAuxBords() const
{
    std::vector<Bords> comptes;
    for (unsigned i = 0; AvecComptes() && i < courbes.size(); ++i) {
        // A hidden curve still gets an entry, with empty counts, so that the result can be indexed
        // like `courbes`.
        comptes.push_back(courbes[i].montree ? CompteAuxBords(i) : Bords{});
    }
    return comptes;
}

// The mean of the last values of the living populations, which may belong to different
// generations. Unlike Moyenne(), it leaves out those that died. `valeur` is untouched when false
// is returned, and `i` must be a valid index, as it is not checked.
bool Tgraphique::ValeurLegende(unsigned i, float& valeur) const
{
    const Courbe& c = courbes[i];
    double somme = 0.0;
    int nombre = 0;
    for (unsigned p = 0; p < nbPopulations; ++p) {
        const Points& points = c.DePopulation(p);
        if (!points.empty() && Vivante(p)) {
            somme += static_cast<float>(points.rbegin()->second);
            ++nombre;
        }
    }
    if (nombre == 0) {
        return false;
    }
    valeur = static_cast<float>(somme / nombre);
    return true;
}

void Tgraphique::OublieMoyennes()
{
    moyennes.assign(courbes.size(), MoyenneGardee{});
}

// Merges the populations' sorted series with one cursor for each. If populations 0 and 1 have 40
// and 60 at generation 3, and only the first has a point at 4, with 80, the mean is 50 then 80.
// The reference points into `moyennes`, so adding or removing a curve may invalidate it.
const Points& Tgraphique::Moyenne(unsigned i) const
{
    MoyenneGardee& gardee = moyennes[i];
    // INT_MAX marks a mean that is up to date; any added point lowers it.
    if (gardee.aRevoir == INT_MAX) {
        return gardee.points;
    }
    // From the first generation that changed on, generation after generation: the values
    // of the populations that have one there, summed population after population.
    const Courbe& c = courbes[i];
    std::vector<Points::const_iterator> suivants;
    for (unsigned p = 0; p < nbPopulations; ++p) {
        suivants.push_back(c.DePopulation(p).Place(gardee.aRevoir));
    }
    // The mark is reset only after the cursors and this erasure have used it.
    gardee.points.EffaceDepuis(gardee.aRevoir);
    gardee.aRevoir = INT_MAX;
    const auto reste = [&](unsigned p) { return suivants[p] != c.DePopulation(p).end(); };
    for (;;) {
        std::optional<int> generation;
        for (unsigned p = 0; p < nbPopulations; ++p) {
            // The earliest generation among the cursors comes next. Those standing on it are then
            // summed and moved on, which makes the loop end.
            if (reste(p) && (!generation || suivants[p]->first < *generation)) {
                generation = suivants[p]->first;
            }
        }
        if (!generation) {
            return gardee.points;
        }
        double somme = 0.0;
        unsigned nombre = 0;
        for (unsigned p = 0; p < nbPopulations; ++p) {
            if (reste(p) && suivants[p]->first == *generation) {
                somme += suivants[p]->second;
                ++nombre;
                ++suivants[p];
            }
        }
        // Generations come in rising order after the erasure, so this is an append each time.
        // `nombre` is at least 1, since the generation came from one of the cursors.
        gardee.points[*generation] = somme / nombre;
    }
}

void Tgraphique::NommeBords(const wxString& haut, const wxString& bas)
{
    if (haut != nomHaut || bas != nomBas) {
        nomHaut = haut;
        nomBas = bas;
        Change();  // the column of the counts changes its width
    }
}

// The number stands alone where the bound has no name; with the name "max" and 12 populations, the
// text is "max 12".
wxString Tgraphique::TexteDuBord(bool enHaut, unsigned nombre) const
{
    const wxString& nom = enHaut ? nomHaut : nomBas;
    return nom.empty() ? wxString::Format("%u", nombre) : wxString::Format("%s %u", nom, nombre);
}

void Tgraphique::NommeCle(const wxString& attendue, const wxString& moyenne)
{
    // The same names again change nothing, so the picture is kept.
    if (attendue != nomAttendue || moyenne != nomMoyenne) {
        nomAttendue = attendue;
        nomMoyenne = moyenne;
        Change();  // the layout has a key, or another one
    }
}
