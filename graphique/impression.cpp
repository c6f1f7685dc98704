/*
 * Scales the device context to the page, then draws one or two graphs there in logical units.
 * OnPrintPage reads back the scale that OnPreparePrinting set and divides the device size by it,
 * so preparation has to come first. The graphs are only pointed to and must outlive the printout.
 */
#include "impression.h"

#include <cmath>

#include "exporte.h"
#include "graphe.h"

BasePrintout::BasePrintout(const wxString& titre) : wxPrintout(titre) {}

void BasePrintout::OnPreparePrinting()
{
    wxDC* dc = GetDC();
    if (dc == nullptr) {
        return;
    }
    int largeurPage = 0;
    int hauteurPage = 0;
    GetPageSizePixels(&largeurPage, &hauteurPage);
    int ecranX = 0;
    int ecranY = 0;
    int imprimanteX = 0;
    int imprimanteY = 0;
    GetPPIScreen(&ecranX, &ecranY);
    GetPPIPrinter(&imprimanteX, &imprimanteY);
    // On paper the first ratio is 1: 600 dpi against a 96 dpi screen gives 6.25. A preview bitmap
    // a tenth as wide as the page gives 0.625, so the layout stays the same.
    const float s = (static_cast<float>(dc->GetSize().x) / static_cast<float>(largeurPage)) *
                    (static_cast<float>(imprimanteX) / static_cast<float>(ecranX));
    dc->SetUserScale(s, s);
}

GraphPrintout::GraphPrintout(const wxString& titre, const Graphe* graphique_, const Graphe* effectif_,
                             const TexteSousGraphes& texte_)
    : BasePrintout(titre), graphique(graphique_), effectif(effectif_), texte(texte_)
{
}

bool GraphPrintout::HasPage(int page)
{
    return page == 1;
}

bool GraphPrintout::OnPrintPage(int)
{
    wxDC* dc = GetDC();
    if (dc == nullptr) {
        return false;
    }
    const float echelle = IsPreview() ? 1.7f : 1.6f;
    double sx = 1.0;
    double sy = 1.0;
    dc->GetUserScale(&sx, &sy);
    // Device pixels: 4961 across at scale 6.25 make 793.76 units, rounded up to 794, since 793
    // would stop short of the edge.
    const wxSize page = dc->GetSize();
    if (effectif != nullptr) {
        // The whole page, its last row of pixels included.
        const wxRect zone(0, 0, static_cast<int>(std::ceil(page.x / sx)), static_cast<int>(std::ceil(page.y / sy)));
        DessineGraphiques(*dc, zone, *graphique, *effectif, texte, echelle, StyleDessin::Papier);
        return true;
    }
    // The frequency graph alone: the top half of a white page.
    dc->SetBackground(*wxWHITE_BRUSH);
    dc->Clear();
    const wxRect moitie(0, 0, static_cast<int>(page.x / sx), static_cast<int>(page.y / (2.0 * sy)));
    graphique->Dessine(*dc, moitie, echelle, StyleDessin::Papier);
    return true;
}

void GraphPrintout::GetPageInfo(int* minPage, int* maxPage, int*, int*)
{
    *minPage = 1;
    *maxPage = 1;
}
