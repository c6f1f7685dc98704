// The graph window that every kind of graph is: its picture kept on screen, its one drawing
// for every device, and the mapping of the axes' values onto the layout.
#include "graphe.h"

#include <algorithm>
#include <cmath>

#include <wx/dcclient.h>

#include "imageecran.h"
#include "langue/texte.h"

int& Axe::PasValide()
{
    // The raised step is written back into the axis, where NbGraduations only clamps a copy. A
    // smaller value assigned later through the returned reference stays until the next call.
    if (pas < 10) {
        pas = 10;
    }
    return pas;
}

int Axe::NbGraduations() const
{
    // The floor of 10 also keeps a step of 0 from dividing by zero. The division drops an
    // incomplete last interval: 0 to 105 by 10 gives 10.
    return (max - min) / std::max(pas, 10);
}

// Compares every field of the axis; a field added to Axe has to be added here too, or a change to
// it goes unnoticed.
bool Axe::operator==(const Axe& autre) const
{
    return pas == autre.pas && nom == autre.nom && unite == autre.unite && max == autre.max && min == autre.min &&
           pasDansLeTitre == autre.pasDansLeTitre && pasFins == autre.pasFins && decimales == autre.decimales;
}

double Axe::Facteur() const
{
    return std::pow(10.0, decimales);
}

wxString Axe::Nombre(int unites) const
{
    // Facteur returns a double, so the division keeps the fraction: 5 units with decimales 1 give
    // 0.5.
    return decimales == 0 ? wxString::Format("%d", unites) : AvecDecimales(unites / Facteur(), decimales);
}

wxBEGIN_EVENT_TABLE(Graphe, wxWindow)
    EVT_PAINT(Graphe::OnPaint)
wxEND_EVENT_TABLE()

Graphe::Graphe(wxWindow* parent, wxWindowID id, wxPoint position, wxSize taille, const wxString& bulle,
               const wxString& titre_, const wxColour& fond, const wxColour& axes, const wxColour& ombre)
    : wxWindow(parent, id, position, taille, wxSUNKEN_BORDER | wxFULL_REPAINT_ON_RESIZE),
      titre(titre_),
      couleurFond(fond),
      couleurAxes(axes),
      couleurOmbre(ombre),
      image(std::make_unique<ImageEcran>(*this))
{
    // The paint handler covers the whole window: no background erase under it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    axeX = Axe{10, wxString(L"Abscisse"), wxString(L"unité"), 100, 0, true};
    axeY = Axe{10, wxString(L"Ordonnée"), wxString(L"unité"), 100, 0, false};
    // What the graph is, as help for a screen reader: a tooltip would cover the data; the
    // pointer's readout takes its place.
    SetHelpText(bulle);
    SetName(titre);
}

// Defined here, where ImageEcran is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
Graphe::~Graphe() = default;

void Graphe::Colore(const wxColour& fond, const wxColour& axes, const wxColour& ombre)
{
    couleurFond = fond;
    couleurAxes = axes;
    couleurOmbre = ombre;
    // Marks the kept picture as outdated before the repaint, which could otherwise copy it with
    // the old colours.
    Change();
    Refresh(true);
}

wxBitmap Graphe::ImageAffichee() const
{
    return image->Composee();
}

void Graphe::RafraichitNouveautes()
{
    wxRect zone;
    // A false result means that a partial repaint will not do. A true one with an empty rectangle
    // asks for no repaint at all.
    if (!image->Nouveautes(GetClientSize(), GetContentScaleFactor(), zone)) {
        Refresh(false);
    } else if (!zone.IsEmpty()) {
        RefreshRect(zone, false);
    }
}

void Graphe::PrepareImage()
{
    const wxSize taille = GetClientSize();
    bool entiere = false;
    // The order of the tests matters: the picture is updated only for a window that has an area
    // and is on screen, and `entiere` is read only after an update that succeeded.
    if (taille.x > 0 && taille.y > 0 && IsShownOnScreen() &&
        image->MetAJour(taille, GetContentScaleFactor(), entiere) && entiere) {
        Refresh(false);
    }
}

void Graphe::OnPaint(wxPaintEvent&)
{
    // Created before any return: a paint handler must make its wxPaintDC even when it draws
    // nothing, or some platforms keep sending paint events.
    wxPaintDC ecran(this);
    const wxSize taille = GetClientSize();
    if (taille.x <= 0 || taille.y <= 0) {
        return;
    }
    bool entiere = true;
    if (!image->MetAJour(taille, GetContentScaleFactor(), entiere)) {
        // Without a kept picture, the layout is computed anew and all the layers go straight to
        // the window.
        const Plan plan = CalculePlan(ecran, wxRect(taille), 1.0f);
        DessineTout(ecran, plan, StyleDessin::Ecran);
        DessineSurLEcran(ecran, plan);
        return;
    }
    ecran.DrawBitmap(image->Bitmap(), 0, 0);
    // What lies over the picture uses the layout kept with it, so that both fall at the same
    // places.
    DessineDessus(ecran, image->PlanGarde(), StyleDessin::Ecran);
    DessineSurLEcran(ecran, image->PlanGarde());
    // A picture drawn again whole shows whole, whatever part of the window this repaint
    // was asked for.
    if (entiere && GetUpdateRegion().Contains(wxRect(taille)) != wxInRegion) {
        // This cannot repeat without end: the next repaint covers the whole window, so the region
        // test then fails.
        Refresh(false);
    }
}

