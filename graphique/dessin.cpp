// How a graph draws itself. All geometry lives in a virtual space of 10000 x 10000 units
// stretched over the whole device at every drawing, so the picture fills the window at
// any size; a printout uses the top half of the page.
#include <algorithm>
#include <cmath>
#include <vector>

#include <wx/dcmemory.h>

#include "palette.h"
#include "tgraphique.h"

Tgraphique::Disposition Tgraphique::Dispose(bool avecLegende)
{
    const int l = avecLegende ? 2000 : 1000;  // left end of the horizontal axis
    Disposition d;
    d.etendue = wxPoint(10000, 10000);
    d.hautAxeY = wxPoint(l, 2000);
    d.finAxeX = wxPoint(9600, 9000);
    d.origine = wxPoint(l, 9000);
    d.ancreTitreX = wxPoint(10000, 9300);
    d.ancreTitreY = wxPoint(l - 300, 1000);
    d.origineLegende = wxPoint(250, 2000);
    d.caseLegende = wxPoint(1300, 900);
    return d;
}

void Tgraphique::Dessine(wxDC& dc, float echelle)
{
    DessineTout(dc, echelle, !enMesure);
}

void Tgraphique::DessineTout(wxDC& dc, float echelle, bool avecFond)
{
    ChoisitPolice(dc, echelle);
    const unsigned n = NbCourbes();
    if (avecFond) {
        RemplitFond(dc);
    }
    DessineAxe(dc, true, true);
    DessineAxe(dc, false, true);
    DessineAxe(dc, true, false);
    DessineAxe(dc, false, false);
    if (avecLegende) {
        for (unsigned i = 0; i < n; ++i) {
            DessineLegende(dc, i);
        }
    }
    if (CourbesTracables()) {
        for (unsigned i = 0; i < n; ++i) {
            DessineCourbe(dc, i);
        }
    }
}

void Tgraphique::ChoisitPolice(wxDC& dc, float echelle)
{
    const wxSize taille = dc.GetSize();
    const float r = static_cast<float>(dc.GetPPI().y);
    float points = static_cast<float>(std::min(taille.x, taille.y)) / (2.0f * r * echelle) * 8.0f;
    if (points < 3.0f) {
        points = 3.0f;
    }
    dc.SetFont(wxFont(static_cast<int>(points), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                      wxEmptyString, wxFONTENCODING_DEFAULT));
}

void Tgraphique::RemplitFond(wxDC& dc)
{
    dc.SetBackground(wxBrush(enImpression ? *wxWHITE : couleurFond, wxBRUSHSTYLE_SOLID));
    dc.Clear();
}

Tgraphique::Echelle Tgraphique::EchelleDe(const wxDC& dc) const
{
    Echelle e;
    e.taille = dc.GetSize();
    dc.GetUserScale(&e.sx, &e.sy);
    if (enImpression) {
        e.sy *= 2.0;
    }
    return e;
}

wxPoint Tgraphique::VersPixel(const Echelle& e, wxRealPoint v) const
{
    const double etendueX = disposition.etendue.x;
    const double etendueY = disposition.etendue.y;
    return wxPoint(static_cast<int>(e.taille.x * (v.x / etendueX) / e.sx), static_cast<int>(e.taille.y * (v.y / etendueY) / e.sy));
}

wxPoint Tgraphique::VersPixel(const wxDC& dc, wxRealPoint v) const
{
    return VersPixel(EchelleDe(dc), v);
}

wxPoint Tgraphique::VersPixel(const wxDC& dc, wxPoint v) const
{
    return VersPixel(dc, wxRealPoint(v.x, v.y));
}

bool Tgraphique::CourbesTracables() const
{
    // An empty or reversed range has no scale: the axes are drawn, the curves are not.
    return axeX.max > axeX.min && axeY.max > axeY.min;
}

wxRealPoint Tgraphique::Borne(int generation, float valeur) const
{
    float x = std::min(static_cast<float>(generation), static_cast<float>(axeX.max)) - static_cast<float>(axeX.min);
    if (!(x > 0.0f)) {
        x = 0.0f;
    }
    float y = std::min(valeur, static_cast<float>(axeY.max)) - static_cast<float>(axeY.min);
    if (!(y > 0.0f)) {
        y = 0.0f;
    }
    return wxRealPoint(x, y);
}

