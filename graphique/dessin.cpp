// How the curves draw themselves, on the window, a printed page or a picture file: the
// layout comes from CalculePlan, the points are mapped onto it.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

#include <wx/dc.h>
#include <wx/graphics.h>

#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "palette.h"
#include "segments.h"
#include "tgraphique.h"

namespace {

// A shade of the background that stands out from it: lighter on the silver of the normal
// display, darker on the white of the high-contrast display and of paper, which nothing
// lighter can stand out from.
wxColour Teinte(const wxColour& fond)
{
    const wxColour claire = fond.ChangeLightness(118);
    const int ecart =
        std::abs(claire.Red() - fond.Red()) + std::abs(claire.Green() - fond.Green()) + std::abs(claire.Blue() - fond.Blue());
    return ecart >= 30 ? claire : fond.ChangeLightness(88);
}

// On paper, series are told apart by the line of their curve.
wxPenStyle TraitSurPapier(unsigned serie)
{
    static const wxPenStyle traits[] = {wxPENSTYLE_SOLID, wxPENSTYLE_LONG_DASH, wxPENSTYLE_SHORT_DASH,
                                        wxPENSTYLE_DOT_DASH};
    return traits[serie % 4];
}

// A line drawn dash by dash, the lengths of `motif` in turn (a dash, a gap, a dash...,
// from its start again at its end), and stroked together where the device can take a path:
// the same dashes on every device, which do not all scale their own dashes with the pen (a
// printer draws them in its own pixels, as dots).
void TraceTirets(wxDC& dc, const std::vector<wxPoint>& ligne, const std::vector<double>& motif)
{
    std::vector<std::vector<wxPoint>> tirets;
    std::vector<wxPoint> tiret = {ligne.front()};
    std::size_t morceau = 0;  // the dash or gap of the pattern the line is in: a dash when even
    double reste = motif[0];  // what is left of it
    for (std::size_t k = 1; k < ligne.size(); ++k) {
        const wxPoint a = ligne[k - 1];
        const wxPoint b = ligne[k];
        const double longueur = std::hypot(b.x - a.x, b.y - a.y);
        double fait = 0.0;
        while (longueur - fait > reste) {
            fait += reste;
            const double t = fait / longueur;
            const wxPoint p(static_cast<int>(std::lround(a.x + t * (b.x - a.x))),
                            static_cast<int>(std::lround(a.y + t * (b.y - a.y))));
            if (morceau % 2 == 0) {
                tiret.push_back(p);
                tirets.push_back(std::move(tiret));
            }
            tiret = {p};
            morceau = (morceau + 1) % motif.size();
            reste = motif[morceau];
        }
        reste -= longueur - fait;
        if (morceau % 2 == 0) {
            tiret.push_back(b);
        }
    }
    if (morceau % 2 == 0 && tiret.size() > 1) {
        tirets.push_back(std::move(tiret));
    }
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    if (gc == nullptr) {
        for (const std::vector<wxPoint>& t : tirets) {
            dc.DrawLines(static_cast<int>(t.size()), t.data());
        }
        return;
    }
    wxGraphicsPath chemin = gc->CreatePath();
    for (const std::vector<wxPoint>& t : tirets) {
        chemin.MoveToPoint(t.front().x, t.front().y);
        for (std::size_t k = 1; k < t.size(); ++k) {
            chemin.AddLineToPoint(t[k].x, t[k].y);
        }
    }
    gc->StrokePath(chemin);
}

// The same pen drawing an unbroken line.
wxPen Plein(wxPen stylo)
{
    stylo.SetStyle(wxPENSTYLE_SOLID);
    return stylo;
}

// The dashes and gaps in turn of a pen's line, none for an unbroken one: the lengths that
// the toolkit gives its own dashes on screen, for a line up to 4 wide (the bold mean's on
// paper, whose legend box has room for a dash and a half of them), and in proportion to a
// wider line, whose dashes would otherwise run into one another.
std::vector<double> Motif(const wxPen& stylo)
{
    std::vector<double> motif;
    switch (stylo.GetStyle()) {
    case wxPENSTYLE_LONG_DASH:
        motif = {19.0, 9.0};
        break;
    case wxPENSTYLE_SHORT_DASH:
        motif = {9.0, 6.0};
        break;
    case wxPENSTYLE_DOT_DASH:
        motif = {9.0, 6.0, 3.0, 6.0};
        break;
    default:
        break;
    }
    const double echelle = std::max(4, stylo.GetWidth()) / 4.0;
    for (double& longueur : motif) {
        longueur *= echelle;
    }
    return motif;
}

}  // namespace

