#include "bilan.h"

#include "langue/dictionnaire.h"
#include "langue/texte.h"

namespace {

// A number with one decimal, with the decimal separator of the current language.
wxString UneDecimale(double valeur)
{
    wxString texte = wxString::FromCDouble(valeur, 1);
    texte.Replace(".", wxString(SeparateurDecimal()));
    return texte;
}

}  // namespace

std::vector<wxString> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations)
{
    std::vector<wxString> lignes{wxString::Format(TexteDe(L"Populations : %u"), nbPopulations)};
    for (unsigned a = 0; a < bilan.fixations.size(); ++a) {
        lignes.push_back(wxString::Format(TexteDe(L"allèle %u fixé : %u"), a + 1, bilan.fixations[a]));
    }
    lignes.push_back(wxString::Format(TexteDe(L"polymorphes : %u, éteintes : %u"), bilan.polymorphes, bilan.eteintes));
    double moyenne = 0.0;
    if (bilan.GenerationMoyenneDeFixation(moyenne)) {
        lignes.push_back(wxString::Format(TexteDe(L"fixation moyenne : gén. %s"), UneDecimale(moyenne)));
    }
    return lignes;
}