void Graphe::Dessine(wxDC& dc, float echelle) const
{
    // The whole device in logical units.
    double sx = 1.0;
    double sy = 1.0;
    dc.GetUserScale(&sx, &sy);
    const wxSize taille = dc.GetSize();
    // The device's size is in pixels, so it is divided by the user scale: 2000 pixels at a scale
    // of 2 make 1000 logical units.
    const wxRect zone(0, 0, static_cast<int>(taille.x / sx), static_cast<int>(taille.y / sy));
    Dessine(dc, zone, echelle, StyleDessin::Ecran, VoisinALEcran());
}

void Graphe::Dessine(wxDC& dc, const wxRect& zone, float echelle, StyleDessin style, const Voisin& voisin) const
{
    DessineTout(dc, CalculePlan(dc, zone, echelle, voisin), style);
}

void Graphe::DessineTout(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    DessineBase(dc, plan, style);
    DessineDessus(dc, plan, style);
}

void Graphe::DessineBase(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    RemplitFond(dc, plan.zone, style);
    DessineDonnees(dc, plan, style, Couche::Derriere);
    if (AvecAxes()) {
        // The two flags are shadow, then horizontal: each axis has its shadow drawn before its
        // line, the horizontal axis first.
        DessineAxe(dc, plan, style, true, true);
        DessineAxe(dc, plan, style, false, true);
        DessineAxe(dc, plan, style, true, false);
        DessineAxe(dc, plan, style, false, false);
        DessineTextes(dc, plan);
    }
    for (unsigned i = 0; i < NbSeries(); ++i) {
        if (AvecLegende(i)) {
            DessineLegende(dc, plan, style, i);
        }
    }
    DessineCle(dc, plan, style);
    // The texts, legend and key may leave another font selected; the data's layer starts from the
    // layout's.
    dc.SetFont(plan.police);
    DessineDonnees(dc, plan, style, Couche::Image);
}

void Graphe::DessineDessus(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    DessineDonnees(dc, plan, style, Couche::Dessus);
}

wxColour Graphe::Fond(StyleDessin style) const
{
    return SurPapier(style) ? *wxWHITE : couleurFond;
}

void Graphe::RemplitFond(wxDC& dc, const wxRect& zone, StyleDessin style) const
{
    // Without this, the pen left in the device would outline the rectangle.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(Fond(style), wxBRUSHSTYLE_SOLID));
    dc.DrawRectangle(zone);
}

wxRealPoint Graphe::Borne(int generation, float valeur) const
{
    // With an axis of 20 to 100, generation 150 gives 80, and generation 5 gives -15, raised to 0
    // below.
    float x = std::min(static_cast<float>(generation), static_cast<float>(axeX.max)) - static_cast<float>(axeX.min);
    if (!(x > 0.0f)) {
        x = 0.0f;
    }
    const float etendue = static_cast<float>(axeY.max - axeY.min);
    const float bas = -100.0f * etendue;
    float y = valeur * static_cast<float>(axeY.Facteur()) - static_cast<float>(axeY.min);
    // Written as a negated comparison so that a NaN, for which every comparison is false, also
    // ends at the lower bound instead of reaching the conversion to pixels.
    if (!(y > bas)) {
        y = bas;
    }
    // 101 spans from the origin are 100 above the axis's top, which is itself one span up.
    return wxRealPoint(x, std::min(y, 101.0f * etendue));
}

wxPoint Graphe::VersVirtuel(const Plan& plan, wxRealPoint p) const
{
    // The casts avoid an integer division that would lose the scale's fraction. The axis's max and
    // min must differ, as their difference is the divisor.
    const double x = plan.origine.x + static_cast<double>(plan.finAxeX.x - plan.origine.x) / (axeX.max - axeX.min) * p.x;
    // Device y grows downwards, so the scale is negative: with the origin at 400, the top at 100
    // and an axis of 0 to 100, a value of 50 falls at 400 - 3 * 50 = 250.
    const double y = plan.origine.y + static_cast<double>(plan.hautAxeY.y - plan.origine.y) / (axeY.max - axeY.min) * p.y;
    return wxPoint(static_cast<int>(x), static_cast<int>(y));
}

wxPoint Graphe::VersPixel(const Plan& plan, int x, double y) const
{
    return VersVirtuel(plan, Borne(x, static_cast<float>(y)));
}

// A kind without series has no legend, no key and nothing to add to its picture but what
// changes it whole.
wxString Graphe::NomDeSerie(unsigned) const
{
    return wxString();
}

bool Graphe::SerieMontree(unsigned) const
{
    return false;
}

wxString Graphe::Etiquette(unsigned) const
{
    return wxString();
}

wxColour Graphe::Encre(StyleDessin, unsigned) const
{
    return *wxBLACK;
}

void Graphe::DessineStyleLegende(wxDC&, const Plan&, StyleDessin, unsigned) const {}

int Graphe::LargeurValeurs(wxDC&) const
{
    return 0;
}

int Graphe::LargeurADroite(wxDC&) const
{
    return 0;
}

int Graphe::EpaisseurDeCle(const Plan& plan) const
{
    return plan.unite;
}

// Empty because EntreesDeLaCle gives no entries by default; a kind that returns some draws their
// lines by overriding this.
void Graphe::DessineTraitDeCle(wxDC&, const Plan&, StyleDessin, bool, const std::vector<wxPoint>&) const {}

void Graphe::NoteImage(const Plan&) {}

void Graphe::AjouteALImage(wxDC&, const Plan&) {}

wxRect Graphe::ZoneDesNouveautes(const Plan&)
{
    return wxRect();
}

void Graphe::DessineSurLEcran(wxDC&, const Plan&) const {}