void Tgraphique::TraceTrait(wxDC& dc, const wxPen& stylo, const std::vector<wxPoint>& ligne)
{
    if (ligne.size() < 2) {
        return;
    }
    const std::vector<double> motif = Motif(stylo);
    if (motif.empty()) {
        dc.SetPen(stylo);
        dc.DrawLines(static_cast<int>(ligne.size()), ligne.data());
        return;
    }
    // Square ends: the dashes as long as they are meant to be, the gaps too.
    wxPen plein = Plein(stylo);
    plein.SetCap(wxCAP_BUTT);
    dc.SetPen(plein);
    TraceTirets(dc, ligne, motif);
}

void Tgraphique::DessineDonnees(wxDC& dc, const Plan& plan, StyleDessin style, Couche couche) const
{
    switch (couche) {
    case Couche::Derriere:
        DessineBande(dc, plan, style);
        break;
    case Couche::Image:
        DessineCourbes(dc, plan, style);
        break;
    case Couche::Dessus:
        DessineSurLesCourbes(dc, plan, style);
        break;
    }
}

void Tgraphique::DessineCourbes(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    if (!CourbesTracables()) {
        return;
    }
    const wxDCClipper dansLesAxes(dc, CadreDesCourbes(plan, style));
    if (!AvecMoyennes()) {
        DessineAttendues(dc, plan, style);  // under the population's curve
    }
    if (EnColonnes(plan) && (!SurPapier(style) || EnFaisceau(style))) {
        DessineColonnes(dc, plan, style);
    } else if (SurPapier(style)) {
        DessineCourbesEnTraits(dc, plan, style);
    } else {
        std::vector<Parcours> parcours = ParcoursDepuis(nullptr);
        DessineSegments(dc, plan, style, parcours);
    }
}

void Tgraphique::DessineSurLesCourbes(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    if (!CourbesTracables()) {
        return;
    }
    {
        // The curves and their marks cut at the edge of the axes; the counts stand beyond it.
        const wxDCClipper dansLesAxes(dc, CadreDesCourbes(plan, style));
        DessineExtinctions(dc, plan, style);
        if (AvecMoyennes()) {
            // Over the populations' curves, under their mean.
            DessineAttendues(dc, plan, style);
            DessineMoyennes(dc, plan, style);
        }
    }
    DessineComptes(dc, plan, style);
}

std::vector<Tgraphique::TexteAuBord> Tgraphique::TextesAuxBords(wxDC& dc, const Plan& plan) const
{
    std::vector<TexteAuBord> textes;
    const std::vector<Bords> comptes = ComptesAuxBords();
    if (comptes.empty()) {
        return textes;
    }
    // In the column that the layout keeps right of the horizontal axis's end, just inside
    // the top and bottom lines; a bottom count that would meet a top one is left out.
    dc.SetFont(plan.police);
    const int hauteur = dc.GetTextExtent("0").y;
    const int x = plan.finAxeX.x + std::max(2, hauteur / 4) + plan.unite;
    int yHaut = plan.hautAxeY.y + plan.unite;
    int yBas = plan.origine.y - plan.unite - hauteur;
    for (const bool enHaut : {true, false}) {
        for (unsigned i = 0; i < comptes.size(); ++i) {
            const unsigned n = enHaut ? comptes[i].haut : comptes[i].bas;
            if (n == 0) {
                continue;
            }
            const wxString texte = TexteDuBord(enHaut, n);
            const wxRect place(wxPoint(x, enHaut ? yHaut : yBas), dc.GetTextExtent(texte));
            if (!enHaut && place.y < yHaut) {
                break;
            }
            textes.push_back(TexteAuBord{i, enHaut, Plan::Texte{texte, place}});
            (enHaut ? yHaut : yBas) += enHaut ? hauteur : -hauteur;
        }
    }
    return textes;
}

