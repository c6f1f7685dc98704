// The graph on screen: a kept picture that each repaint brings up to date, or, for a
// window too large to keep a picture of, nothing kept.
#include "imageecran.h"

#include <algorithm>
#include <climits>

#include <wx/dcmemory.h>

bool ImageEcran::Voisinage::operator==(const Voisinage& autre) const
{
    return graphe == autre.graphe && taille == autre.taille && axeX == autre.axeX && axeY == autre.axeY &&
           avecAxes == autre.avecAxes && avecLegende == autre.avecLegende && noms == autre.noms;
}

ImageEcran::Voisinage ImageEcran::VoisinageActuel() const
{
    const Voisin voisin = graphe.VoisinALEcran();
    Voisinage v;
    if (voisin.graphe == nullptr) {
        return v;
    }
    const Tgraphique& g = *voisin.graphe;
    v = Voisinage{&g, voisin.zone.GetSize(), g.axeX, g.axeY, g.avecAxes, g.avecLegende, {}};
    for (const Courbe& c : g.courbes) {
        if (c.montree) {
            v.noms.push_back(c.nom);
        }
    }
    return v;
}

bool ImageEcran::AJour() const
{
    const Tgraphique& g = graphe;
    if (!image.complete || image.revision != g.revision || !(image.axeX == g.axeX) || !(image.axeY == g.axeY) ||
        image.nbPopulations != g.nbPopulations || image.courbes.size() != g.courbes.size() ||
        !(image.voisinage == VoisinageActuel())) {
        return false;
    }
    for (std::size_t i = 0; i < g.courbes.size(); ++i) {
        if (image.courbes[i].first != g.courbes[i].nom || image.courbes[i].second != g.courbes[i].couleur) {
            return false;
        }
    }
    return true;
}

bool ImageEcran::Prepare(wxSize taille, double facteur)
{
    const double largeur = taille.x * facteur;
    const double hauteur = taille.y * facteur;
    if (largeur > coteMax || hauteur > coteMax || largeur * hauteur > pixelsMax) {
        image = Contenu{};  // a giant window holds no picture of its size
        return false;
    }
    if (image.bitmap.IsOk() && image.taille == taille && image.facteur == facteur) {
        return true;
    }
    image = Contenu{};
    if (!image.bitmap.CreateWithDIPSize(taille, facteur)) {
        image = Contenu{};
        return false;
    }
    image.taille = taille;
    image.facteur = facteur;
    return true;
}

void ImageEcran::NoteTrace()
{
    const Tgraphique& g = graphe;
    image.dernieres.assign(g.courbes.size(), std::vector<std::pair<bool, int>>(g.nbPopulations, {false, 0}));
    image.etiquettes.assign(g.courbes.size(), wxString());
    for (std::size_t i = 0; i < g.courbes.size(); ++i) {
        for (unsigned p = 0; p < g.nbPopulations; ++p) {
            const Points& points = g.courbes[i].DePopulation(p);
            if (!points.empty()) {
                image.dernieres[i][p] = {true, points.rbegin()->first};
            }
        }
        image.signalees = image.dernieres;
        image.etiquettes[i] = g.Etiquette(static_cast<unsigned>(i));
    }
}

std::vector<std::vector<wxRect>> ImageEcran::Marques() const
{
    const Tgraphique& g = graphe;
    std::vector<std::vector<wxRect>> marques(g.courbes.size(), std::vector<wxRect>(g.nbPopulations));
    for (unsigned i = 0; i < g.courbes.size(); ++i) {
        for (unsigned p = 0; p < g.nbPopulations; ++p) {
            g.MarqueExtinction(image.plan, i, p, marques[i][p]);
        }
    }
    return marques;
}

void ImageEcran::Redessine(wxDC& dc)
{
    const Tgraphique& g = graphe;
    image.plan = g.CalculePlan(dc, wxRect(image.taille), 1.0f);
    g.DessineBase(dc, image.plan, StyleDessin::Ecran, true);
    image.complete = true;
    image.axeX = g.axeX;
    image.axeY = g.axeY;
    image.revision = g.revision;
    image.nbPopulations = g.nbPopulations;
    image.voisinage = VoisinageActuel();
    image.courbes.clear();
    for (const Courbe& c : g.courbes) {
        image.courbes.emplace_back(c.nom, c.couleur);
    }
    NoteTrace();
    image.marques = Marques();
    image.bords = g.ComptesAuxBords();
}

bool ImageEcran::ValeursTiennent() const
{
    // A legend value is rewritten in its box alone only when the old and the new one both
    // fit inside it; otherwise the picture is drawn again whole. A per cent always fits, in a
    // box laid out for the widest of them: not measured, at every generation that changes
    // its decimals.
    const Tgraphique& g = graphe;
    for (unsigned i = 0; i < g.courbes.size(); ++i) {
        if (!g.AvecLegende(i) || g.valeursEnPourcents) {
            continue;
        }
        const wxString nouvelle = g.Etiquette(i);
        if (nouvelle == image.etiquettes[i]) {
            continue;
        }
        const wxRect interieur = g.InterieurCase(image.plan, i);
        for (const wxString& etiquette : {nouvelle, image.etiquettes[i]}) {
            int largeur = 0;
            int hauteur = 0;
            g.GetTextExtent(etiquette, &largeur, &hauteur, nullptr, nullptr, &image.plan.police);
            if (largeur > interieur.width || hauteur > interieur.height) {
                return false;
            }
        }
    }
    return true;
}

