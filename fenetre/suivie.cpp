/*
 * The number in a spin control decides which population both graphs pick out. A turn of the field,
 * a click on either graph and a new number of populations all lead to Applique, which reads the
 * field and passes its value to both. Place settles separately where the field goes and whether it
 * shows.
 */
#include "suivie.h"

#include <optional>

#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "graphique/tgraphique.h"
#include "langue/texte.h"
#include "panneau.h"

Suivie::Suivie(wxWindow* fenetre, Tgraphique& frequences, Tgraphique& effectif)
    : frequences(frequences), effectif(effectif)
{
    texteSuivie = new wxStaticText(fenetre, wxID_ANY, L"Suivre");
    choixSuivie = new wxSpinCtrl(fenetre, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 1, 0);
    texteSuivie->Hide();
    choixSuivie->Hide();
    choixSuivie->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Applique(); });
    for (Tgraphique* graphe : {&frequences, &effectif}) {
        // The handler holds `this`, so this object must stay in place as long as the graphs send
        // clicks. Skip lets the graph's other handlers have the click too.
        graphe->Bind(wxEVT_LEFT_DOWN, [this, graphe](wxMouseEvent& clic) {
            SuitLaCourbe(*graphe, clic.GetPosition());
            clic.Skip();
        });
    }
}

void Suivie::Relabelle()
{
    texteSuivie->SetLabel(TexteDe(L"Suivre"));
    const wxString bulle = TexteDe(L"La population suivie, tracée en gras par-dessus les autres (0 : aucune) ; un clic sur une courbe la choisit aussi");
    texteSuivie->SetToolTip(bulle);
    choixSuivie->SetToolTip(bulle);
}

bool Suivie::Accorde(unsigned populations)
{
    // With one population alone there is none to pick out.
    const bool estUtile = populations > 1;
    const bool change = estUtile != utile;
    utile = estUtile;
    // The value is tested before SetRange, which would clamp it: with 7 followed and 5 populations
    // now, the field goes to 0, not 5.
    if (choixSuivie->GetMax() != static_cast<int>(populations)) {
        if (choixSuivie->GetValue() > static_cast<int>(populations)) {
            choixSuivie->SetValue(0);  // beyond the new number: none, rather than the last
        }
        choixSuivie->SetRange(0, static_cast<int>(populations));
    }
    Applique();
    return change;
}

void Suivie::Place(const wxRect& place)
{
    constexpr int kMarge = 8;
    const wxSize taille = choixSuivie->GetBestSize();
    // A field 30 pixels high needs a place of at least 46.
    const bool montre = utile && place.height >= taille.y + 2 * kMarge;
    if (choixSuivie->IsShown() != montre) {
        choixSuivie->Show(montre);
        texteSuivie->Show(montre);
    }
    if (montre) {
        PlaceChampNomme(texteSuivie, choixSuivie,
                        wxRect(place.x, place.GetBottom() + 1 - kMarge - taille.y, place.width, taille.y));
    }
}

void Suivie::Applique()
{
    // The field counts from 1, the graphs from 0: 3 gives index 2. With one population the field
    // may still hold 1, yet the graphs get none.
    const int valeur = utile ? choixSuivie->GetValue() : 0;
    const std::optional<unsigned> population =
        valeur > 0 ? std::optional<unsigned>(static_cast<unsigned>(valeur - 1)) : std::nullopt;
    for (Tgraphique* graphe : {&frequences, &effectif}) {
        if (graphe->ChoisitPopulation(population)) {
            graphe->Refresh(false);
        }
    }
}

void Suivie::SuitLaCourbe(const Tgraphique& graphe, wxPoint clic)
{
    // A click away from every curve lets the population go.
    if (!utile) {
        return;
    }
    const std::optional<unsigned> population = graphe.PopulationPres(clic);
    // SetValue sends no spin event, hence the call to Applique.
    choixSuivie->SetValue(population ? static_cast<int>(*population) + 1 : 0);
    Applique();
}
