#include "decimal.h"

#include "nombres.h"

#include <cmath>
#include <limits>

namespace {

bool Chiffre(char c)
{
    return c >= '0' && c <= '9';
}

// The digits from i on, which i then follows.
std::string_view Chiffres(std::string_view texte, std::size_t& i)
{
    const std::size_t debut = i;
    while (i < texte.size() && Chiffre(texte[i])) {
        ++i;
    }
    return texte.substr(debut, i - debut);
}

// The power of ten of the first significant digit, plus one: 3 for 123.4, -1 for 0.012.
long long Ordre(std::string_view entiers, std::string_view decimales)
{
    const std::size_t premier = entiers.find_first_not_of('0');
    if (premier != std::string_view::npos) {
        return static_cast<long long>(entiers.size() - premier);
    }
    return -static_cast<long long>(decimales.find_first_not_of('0'));
}

}  // namespace

std::optional<double> LitDecimal(std::string_view texte, Exposant exposant)
{
    std::size_t i = 0;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        ++i;
    }
    const std::string_view entiers = Chiffres(texte, i);
    std::string_view decimales;
    if (i < texte.size() && texte[i] == '.') {
        decimales = Chiffres(texte, ++i);
    }
    if (entiers.empty() && decimales.empty()) {
        return std::nullopt;
    }
    long long puissance = 0;
    if (exposant == Exposant::Permis && i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
        ++i;
        const bool negative = i < texte.size() && texte[i] == '-';
        if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
            ++i;
        }
        const std::optional<std::uint64_t> valeur = LitEntier(Chiffres(texte, i));
        if (!valeur) {
            return std::nullopt;
        }
        // Far past the range of a double either way, and still far from overflowing here.
        puissance = static_cast<long long>(std::min<std::uint64_t>(*valeur, 1000000000)) * (negative ? -1 : 1);
    }
    if (i != texte.size()) {
        return std::nullopt;
    }
    // The reader takes no plus sign.
    bool horsDePortee = false;
    const std::optional<double> lu = DoubleDuTexte(texte.substr(texte[0] == '+' ? 1 : 0), horsDePortee);
    if (!lu) {
        return std::nullopt;
    }
    double valeur = *lu;
    if (horsDePortee) {
        valeur = Ordre(entiers, decimales) + puissance > 0 ? HUGE_VAL : 0.0;
        valeur = texte[0] == '-' ? -valeur : valeur;
    }
    // A zero written with a minus sign is zero, not the negative zero of floating point,
    // which would be shown and written back as "-0".
    return valeur == 0.0 ? 0.0 : valeur;
}

std::optional<std::uint64_t> LitEntier(std::string_view texte)
{
    if (texte.empty()) {
        return std::nullopt;
    }
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    std::uint64_t valeur = 0;
    for (const char c : texte) {
        if (!Chiffre(c)) {
            return std::nullopt;
        }
        const auto chiffre = static_cast<std::uint64_t>(c - '0');
        valeur = valeur > (kMax - chiffre) / 10 ? kMax : valeur * 10 + chiffre;
    }
    return valeur;
}

std::string EcritDouble(double x)
{
    return LePlusCourt(x);
}

std::string EcritFloat(float x)
{
    const std::string court = LePlusCourt(x);
    if (static_cast<float>(LitDecimal(court, Exposant::Permis).value_or(0.0)) == x) {
        return court;
    }
    // Once in a while a double read from the float's shortest text rounds to the next
    // float; the double's own shortest text reads back as that double, which is x itself.
    return EcritDouble(static_cast<double>(x));
}