void Tgraphique::DessineComptes(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    const wxColour avant = dc.GetTextForeground();
    for (const TexteAuBord& t : TextesAuxBords(dc, plan)) {
        dc.SetTextForeground(Encre(style, t.courbe));
        dc.DrawText(t.texte.texte, t.texte.rect.GetPosition());
        // On paper, all black, the series is told by its line under its count: a curve's, as
        // thin as it is, dashed as the series' lines are.
        if (SurPapier(style)) {
            const wxPen stylo(*wxBLACK, plan.unite + 1, TraitSurPapier(t.courbe));
            const int y = t.texte.rect.GetBottom() - stylo.GetWidth() / 2;
            TraceTrait(dc, stylo, {wxPoint(t.texte.rect.x, y), wxPoint(t.texte.rect.GetRight() + 1, y)});
        }
    }
    dc.SetTextForeground(avant);
}

void Tgraphique::DessineBande(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    if (!bande || bande->debut > axeX.max || axeX.max <= axeX.min) {
        return;
    }
    // From half a generation before the first to half after the last: a band of one
    // generation is seen too.
    const auto x = [&](double generation) {
        return VersVirtuel(plan, {std::min(std::max(generation - axeX.min, 0.0), 1.0 * (axeX.max - axeX.min)), 0.0}).x;
    };
    const int gauche = x(bande->debut - 0.5);
    const int droite = std::max(x(bande->fin + 0.5), gauche + 2 * plan.unite);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Teinte(Fond(style)), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(wxRect(wxPoint(gauche, plan.hautAxeY.y), wxPoint(droite, plan.origine.y)));
    const double niveau = Borne(0, static_cast<float>(bande->niveau)).y;
    const int y = VersVirtuel(plan, {0.0, std::min(std::max(niveau, 0.0), 1.0 * (axeY.max - axeY.min))}).y;
    TraceTrait(dc, wxPen(SurPapier(style) ? *wxBLACK : couleurOmbre, plan.unite, wxPENSTYLE_SHORT_DASH),
               {wxPoint(gauche, y), wxPoint(droite, y)});
}

wxColour Tgraphique::Encre(StyleDessin style, unsigned i) const
{
    return SurPapier(style) ? *wxBLACK : courbes[i].couleur;
}

bool Tgraphique::CourbesTracables() const
{
    return axeX.max > axeX.min && axeY.max > axeY.min;
}

wxRect Tgraphique::CadreDesCourbes(const Plan& plan, StyleDessin style) const
{
    // The expected curve is the widest line: wider than the one drawn over it.
    const int largeur = courbes.empty() ? plan.unite : StyloAttendue(plan, style, 0).GetWidth();
    return wxRect(wxPoint(plan.origine.x, plan.hautAxeY.y), wxPoint(plan.finAxeX.x, plan.origine.y)).Inflate(largeur / 2 + 1);
}

wxString TexteDePourcent(double valeur, wchar_t separateur)
{
    if (!(valeur > 0.0)) {
        return "0";
    }
    if (valeur >= 100.0) {
        return "100";
    }
    const wxString texte = NombreDecimal(valeur, std::min(valeur, 100.0 - valeur) < 10.0 ? 2 : 1, separateur);
    if (texte == NombreDecimal(0.0, 2, separateur)) {
        return "< " + NombreDecimal(0.01, 2, separateur);
    }
    if (texte == NombreDecimal(100.0, 2, separateur)) {
        return "> " + NombreDecimal(99.99, 2, separateur);
    }
    return texte;
}

wxString Tgraphique::Etiquette(unsigned i) const
{
    float valeur = 0.0f;
    if (ValeurLegende(i, valeur)) {
        return valeursEnPourcents ? TexteDePourcent(valeur, SeparateurDecimal())
                                  : wxString::Format("%4.0f", static_cast<double>(valeur));
    }
    // Points, but of populations that all died out: no value to give.
    for (unsigned p = 0; p < nbPopulations; ++p) {
        if (!courbes[i].DePopulation(p).empty()) {
            return L"\u2013";
        }
    }
    return wxString();
}

int Tgraphique::LargeurValeurs(wxDC& dc) const
{
    if (!valeursEnPourcents) {
        return dc.GetTextExtent(wxString::Format("%4d", std::max(axeY.max, 100))).x;
    }
    // The widest forms of a per cent, with either decimal separator.
    int largeur = 0;
    for (const wchar_t separateur : {L',', L'.'}) {
        for (const double valeur : {0.001, 99.999}) {
            largeur = std::max(largeur, dc.GetTextExtent(TexteDePourcent(valeur, separateur)).x);
        }
    }
    return largeur;
}

