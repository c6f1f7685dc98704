#include "vues.h"

#include <algorithm>

#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "graphique/tgraphique.h"
#include "langue/texte.h"
#include "modele/replicats.h"
#include "panneau.h"
#include "partage/configuration.h"
#include "partage/controleur.h"
#include "vue.h"

namespace {

// Gives choice i of a list a new name, which the field shows at once where it is the choice
// made: this toolkit would show it only once another choice is made.
void Renomme(wxComboBox* liste, unsigned i, const wxString& nom)
{
    if (liste->GetString(i) == nom) {
        return;
    }
    liste->SetString(i, nom);
    if (liste->GetSelection() == static_cast<int>(i)) {
        liste->SetSelection(wxNOT_FOUND);
        liste->SetSelection(static_cast<int>(i));
    }
}

}  // namespace

VuesDuBas::VuesDuBas(wxWindow* fenetre, Tgraphique& effectif, Tgraphique& frequences, const Controleur& controleur,
                     const std::optional<Configuration>& reglagesAffiches, std::function<void()> replace)
    : effectif(effectif), frequences(frequences), controleur(controleur), reglagesAffiches(reglagesAffiches),
      replace(std::move(replace))
{
    for (const DescriptionDeVue& d : TableDesVues()) {
        vues.push_back(d.cree(fenetre, effectif));
    }
    // Lists whose choices open above them where there is no room below, as at the foot of a
    // window on the foot of the screen: a list of choices of this toolkit opens over its
    // field whatever the room, and there shows nothing.
    choixVue =
        new wxComboBox(fenetre, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    for (const DescriptionDeVue& d : TableDesVues()) {
        choixVue->Append(d.nom);
    }
    choixVue->SetSelection(0);
    choixAllele =
        new wxComboBox(fenetre, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    choixAllele->Hide();
    choixPopulation =
        new wxSpinCtrl(fenetre, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 1, 1);
    choixPopulation->Hide();
    textePopulation = new wxStaticText(fenetre, wxID_ANY, L"Population");
    textePopulation->Hide();
    texteGeneration = new wxStaticText(fenetre, wxID_ANY, L"Génération");
    texteGeneration->Hide();
    choixGeneration =
        new wxSpinCtrl(fenetre, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 0, 0);
    choixGeneration->Hide();
    LieAxeDesGenerations();
    choixVue->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Montre(); });
    choixAllele->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { Remplit(); });
    choixPopulation->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Remplit(); });
    choixGeneration->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { Remplit(); });
}

VuesDuBas::~VuesDuBas() = default;

Vue& VuesDuBas::VueChoisie() const
{
    return *vues[static_cast<std::size_t>(std::max(0, choixVue->GetSelection()))];
}

Graphe* VuesDuBas::GrapheDuBas() const
{
    return &VueChoisie().LeGraphe();
}

void VuesDuBas::ChoisitVue(int vue)
{
    choixVue->SetSelection(vue);
    Montre();
}

bool VuesDuBas::EstUnGraphe(const wxWindow* fenetre) const
{
    return std::any_of(vues.begin(), vues.end(),
                       [fenetre](const std::unique_ptr<Vue>& vue) { return fenetre == &vue->LeGraphe(); });
}

void VuesDuBas::LieAxeDesGenerations()
{
    // The upper graph lines its generations up with the lower one's, whose view has them
    // on its horizontal axis when that spans the same range.
    const Graphe* bas = GrapheDuBas();
    frequences.axeXCommun = bas;
    for (const std::unique_ptr<Vue>& vue : vues) {
        Graphe& graphe = vue->LeGraphe();
        graphe.axeXCommun = &graphe == bas ? &frequences : nullptr;
    }
}

void VuesDuBas::Montre()
{
    const Graphe* bas = GrapheDuBas();
    for (const std::unique_ptr<Vue>& vue : vues) {
        vue->LeGraphe().Show(&vue->LeGraphe() == bas);
    }
    LieAxeDesGenerations();
    frequences.Refresh(false);
    Remplit();
    replace();
}

