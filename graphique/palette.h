#pragma once
#include <vector>

#include <wx/colour.h>

// The ten colours of the graphs and their series:
// 0 grey, 1 cream, 2 cyan, 3 silver, 4 red, 5 black, 6 yellow, 7 green, 8 dark green, 9 blue.
// In the high-contrast display, for a projector or a reader who tells few colours apart:
// a white background (1, 3), black axes (6), and for the rest darker shades of a palette
// that colour-blind eyes tell apart, each at least 4.5 : 1 against the white.
std::vector<wxColour> Palette();

// `couleur` laid over `fond` at `part` parts in `parts`: on a light background, a lighter
// tone of it; over black, a darker shade.
wxColour Melange(const wxColour& couleur, const wxColour& fond, int part, int parts);

// The display that Palette() and the graphs' pens follow: the normal one by default.
void ChoisitContraste(bool contraste);
bool EnContraste();

// Where the colours of the palette take their roles.
constexpr unsigned kCouleurFond = 3;
constexpr unsigned kCouleurAxes = 6;
constexpr unsigned kCouleurOmbre = 0;
