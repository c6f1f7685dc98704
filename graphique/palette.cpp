#include "palette.h"

std::vector<wxColour> Palette()
{
    return {
        wxColour(128, 128, 128), wxColour(255, 251, 240), wxColour(0, 255, 255), wxColour(192, 192, 192),
        wxColour(255, 0, 0),     wxColour(0, 0, 0),       wxColour(255, 255, 0), wxColour(0, 255, 0),
        wxColour(0, 128, 0),     wxColour(0, 0, 255),
    };
}
