// Where the panel's children go: each at its thousandths of the window's client area, the
// labels widened to their text where there is room and shortened where there is not, so
// that at any size no text is cut or covers another.
#include <algorithm>

#include <wx/gauge.h>
#include <wx/stattext.h>

#include "cadre/cadre.h"
#include "forces.h"
#include "jauge.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "panneau.h"
#include "partage/configuration.h"
#include "suivie.h"
#include "vues.h"
#include "partage/controleur.h"

namespace {

constexpr int kEcart = 4;          // pixels kept between two neighbours
constexpr int kHauteurJauge = 10;  // a bar that reads as one, where there is room

}  // namespace

void PanneauGauche::Place(int debutDesGraphes)
{
    AccordePolice();
    // The panel ends where the graphs begin.
    const int bornePanneau = debutDesGraphes - kEcart;
    const auto milliemes = [this](int x, int y, int largeur, int hauteur) {
        return RectangleProportionnel(x, y, largeur, hauteur, fenetre);
    };
    const wxRect panmixie = PlaceLibelle(textePanmixie, milliemes(80, 100, 150, 50), bornePanneau);
    PlaceJauge(milliemes(5, 50, 275, 20), panmixie.y);
    Pose(textePanmixie, panmixie);

    // A caption and its value on one row: the value is right-aligned and whole, and its
    // caption gives way to it; a twentieth of the height high, or only as high as its text.
    // The row's bottom is given back.
    const auto rangee = [&](wxStaticText* legende, wxStaticText* valeur, int y, bool auPlusJuste = false) {
        wxRect colonneValeurs = milliemes(160, 0, 100, 50);
        wxRect colonneLegendes = milliemes(10, 0, 150, 50);
        colonneValeurs.y = colonneLegendes.y = y;
        if (auPlusJuste) {
            colonneValeurs.height = colonneLegendes.height = 0;  // as high as its text
        }
        const wxRect place = PlaceNombre(valeur, colonneValeurs);
        const int debutDuNombre = place.GetRight() + 1 - TailleDuTexte(valeur).x;
        Pose(valeur, place);
        const wxRect texte = PlaceLibelle(legende, colonneLegendes, debutDuNombre - kEcart);
        Pose(legende, texte);
        return std::max(place.GetBottom(), texte.GetBottom());
    };
    // The rows of values at their thousandths; packed one under the other below the gauge's
    // label where the forces, the seed and the summary under them would not fit otherwise.
    const int largeurDuBas = bornePanneau - milliemes(10, 0, 0, 0).x;
    const int pas = TailleDuTexte(valeurEffectifMini).y + kEcart;
    const int hautDesVues = vues.Place(milliemes(10, 0, 0, 0).x, bornePanneau, milliemes(0, 600, 0, 0).y + pas);
    // Six rows: the four values, a continued run's generations and the hint to stop.
    const bool tasse = HauteurDuBas(largeurDuBas) > hautDesVues - kEcart - milliemes(0, 650, 0, 0).y &&
                       panmixie.GetBottom() + 1 + kEcart + 6 * pas < hautDesVues;
    const auto yRangee = [&](int k) {
        return tasse ? panmixie.GetBottom() + 1 + kEcart + k * pas : milliemes(0, 200 + 100 * k, 0, 0).y;
    };
    rangee(texteEffectifMini, valeurEffectifMini, yRangee(0), tasse);
    rangee(texteEffectifMaxi, valeurEffectifMaxi, yRangee(1), tasse);
    const int basGenerations = rangee(texteGenerations, valeurGenerations, yRangee(2), tasse);
    // A continued run's generations under the settings', where there is room for them
    // above the fertility.
    // The generations the run has computed, under the settings', where there is room for them
    // above the fertility: the generation it has reached, and how far it was continued.
    const int hautFecondite = yRangee(tasse && avecMesure ? 4 : 3);
    const bool prolongee = avecMesure && basGenerations + 1 + TailleDuTexte(valeurGenerationsMesure).y < hautFecondite;
    if (prolongee) {
        rangee(texteGenerationsMesure, valeurGenerationsMesure, basGenerations + 1, true);
    }
    if (valeurGenerationsMesure->IsShown() != prolongee) {
        texteGenerationsMesure->Show(prolongee);
        valeurGenerationsMesure->Show(prolongee);
    }
    const int basFecondite = rangee(texteFecondite, valeurFecondite, hautFecondite, tasse);
    wxRect placeEchap = milliemes(10, 600, 200, 50);
    if (tasse) {
        placeEchap.y = basFecondite + 1 + kEcart;
        placeEchap.height = 0;
    }
    const wxRect echap = PlaceLibelle(texteEchap, placeEchap, bornePanneau);
    Pose(texteEchap, echap);

    // Under the hint, as the room above the views' selector allows: the forces that are on
    // until a run has ended, the seed of the last run, then its summary.
    const int hautVues = vues.Place(echap.x, bornePanneau, echap.GetBottom() + 1 + kEcart);
    const int yForces = tasse ? echap.GetBottom() + 1 + kEcart : std::max(milliemes(0, 650, 0, 0).y, echap.GetBottom() + 1);
    const int basForces = PlaceForces(wxRect(echap.x, yForces, bornePanneau - echap.x, hautVues - kEcart - yForces));
    const int yGraine = std::max(yForces, basForces + kEcart);
    int basGraine = rangee(texteGraine, valeurGraine, yGraine, true);
    const bool graine = avecMesure && basGraine < hautVues - kEcart;
    if (valeurGraine->IsShown() != graine) {
        texteGraine->Show(graine);
        valeurGraine->Show(graine);
    }
    if (!graine) {
        basGraine = yGraine - kEcart;  // in a window too low for it, the seed gives way to the views
    }
    const int yBilan = basGraine + kEcart;
    PlaceBilan(wxRect(echap.x, yBilan, bornePanneau - echap.x, hautVues - kEcart - yBilan));
    // The population followed, in what room the summary leaves above the views: the
    // summary comes first.
    const int basBilan = texteBilan->IsShown() ? texteBilan->GetRect().GetBottom() : basGraine;
    suivie.Place(wxRect(echap.x, basBilan + 1, bornePanneau - echap.x, hautVues - basBilan - 1));
}