wxRealPoint Tgraphique::VersVirtuel(wxRealPoint p) const
{
    const Disposition& d = disposition;
    const double vx = d.origine.x + static_cast<double>(d.finAxeX.x - d.origine.x) / (axeX.max - axeX.min) * p.x;
    const double vy = d.origine.y + static_cast<double>(d.hautAxeY.y - d.origine.y) / (axeY.max - axeY.min) * p.y;
    return wxRealPoint(vx, vy);
}

void Tgraphique::DessineSegment(wxDC& dc, bool ombre, wxPoint a, wxPoint b)
{
    wxPoint pa = VersPixel(dc, a);
    wxPoint pb = VersPixel(dc, b);
    if (ombre) {
        pa += wxPoint(1, 1);
        pb += wxPoint(1, 1);
    }
    const wxColour couleur = enImpression ? Palette()[5] : ombre ? couleurOmbre : couleurAxes;
    dc.SetPen(wxPen(couleur, 2, wxPENSTYLE_SOLID));
    dc.DrawLine(pa, pb);
}

void Tgraphique::DessineAxe(wxDC& dc, bool ombre, bool horizontal)
{
    const Axe& axe = horizontal ? axeX : axeY;
    const wxPoint ancre = horizontal ? disposition.ancreTitreX : disposition.ancreTitreY;
    const wxString titreAxe = axe.nom + "(" + axe.unite + ")";
    wxPoint t = VersPixel(dc, ancre);
    if (horizontal) {
        t.x -= dc.GetTextExtent(titreAxe).x;  // right-aligned on the anchor
    }
    dc.DrawText(titreAxe, t);

    const int graduations = axe.NbGraduations();
    const wxPoint debut = horizontal ? disposition.origine : disposition.hautAxeY;
    const wxPoint fin = horizontal ? disposition.finAxeX : disposition.origine;
    const wxPoint d = fin - debut;
    const wxPoint marque(-d.y / 20, d.x / 20);  // a quarter turn: below the x axis, left of the y axis
    DessineSegment(dc, ombre, debut, fin);
    if (graduations < 0) {
        return;
    }
    wxPoint p = debut;
    for (int k = 0; k <= graduations; ++k) {
        DessineSegment(dc, ombre, p, p + marque);
        if (graduations > 0) {
            p += wxPoint(d.x / graduations, d.y / graduations);
        }
    }
}

wxString Tgraphique::Etiquette(const Courbe& courbe)
{
    if (courbe.points.empty()) {
        return wxString();
    }
    const auto valeur = static_cast<float>(courbe.points.rbegin()->second);
    return wxString::Format("%4.0f", static_cast<double>(valeur));
}

void Tgraphique::CoinsLegende(const Echelle& e, unsigned i, wxPoint& pa, wxPoint& pb) const
{
    const wxPoint a(disposition.origineLegende.x, disposition.origineLegende.y + 2 * static_cast<int>(i) * disposition.caseLegende.y);
    const wxPoint b = a + disposition.caseLegende;
    pa = VersPixel(e, wxRealPoint(a.x, a.y));
    pb = VersPixel(e, wxRealPoint(b.x, b.y));
}

