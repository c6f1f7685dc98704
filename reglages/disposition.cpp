#include "disposition.h"

#include <algorithm>
#include <cmath>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "cadre/cadre.h"
#include "langue/dictionnaire.h"

namespace {

// The least a slider can be across and still be drawn whole by the toolkit.
constexpr int kEpaisseurCurseur = 28;
// What a field adds around its text: its frame and inner margins.
constexpr int kMargeSaisieLargeur = 20;
constexpr int kMargeSaisieHauteur = 11;

// The least client width (or height) whose share `milliemes` holds `naturelle` pixels;
// one pixel more absorbs the single-precision rounding of the share.
int Besoin(int naturelle, int milliemes)
{
    return static_cast<int>(std::ceil(naturelle * 1000.0 / milliemes)) + 1;
}

}  // namespace

void Disposition::Ajoute(wxWindow* fenetre, const wxRect& milliemes, std::vector<std::wstring> gabarits)
{
    elements.push_back({fenetre, milliemes, std::move(gabarits), wxRect(), wxString(), -1, wxSize()});
}

const wxSize& Disposition::TailleNaturelle(Element& e)
{
    wxWindow* f = e.fenetre;
    if (e.langue == IndiceLangue() && e.etiquette == f->GetLabel()) {
        return e.naturelle;  // measured already: text extents are costly at every paint
    }
    e.langue = IndiceLangue();
    e.etiquette = f->GetLabel();
    wxSize texte = f->GetTextExtent(e.etiquette);
    for (const std::wstring& gabarit : e.gabarits) {
        texte.x = std::max(texte.x, f->GetTextExtent(Traduit(gabarit)).x);
    }
    const int ligne = f->GetCharHeight() + kMargeSaisieHauteur;
    if (dynamic_cast<wxSlider*>(f) != nullptr) {
        e.naturelle = wxSize(kEpaisseurCurseur, kEpaisseurCurseur);
    } else if (dynamic_cast<wxTextCtrl*>(f) != nullptr) {
        e.naturelle = wxSize(texte.x + kMargeSaisieLargeur, ligne);
    } else if (dynamic_cast<wxButton*>(f) != nullptr) {
        e.naturelle = wxSize(f->GetBestSize().x, ligne);
    } else if (dynamic_cast<wxCheckBox*>(f) != nullptr) {
        e.naturelle = f->GetBestSize();
    } else {
        e.naturelle = texte;
    }
    return e.naturelle;
}

wxSize Disposition::TailleMinimale()
{
    wxSize minimum(1, 1);
    for (Element& e : elements) {
        const wxSize naturelle = TailleNaturelle(e);
        minimum.x = std::max(minimum.x, Besoin(naturelle.x, e.milliemes.width));
        minimum.y = std::max(minimum.y, Besoin(naturelle.y, e.milliemes.height));
    }
    return minimum;
}

void Disposition::Place(wxWindow* cadre)
{
    const wxSize minimum = TailleMinimale();
    if (cadre->GetMinClientSize() != minimum) {
        cadre->SetMinClientSize(minimum);
    }
    for (Element& e : elements) {
        wxRect place = RectangleProportionnel(e.milliemes.x, e.milliemes.y, e.milliemes.width, e.milliemes.height, cadre);
        if (dynamic_cast<wxSlider*>(e.fenetre) == nullptr) {
            const int hauteur = std::min(place.height, TailleNaturelle(e).y);
            place.y += (place.height - hauteur) / 2;
            place.height = hauteur;
        }
        // Compared with where it was last put, not with where the toolkit keeps it: a
        // control that the toolkit holds larger would otherwise be resized at every paint,
        // and each resize asks for another paint.
        if (place != e.place) {
            e.place = place;
            e.fenetre->SetSize(place);
        }
    }
}

void Disposition::Agrandit()
{
    for (Element& e : elements) {
        const wxSize naturelle = TailleNaturelle(e);
        const wxSize taille = e.fenetre->GetSize();
        if (taille.x < naturelle.x || taille.y < naturelle.y) {
            e.fenetre->SetSize(wxSize(std::max(taille.x, naturelle.x), std::max(taille.y, naturelle.y)));
            e.place = wxRect();
        }
    }
}
