// What the pointer reads on a graph: the generation under it and the curve nearest to it
// there, written in a small box beside the pointer and marked on the curve. It takes the
// place of a tooltip, which covered the curves whenever the teacher pointed at them.
#include <algorithm>
#include <cmath>
#include <limits>

#include <wx/dc.h>

#include "langue/texte.h"
#include "tgraphique.h"

std::optional<Tgraphique::Lecture> Tgraphique::LectureEn(const Plan& plan, wxPoint pixel) const
{
    const wxRect axes = wxRect(plan.hautAxeY, plan.finAxeX).Inflate(plan.unite * 3);
    if (axeX.max <= axeX.min || !axes.Contains(pixel)) {
        return std::nullopt;
    }
    const double parGeneration = static_cast<double>(plan.finAxeX.x - plan.origine.x) / (axeX.max - axeX.min);
    Lecture lecture;
    lecture.generation = axeX.min + static_cast<int>(std::lround((pixel.x - plan.origine.x) / parGeneration));
    lecture.generation = std::clamp(lecture.generation, axeX.min, axeX.max);
    // Of the points at that generation, the one whose pixel is nearest the pointer's height;
    // the population followed first among equals, as it is drawn over the others.
    int plusProche = std::numeric_limits<int>::max();
    for (unsigned i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations && courbes[i].montree; ++p) {
            const Points& points = courbes[i].DePopulation(p);
            const auto point = points.Place(lecture.generation);
            if (point == points.end() || point->first != lecture.generation) {
                continue;
            }
            const int ecart = std::abs(VersPixel(plan, point->first, point->second).y - pixel.y);
            if (ecart < plusProche || (ecart == plusProche && Choisie(p))) {
                plusProche = ecart;
                lecture.courbe = i;
                lecture.population = p;
                lecture.valeur = point->second;
            }
        }
    }
    return lecture;
}

wxString Tgraphique::TexteDeLecture(const Lecture& lecture) const
{
    wxString texte = wxString::Format(TexteDe(L"gén. %d"), lecture.generation);
    if (!lecture.courbe) {
        return texte;
    }
    if (nbPopulations > 1) {
        texte += kEntreTextes + wxString::Format(TexteDe(L"pop. %u"), lecture.population + 1);
    }
    // Per cents to a tenth, and to a hundredth below 1 %; counts whole.
    const bool pourcent = axeY.unite == "%";
    const int decimales = !pourcent ? 0 : std::fabs(lecture.valeur) < 1.0 ? 2 : 1;
    const wxString valeur = AvecDecimales(lecture.valeur, decimales) + (pourcent ? " %" : "");
    return texte + kEntreTextes + wxString::Format(TexteDe(L"%s : %s"), courbes[*lecture.courbe].nom, valeur);
}

void Tgraphique::DessineSurLEcran(wxDC& dc, const Plan& plan) const
{
    if (!pointeur) {
        return;
    }
    const std::optional<Lecture> lecture = LectureEn(plan, *pointeur);
    if (!lecture) {
        return;
    }
    // The point read, ringed on its curve.
    const wxColour trait = *wxBLACK;  // on the box's white, in every display
    if (lecture->courbe) {
        const wxPoint point = VersPixel(plan, lecture->generation, lecture->valeur);
        dc.SetPen(wxPen(courbes[*lecture->courbe].couleur, 2 * plan.unite));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawCircle(point, 3 * plan.unite + 1);
    }
    // The box below and right of the pointer, or on its other side where the window ends.
    dc.SetFont(plan.policeTitres);
    const wxString texte = TexteDeLecture(*lecture);
    const wxSize taille = dc.GetTextExtent(texte) + wxSize(4 * plan.unite + 4, 2 * plan.unite + 2);
    const int decalage = 12 * plan.unite;
    wxPoint coin = *pointeur + wxPoint(decalage, decalage);
    if (coin.x + taille.x > plan.zone.GetRight()) {
        coin.x = std::max(plan.zone.x, pointeur->x - decalage - taille.x);
    }
    if (coin.y + taille.y > plan.zone.GetBottom()) {
        coin.y = std::max(plan.zone.y, pointeur->y - decalage - taille.y);
    }
    dc.SetPen(wxPen(trait, plan.unite));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxRect(coin, taille));
    dc.SetTextForeground(trait);
    dc.DrawText(texte, coin + wxPoint(2 * plan.unite + 2, plan.unite + 1));
    dc.SetFont(plan.police);
}

void Tgraphique::OnSouris(wxMouseEvent& evenement)
{
    evenement.Skip();  // a click still picks a population
    const std::optional<wxPoint> avant = pointeur;
    pointeur = evenement.Leaving() ? std::nullopt : std::optional<wxPoint>(evenement.GetPosition());
    if (pointeur != avant) {
        Refresh(false);
    }
}
