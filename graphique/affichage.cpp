// The graph on screen: a kept picture that each repaint brings up to date and copies to
// the window, or, for a window too large to keep a picture of, the whole drawing.
#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>

#include "tgraphique.h"

bool Tgraphique::ImageAJour() const
{
    if (!image.complete || image.revision != revision || !(image.axeX == axeX) || !(image.axeY == axeY) ||
        image.nbPopulations != nbPopulations || image.courbes.size() != courbes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        if (image.courbes[i].first != courbes[i].nom || image.courbes[i].second != courbes[i].couleur) {
            return false;
        }
    }
    return true;
}

bool Tgraphique::PrepareImage()
{
    const wxSize taille = GetClientSize();
    const double facteur = GetContentScaleFactor();
    const double largeur = taille.x * facteur;
    const double hauteur = taille.y * facteur;
    if (largeur > coteMaxImage || hauteur > coteMaxImage || largeur * hauteur > pixelsMaxImage) {
        image = Image{};  // a giant window holds no picture of its size
        return false;
    }
    if (image.bitmap.IsOk() && image.taille == taille && image.facteur == facteur) {
        return true;
    }
    image = Image{};
    if (!image.bitmap.CreateWithDIPSize(taille, facteur)) {
        image = Image{};
        return false;
    }
    image.taille = taille;
    image.facteur = facteur;
    return true;
}

void Tgraphique::NoteTrace()
{
    image.dernieres.assign(courbes.size(), std::vector<std::pair<bool, int>>(nbPopulations, {false, 0}));
    image.etiquettes.assign(courbes.size(), wxString());
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            const Points& points = courbes[i].DePopulation(p);
            if (!points.empty()) {
                image.dernieres[i][p] = {true, points.rbegin()->first};
            }
        }
        image.signalees = image.dernieres;
        image.etiquettes[i] = Etiquette(static_cast<unsigned>(i));
    }
}

void Tgraphique::RedessineImage(wxDC& dc)
{
    image.plan = CalculePlan(dc, wxRect(image.taille), 1.0f);
    DessineTout(dc, image.plan, true);
    image.complete = true;
    image.axeX = axeX;
    image.axeY = axeY;
    image.revision = revision;
    image.nbPopulations = nbPopulations;
    image.courbes.clear();
    for (const Courbe& c : courbes) {
        image.courbes.emplace_back(c.nom, c.couleur);
    }
    NoteTrace();
}

bool Tgraphique::ValeursTiennent() const
{
    // A legend value is rewritten in its box alone only when the old and the new one both
    // fit inside it; otherwise the picture is drawn again whole.
    if (!avecLegende) {
        return true;
    }
    for (unsigned i = 0; i < courbes.size(); ++i) {
        const wxString nouvelle = Etiquette(i);
        if (nouvelle == image.etiquettes[i]) {
            continue;
        }
        const wxRect interieur = InterieurCase(image.plan, i);
        for (const wxString& etiquette : {nouvelle, image.etiquettes[i]}) {
            int largeur = 0;
            int hauteur = 0;
            GetTextExtent(etiquette, &largeur, &hauteur, nullptr, nullptr, &image.plan.police);
            if (largeur > interieur.width || hauteur > interieur.height) {
                return false;
            }
        }
    }
    return true;
}

bool Tgraphique::AvecAttendues() const
{
    return std::any_of(courbes.begin(), courbes.end(), [](const Courbe& c) { return c.attendue.size() > 1; });
}

bool Tgraphique::CompleteImage(wxDC& dc)
{
    // The expected curves lie over the populations' curves: new segments cannot be added
    // under them, the picture is drawn again whole.
    if (!ValeursTiennent() || AvecAttendues()) {
        RedessineImage(dc);
        return true;
    }
    dc.SetFont(image.plan.police);
    if (CourbesTracables()) {
        std::vector<Parcours> parcours = ParcoursDepuis(false);
        DessineSegments(dc, image.plan, parcours);
    }
    for (unsigned i = 0; avecLegende && i < courbes.size(); ++i) {
        if (Etiquette(i) != image.etiquettes[i]) {
            if (image.etiquettes[i].empty()) {
                DoubleBordure(dc, image.plan, i);  // the series' first value
            }
            EcritValeurLegende(dc, image.plan, i);
        }
    }
    NoteTrace();
    return false;
}

wxRect Tgraphique::ZoneNouveautes()
{
    // What CompleteImage will draw: the new segments and the changed legend values.
    wxRect zone;
    for (unsigned i = 0; avecLegende && i < courbes.size(); ++i) {
        if (Etiquette(i) != image.etiquettes[i]) {
            zone.Union(image.plan.legendes[i].caseValeur);
        }
    }
    if (!CourbesTracables()) {
        return zone;
    }
    for (unsigned i = 0; i < courbes.size(); ++i) {
        for (unsigned p = 0; p < nbPopulations; ++p) {
            const Points& points = courbes[i].DePopulation(p);
            std::pair<bool, int>& signalee = image.signalees[i][p];
            if (points.empty() || (signalee.first && signalee.second == points.rbegin()->first)) {
                continue;
            }
            // From the point that the last segment asked for ends at, where the next starts.
            auto it = signalee.first ? points.lower_bound(signalee.second) : points.begin();
            for (; it != points.end(); ++it) {
                zone.Union(wxRect(VersPixel(image.plan, it->first, it->second), wxSize(1, 1)));
            }
            signalee = {true, points.rbegin()->first};
        }
    }
    return zone;
}

void Tgraphique::RafraichitNouveautes()
{
    if (!image.bitmap.IsOk() || !ImageAJour() || image.taille != GetClientSize() ||
        image.facteur != GetContentScaleFactor() || !ValeursTiennent() || AvecAttendues()) {
        Refresh(false);
        return;
    }
    const wxRect zone = ZoneNouveautes();
    if (!zone.IsEmpty()) {
        RefreshRect(wxRect(zone).Inflate(image.plan.unite + 2), false);
    }
}

void Tgraphique::OnPaint(wxPaintEvent&)
{
    wxPaintDC ecran(this);
    const wxSize taille = GetClientSize();
    if (taille.x <= 0 || taille.y <= 0) {
        return;
    }
    if (!PrepareImage()) {
        DessineTout(ecran, CalculePlan(ecran, wxRect(taille), 1.0f), true);
        return;
    }
    bool entiere = true;
    {
        wxMemoryDC dc(image.bitmap);
        if (ImageAJour()) {
            entiere = CompleteImage(dc);
        } else {
            RedessineImage(dc);
        }
    }
    ecran.DrawBitmap(image.bitmap, 0, 0);
    // A picture drawn again whole shows whole, whatever part of the window this repaint
    // was asked for.
    if (entiere && GetUpdateRegion().Contains(wxRect(taille)) != wxInRegion) {
        Refresh(false);
    }
}
