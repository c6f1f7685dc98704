// Kept apart from the toolkit's headers: the display library's own names (Bool, None,
// Status...) are macros that clash with them.
#include "lecturex.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// The 8 bits of a channel that `masque` selects in a pixel.
unsigned char Canal(unsigned long pixel, unsigned long masque)
{
    if (masque == 0) {
        return 0;
    }
    int decalage = 0;
    while (((masque >> decalage) & 1u) == 0) {
        ++decalage;
    }
    const unsigned long valeur = (pixel & masque) >> decalage;
    const unsigned long plein = masque >> decalage;
    return static_cast<unsigned char>(valeur * 255 / plein);
}

}  // namespace

std::vector<unsigned char> PixelsDeLEcran(int x, int y, int largeur, int hauteur)
{
    std::vector<unsigned char> pixels;
    Display* affichage = XOpenDisplay(nullptr);
    if (affichage == nullptr || largeur <= 0 || hauteur <= 0) {
        if (affichage != nullptr) {
            XCloseDisplay(affichage);
        }
        return pixels;
    }
    XImage* image = XGetImage(affichage, DefaultRootWindow(affichage), x, y, static_cast<unsigned>(largeur),
                              static_cast<unsigned>(hauteur), AllPlanes, ZPixmap);
    if (image != nullptr) {
        pixels.reserve(3u * static_cast<unsigned>(largeur) * static_cast<unsigned>(hauteur));
        for (int j = 0; j < hauteur; ++j) {
            for (int i = 0; i < largeur; ++i) {
                const unsigned long pixel = XGetPixel(image, i, j);
                pixels.push_back(Canal(pixel, image->red_mask));
                pixels.push_back(Canal(pixel, image->green_mask));
                pixels.push_back(Canal(pixel, image->blue_mask));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(affichage);
    return pixels;
}