int Tgraphique::LargeurADroite(wxDC& dc) const
{
    if (!AvecComptes()) {
        return 0;
    }
    return std::max(dc.GetTextExtent(TexteDuBord(true, nbPopulations)).x,
                    dc.GetTextExtent(TexteDuBord(false, nbPopulations)).x);
}

void Tgraphique::DessineStyleLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const
{
    // On paper the curves are told apart by their line: a piece of it across the box, above
    // the value, long enough for its dashes to show; in a box too low for that, left of the
    // value.
    const wxRect interieur = InterieurCase(plan, i);
    const wxPen stylo = EnFaisceau(style) ? StyloMoyenne(plan, style, i) : StyloCourbe(plan, style, i);
    const int ecart = std::max(2, interieur.height / 6);
    const wxSize valeur = dc.GetTextExtent(Etiquette(i));
    const int dessus = interieur.height - valeur.y;  // the room above the value's line of text
    const bool audessus = dessus >= stylo.GetWidth() + ecart;
    const int fin = interieur.GetRight() - ecart - (audessus ? 0 : valeur.x);
    const int y = audessus ? interieur.y + dessus / 2 : interieur.GetBottom() - dc.GetTextExtent("0").y / 2;
    TraceTrait(dc, stylo, {wxPoint(interieur.x + ecart, y), wxPoint(std::max(fin, interieur.x + ecart), y)});
}

wxPen Tgraphique::StyloPopulation(const Plan& plan, StyleDessin style, unsigned i, bool choisie_) const
{
    wxPen stylo = StyloCourbe(plan, style, i);
    if (!AvecChoix()) {
        return stylo;
    }
    if (choisie_ && EnFaisceau(style)) {
        // Printed black among the grey bundle, as one population alone is, under the
        // bolder line of the mean.
        return wxPen(Palette()[5], plan.unite + 1, TraitSurPapier(i));
    }
    if (choisie_) {
        stylo.SetWidth(2 * stylo.GetWidth() + plan.unite);
        return stylo;
    }
    // A third of the colour over the background: the bundle stays seen behind the one
    // population followed.
    stylo.SetColour(Melange(stylo.GetColour(), Fond(style), 1, 3));
    stylo.SetWidth(plan.unite);
    return stylo;
}

wxPen Tgraphique::StyloCourbe(const Plan& plan, StyleDessin style, unsigned i) const
{
    if (!SurPapier(style)) {
        // Twice as thick in the high-contrast display, to be seen from the back of a room.
        return wxPen(courbes[i].couleur, (EnContraste() ? 2 : 1) * plan.unite, wxPENSTYLE_SOLID);
    }
    if (EnFaisceau(style)) {
        // Light enough that a hundred of them stay grey where they cross.
        return wxPen(wxColour(170, 170, 170), std::max(1, plan.unite / 2), wxPENSTYLE_SOLID);
    }
    return wxPen(Palette()[5], plan.unite + 1, TraitSurPapier(i));
}

bool Tgraphique::EnFaisceau(StyleDessin style) const
{
    return SurPapier(style) && AvecMoyennes();
}

wxPen Tgraphique::StyloMoyenne(const Plan& plan, StyleDessin style, unsigned i) const
{
    if (SurPapier(style)) {
        // The series told apart by their line as a single population's are, twice as bold.
        return wxPen(*wxBLACK, 2 * (plan.unite + 1), TraitSurPapier(i));
    }
    // Seen over a bundle of curves of its colour, and unlike the one population followed.
    const int largeur = StyloCourbe(plan, style, i).GetWidth() + 2 * plan.unite;
    return wxPen(Melange(courbes[i].couleur, *wxBLACK, 1, 2), largeur, wxPENSTYLE_SOLID);
}