int PanneauGauche::HauteurDuBas(int largeur) const
{
    // As PlaceForces and PlaceBilan write them, at that width: the forces before a run has
    // ended, the seed's row, the run's forces and its summary's lines.
    const auto largeurDe = [this](const wxString& texte) { return texteBilan->GetTextExtent(texte).x; };
    std::size_t lignes = 0;
    if (bilan.lignes.empty()) {
        lignes = LignesJointes(ForcesActives(Configuration::Instance(), SeparateurDecimal()), largeur, largeurDe).size();
    } else {
        lignes = LignesJointes(EnTextes(bilan.forces), largeur, largeurDe).size();
        for (const std::wstring& ligne : bilan.lignes) {
            lignes += LignesCoupees(ligne, largeur, largeurDe).size();
        }
    }
    const int graine = avecMesure ? TailleDuTexte(valeurGraine).y + kEcart : 0;
    return static_cast<int>(lignes) * texteBilan->GetTextExtent("Ag").y + graine + 2 * kEcart;
}

void PanneauGauche::AccordePolice()
{
    // The panel's texts grow with the window as the graphs' do, from the window's own size
    // at its default size: in proportion to the smaller of its two growths, so that they
    // keep their room.
    const wxSize taille = fenetre->GetSize();
    const wxSize defaut = RectangleFenetres().GetSize();
    const double echelle = std::min(static_cast<double>(taille.x) / defaut.x, static_cast<double>(taille.y) / defaut.y);
    const int points = std::max(kPoints, static_cast<int>(kPoints * echelle));
    wxStaticText* textes[] = {textePanmixie,     texteEchap,       texteEffectifMini,      valeurEffectifMini,
                              texteEffectifMaxi, valeurEffectifMaxi, texteGenerations,     valeurGenerations,
                              texteGenerationsMesure, valeurGenerationsMesure, texteFecondite, valeurFecondite,
                              valeurJauge,       texteGraine,      valeurGraine,           texteBilan,
                              texteForces,       suivie.texteSuivie, vues.textePopulation, vues.texteGeneration};
    for (wxStaticText* texte : textes) {
        if (texte->GetFont().GetPointSize() != points) {
            wxFont police = texte->GetFont();
            police.SetPointSize(points);
            texte->SetFont(police);
        }
    }
}

wxSize TailleDuNom(const wxStaticText* nom)
{
    // The toolkit's own best size is a pixel wider than the text; it follows a new font only
    // once the name has been shown in it.
    return nom->GetTextExtent(nom->GetLabel()) + wxSize(1, 0);
}

