// A whole drawing of curves that hold more generations than their axis has pixels: in each
// column of pixels, what the curves of a series cover there, merged into as few vertical
// strokes as it takes. A thousand populations of ten thousand generations are then a few
// thousand strokes instead of forty million segments, and look the same.
#include <algorithm>
#include <utility>
#include <vector>

#include "segments.h"
#include "tgraphique.h"

namespace {

// Spans of pixel rows, from `haut` to `bas` included.
using Etendue = std::pair<int, int>;

// The spans of one column merged where they touch or overlap.
std::vector<Etendue> Fusionne(std::vector<Etendue>& etendues)
{
    std::sort(etendues.begin(), etendues.end());
    std::vector<Etendue> fusion;
    for (const Etendue& e : etendues) {
        if (!fusion.empty() && e.first <= fusion.back().second + 1) {
            fusion.back().second = std::max(fusion.back().second, e.second);
        } else {
            fusion.push_back(e);
        }
    }
    return fusion;
}

}  // namespace

bool Tgraphique::EnColonnes(const Plan& plan) const
{
    // Three generations or more to a column of pixels: the segments between them are shorter
    // than the pixels that show them.
    const long long largeur = plan.finAxeX.x - plan.origine.x;
    return largeur > 0 && static_cast<long long>(axeX.max) - axeX.min >= 3 * largeur;
}

std::vector<std::vector<std::pair<int, int>>> Tgraphique::Colonnes(const Plan& plan, unsigned i) const
{
    // Each curve covers, in a column, the rows of its points there and of its step from the
    // point before, which comes from the column on its left.
    const int gauche = plan.origine.x;
    const int largeur = plan.finAxeX.x - gauche + 1;
    std::vector<std::vector<Etendue>> colonnes(static_cast<std::size_t>(largeur));
    for (unsigned p = 0; p < nbPopulations; ++p) {
        if (Choisie(p)) {
            continue;  // drawn whole over the others
        }
        int colonne = -1;
        Etendue etendue{0, 0};
        int avant = 0;  // the row of the point before
        const Points& points = courbes[i].DePopulation(p);
        for (auto point = points.begin(); point != points.end(); ++point) {
            const wxPoint pixel = VersPixel(plan, point->first, point->second);
            const int c = std::clamp(pixel.x - gauche, 0, largeur - 1);
            const bool suite = point != points.begin() && points.Joints(std::prev(point), point);
            if (c != colonne) {
                if (colonne >= 0) {
                    colonnes[static_cast<std::size_t>(colonne)].push_back(etendue);
                }
                colonne = c;
                etendue = suite ? Etendue{std::min(avant, pixel.y), std::max(avant, pixel.y)} : Etendue{pixel.y, pixel.y};
            } else {
                etendue = {std::min(etendue.first, pixel.y), std::max(etendue.second, pixel.y)};
            }
            avant = pixel.y;
        }
        if (colonne >= 0) {
            colonnes[static_cast<std::size_t>(colonne)].push_back(etendue);
        }
    }
    for (std::vector<Etendue>& colonne : colonnes) {
        colonne = Fusionne(colonne);
    }
    return colonnes;
}

void Tgraphique::DessineColonnes(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    // Column after column, each series in turn: where the bundles of two series cross, the
    // later lies over the earlier, as generation after generation does in a drawing of the
    // segments. The population followed, whole, over all of them.
    std::vector<std::vector<std::vector<Etendue>>> series(courbes.size());
    for (unsigned i = 0; i < courbes.size(); ++i) {
        if (courbes[i].montree) {
            series[i] = Colonnes(plan, i);
        }
    }
    Segments traits;
    for (std::size_t c = 0; c < static_cast<std::size_t>(plan.finAxeX.x - plan.origine.x + 1); ++c) {
        const int x = plan.origine.x + static_cast<int>(c);
        for (unsigned i = 0; i < courbes.size(); ++i) {
            if (series[i].empty()) {
                continue;
            }
            for (const Etendue& e : series[i][c]) {
                traits.Ajoute(wxPoint(x, e.first), wxPoint(x, e.second + 1));
            }
            traits.Trace(dc, StyloPopulation(plan, style, i, false), false);
        }
    }
    for (unsigned i = 0; i < courbes.size() && AvecChoix(); ++i) {
        if (courbes[i].montree) {
            TraceLigne(dc, plan, StyloPopulation(plan, style, i, true), courbes[i].DePopulation(choisie));
        }
    }
}