wxPen Tgraphique::StyloAttendue(const Plan& plan, StyleDessin style, unsigned i) const
{
    // Wider than the line over it, so that it shows on both sides of it: by a unit on each
    // side of a population's curve, by two of the bold mean of several; in a lighter tone,
    // halfway to the background (on paper, grey).
    const bool sousLaMoyenne = AvecMoyennes();
    const wxPen dessus = sousLaMoyenne ? StyloMoyenne(plan, style, i) : StyloCourbe(plan, style, i);
    const int largeur = dessus.GetWidth() + (sousLaMoyenne ? 4 : 2) * plan.unite;
    const wxColour couleur = SurPapier(style) ? Palette()[0] : Melange(courbes[i].couleur, Fond(style), 1, 2);
    wxPen stylo(couleur, largeur, wxPENSTYLE_SOLID);
    stylo.SetCap(wxCAP_BUTT);  // square ends: the gaps as long as they are meant to be
    return stylo;
}

void Tgraphique::TraceAttendue(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i,
                               const std::vector<wxPoint>& ligne) const
{
    // Dashes twice as long as the line is wide, with gaps of one width; on paper, square dots.
    if (ligne.size() < 2) {
        return;
    }
    const wxPen stylo = StyloAttendue(plan, style, i);
    dc.SetPen(stylo);
    const double largeur = stylo.GetWidth();
    TraceTirets(dc, ligne, {(SurPapier(style) ? 1.0 : 2.0) * largeur, largeur});
}

void Tgraphique::DessineMoyennes(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    for (unsigned i = 0; i < courbes.size(); ++i) {
        if (courbes[i].montree) {
            TraceLigne(dc, plan, StyloMoyenne(plan, style, i), Moyenne(i));
        }
    }
}

void Tgraphique::DessineAttendues(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    for (unsigned i = 0; i < courbes.size(); ++i) {
        if (courbes[i].montree) {
            TraceAttendue(dc, plan, style, i, Ligne(plan, courbes[i].attendue));
        }
    }
}

std::vector<wxPoint> Tgraphique::Ligne(const Plan& plan, const Points& points) const
{
    return Ligne(plan, points.begin(), points.end());
}

std::vector<wxPoint> Tgraphique::Ligne(const Plan& plan, Points::const_iterator debut, Points::const_iterator fin) const
{
    std::vector<wxPoint> ligne;
    std::vector<wxPoint> colonne;  // the points of the column of pixels being walked
    const auto ferme = [&ligne, &colonne] {
        if (colonne.size() <= 4) {
            ligne.insert(ligne.end(), colonne.begin(), colonne.end());
        } else {
            const auto [haut, bas] = std::minmax_element(colonne.begin() + 1, colonne.end() - 1,
                                                         [](wxPoint a, wxPoint b) { return a.y < b.y; });
            ligne.push_back(colonne.front());
            ligne.push_back(*std::min(haut, bas));
            ligne.push_back(*std::max(haut, bas));
            ligne.push_back(colonne.back());
        }
        colonne.clear();
    };
    for (auto point = debut; point != fin; ++point) {
        const wxPoint p = VersPixel(plan, point->first, point->second);
        if (!colonne.empty() && p.x != colonne.front().x) {
            ferme();
        }
        colonne.push_back(p);
    }
    ferme();
    return ligne;
}

void Tgraphique::TraceLigne(wxDC& dc, const Plan& plan, const wxPen& stylo, const Points& points) const
{
    // One line from break to break, so that the dashes run along the whole curve instead of
    // starting again at every generation.
    for (auto debut = points.begin(); debut != points.end();) {
        auto fin = std::next(debut);
        while (fin != points.end() && points.Joints(std::prev(fin), fin)) {
            ++fin;
        }
        TraceTrait(dc, stylo, Ligne(plan, debut, fin));
        debut = fin;
    }
}

bool Tgraphique::MarqueExtinction(const Plan& plan, unsigned i, unsigned p, wxRect& zone) const
{
    const Points& points = courbes[i].DePopulation(p);
    if (Vivante(p) || points.empty() || !courbes[i].montree) {
        return false;
    }
    const wxPoint fin = VersPixel(plan, points.rbegin()->first, points.rbegin()->second);
    zone = wxRect(fin, fin).Inflate(plan.longueurMarque / 2 + plan.unite);
    return true;
}