bool ImageEcran::Complete(wxDC& dc)
{
    const Tgraphique& g = graphe;
    if (!ValeursTiennent()) {
        Redessine(dc);
        return true;
    }
    dc.SetFont(image.plan.police);
    if (g.CourbesTracables()) {
        const wxDCClipper dansLesAxes(dc, g.CadreDesCourbes(image.plan, StyleDessin::Ecran));
        std::vector<Tgraphique::Parcours> parcours = g.ParcoursDepuis(&image.dernieres);
        g.DessineSegments(dc, image.plan, StyleDessin::Ecran, parcours);
    }
    for (unsigned i = 0; i < g.courbes.size(); ++i) {
        if (g.AvecLegende(i) && g.Etiquette(i) != image.etiquettes[i]) {
            if (image.etiquettes[i].empty()) {
                g.DoubleBordure(dc, image.plan, StyleDessin::Ecran, i);  // the series' first value
            }
            g.EcritValeurLegende(dc, image.plan, i);
        }
    }
    NoteTrace();
    return false;
}

bool ImageEcran::MetAJour(wxSize taille, double facteur, bool& entiere)
{
    if (graphe.autreDessin || !Prepare(taille, facteur)) {
        return false;
    }
    wxMemoryDC dc(image.bitmap);
    if (AJour()) {
        entiere = Complete(dc);
    } else {
        Redessine(dc);
        entiere = true;
    }
    return true;
}

bool ImageEcran::Nouveautes(wxSize taille, double facteur, wxRect& zone)
{
    const Tgraphique& g = graphe;
    if (graphe.autreDessin || !image.bitmap.IsOk() || !AJour() || image.taille != taille || image.facteur != facteur ||
        !ValeursTiennent()) {
        return false;
    }
    // What Complete will draw: the new segments and the changed legend values.
    zone = wxRect();
    for (unsigned i = 0; i < g.courbes.size(); ++i) {
        if (g.AvecLegende(i) && g.Etiquette(i) != image.etiquettes[i]) {
            zone.Union(image.plan.legendes[i].caseValeur);
        }
    }
    // The new segments lie between the generations of the first and the last of them, in
    // the height of the axes: that band, found without walking through the points, so that
    // its cost does not grow with the history.
    const Plan& plan = image.plan;
    int gauche = INT_MAX;
    int droite = INT_MIN;
    for (unsigned i = 0; g.CourbesTracables() && i < g.courbes.size(); ++i) {
        for (unsigned p = 0; p < g.nbPopulations; ++p) {
            const Points& points = g.courbes[i].DePopulation(p);
            std::pair<bool, int>& signalee = image.signalees[i][p];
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
        zone.Union(wxRect(wxPoint(g.VersPixel(plan, gauche, 0.0).x, plan.hautAxeY.y),
                          wxPoint(g.VersPixel(plan, droite, 0.0).x, plan.origine.y)));
    }
    if (!zone.IsEmpty()) {
        // As far as half the widest line reaches, the mean's or the population followed's,
        // and its smoothing.
        zone.Inflate(3 * plan.unite + 2);
    }
    // The counts at the right end, drawn over the picture: their column when they changed.
    std::vector<Tgraphique::Bords> bords = g.ComptesAuxBords();
    if (bords != image.bords) {
        zone.Union(wxRect(wxPoint(plan.finAxeX.x + 1, plan.zone.y), wxPoint(plan.zone.GetRight(), plan.zone.GetBottom())));
        image.bords = std::move(bords);
    }
    // A mark that comes, goes or moves: where it was and where it is. Only the populations
    // that died out, or had a mark, can have one that changed.
    for (unsigned i = 0; i < image.marques.size(); ++i) {
        for (unsigned p = 0; p < image.marques[i].size(); ++p) {
            wxRect& avant = image.marques[i][p];
            if (g.Vivante(p) && avant.IsEmpty()) {
                continue;
            }
            wxRect maintenant;
            g.MarqueExtinction(plan, i, p, maintenant);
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
    return true;
}

wxBitmap ImageEcran::Composee() const
{
    wxBitmap composee;
    if (!image.bitmap.IsOk() || !composee.CreateWithDIPSize(image.taille, image.facteur)) {
        return wxBitmap();
    }
    wxMemoryDC dc(composee);
    dc.DrawBitmap(image.bitmap, 0, 0);
    graphe.DessineDessus(dc, image.plan, StyleDessin::Ecran);
    return composee;
}
