#include "jauge.h"

#include <algorithm>

Jauge::Jauge(wxWindow* parent, wxWindowID id)
    : wxGauge(parent, id, 100, wxPoint(10, 10), wxSize(10, 10), wxGA_HORIZONTAL, wxDefaultValidator, "gauge")
{
}

void Jauge::DoSetSize(int x, int y, int largeur, int hauteur, int mode)
{
    wxGauge::DoSetSize(x, y, largeur, hauteur, mode);
    // The theme's own bar is a few pixels high whatever the gauge's height: its style is
    // given the height of the gauge, less a pixel of trough border above and below.
    const int trait = std::max(1, GetSize().y - 2);
    if (trait != hauteurDuTrait) {
        hauteurDuTrait = trait;
        GTKApplyCssStyle(wxString::Format("progressbar trough, progressbar progress { min-height: %dpx; }", trait).utf8_str());
    }
}
