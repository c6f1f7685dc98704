#include "jauge.h"

#include <algorithm>

Jauge::Jauge(wxWindow* parent, wxWindowID id, bool contraste)
    : wxGauge(parent, id, 100, wxPoint(10, 10), wxSize(10, 10), wxGA_HORIZONTAL, wxDefaultValidator, "gauge"),
      enContraste(contraste)
{
}

Jauge* Jauge::Remplace(Jauge* ancienne, bool contraste)
{
    auto* nouvelle = new Jauge(ancienne->GetParent(), ancienne->GetId(), contraste);
    nouvelle->SetValue(ancienne->GetValue());
    nouvelle->SetSize(ancienne->GetRect());
    ancienne->Destroy();
    return nouvelle;
}

void Jauge::DoSetSize(int x, int y, int largeur, int hauteur, int mode)
{
    wxGauge::DoSetSize(x, y, largeur, hauteur, mode);
    // The theme's own bar is a few pixels high whatever the gauge's height: its style is
    // given the height of the gauge, less a pixel of trough border above and below.
    const int trait = std::max(1, GetSize().y - 2);
    if (trait == hauteurDuTrait) {
        return;
    }
    hauteurDuTrait = trait;
    wxString style = wxString::Format("progressbar trough, progressbar progress { min-height: %dpx; }", trait);
    if (enContraste) {
        style += "progressbar trough { background: #ffffff; border: 1px solid #000000; }"
                 "progressbar progress { background: #000000; border-color: #000000; }";
    }
    GTKApplyCssStyle(style.utf8_str());
}
