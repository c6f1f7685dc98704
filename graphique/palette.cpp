/*
 * Serves the graphs' ten colours from one of two fixed tables, chosen by a single flag shared
 * across the program, and blends one colour over another.
 */
#include "palette.h"

namespace {

bool contrasteChoisi = false;

}  // namespace

void ChoisitContraste(bool contraste)
{
    contrasteChoisi = contraste;
}

bool EnContraste()
{
    return contrasteChoisi;
}

wxColour Melange(const wxColour& couleur, const wxColour& fond, int part, int parts)
{
    // Integer weighted mean, rounded down: 255 over 0 at 1 part in 4 gives 63. `parts` must not be
    // zero.
    const auto canal = [part, parts](unsigned char c, unsigned char f) {
        return static_cast<unsigned char>((part * c + (parts - part) * f) / parts);
    };
    return wxColour(canal(couleur.Red(), fond.Red()), canal(couleur.Green(), fond.Green()),
                    canal(couleur.Blue(), fond.Blue()));
}

std::vector<wxColour> Palette()
{
    // Both tables keep the same order, so an index such as kCouleurAxes holds in either.
    if (contrasteChoisi) {
        return {
            wxColour(0x5e, 0x5e, 0x5e), wxColour(255, 255, 255), wxColour(0x00, 0x5b, 0x8f), wxColour(255, 255, 255),
            wxColour(0xb8, 0x4f, 0x00), wxColour(0, 0, 0), wxColour(0, 0, 0), wxColour(0x9e, 0x4a, 0x7a),
            wxColour(0x00, 0x7a, 0x59), wxColour(0x00, 0x72, 0xb2),
        };
    }
    return {
        wxColour(128, 128, 128), wxColour(255, 251, 240), wxColour(0, 255, 255), wxColour(192, 192, 192),
        wxColour(255, 0, 0),     wxColour(0, 0, 0),       wxColour(255, 255, 0), wxColour(0, 255, 0),
        wxColour(0, 128, 0),     wxColour(0, 0, 255),
    };
}