void Tgraphique::DessineValeurLegende(wxDC& dc, unsigned i, wxPoint pa, wxPoint pb)
{
    const wxString etiquette = Etiquette(courbes[i]);
    if (etiquette.empty()) {
        return;
    }
    // A second, inset rectangle blanks the inside and doubles the border.
    dc.SetPen(wxPen(courbes[i].couleur, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(pa.x + 1, pa.y + 1, pb.x - pa.x - 2, pb.y - pa.y - 2);
    if (dessineImage) {
        // Kept so that a new value can be written on exactly what lay under the old one.
        const wxRect zone = ZoneValeur(EchelleDe(dc), i);
        wxBitmap& sous = image.traces[i].sousValeur;
        sous.Create(zone.GetSize());
        wxMemoryDC copie(sous);
        copie.Blit(0, 0, zone.width, zone.height, &dc, zone.x, zone.y);
    }
    EcritValeur(dc, etiquette, pb - wxPoint(1, 1));
}

wxRect Tgraphique::ZoneValeur(const Echelle& e, unsigned i) const
{
    wxPoint pa, pb;
    CoinsLegende(e, i, pa, pb);
    return wxRect(pa.x + 1, pa.y + 1, pb.x - pa.x - 2, pb.y - pa.y - 2);
}

void Tgraphique::ChangeValeurLegende(wxDC& dc, unsigned i)
{
    const wxBitmap& sous = image.traces[i].sousValeur;
    if (!sous.IsOk()) {
        wxPoint pa, pb;
        CoinsLegende(EchelleDe(dc), i, pa, pb);
        DessineValeurLegende(dc, i, pa, pb);  // the series' first value
        return;
    }
    const wxRect zone = ZoneValeur(EchelleDe(dc), i);
    dc.DrawBitmap(sous, zone.GetPosition());
    EcritValeur(dc, Etiquette(courbes[i]), zone.GetBottomRight() + wxPoint(1, 1));
}

void Tgraphique::EcritValeur(wxDC& dc, const wxString& etiquette, wxPoint coin)
{
    // In the box's bottom-right corner.
    const wxSize t = dc.GetTextExtent(etiquette);
    dc.DrawText(etiquette, coin.x - t.x, coin.y - t.y);
}

bool Tgraphique::ValeurDansLaCase(wxDC& dc, unsigned i, const wxString& etiquette) const
{
    const wxSize t = dc.GetTextExtent(etiquette);
    const wxRect zone = ZoneValeur(EchelleDe(dc), i);
    return t.x <= zone.width && t.y <= zone.height;
}

void Tgraphique::DessineLegende(wxDC& dc, unsigned i)
{
    wxPoint pa, pb;
    CoinsLegende(EchelleDe(dc), i, pa, pb);
    dc.SetPen(wxPen(courbes[i].couleur, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(pa.x, pa.y, pb.x - pa.x, pb.y - pa.y);
    const wxPoint a(disposition.origineLegende.x, disposition.origineLegende.y + 2 * static_cast<int>(i) * disposition.caseLegende.y);
    const wxRealPoint nom(a.x, a.y + 1.05 * disposition.caseLegende.y);
    dc.DrawText(courbes[i].nom, VersPixel(dc, nom));
    DessineValeurLegende(dc, i, pa, pb);
}

void Tgraphique::DessineCourbe(wxDC& dc, unsigned i)
{
    DessineSegmentsDepuis(dc, i, courbes[i].points.begin());
}

void Tgraphique::DessineSegmentsDepuis(wxDC& dc, unsigned i, std::map<int, double>::const_iterator debut)
{
    const Courbe& c = courbes[i];
    if (debut == c.points.end()) {
        return;
    }
    if (enImpression) {
        dc.SetPen(wxPen(Palette()[5], 2, i % 2 == 0 ? wxPENSTYLE_SOLID : wxPENSTYLE_LONG_DASH));
    } else {
        dc.SetPen(wxPen(c.couleur, 1, wxPENSTYLE_SOLID));
    }
    const auto pixel = [&](const std::pair<const int, double>& point) {
        return VersPixel(dc, VersVirtuel(Borne(point.first, static_cast<float>(point.second))));
    };
    // Continuing a curve starts from the point drawn before.
    auto it = debut;
    std::vector<wxPoint> ligne{it == c.points.begin() ? pixel(*it++) : pixel(*std::prev(it))};
    for (; it != c.points.end(); ++it) {
        ligne.push_back(pixel(*it));
    }
    if (enImpression) {
        // One polyline, so that the dashes run along the whole curve instead of starting
        // again at every generation.
        dc.DrawLines(static_cast<int>(ligne.size()), ligne.data());
        return;
    }
    for (std::size_t k = 1; k < ligne.size(); ++k) {
        dc.DrawLine(ligne[k - 1], ligne[k]);
    }
}

wxRect Tgraphique::ZoneNouveautes(const Echelle& e, unsigned i) const
{
    // What CompleteImage will draw for series i: its new segments and its legend value.
    const Courbe& c = courbes[i];
    const Image::Trace& trace = image.traces[i];
    wxRect zone;
    if (c.points.empty()) {
        return zone;
    }
    if (Etiquette(c) != trace.etiquette) {
        zone = ZoneValeur(e, i);
    }
    if (!CourbesTracables()) {
        return zone;
    }
    auto it = trace.vide ? c.points.begin() : c.points.find(trace.derniere);
    for (; it != c.points.end(); ++it) {
        const wxPoint p = VersPixel(e, VersVirtuel(Borne(it->first, static_cast<float>(it->second))));
        zone.Union(wxRect(p, wxSize(1, 1)));
    }
    return zone;
}
