#pragma once
#include <vector>

// The pixels of a rectangle of the screen, read from the display server itself, row after
// row, three bytes (red, green, blue) each; empty when there is no display to read or the
// rectangle leaves the screen.
std::vector<unsigned char> PixelsDeLEcran(int x, int y, int largeur, int hauteur);
