/*
 * Gives the shared text builders the window's translation and decimal separator, and joins the
 * caption's texts into one string.
 */
#include "legende.h"

#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "partage/legende.h"

Ecriture EcritureDeLaFenetre(wchar_t separateur)
{
    return {[](const wchar_t* cle) { return Traduit(cle); }, separateur};
}

Ecriture EcritureDeLaFenetre()
{
    return EcritureDeLaFenetre(SeparateurDecimal());
}

wxString LegendeDesGraphiques(const Configuration& configuration, std::optional<std::uint32_t> graine)
{
    // Set on a copy: an empty `graine` replaces the configuration's own seed too, and the caller's
    // stays unchanged.
    Configuration c = configuration;
    c.lot.graine = graine;
    wxString legende;
    for (const std::wstring& texte : TextesDeLaLegende(c, EcritureDeLaFenetre())) {
        legende += (legende.empty() ? wxString() : wxString(kEntreTextes)) + texte;
    }
    return legende;
}
