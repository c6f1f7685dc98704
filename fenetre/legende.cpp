#include "legende.h"

#include <cmath>

#include "forces.h"
#include "formats/decimal.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"

namespace {

// A number written with a point, as the current language writes it.
wxString AvecSeparateur(wxString texte)
{
    texte.Replace(".", wxString(SeparateurDecimal()));
    return texte;
}

// A fraction in per cent, to a tenth, without a useless ".0".
wxString Pourcent(float fraction)
{
    const double dixiemes = std::round(static_cast<double>(fraction) * 1000.0);
    wxString texte = wxString::FromCDouble(dixiemes / 10.0, 1);
    if (texte.EndsWith(".0")) {
        texte.RemoveLast(2);
    }
    return AvecSeparateur(texte) + " %";
}

wxString Liste(const std::vector<float>& fractions)
{
    wxString texte;
    for (float f : fractions) {
        texte += (texte.empty() ? "" : ", ") + Pourcent(f);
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
    legende += separateur + element(L"Fécondité", AvecSeparateur(wxString::FromUTF8(EcritFloat(p.fecondite))));
    legende += separateur + element(L"Populations", wxString::Format("%u", p.nbPopulations));
    for (const wxString& force : ForcesActives(p, SeparateurDecimal())) {
        legende += separateur + force;
    }
    if (graine) {
        legende += separateur + element(L"Graine", wxString::Format("%u", *graine));
    }
    return legende;
}
