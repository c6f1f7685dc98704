// What a graph draws around its data, whatever its kind: the axes with their shadow, marks
// and numbers, the titles and the note, and the legend boxes with their values.
#include <wx/dc.h>

#include "graphe.h"
#include "palette.h"

void Graphe::DessineSegment(wxDC& dc, const Plan& plan, StyleDessin style, bool ombre, wxPoint a, wxPoint b) const
{
    if (ombre) {
        a += wxPoint(plan.unite, plan.unite);
        b += wxPoint(plan.unite, plan.unite);
    }
    const wxColour couleur = SurPapier(style) ? Palette()[5] : ombre ? couleurOmbre : couleurAxes;
    dc.SetPen(wxPen(couleur, plan.unite + 1, wxPENSTYLE_SOLID));
    dc.DrawLine(a, b);
}

void Graphe::DessineAxe(wxDC& dc, const Plan& plan, StyleDessin style, bool ombre, bool horizontal) const
{
    // Marks hang below the horizontal axis and stand left of the vertical one.
    const int l = plan.longueurMarque;
    if (horizontal) {
        DessineSegment(dc, plan, style, ombre, plan.origine, plan.finAxeX);
        for (const Plan::Graduation& m : plan.marquesX) {
            DessineSegment(dc, plan, style, ombre, wxPoint(m.position, plan.origine.y), wxPoint(m.position, plan.origine.y + l));
        }
        return;
    }
    DessineSegment(dc, plan, style, ombre, plan.hautAxeY, plan.origine);
    for (const Plan::Graduation& m : plan.marquesY) {
        DessineSegment(dc, plan, style, ombre, wxPoint(plan.origine.x - l, m.position), wxPoint(plan.origine.x, m.position));
    }
}

void Graphe::DessineTextes(wxDC& dc, const Plan& plan) const
{
    dc.SetFont(plan.police);
    for (const std::vector<Plan::Texte>* nombres : {&plan.nombresX, &plan.nombresY}) {
        for (const Plan::Texte& t : *nombres) {
            dc.DrawText(t.texte, t.rect.GetPosition());
        }
    }
    dc.SetFont(plan.policeTitres);
    dc.DrawText(plan.titreX.texte, plan.titreX.rect.GetPosition());
    dc.DrawText(plan.titreY.texte, plan.titreY.rect.GetPosition());
    dc.DrawText(plan.note.texte, plan.note.rect.GetPosition());
    dc.SetFont(plan.police);
}

wxRect Graphe::InterieurCase(const Plan& plan, unsigned i) const
{
    // Inside the box's double border.
    return wxRect(plan.legendes[i].caseValeur).Deflate(2 * plan.unite);
}

void Graphe::DessineLegende(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const
{
    const Plan::Legende& l = plan.legendes[i];
    dc.SetPen(wxPen(Encre(style, i), plan.unite, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(l.caseValeur);
    dc.DrawText(l.nom.texte, l.nom.rect.GetPosition());
    if (!Etiquette(i).empty()) {
        DoubleBordure(dc, plan, style, i);
        EcritValeurLegende(dc, plan, i);
    }
    if (SurPapier(style)) {
        DessineStyleLegende(dc, plan, style, i);
    }
}

void Graphe::DoubleBordure(wxDC& dc, const Plan& plan, StyleDessin style, unsigned i) const
{
    // A box with a value has a second, inset border.
    dc.SetPen(wxPen(Encre(style, i), plan.unite, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(wxRect(plan.legendes[i].caseValeur).Deflate(plan.unite));
}

void Graphe::EcritValeurLegende(wxDC& dc, const Plan& plan, unsigned i) const
{
    // The inside is blanked without a pen: the same pixels however often it is done.
    const wxRect interieur = InterieurCase(plan, i);
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.DrawRectangle(interieur);
    const wxString etiquette = Etiquette(i);
    const wxSize t = dc.GetTextExtent(etiquette);
    dc.DrawText(etiquette, interieur.GetRight() + 1 - t.x, interieur.GetBottom() + 1 - t.y);
}