void PlaceChampNomme(wxStaticText* nom, wxWindow* champ, const wxRect& rangee, int largeurNom)
{
    const wxSize texte = TailleDuNom(nom);
    const int largeurTexte = std::min(std::max(texte.x, largeurNom), rangee.width / 2);
    nom->SetSize(rangee.x, rangee.y + (rangee.height - texte.y) / 2, largeurTexte, texte.y);
    champ->SetSize(rangee.x + largeurTexte + kEcart, rangee.y, std::max(0, rangee.width - largeurTexte - kEcart), rangee.height);
}

void PanneauGauche::PlaceBilan(wxRect place)
{
    // The run's forces first, under its seed as they were above it during the run, in as few
    // lines as the width allows; then what became of its populations, and the tally. Where
    // there is no room for all, the tally takes the place of the run's own outcome, which
    // the counts at the right end of the frequency graph still give.
    // A line too wide for the panel goes on below.
    const int hauteurDeLigne = texteBilan->GetTextExtent("Ag").y;
    const auto largeurDe = [this](const wxString& texte) { return texteBilan->GetTextExtent(texte).x; };
    const auto coupees = [&](std::size_t debut, std::size_t fin) {
        std::vector<wxString> resultat;
        for (std::size_t i = debut; i < fin; ++i) {
            for (const wxString& morceau : LignesCoupees(bilan.lignes[i], place.width, largeurDe)) {
                resultat.push_back(morceau);
            }
        }
        return resultat;
    };
    std::vector<wxString> lignes;
    if (!bilan.lignes.empty()) {
        lignes = LignesJointes(EnTextes(bilan.forces), place.width, largeurDe);
        std::vector<wxString> suite = coupees(0, bilan.lignes.size());
        if (static_cast<int>(lignes.size() + suite.size()) * hauteurDeLigne > place.height &&
            bilan.debutDuCumul < bilan.lignes.size()) {
            suite = coupees(bilan.debutDuCumul, bilan.lignes.size());
        }
        lignes.insert(lignes.end(), suite.begin(), suite.end());
    }
    std::size_t tiennent = 0;
    wxString texte;
    while (tiennent < lignes.size() && static_cast<int>(tiennent + 1) * hauteurDeLigne <= place.height) {
        texte += (tiennent == 0 ? "" : "\n") + lignes[tiennent];
        ++tiennent;
    }
    texteBilan->Show(tiennent > 0);
    if (tiennent == 0) {
        return;
    }
    if (texteBilan->GetLabel() != texte) {
        texteBilan->SetLabel(texte);
    }
    place.height = static_cast<int>(tiennent) * hauteurDeLigne;
    Pose(texteBilan, place);
}

int PanneauGauche::PlaceForces(wxRect place)
{
    // Once a run has ended its summary names them: they are the settings' own, which a
    // setting changed would have cleared.
    const std::vector<wxString> lignes =
        bilan.lignes.empty()
            ? LignesJointes(ForcesActives(Configuration::Instance(), SeparateurDecimal()), place.width,
                            [this](const wxString& texte) { return texteForces->GetTextExtent(texte).x; })
            : std::vector<wxString>();
    const int hauteurDeLigne = texteForces->GetTextExtent("Ag").y;
    wxString texte;
    int tiennent = 0;
    for (const wxString& ligne : lignes) {
        if ((tiennent + 1) * hauteurDeLigne > place.height) {
            break;
        }
        texte += (tiennent == 0 ? "" : "\n") + ligne;
        ++tiennent;
    }
    texteForces->Show(tiennent > 0);
    if (tiennent == 0) {
        return place.y - 1;
    }
    if (texteForces->GetLabel() != texte) {
        texteForces->SetLabel(texte);
    }
    place.height = tiennent * hauteurDeLigne;
    Pose(texteForces, place);
    return place.GetBottom();
}

void PanneauGauche::PlaceJauge(const wxRect& rangee, int basDisponible)
{
    // The gauge's number at the right end of its row, as wide as the widest value.
    const wxSize chiffres = valeurJauge->GetTextExtent("100") + wxSize(2, 0);
    int hauteur = std::max(rangee.height, kHauteurJauge);
    if (basDisponible - kEcart > rangee.y) {
        hauteur = std::min(hauteur, basDisponible - kEcart - rangee.y);
    }
    // Level with the gauge's middle, but above the label below it.
    const int milieu = rangee.y + hauteur / 2;
    const int haut = std::max(0, std::min(milieu - chiffres.y / 2, basDisponible - chiffres.y));
    const wxRect nombre(rangee.GetRight() + 1 - chiffres.x, haut, chiffres.x, chiffres.y);
    Pose(valeurJauge, nombre);
    Pose(jauge, wxRect(rangee.x, rangee.y, std::max(0, nombre.x - kEcart - rangee.x), hauteur));
}
