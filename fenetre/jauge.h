#pragma once
#include <wx/gauge.h>

// The panmixia gauge: the toolkit's gauge, whose bar fills the height it is given instead
// of the thin line this toolkit's theme draws in the middle of it; in the high-contrast
// display, a black bar in a white trough with a black border, as the graphs beside it.
class Jauge : public wxGauge {
public:
    Jauge(wxWindow* parent, wxWindowID id, bool contraste = false);

    // A gauge of the other display in the place of `ancienne`, with its value; `ancienne`
    // goes. The theme's own look, once overridden, cannot be given back to a gauge.
    static Jauge* Remplace(Jauge* ancienne, bool contraste);

protected:
    void DoSetSize(int x, int y, int largeur, int hauteur, int mode) override;

private:
    int hauteurDuTrait = -1;  // the bar's height last given to the theme
    bool enContraste;
};
