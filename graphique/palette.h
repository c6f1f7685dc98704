#pragma once
#include <vector>

#include <wx/colour.h>

// The ten colours of the graphs and their series:
// 0 grey, 1 cream, 2 cyan, 3 silver, 4 red, 5 black, 6 yellow, 7 green, 8 dark green, 9 blue.
std::vector<wxColour> Palette();
