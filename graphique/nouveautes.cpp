// The curves in the screen's kept picture: what a generation adds to it is drawn there alone
// (the new segments), and what lies over it (the marks of extinction, the counts at the
// right end) is asked to be repainted only where it changed.
#include <algorithm>
#include <climits>

#include <wx/dc.h>

#include "tgraphique.h"

void Tgraphique::NoteTrace()
{
    montre.dernieres.assign(courbes.size(), std::vector<std::pair<bool, int>>(nbPopulations, {false, 0}));
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            const Points& points = courbes[i].DePopulation(p);
            if (!points.empty()) {
                montre.dernieres[i][p] = {true, points.rbegin()->first};
            }
        }
    }
    montre.signalees = montre.dernieres;
}

std::vector<std::vector<wxRect>> Tgraphique::Marques(const Plan& plan) const
{
    std::vector<std::vector<wxRect>> marques(courbes.size(), std::vector<wxRect>(nbPopulations));
    for (unsigned i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            MarqueExtinction(plan, i, p, marques[i][p]);
        }
    }
    return marques;
}

void Tgraphique::NoteImage(const Plan& plan)
{
    NoteTrace();
    montre.marques = Marques(plan);
    montre.bords = ComptesAuxBords();
}

void Tgraphique::AjouteALImage(wxDC& dc, const Plan& plan)
{
    if (CourbesTracables()) {
        const wxDCClipper dansLesAxes(dc, CadreDesCourbes(plan, StyleDessin::Ecran));
        std::vector<Parcours> parcours = ParcoursDepuis(&montre.dernieres);
        DessineSegments(dc, plan, StyleDessin::Ecran, parcours);
    }
    NoteTrace();
}

wxRect Tgraphique::ZoneDesNouveautes(const Plan& plan)
{
    // The new segments lie between the generations of the first and the last of them, in
    // the height of the axes: that band, found without walking through the points, so that
    // its cost does not grow with the history.
    wxRect zone;
    int gauche = INT_MAX;
    int droite = INT_MIN;
    for (unsigned i = 0; CourbesTracables() && i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            const Points& points = courbes[i].DePopulation(p);
            std::pair<bool, int>& signalee = montre.signalees[i][p];
            if (points.empty() || (signalee.first && signalee.second == points.rbegin()->first)) {
                continue;
            }
            // From the point that the last segment asked for ends at, where the next starts.
            gauche = std::min(gauche, signalee.first ? signalee.second : points.begin()->first);
            droite = std::max(droite, points.rbegin()->first);
            signalee = {true, points.rbegin()->first};
        }
    }
    if (gauche <= droite) {
        // As far as half the widest line reaches, the mean's or the population followed's,
        // and its smoothing.
        zone = wxRect(wxPoint(VersPixel(plan, gauche, 0.0).x, plan.hautAxeY.y),
                      wxPoint(VersPixel(plan, droite, 0.0).x, plan.origine.y))
                   .Inflate(3 * plan.unite + 2);
    }
    // The counts at the right end, drawn over the picture: their column when they changed.
    std::vector<Bords> bords = ComptesAuxBords();
    if (bords != montre.bords) {
        zone.Union(wxRect(wxPoint(plan.finAxeX.x + 1, plan.zone.y), wxPoint(plan.zone.GetRight(), plan.zone.GetBottom())));
        montre.bords = std::move(bords);
    }
    // A mark that comes, goes or moves: where it was and where it is. Only the populations
    // that died out, or had a mark, can have one that changed.
    for (unsigned i = 0; i < montre.marques.size(); ++i) {
        for (unsigned p = 0; p < montre.marques[i].size(); ++p) {
            wxRect& avant = montre.marques[i][p];
            if (Vivante(p) && avant.IsEmpty()) {
                continue;
            }
            wxRect maintenant;
            MarqueExtinction(plan, i, p, maintenant);
            if (maintenant != avant) {
                for (const wxRect& r : {maintenant, avant}) {
                    if (!r.IsEmpty()) {
                        zone.Union(wxRect(r).Inflate(plan.unite + 2));
                    }
                }
                avant = maintenant;
            }
        }
    }
    return zone;
}
