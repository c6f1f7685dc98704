#pragma once
#include <wx/gdicmn.h>

class Tgraphique;
class wxSpinCtrl;
class wxStaticText;
class wxWindow;

// One population followed through a run of several: drawn over the others, thicker and in
// full colour, on both graphs, while the others fade. It is picked in a field of the panel
// (0: none) or by a click on its curve.
class Suivie {
public:
    // The field and its name are children of `fenetre`; the graphs draw the population.
    Suivie(wxWindow* fenetre, Tgraphique& frequences, Tgraphique& effectif);

    void Relabelle();
    // The field's range and whether it is of use follow the number of populations, those of
    // the last run or the settings'; true when its use changes, and the panel is to be
    // placed again.
    bool Accorde(unsigned populations);
    // The field at the foot of `place`, a little apart from what is above and below it,
    // when it is of use and there is room for it.
    void Place(const wxRect& place);

    // The population followed, from 1; 0: none. Shown with several.
    wxSpinCtrl* choixSuivie = nullptr;
    wxStaticText* texteSuivie = nullptr;

private:
    // Both graphs draw the population of the field over the others.
    void Applique();
    // The population whose curve passes nearest to a click on `graphe`, or none.
    void SuitLaCourbe(const Tgraphique& graphe, wxPoint clic);

    Tgraphique& frequences;
    Tgraphique& effectif;
    bool utile = false;  // several populations: one can be followed
};
