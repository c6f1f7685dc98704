#include "forces.h"

#include <algorithm>
#include <cmath>

#include "langue/texte.h"
#include "modele/paires.h"

wxString Pourcent(float fraction, int decimales, bool fixes, wchar_t separateur)
{
    const double echelle = std::pow(10.0, decimales);
    const double arrondi = std::round(static_cast<double>(fraction) * 100.0 * echelle) / echelle;
    wxString texte = NombreDecimal(arrondi, decimales, separateur);
    if (!fixes && decimales > 0) {
        while (texte.EndsWith("0")) {
            texte.RemoveLast();
        }
        if (texte.EndsWith(wxString(separateur))) {
            texte.RemoveLast();
        }
    }
    return texte + " %";
}

namespace {

// A rate in per cent to its hundredths, and below one hundredth to two significant figures
// down to the millionths: 0,10 %, 0,0025 %; "< 0,000001 %" for a rate above 0 that shows
// no figure there.
wxString Taux(float taux, wchar_t separateur)
{
    const double pourcent = static_cast<double>(taux) * 100.0;
    int decimales = 2;
    if (pourcent > 0.0 && pourcent < 0.01) {
        decimales = std::min(6, 1 - static_cast<int>(std::floor(std::log10(pourcent))));
    }
    if (taux > 0.0f && pourcent < 0.5e-6) {
        return "< " + Pourcent(1e-8f, 6, true, separateur);
    }
    return Pourcent(taux, decimales, true, separateur);
}

}  // namespace

std::vector<wxString> ForcesActives(const Parametres& parametres, wchar_t separateur)
{
    Parametres p = parametres;
    p.Ajuste();
    std::vector<wxString> forces;
    for (const PaireDAlleles& paire : PairesDAlleles()) {
        const float letalite = p.LetaliteHeterozygote(paire.a, paire.b);
        if (letalite > 0.0f) {
            forces.push_back(wxString::Format(TexteDe(L"Létalité %u-%u : %s"), paire.a + 1, paire.b + 1,
                                              Pourcent(letalite, 1, false, separateur)));
        }
    }
    if (p.AvecMutation()) {
        std::vector<float> taux;
        for (unsigned a = 0; a < p.nbAlleles; ++a) {
            taux.push_back(p.Mutation(a));
        }
        wxString liste;
        const bool egaux = std::all_of(taux.begin(), taux.end(), [&taux](float m) { return m == taux.front(); });
        for (std::size_t a = 0; a < (egaux ? 1 : taux.size()); ++a) {
            liste += (a == 0 ? "" : ", ") + Taux(taux[a], separateur);
        }
        forces.push_back(wxString::Format(TexteDe(L"Mutation %s"), liste));
    }
    if (p.AvecMigration()) {
        forces.push_back(wxString::Format(TexteDe(L"Migration %s"), Pourcent(p.migration, 1, false, separateur)));
    }
    if (p.goulot) {
        const Goulot& g = *p.goulot;
        const wxString generations = g.duree == 1 ? wxString::Format("%u", g.generation)
                                                  : wxString::Format(L"%u\u2013%u", g.generation,
                                                                     g.generation + g.duree - 1);
        forces.push_back(wxString::Format(TexteDe(L"Goulot %s : %u"), generations, g.effectif));
    }
    return forces;
}
