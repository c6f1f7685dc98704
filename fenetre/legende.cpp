#include "legende.h"

#include "forces.h"
#include "formats/decimal.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"

namespace {

// Fractions in per cent, to a tenth, without a useless ",0".
wxString Liste(const std::vector<float>& fractions)
{
    wxString texte;
    for (float f : fractions) {
        texte += (texte.empty() ? "" : ", ") + Pourcent(f, 1, false, SeparateurDecimal());
    }
    return texte;
}

}  // namespace

wxString LegendeDesGraphiques(const Parametres& parametres, std::optional<std::uint32_t> graine)
{
    Parametres p = parametres;
    p.Ajuste();
    const auto element = [](const wchar_t* cle, const wxString& valeur) {
        return wxString(Traduit(cle)) + " " + valeur;
    };
    wxString legende = element(L"Fréquences alléliques", Liste(p.frequences));
    const wxString separateur = kEntreTextes;
    legende += separateur + element(L"Létalité", Liste(p.letalites));
    legende += separateur + element(L"Effectif Mini", wxString::Format("%u", p.effectifMini));
    legende += separateur + element(L"Effectif Maxi", wxString::Format("%u", p.effectifMaxi));
    legende += separateur + element(L"Nb générations", wxString::Format("%u", p.nbGenerations));
    const wxString fecondite = wxString::FromUTF8(EcritFloat(p.fecondite));
    legende += separateur + element(L"Fécondité", AvecSeparateur(fecondite, SeparateurDecimal()));
    legende += separateur + element(L"Populations", wxString::Format("%u", p.nbPopulations));
    for (const wxString& force : ForcesActives(p, SeparateurDecimal())) {
        legende += separateur + force;
    }
    if (graine) {
        legende += separateur + element(L"Graine", wxString::Format("%u", *graine));
    }
    return legende;
}
