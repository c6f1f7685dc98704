// The graph on screen: a kept picture that each repaint brings up to date, or, for a
// window too large to keep a picture of, nothing kept.
#include "imageecran.h"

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
    const Graphe& g = *voisin.graphe;
    v = Voisinage{&g, voisin.zone.GetSize(), g.axeX, g.axeY, g.AvecAxes(), g.avecLegende, {}};
    for (unsigned i = 0; i < g.NbSeries(); ++i) {
        if (g.SerieMontree(i)) {
            v.noms.push_back(g.NomDeSerie(i));
        }
    }
    return v;
}

bool ImageEcran::AJour() const
{
    const Graphe& g = graphe;
    return image.complete && image.revision == g.revision && image.axeX == g.axeX && image.axeY == g.axeY &&
           image.voisinage == VoisinageActuel();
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

std::vector<wxString> ImageEcran::Etiquettes() const
{
    std::vector<wxString> etiquettes;
    for (unsigned i = 0; i < graphe.NbSeries(); ++i) {
        etiquettes.push_back(graphe.Etiquette(i));
    }
    return etiquettes;
}

void ImageEcran::Redessine(wxDC& dc)
{
    Graphe& g = graphe;
    image.plan = g.CalculePlan(dc, wxRect(image.taille), 1.0f);
    g.DessineBase(dc, image.plan, StyleDessin::Ecran);
    image.complete = true;
    image.axeX = g.axeX;
    image.axeY = g.axeY;
    image.revision = g.revision;
    image.voisinage = VoisinageActuel();
    image.etiquettes = Etiquettes();
    g.NoteImage(image.plan);
}

bool ImageEcran::ValeursTiennent() const
{
    // A legend value is rewritten in its box alone only when the old and the new one both
    // fit inside it; otherwise the picture is drawn again whole. A value of a box laid out for
    // the widest of them always fits: not measured, at every generation that changes it.
    const Graphe& g = graphe;
    if (g.ValeursDeLargeurFixe()) {
        return true;
    }
    for (unsigned i = 0; i < g.NbSeries(); ++i) {
        if (!g.AvecLegende(i)) {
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
    Graphe& g = graphe;
    if (!ValeursTiennent()) {
        Redessine(dc);
        return true;
    }
    dc.SetFont(image.plan.police);
    g.AjouteALImage(dc, image.plan);
    for (unsigned i = 0; i < g.NbSeries(); ++i) {
        if (g.AvecLegende(i) && g.Etiquette(i) != image.etiquettes[i]) {
            if (image.etiquettes[i].empty()) {
                g.DoubleBordure(dc, image.plan, StyleDessin::Ecran, i);  // the series' first value
            }
            g.EcritValeurLegende(dc, image.plan, i);
        }
    }
    image.etiquettes = Etiquettes();
    return false;
}

bool ImageEcran::MetAJour(wxSize taille, double facteur, bool& entiere)
{
    if (!Prepare(taille, facteur)) {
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
    Graphe& g = graphe;
    if (!image.bitmap.IsOk() || !AJour() || image.taille != taille || image.facteur != facteur || !ValeursTiennent()) {
        return false;
    }
    // The changed legend values, and what the kind will draw.
    zone = wxRect();
    for (unsigned i = 0; i < g.NbSeries(); ++i) {
        if (g.AvecLegende(i) && g.Etiquette(i) != image.etiquettes[i]) {
            zone.Union(image.plan.legendes[i].caseValeur);
        }
    }
    zone.Union(g.ZoneDesNouveautes(image.plan));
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
