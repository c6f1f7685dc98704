#include "bilan.h"

#include "messages.h"

namespace {

// A number with one decimal, with the decimal separator that the language's scale labels
// use ("2,0" in French and Spanish, "2.0" in English).
wxString UneDecimale(double valeur, const Dictionnaire& d)
{
    wxString texte = wxString::FromCDouble(valeur, 1);
    texte.Replace(".", T(d, L"2,0").Mid(1, 1));
    return texte;
}

}  // namespace

std::vector<wxString> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations, const Dictionnaire& d)
{
    std::vector<wxString> lignes{wxString::Format(T(d, L"Populations : %u"), nbPopulations)};
    for (unsigned a = 0; a < bilan.fixations.size(); ++a) {
        lignes.push_back(wxString::Format(T(d, L"allèle %u fixé : %u"), a + 1, bilan.fixations[a]));
    }
    lignes.push_back(wxString::Format(T(d, L"polymorphes : %u, éteintes : %u"), bilan.polymorphes, bilan.eteintes));
    double moyenne = 0.0;
    if (bilan.GenerationMoyenneDeFixation(moyenne)) {
        lignes.push_back(wxString::Format(T(d, L"fixation moyenne : gén. %s"), UneDecimale(moyenne, d)));
    }
    return lignes;
}
