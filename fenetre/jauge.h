#pragma once
#include <wx/gauge.h>

// The panmixia gauge: the toolkit's gauge, whose bar fills the height it is given instead
// of the thin line this toolkit's theme draws in the middle of it.
class Jauge : public wxGauge {
public:
    Jauge(wxWindow* parent, wxWindowID id);

protected:
    void DoSetSize(int x, int y, int largeur, int hauteur, int mode) override;

private:
    int hauteurDuTrait = -1;  // the bar's height last given to the theme
};
