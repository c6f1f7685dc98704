// The panel's texts and what they say: the settings' values, the seed and the generations of
// the last run, the gauge and the summary.
#include "panneau.h"

#include <utility>

#include <wx/stattext.h>

#include "identifiants.h"
#include "jauge.h"
#include "partage/configuration.h"
#include "partage/tablereglages.h"

PanneauGauche::PanneauGauche(wxWindow* fenetre, VuesDuBas& vues, Suivie& suivie)
    : fenetre(fenetre), vues(vues), suivie(suivie)
{
    // The values are right-aligned in their column: the figures line up. A caption with
    // too little room beside its value ends with an ellipsis instead of running into it.
    const auto texte = [fenetre](const wchar_t* initial, long style) {
        return new wxStaticText(fenetre, wxID_ANY, initial, wxPoint(10, 10), wxSize(20, 100),
                                wxST_NO_AUTORESIZE | style, "staticText");
    };
    const long legende = wxST_ELLIPSIZE_END;
    const long nombre = wxALIGN_RIGHT;
    textePanmixie = texte(L"<-- panmixie -->", legende);
    texteEchap = texte(L"Echap pour interrompre", legende);
    texteEchap->Disable();
    texteEffectifMini = texte(L"Effectif Mini", legende);
    valeurEffectifMini = texte(L"valnum", nombre);
    texteEffectifMaxi = texte(L"Effectif Maxi", legende);
    valeurEffectifMaxi = texte(L"valnum", nombre);
    texteGenerations = texte(L"Nb générations", legende);
    valeurGenerations = texte(L"valnum", nombre);
    texteGenerationsMesure = texte(L"Calculées", legende);
    texteGenerationsMesure->Hide();
    valeurGenerationsMesure = texte(L"", nombre);
    valeurGenerationsMesure->Hide();
    texteFecondite = texte(L"Fécondité", legende);
    valeurFecondite = texte(L"valnum", nombre);
    jauge = new Jauge(fenetre, idJauge);
    valeurJauge = texte(L"0", nombre);
    // Shown from the first run on.
    texteGraine = texte(L"Graine", legende);
    texteGraine->Hide();
    valeurGraine = texte(L"", nombre);
    valeurGraine->Hide();
    texteBilan = texte(L"", legende);
    texteForces = texte(L"", legende);
    texteForces->Hide();
}

void PanneauGauche::EcritValeurs(const Configuration& c)
{
    valeurEffectifMini->SetLabel(TexteDuPanneau(Cle::Fondateurs, c));
    valeurEffectifMaxi->SetLabel(TexteDuPanneau(Cle::Plafond, c));
    valeurGenerations->SetLabel(TexteDuPanneau(Cle::Generations, c));
    valeurFecondite->SetLabel(TexteDuPanneau(Cle::Fecondite, c));
}

void PanneauGauche::EcritGraine(std::optional<std::uint32_t> graine)
{
    avecMesure = graine.has_value();
    if (graine) {
        valeurGraine->SetLabel(wxString::Format("%u", *graine));
    }
    texteGraine->Show(avecMesure);
    valeurGraine->Show(avecMesure);
}

void PanneauGauche::EcritGenerationsCalculees(std::uint32_t generations)
{
    const wxString texte = wxString::Format("%06u", generations);
    if (valeurGenerationsMesure->GetLabel() != texte) {
        valeurGenerationsMesure->SetLabel(texte);
    }
}

void PanneauGauche::AfficheJauge(std::optional<int> valeur)
{
    // With no population alive there is no index to read: a dash, not a number.
    jauge->SetValue(valeur.value_or(0));
    valeurJauge->SetLabel(valeur ? wxString::Format("%d", *valeur) : wxString(L"\u2013"));
}

void PanneauGauche::ChangeDeJauge(bool contraste)
{
    jauge = Jauge::Remplace(jauge, contraste);
}

void PanneauGauche::EcritBilan(ResumeDuRun resume)
{
    bilan = std::move(resume);
}
