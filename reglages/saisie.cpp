#include "saisie.h"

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
