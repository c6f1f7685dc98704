#include "tgraphique.h"

#include <algorithm>

#include <wx/dcbuffer.h>

#include "langue/dictionnaire.h"

int& Axe::PasValide()
{
    if (pas < 10) {
        pas = 10;
    }
    return pas;
}

int Axe::NbGraduations() const
{
    return (max - min) / std::max(pas, 10);
}

bool Axe::operator==(const Axe& autre) const
{
    return pas == autre.pas && nom == autre.nom && unite == autre.unite && max == autre.max && min == autre.min;
}

wxBEGIN_EVENT_TABLE(Tgraphique, wxWindow)
    EVT_PAINT(Tgraphique::OnPaint)
wxEND_EVENT_TABLE()

Tgraphique::Tgraphique(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
                       const wxString& titre_, const wxColour& fond, const wxColour& axes, const wxColour& ombre)
    : wxWindow(parent, id, position, taille, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE),
      titre(titre_),
      couleurFond(fond),
      couleurAxes(axes),
      couleurOmbre(ombre),
      disposition(Dispose(avecLegende))
{
    // The paint handler covers the whole window: no background erase under it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    axeX = Axe{10, wxString(L"Abscisse"), wxString(L"unité"), 100, 0};
    axeY = Axe{10, wxString(L"Ordonnée"), wxString(L"unité"), 100, 0};
    SetToolTip(bulle);
    SetName(titre);
}

bool Tgraphique::AjoutePoint(int courbe, int generation, float valeur)
{
    if (generation >= generationMax || courbe < 0 || courbe >= static_cast<int>(courbes.size())) {
        return false;
    }
    std::map<int, double>& points = courbes[courbe].points;
    if (!points.empty() && generation <= points.rbegin()->first) {
        ++revision;  // not a new last point: the picture must be drawn again whole
    }
    points[generation] = valeur;
    return true;
}

bool Tgraphique::AjouteCourbe(wxString& nom, const wxColour& couleur)
{
    const bool place = static_cast<int>(courbes.size()) < nbCourbesMax;
    if (nom.empty()) {
        nom = Traduit(RemplitDictionnaire(), L"sans titre");
    }
    if (!place) {
        return false;
    }
    courbes.push_back(Courbe{nom, couleur, {}});
    ++revision;
    return true;
}

bool Tgraphique::ModifieCourbe(const wxString& nom, const wxColour& couleur, unsigned index)
{
    if (index >= courbes.size()) {
        return false;
    }
    courbes[index].nom = nom;
    courbes[index].couleur = couleur;
    return true;
}

bool Tgraphique::EnleveCourbe(unsigned index)
{
    if (index >= courbes.size()) {
        return false;
    }
    courbes.erase(courbes.begin() + index);
    ++revision;
    return true;
}

bool Tgraphique::EnleveCourbes()
{
    const bool avait = !courbes.empty();
    while (EnleveCourbe(0)) {
    }
    return avait;
}

void Tgraphique::EffacePoints()
{
    for (Courbe& c : courbes) {
        c.points.clear();
    }
    ++revision;
}

unsigned Tgraphique::NbCourbes() const
{
    return static_cast<unsigned>(courbes.size());
}

bool Tgraphique::ImageAJour() const
{
    if (!image.complete || image.taille != image.bitmap.GetSize() || image.revision != revision ||
        !(image.axeX == axeX) || !(image.axeY == axeY) || image.courbes.size() != courbes.size()) {
        return false;
    }
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        if (image.courbes[i].first != courbes[i].nom || image.courbes[i].second != courbes[i].couleur) {
            return false;
        }
    }
    return true;
}

void Tgraphique::RedessineImage(wxDC& dc)
{
    image.traces.assign(courbes.size(), Image::Trace{});
    dessineImage = true;
    DessineTout(dc, 1.0f, true);
    dessineImage = false;
    image.complete = true;
    image.taille = image.bitmap.GetSize();
    image.axeX = axeX;
    image.axeY = axeY;
    image.revision = revision;
    image.courbes.clear();
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        const Courbe& c = courbes[i];
        image.courbes.emplace_back(c.nom, c.couleur);
        if (!c.points.empty()) {
            Image::Trace& trace = image.traces[i];
            trace.vide = false;
            trace.derniere = c.points.rbegin()->first;
            trace.etiquette = Etiquette(c);
        }
    }
}

void Tgraphique::CompleteImage(wxDC& dc)
{
    ChoisitPolice(dc, 1.0f);
    // A new legend value that would not fit inside its box would spill over the picture:
    // that case is drawn again whole.
    for (std::size_t i = 0; i < courbes.size(); ++i) {
        const wxString etiquette = Etiquette(courbes[i]);
        if (etiquette != image.traces[i].etiquette &&
            !(ValeurDansLaCase(dc, i, etiquette) && ValeurDansLaCase(dc, i, image.traces[i].etiquette))) {
            RedessineImage(dc);
            return;
        }
    }
    for (unsigned i = 0; i < courbes.size(); ++i) {
        const Courbe& c = courbes[i];
        Image::Trace& trace = image.traces[i];
        if (c.points.empty()) {
            continue;
        }
        if (CourbesTracables()) {
            DessineSegmentsDepuis(dc, i, trace.vide ? c.points.begin() : c.points.upper_bound(trace.derniere));
        }
        const wxString etiquette = Etiquette(c);
        if (etiquette != trace.etiquette) {
            dessineImage = true;
            ChangeValeurLegende(dc, i);
            dessineImage = false;
        }
        trace.vide = false;
        trace.derniere = c.points.rbegin()->first;
        trace.etiquette = etiquette;
    }
}

void Tgraphique::RafraichitNouveautes()
{
    if (!image.bitmap.IsOk() || !ImageAJour() || image.bitmap.GetSize() != GetClientSize()) {
        Refresh(false);
        return;
    }
    Echelle ecran;
    ecran.taille = image.bitmap.GetSize();
    wxRect zone;
    for (unsigned i = 0; i < courbes.size(); ++i) {
        zone.Union(ZoneNouveautes(ecran, i));
    }
    if (!zone.IsEmpty()) {
        RefreshRect(zone.Inflate(3), false);
    }
}

void Tgraphique::OnPaint(wxPaintEvent&)
{
    const wxSize taille = GetClientSize();
    if (taille.x <= 0 || taille.y <= 0) {
        wxPaintDC dc(this);
        return;
    }
    if (!image.bitmap.IsOk() || image.bitmap.GetSize() != taille) {
        image.bitmap.Create(taille);
        image.complete = false;
    }
    // Draws into the kept bitmap, which is copied to the window when dc goes.
    wxBufferedPaintDC dc(this, image.bitmap);
    if (ImageAJour()) {
        CompleteImage(dc);
    } else {
        RedessineImage(dc);
    }
}
