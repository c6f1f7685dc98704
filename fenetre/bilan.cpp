#include "bilan.h"

namespace {

wxString Modele(const Dictionnaire& d, const wchar_t* cle)
{
    return Traduit(d, cle);
}

}  // namespace

std::vector<wxString> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations, const Dictionnaire& d)
{
    std::vector<wxString> lignes{wxString::Format(Modele(d, L"Populations : %u"), nbPopulations)};
    for (unsigned a = 0; a < bilan.fixations.size(); ++a) {
        lignes.push_back(wxString::Format(Modele(d, L"allèle %u fixé : %u"), a + 1, bilan.fixations[a]));
    }
    lignes.push_back(wxString::Format(Modele(d, L"polymorphes : %u, éteintes : %u"), bilan.polymorphes, bilan.eteintes));
    double moyenne = 0.0;
    if (bilan.GenerationMoyenneDeFixation(moyenne)) {
        lignes.push_back(wxString::Format(Modele(d, L"fixation moyenne : gén. %s"),
                                          wxString::FromCDouble(moyenne, 1)));
    }
    return lignes;
}
