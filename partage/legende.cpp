/*
 * Builds the caption of a run by walking the table of settings, where each setting writes its own
 * texts. The table's order is kept within a group, while the order of the groups is set here. The
 * helpers at the end turn rates into text, Taux choosing the decimals that Pourcent then writes,
 * and fill the fields of a format.
 */
#include "legende.h"

#include <algorithm>
#include <cmath>

#include "formats/nombres.h"

namespace {

void Ajoute(std::vector<std::wstring>& textes, const Reglage& reglage, const Configuration& c, const Ecriture& e)
{
    // The setting is handed to its own function, which may give several texts or none.
    const std::vector<std::wstring> siens = reglage.legende(reglage, c, e);
    textes.insert(textes.end(), siens.begin(), siens.end());
}

}  // namespace

std::vector<std::wstring> TextesDesForces(const Configuration& configuration, const Ecriture& ecriture)
{
    std::vector<std::wstring> forces;
    for (const Reglage& reglage : TableDesReglages()) {
        if (reglage.groupe == Groupe::Force) {
            Ajoute(forces, reglage, configuration, ecriture);
        }
    }
    return forces;
}

std::vector<std::wstring> TextesDeLaLegende(const Configuration& configuration, const Ecriture& ecriture)
{
    std::vector<std::wstring> textes;
    for (const Reglage& reglage : TableDesReglages()) {
        if (reglage.groupe == Groupe::Population) {
            Ajoute(textes, reglage, configuration, ecriture);
        }
    }
    // Fetched by key to stand between the groups; a setting added this way must be in neither
    // group, or it would show twice.
    Ajoute(textes, LeReglage(Cle::Populations), configuration, ecriture);
    const std::vector<std::wstring> forces = TextesDesForces(configuration, ecriture);
    textes.insert(textes.end(), forces.begin(), forces.end());
    Ajoute(textes, LeReglage(Cle::Graine), configuration, ecriture);
    return textes;
}

std::wstring Pourcent(float fraction, int decimales, bool fixes, wchar_t separateur)
{
    const double echelle = std::pow(10.0, decimales);
    // std::round takes halves away from zero: 0.125 without decimals gives 13.
    const double arrondi = std::round(static_cast<double>(fraction) * 100.0 * echelle) / echelle;
    std::string texte = EnDecimalesFixes(arrondi, decimales);
    // Without the test for a point, "100" would be cut to "1". "2.50" becomes "2.5", and "5.00"
    // loses its point too.
    if (!fixes && texte.find('.') != std::string::npos) {
        texte.erase(texte.find_last_not_of('0') + 1);
        if (texte.back() == '.') {
            texte.pop_back();
        }
    }
    return AvecSeparateur(texte, separateur) + L" %";
}

std::wstring Taux(float taux, wchar_t separateur)
{
    const double pourcent = static_cast<double>(taux) * 100.0;
    int decimales = 2;
    if (pourcent > 0.0 && pourcent < 0.01) {
        // For 0.0025, the logarithm's floor is -3, hence 4 decimals.
        decimales = std::min(6, 1 - static_cast<int>(std::floor(std::log10(pourcent))));
    }
    // Below this, six decimals would show only zeros; the 1e-8 is 0.000001 %.
    if (taux > 0.0f && pourcent < 0.5e-6) {
        return L"< " + Pourcent(1e-8f, 6, true, separateur);
    }
    return Pourcent(taux, decimales, true, separateur);
}

std::wstring Remplit(const std::wstring& format, const std::vector<std::wstring>& champs)
{
    std::wstring texte;
    std::size_t champ = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const bool estUnChamp = format[i] == L'%' && i + 1 < format.size() && (format[i + 1] == L'u' || format[i + 1] == L's');
        // A field with no text left stays as written, and inserted text is not searched for
        // fields.
        if (estUnChamp && champ < champs.size()) {
            texte += champs[champ++];
            ++i;
        } else {
            texte += format[i];
        }
    }
    return texte;
}