int VuesDuBas::Place(int gauche, int droite, int plafond)
{
    // At the foot of the panel, level with the foot of the lower graph, the view; above it,
    // what the view is of, at the width it needs, as far up as the panel's rows above leave
    // room: in a window too low for them all, a control without room is hidden and keeps
    // its choice, which the view's own title names.
    for (const std::unique_ptr<Vue>& vue : vues) {
        vue->LeGraphe().SetSize(effectif.GetRect());
    }
    const int largeur = std::max(0, droite - gauche);
    const wxSize tailleVue = choixVue->GetBestSize();
    int haut = effectif.GetRect().GetBottom() + 1 - tailleVue.y;
    choixVue->SetSize(gauche, haut, largeur, tailleVue.y);
    // The allele's list names its choice; the number fields have their name beside them.
    const DescriptionDeVue& vue = TableDesVues()[static_cast<std::size_t>(std::max(0, choixVue->GetSelection()))];
    const struct {
        wxWindow* champ;
        wxStaticText* nom;
        bool utile;
    } details[] = {{choixAllele, nullptr, vue.allele},
                   {choixPopulation, textePopulation, vue.population},
                   {choixGeneration, texteGeneration, vue.generation}};
    int largeurNoms = 0;  // the fields lined up
    for (const auto& d : details) {
        largeurNoms = std::max(largeurNoms, d.utile && d.nom != nullptr ? TailleDuNom(d.nom).x : 0);
    }
    bool place = true;
    for (const auto& d : details) {
        const wxSize taille = d.champ->GetBestSize();
        place = place && (!d.utile || haut - 4 - taille.y >= plafond);
        const bool montre = d.utile && place;
        for (wxWindow* w : {d.champ, static_cast<wxWindow*>(d.nom)}) {
            if (w != nullptr && w->IsShown() != montre) {
                w->Show(montre);
            }
        }
        if (!montre) {
            continue;
        }
        haut -= taille.y + 4;
        if (d.nom != nullptr) {
            PlaceChampNomme(d.nom, d.champ, wxRect(gauche, haut, largeur, taille.y), largeurNoms);
        } else {
            d.champ->SetSize(gauche, haut, std::min(largeur, std::max(taille.x, largeur / 2)), taille.y);
        }
    }
    return haut;
}

void VuesDuBas::Relabelle()
{
    for (unsigned i = 0; i < choixVue->GetCount(); ++i) {
        Renomme(choixVue, i, TexteDe(TableDesVues()[i].nom));
    }
    choixVue->SetToolTip(TexteDe(L"Ce que montre le graphique du bas"));
    choixAllele->SetToolTip(TexteDe(L"L'allèle dont la distribution est montrée"));
    choixPopulation->SetToolTip(TexteDe(L"La population dont les génotypes sont montrés"));
    textePopulation->SetLabel(TexteDe(L"Population"));
    texteGeneration->SetLabel(TexteDe(L"Génération"));
    choixGeneration->SetToolTip(TexteDe(L"La génération montrée : à son maximum, la dernière, qui suit la mesure"));
    Remplit();
}

void VuesDuBas::Colore(const wxColour& fond, const wxColour& axes, const wxColour& ombre)
{
    for (const std::unique_ptr<Vue>& vue : vues) {
        vue->LeGraphe().Colore(fond, axes, ombre);
    }
}

void VuesDuBas::AccordeChoix()
{
    // One allele per allele of the settings, one population per population of the run.
    const Configuration& c = reglagesAffiches ? *reglagesAffiches : Configuration::Instance();
    const unsigned alleles = c.parametres.nbAlleles;
    const Replicats* mesure = controleur.Mesure();
    const int allele = std::max(0, choixAllele->GetSelection());
    if (choixAllele->GetCount() != alleles) {
        choixAllele->Clear();
        for (unsigned a = 0; a < alleles; ++a) {
            choixAllele->Append(wxString::Format(TexteDe(L"Allèle %u"), a + 1));
        }
    }
    for (unsigned a = 0; a < alleles; ++a) {
        Renomme(choixAllele, a, wxString::Format(TexteDe(L"Allèle %u"), a + 1));
    }
    choixAllele->SetSelection(std::min(allele, static_cast<int>(alleles) - 1));
    choixPopulation->SetRange(1, mesure ? static_cast<int>(mesure->NbPopulations()) : 1);
}

std::uint32_t VuesDuBas::GenerationDeLaVue()
{
    // The field follows the run while it stands at its maximum, the last generation.
    const Replicats* mesure = controleur.Mesure();
    const int derniere = mesure && mesure->NbGenerations() > 0 ? static_cast<int>(mesure->NbGenerations()) - 1 : 0;
    const bool suit = choixGeneration->GetValue() >= choixGeneration->GetMax();
    if (choixGeneration->GetMax() != derniere) {
        choixGeneration->SetRange(0, derniere);
    }
    if (suit && choixGeneration->GetValue() != derniere) {
        choixGeneration->SetValue(derniere);
    }
    return static_cast<std::uint32_t>(std::clamp(choixGeneration->GetValue(), 0, derniere));
}

ContexteDeVue VuesDuBas::Contexte()
{
    ContexteDeVue contexte;
    contexte.mesure = controleur.Mesure();
    contexte.reglages = reglagesAffiches ? &*reglagesAffiches : &Configuration::Instance();
    contexte.generations = &effectif.axeX;
    contexte.allele = static_cast<unsigned>(std::max(0, choixAllele->GetSelection()));
    contexte.population = static_cast<unsigned>(choixPopulation->GetValue() - 1);
    contexte.generation = [this] { return GenerationDeLaVue(); };
    return contexte;
}

void VuesDuBas::Remplit()
{
    AccordeChoix();
    VueChoisie().Remplit(Contexte());
    GrapheDuBas()->Refresh(false);
}

void VuesDuBas::Suit(int generation)
{
    VueChoisie().Suit(Contexte(), generation);
}

void VuesDuBas::AccordeGenerations()
{
    VueChoisie().AccordeGenerations(effectif.axeX);
}
