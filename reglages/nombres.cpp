/*
 * Reads a typed number independently of the locale: the trimmed text is checked one character at a
 * time while a narrow copy is built, and from_chars converts that copy. Other text, exponents
 * included, gives nullopt.
 */
#include "nombres.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace {

bool Blanc(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\u00a0' || c == L'\u202f';
}

bool Chiffre(wchar_t c)
{
    return c >= L'0' && c <= L'9';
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
    // The sign is dropped without dividing: "12,5 %" gives 12.5.
    if (!texte.empty() && texte.back() == L'%') {
        texte = SansBlancs(texte.substr(0, texte.size() - 1));
    }
    // The same number in the C notation, which from_chars reads whatever the locale.
    std::string c;
    std::size_t i = 0;
    if (!texte.empty() && (texte[0] == L'+' || texte[0] == L'-')) {
        // from_chars refuses a leading plus, so only the minus is copied.
        c += texte[0] == L'-' ? "-" : "";
        ++i;
    }
    bool chiffres = false;
    bool separateur = false;
    bool partieEntiere = false;  // a digit other than 0 before the separator
    for (; i < texte.size(); ++i) {
        if (Chiffre(texte[i])) {
            c += static_cast<char>(texte[i]);
            chiffres = true;
            // Tells overflow from underflow later: 1 followed by 400 zeros sets it, "0," followed
            // by 400 zeros and a 1 does not.
            partieEntiere = partieEntiere || (!separateur && texte[i] != L'0');
        } else if ((texte[i] == L'.' || texte[i] == L',') && !separateur) {
            c += '.';
            separateur = true;
        } else {
            return std::nullopt;
        }
    }
    // Rejects empty text, a lone sign or a lone separator, yet ",5" and "5," pass.
    if (!chiffres) {
        return std::nullopt;
    }
    double valeur = 0.0;
    const auto lu = std::from_chars(c.data(), c.data() + c.size(), valeur);
    if (lu.ec == std::errc::result_out_of_range) {
        // Hundreds of digits: a number all the same, beyond every bound or next to 0.
        const double grandeur = partieEntiere ? HUGE_VAL : 0.0;
        return c[0] == '-' ? -grandeur : grandeur;
    }
    return valeur;
}
