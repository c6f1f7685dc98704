#include "saisie.h"

#include <cmath>
#include <string_view>

#include "formats/decimal.h"

namespace {

bool Blanc(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\u00a0' || c == L'\u202f';
}

std::wstring_view SansBlancs(std::wstring_view texte)
{
    while (!texte.empty() && Blanc(texte.front())) {
        texte.remove_prefix(1);
    }
    while (!texte.empty() && Blanc(texte.back())) {
        texte.remove_suffix(1);
    }
    return texte;
}

// What a field's number is multiplied by to count its last decimal.
double Precision(const Reglage& reglage)
{
    return std::pow(10.0, reglage.decimales);
}

}  // namespace

std::optional<double> LitNombre(const std::wstring& saisie)
{
    std::wstring_view texte = SansBlancs(saisie);
    if (!texte.empty() && texte.back() == L'%') {
        texte = SansBlancs(texte.substr(0, texte.size() - 1));
    }
    // The same number in the C notation: the decimal comma of French and Spanish becomes a
    // point, and a character outside ASCII (another script's digit) is no part of a number.
    std::string c;
    for (const wchar_t caractere : texte) {
        if (caractere > 0x7f) {
            return std::nullopt;
        }
        c += caractere == L',' ? '.' : static_cast<char>(caractere);
    }
    return LitDecimal(c, Exposant::Refuse);
}

double Tape(const Reglage& reglage, double nombre)
{
    return std::round(nombre * Precision(reglage)) + 0.0;
}

double ValeurTapee(const Reglage& reglage, double tape)
{
    return tape / Precision(reglage) / reglage.unite;
}

int Borne(const Reglage& reglage, const Configuration& configuration, unsigned i, double tape)
{
    const double garde = std::round(reglage.nombre(configuration, i).value_or(0.0) * reglage.unite * Precision(reglage));
    return tape > garde ? 1 : tape < garde ? -1 : 0;
}