void Tgraphique::DessineExtinctions(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    // A population that died out: its curves end where it died, with a cross; the
    // population followed has its own, over the others'.
    std::vector<Segments> croix(courbes.size());
    Segments autres;
    for (unsigned i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            wxRect r;
            if (MarqueExtinction(plan, i, p, r)) {
                Segments& s = Choisie(p) ? croix[i] : autres;
                s.Ajoute(r.GetTopLeft(), r.GetBottomRight() + wxPoint(1, 1));
                s.Ajoute(r.GetBottomLeft(), r.GetTopRight() + wxPoint(1, -1));
            }
        }
        autres.Trace(dc, Plein(StyloPopulation(plan, style, i, false)));
    }
    // Unbroken, whatever the curve's line: a cross of dashes would not read as one.
    for (unsigned i = 0; i < courbes.size(); ++i) {
        croix[i].Trace(dc, Plein(StyloPopulation(plan, style, i, true)));
    }
}

void Tgraphique::DessineCourbesEnTraits(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    // The population followed last, over all the others.
    for (const bool choisies : {false, true}) {
        for (unsigned i = 0; i < courbes.size(); ++i) {
            if (courbes[i].montree) {
                DessineCourbe(dc, plan, style, i, choisies);
            }
        }
    }
}

void Tgraphique::DessineCourbe(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i, bool choisies) const
{
    const wxPen stylo = StyloPopulation(plan, style, i, choisies);
    for (unsigned p = 0; p < nbPopulations; ++p) {
        if (Choisie(p) == choisies) {
            TraceLigne(dc, plan, stylo, courbes[i].DePopulation(p));
        }
    }
}

std::vector<Tgraphique::Parcours> Tgraphique::ParcoursDepuis(const Traces* dejaTraces) const
{
    std::vector<Parcours> parcours;
    for (unsigned i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations && courbes[i].montree; ++p) {
            const Points& points = courbes[i].DePopulation(p);
            Points::const_iterator suivant = points.begin();
            const bool dejaTrace = dejaTraces != nullptr && i < dejaTraces->size() && (*dejaTraces)[i][p].first;
            if (dejaTrace) {
                // The points not drawn yet are the last few: found from the end.
                suivant = points.end();
                while (suivant != points.begin() && std::prev(suivant)->first > (*dejaTraces)[i][p].second) {
                    --suivant;
                }
            } else if (suivant != points.end()) {
                ++suivant;
            }
            parcours.push_back(Parcours{i, p, &points, suivant});
        }
    }
    return parcours;
}

void Tgraphique::DessineSegments(wxDC& dc, const Plan& plan, StyleDessin style, std::vector<Parcours>& parcours) const
{
    // Generation after generation, each series' populations in turn, a series' new steps
    // stroked together: where curves cross, the one drawn last lies on top, and that order
    // does not depend on how many generations each repaint draws, so the kept picture is the
    // whole drawing exactly. The walks come series by series. A bundle of more curves than
    // the eye follows one by one is drawn hard-edged: a thousand of them then repaint in a
    // few milliseconds. The population followed, if any, comes after all the others at
    // each generation: it lies over them.
    Segments pas;
    std::vector<Segments> choisie(courbes.size());
    for (;;) {
        int generation = INT_MAX;
        for (const Parcours& t : parcours) {
            if (t.suivant != t.points->end()) {
                generation = std::min(generation, t.suivant->first);
            }
        }
        if (generation == INT_MAX) {
            return;
        }
        for (std::size_t k = 0; k < parcours.size();) {
            const unsigned courbe = parcours[k].courbe;
            for (; k < parcours.size() && parcours[k].courbe == courbe; ++k) {
                Parcours& t = parcours[k];
                if (t.suivant == t.points->end() || t.suivant->first != generation) {
                    continue;
                }
                const auto avant = std::prev(t.suivant);
                if (t.points->Joints(avant, t.suivant)) {
                    (Choisie(t.population) ? choisie[courbe] : pas)
                        .Ajoute(VersPixel(plan, avant->first, avant->second),
                                VersPixel(plan, t.suivant->first, t.suivant->second));
                }
                ++t.suivant;
            }
            pas.Trace(dc, StyloPopulation(plan, style, courbe, false), nbPopulations <= kPopulationsLissees);
        }
        for (unsigned i = 0; i < choisie.size(); ++i) {
            choisie[i].Trace(dc, StyloPopulation(plan, style, i, true));
        }
    }
}
