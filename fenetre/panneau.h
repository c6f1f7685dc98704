#pragma once
#include <cstdint>
#include <optional>

#include <wx/gdicmn.h>

#include "partage/bilan.h"

class Jauge;
class Suivie;
class VuesDuBas;
class wxStaticText;
class wxWindow;
struct Configuration;

// The read-only panel on the left of the main window: the panmixia gauge with its number,
// the settings' values under their captions, the generations that a run has computed, the
// hint to stop, the forces that are on, the seed of the last run and its summary, and at
// its foot the views' and the followed population's controls. Its texts are written as the
// window asks, and placed at their thousandths of the window's client area (placement.cpp).
class PanneauGauche {
public:
    // Its texts and gauge are children of `fenetre`, as are the controls of `vues` and
    // `suivie`, which it places.
    PanneauGauche(wxWindow* fenetre, VuesDuBas& vues, Suivie& suivie);

    // The settings' values, as the table of settings writes them in the panel.
    void EcritValeurs(const Configuration& configuration);
    // The seed of the current or last run, and that there is one: the rows of the seed and of
    // the generations computed are shown only then. None: no run.
    void EcritGraine(std::optional<std::uint32_t> graine);
    // The generations the run has computed so far.
    void EcritGenerationsCalculees(std::uint32_t generations);
    // Sets the gauge and the number beside it; none: no population alive.
    void AfficheJauge(std::optional<int> valeur);
    // The gauge of the other display, normal or high contrast, in the place of this one.
    void ChangeDeJauge(bool contraste);
    // The summary of the last run, empty while a run is under way and before any; placed at
    // the next Place.
    void EcritBilan(ResumeDuRun resume);

    // Places everything, left of the graphs, which begin at `debutDesGraphes`, as there is
    // room: its texts grow with the window from its default size.
    void Place(int debutDesGraphes);

    wxStaticText* textePanmixie = nullptr;
    wxStaticText* texteEchap = nullptr;
    wxStaticText* texteEffectifMini = nullptr;
    wxStaticText* valeurEffectifMini = nullptr;
    wxStaticText* texteEffectifMaxi = nullptr;
    wxStaticText* valeurEffectifMaxi = nullptr;
    wxStaticText* texteGenerations = nullptr;
    wxStaticText* valeurGenerations = nullptr;
    // Under the settings' generations, those of the run shown when it went past them: a
    // run continued, which then has more than the settings give a run.
    wxStaticText* texteGenerationsMesure = nullptr;
    wxStaticText* valeurGenerationsMesure = nullptr;
    wxStaticText* texteFecondite = nullptr;
    wxStaticText* valeurFecondite = nullptr;
    Jauge* jauge = nullptr;
    wxStaticText* valeurJauge = nullptr;  // the gauge's value as a number, beside it
    wxStaticText* texteGraine = nullptr;  // the seed of the current or last run
    wxStaticText* valeurGraine = nullptr;
    wxStaticText* texteBilan = nullptr;   // the summary of the last run, a line per item
    wxStaticText* texteForces = nullptr;  // the forces that are on, none shown when none is

    // The summary of the last run, and the tally of the runs with its settings, a line each,
    // after the forces that were on in it: the panel shows as many as there is room for.
    ResumeDuRun bilan;

private:
    // The gauge in its row of thousandths, no lower than the label below it begins.
    void PlaceJauge(const wxRect& rangee, int basDisponible);
    // The summary's lines that fit from the top of `place`, which ends at the window's foot.
    void PlaceBilan(wxRect place);
    // The height that the forces, the seed and the summary need under the panel's rows, at
    // this width.
    int HauteurDuBas(int largeur) const;
    // The panel's texts in a size that grows with the window.
    void AccordePolice();
    static constexpr int kPoints = 8;  // at the window's default size
    // The forces that are on, on as many lines as they need from the top of `place`, as
    // many as fit; the bottom of the last one shown (`place`'s top less one when none is).
    int PlaceForces(wxRect place);

    wxWindow* fenetre;
    VuesDuBas& vues;
    Suivie& suivie;
    bool avecMesure = false;  // a current or last run, whose seed is written
};

// The size of a field's name, in its font as it is now, as the toolkit will measure it once
// it has shown the name: the panel's names change their font as the window grows.
wxSize TailleDuNom(const wxStaticText* nom);

// A field with its name on its left, whole (up to half the row), and the field in the rest
// of the row; the name as wide as `largeurNom` where that is wider than it, to line the
// field up with others.
void PlaceChampNomme(wxStaticText* nom, wxWindow* champ, const wxRect& rangee, int largeurNom = 0);
