// One population followed through a run of several: drawn over the others, thicker and in
// full colour, on both graphs, while the others fade. It is picked in a field of the panel
// (0: none) or by a click on its curve.
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "mainframe.h"
#include "partage/controleur.h"
#include "partage/configuration.h"
#include "modele/replicats.h"

void MainFrame::CreeSuivie()
{
    texteSuivie = new wxStaticText(this, wxID_ANY, L"Suivre");
    choixSuivie = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 1, 0);
    texteSuivie->Hide();
    choixSuivie->Hide();
    choixSuivie->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { AppliqueSuivie(); });
    for (Tgraphique* graphe : {graphFrequences, graphEffectif}) {
        graphe->Bind(wxEVT_LEFT_DOWN, [this, graphe](wxMouseEvent& clic) {
            SuitLaCourbe(*graphe, clic.GetPosition());
            clic.Skip();
        });
    }
}

void MainFrame::RelabelleSuivie()
{
    texteSuivie->SetLabel(TexteDe(L"Suivre"));
    const wxString bulle = TexteDe(L"La population suivie, tracée en gras par-dessus les autres (0 : aucune) ; un clic sur une courbe la choisit aussi");
    texteSuivie->SetToolTip(bulle);
    choixSuivie->SetToolTip(bulle);
}

bool MainFrame::AccordeSuivie()
{
    // One of the populations of the last run, or of the settings before any: with one
    // alone there is none to pick out.
    const Replicats* mesure = controleur->Mesure();
    const unsigned populations = mesure ? mesure->NbPopulations() : Configuration::Instance().lot.nbPopulations;
    const bool utile = populations > 1;
    const bool change = utile != suivieUtile;
    suivieUtile = utile;
    if (choixSuivie->GetMax() != static_cast<int>(populations)) {
        if (choixSuivie->GetValue() > static_cast<int>(populations)) {
            choixSuivie->SetValue(0);  // beyond the new number: none, rather than the last
        }
        choixSuivie->SetRange(0, static_cast<int>(populations));
    }
    AppliqueSuivie();
    return change;
}

void MainFrame::PlaceSuivie(const wxRect& place)
{
    constexpr int kMarge = 8;
    const wxSize taille = choixSuivie->GetBestSize();
    const bool montre = suivieUtile && place.height >= taille.y + 2 * kMarge;
    if (choixSuivie->IsShown() != montre) {
        choixSuivie->Show(montre);
        texteSuivie->Show(montre);
    }
    if (montre) {
        PlaceChampNomme(texteSuivie, choixSuivie,
                        wxRect(place.x, place.GetBottom() + 1 - kMarge - taille.y, place.width, taille.y));
    }
}

void MainFrame::AppliqueSuivie()
{
    const int valeur = suivieUtile ? choixSuivie->GetValue() : 0;
    const std::optional<unsigned> population =
        valeur > 0 ? std::optional<unsigned>(static_cast<unsigned>(valeur - 1)) : std::nullopt;
    for (Tgraphique* graphe : {graphFrequences, graphEffectif}) {
        if (graphe->ChoisitPopulation(population)) {
            graphe->Refresh(false);
        }
    }
}

void MainFrame::SuitLaCourbe(const Tgraphique& graphe, wxPoint clic)
{
    // A click away from every curve lets the population go.
    if (!suivieUtile) {
        return;
    }
    const std::optional<unsigned> population = graphe.PopulationPres(clic);
    choixSuivie->SetValue(population ? static_cast<int>(*population) + 1 : 0);
    AppliqueSuivie();
}
