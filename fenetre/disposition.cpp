// Where the main window's children go: each at its thousandths of the client area, the
// labels widened to their text where there is room and shortened where there is not, so
// that at any size no text is cut or covers another.
#include <algorithm>

#include <wx/gauge.h>
#include <wx/stattext.h>

#include "cadre.h"
#include "graphique/tgraphique.h"
#include "mainframe.h"

namespace {

constexpr int kEcart = 4;          // pixels kept between two neighbours
constexpr int kHauteurJauge = 10;  // a bar that reads as one, where there is room

}  // namespace

void MainFrame::Place()
{
    const auto milliemes = [this](int x, int y, int largeur, int hauteur) {
        return RectangleProportionnel(x, y, largeur, hauteur, this);
    };
    const wxRect frequences = milliemes(280, 50, 710, 550);
    Pose(graphFrequences, frequences);
    Pose(graphEffectif, milliemes(280, 610, 710, 380));

    // The panel on the left ends where the graphs begin.
    const int bornePanneau = frequences.x - kEcart;
    const wxRect panmixie = PlaceLibelle(textePanmixie, milliemes(80, 100, 150, 50), bornePanneau);
    PlaceJauge(milliemes(5, 50, 275, 20), panmixie.y);
    Pose(textePanmixie, panmixie);

    struct Ligne {
        wxStaticText* legende;
        wxStaticText* valeur;
        int y;
    };
    for (const Ligne& l : {Ligne{texteEffectifMini, valeurEffectifMini, 200}, Ligne{texteEffectifMaxi, valeurEffectifMaxi, 300},
                           Ligne{texteGenerations, valeurGenerations, 400}, Ligne{texteFecondite, valeurFecondite, 500}}) {
        // The value is right-aligned and whole; its caption gives way to it.
        const wxRect valeur = PlaceNombre(l.valeur, milliemes(160, l.y, 100, 50));
        const int debutDuNombre = valeur.GetRight() + 1 - TailleDuTexte(l.valeur).x;
        Pose(l.valeur, valeur);
        Pose(l.legende, PlaceLibelle(l.legende, milliemes(10, l.y, 150, 50), debutDuNombre - kEcart));
    }
    Pose(texteEchap, PlaceLibelle(texteEchap, milliemes(10, 600, 200, 50), bornePanneau));
}

void MainFrame::PlaceJauge(const wxRect& rangee, int basDisponible)
{
    // The gauge's number at the right end of its row, as wide as the widest value.
    const wxSize chiffres = valeurJauge->GetTextExtent("100") + wxSize(2, 0);
    int hauteur = std::max(rangee.height, kHauteurJauge);
    if (basDisponible - kEcart > rangee.y) {
        hauteur = std::min(hauteur, basDisponible - kEcart - rangee.y);
    }
    const int milieu = rangee.y + hauteur / 2;
    const wxRect nombre(rangee.GetRight() + 1 - chiffres.x, std::max(0, milieu - chiffres.y / 2), chiffres.x,
                        chiffres.y);
    Pose(valeurJauge, nombre);
    Pose(jauge, wxRect(rangee.x, rangee.y, std::max(0, nombre.x - kEcart - rangee.x), hauteur));
}
