/*
 * Turns places given in thousandths of a frame's client area into pixels and applies them to child
 * windows. The client size is read at each call, so callers compute the places again after a
 * resize. PlaceLibelle and PlaceNombre only adjust a rectangle to its text; nothing moves until
 * Pose receives the result.
 */
#include "cadre.h"

#include <algorithm>

#include <wx/settings.h>
#include <wx/window.h>

const wxColour& CouleurFenetres()
{
    // Read once, at the first call, which must come after the toolkit has started.
    static const wxColour couleur = wxSystemSettings::GetColour(wxSYS_COLOUR_ACTIVEBORDER);
    return couleur;
}

const wxRect& RectangleFenetres()
{
    static const wxRect rectangle(250, 50, 652, 462);
    return rectangle;
}

void PetitePolice(wxWindow* fenetre)
{
    wxFont police = fenetre->GetFont();
    police.SetPointSize(8);
    fenetre->SetFont(police);
}

wxPoint PositionProportionnelle(int px, int py, const wxWindow* cadre)
{
    const wxSize client = cadre->GetClientSize();
    return wxPoint(static_cast<int>((px * client.x) / 1000.0), static_cast<int>((py * client.y) / 1000.0));
}

wxSize TailleProportionnelle(int pw, int ph, const wxWindow* cadre)
{
    const wxSize client = cadre->GetClientSize();
    // Position and size are truncated separately: in a client 652 wide, x 280 and width 710 give
    // 182 and 462, ending at 644, while 990 thousandths alone give 645.
    return wxSize(static_cast<int>(static_cast<float>(client.x / 1000.0f) * static_cast<float>(pw)),
                  static_cast<int>(static_cast<float>(client.y / 1000.0f) * static_cast<float>(ph)));
}

wxRect RectangleProportionnel(int px, int py, int pw, int ph, const wxWindow* cadre)
{
    return wxRect(PositionProportionnelle(px, py, cadre), TailleProportionnelle(pw, ph, cadre));
}

void Pose(wxWindow* enfant, const wxRect& place)
{
    if (enfant->GetRect() != place) {
        enfant->SetSize(place, wxSIZE_AUTO);
    }
}

wxSize TailleDuTexte(const wxWindow* libelle)
{
    return libelle->GetTextExtent(libelle->GetLabel()) + wxSize(2, 0);
}

wxRect PlaceLibelle(const wxWindow* libelle, wxRect place, int borne)
{
    const wxSize texte = TailleDuTexte(libelle);
    // The limit wins over both widths: x 10, width 60, text 90 and limit 80 give 70. A limit left
    // of x gives 0, not a negative width.
    place.width = std::max(0, std::min(std::max(place.width, texte.x), borne - place.x));
    place.height = std::max(place.height, texte.y);
    return place;
}

wxRect PlaceNombre(const wxWindow* libelle, wxRect place)
{
    const wxSize texte = TailleDuTexte(libelle);
    // Taken before the width changes, since GetRight() is x + width - 1.
    const int droite = place.GetRight();
    place.width = std::max(place.width, texte.x);
    place.x = droite + 1 - place.width;
    place.height = std::max(place.height, texte.y);
    return place;
}

void PlaceProportionnelle(wxPoint position, wxSize taille, const wxWindow* cadre, wxWindow* enfant)
{
    Pose(enfant, RectangleProportionnel(position.x, position.y, taille.x, taille.y, cadre));
}
