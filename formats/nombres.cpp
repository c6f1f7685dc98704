#include "nombres.h"

#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// The locale's decimal separator, which printf writes and strtod reads.
char Separateur()
{
    const char* point = std::localeconv()->decimal_point;
    return point != nullptr && point[0] != '\0' ? point[0] : '.';
}

// printf's text of a format with one precision and one number, the separator a point.
std::string Printf(const char* format, int precision, double x)
{
    char tampon[512];
    const int n = std::snprintf(tampon, sizeof tampon, format, precision, x);
    std::string texte(tampon, n > 0 ? static_cast<std::size_t>(std::min<int>(n, sizeof tampon - 1)) : 0);
    for (char& c : texte) {
        c = c == Separateur() ? '.' : c;
    }
    return texte;
}

// printf's %e text, "d.ddde±XX", written without an exponent.
std::string SansExposant(const std::string& scientifique)
{
    const std::size_t e = scientifique.find('e');
    const bool negatif = scientifique[0] == '-';
    std::string chiffres;
    for (std::size_t i = negatif ? 1 : 0; i < e; ++i) {
        if (scientifique[i] != '.') {
            chiffres += scientifique[i];
        }
    }
    const int exposant = std::atoi(scientifique.c_str() + e + 1);
    std::string texte;
    if (exposant < 0) {
        texte = "0." + std::string(static_cast<std::size_t>(-exposant - 1), '0') + chiffres;
    } else if (static_cast<std::size_t>(exposant) + 1 >= chiffres.size()) {
        texte = chiffres + std::string(static_cast<std::size_t>(exposant) + 1 - chiffres.size(), '0');
    } else {
        texte = chiffres.substr(0, static_cast<std::size_t>(exposant) + 1) + "." +
                chiffres.substr(static_cast<std::size_t>(exposant) + 1);
    }
    if (texte.find('.') != std::string::npos) {
        while (texte.back() == '0') {
            texte.pop_back();
        }
        if (texte.back() == '.') {
            texte.pop_back();
        }
    }
    return (negatif ? "-" : "") + texte;
}

// strtod's reading of a text written with a point.
double Strtod(std::string texte, bool& horsDePortee, bool& lu)
{
    for (char& c : texte) {
        c = c == '.' ? Separateur() : c;
    }
    char* fin = nullptr;
    errno = 0;
    const double valeur = std::strtod(texte.c_str(), &fin);
    lu = fin == texte.c_str() + texte.size();
    // Too near 0 is out of range only where nothing but 0 is left, as the standard has it.
    horsDePortee = errno == ERANGE && (valeur == 0.0 || std::isinf(valeur));
    return valeur;
}

// The shortest of printf's digits that read back as x: of 1 to `plus` significant digits;
// from `entiers` on, every whole number reads back as itself.
template <typename Flottant>
std::string PlusCourtParPrintf(Flottant x, int plus, double entiers)
{
    if (!std::isfinite(x)) {
        return Printf("%.*g", 1, static_cast<double>(x));
    }
    // From there on, several whole numbers of as many digits read back as x: the standard
    // then takes the nearest, x's own digits, which printf writes whole.
    if (std::fabs(static_cast<double>(x)) >= entiers) {
        return Printf("%.*f", 0, static_cast<double>(x));
    }
    for (int chiffres = 1; chiffres < plus; ++chiffres) {
        const std::string texte = Printf("%.*e", chiffres - 1, static_cast<double>(x));
        bool horsDePortee = false;
        bool lu = false;
        if (static_cast<Flottant>(Strtod(texte, horsDePortee, lu)) == x) {
            return SansExposant(texte);
        }
    }
    return SansExposant(Printf("%.*e", plus - 1, static_cast<double>(x)));
}

// The standard library's shortest text without exponent.
template <typename Flottant>
std::string PlusCourtStandard(Flottant x)
{
#if defined(__cpp_lib_to_chars)
    char tampon[512];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x, std::chars_format::fixed).ptr;
    return std::string(tampon, fin);
#else
    return bibliotheque_c::LePlusCourt(x);
#endif
}

}  // namespace

std::string EnDecimalesFixes(double x, int decimales)
{
    return Printf("%.*f", decimales, x);
}

std::string EnChiffresSignificatifs(double x, int chiffres)
{
    return Printf("%.*g", chiffres, x);
}

std::string LePlusCourt(double x)
{
    return PlusCourtStandard(x);
}

std::string LePlusCourt(float x)
{
    return PlusCourtStandard(x);
}

std::wstring AvecSeparateur(const std::string& nombre, wchar_t separateur)
{
    std::wstring texte;
    for (const char c : nombre) {
        texte += c == '.' ? separateur : static_cast<wchar_t>(c);
    }
    return texte;
}

std::optional<double> DoubleDuTexte(std::string_view texte, bool& horsDePortee)
{
#if defined(__cpp_lib_to_chars)
    double valeur = 0.0;
    const auto lu = std::from_chars(texte.data(), texte.data() + texte.size(), valeur);
    horsDePortee = lu.ec == std::errc::result_out_of_range;
    if ((lu.ec != std::errc() && !horsDePortee) || lu.ptr != texte.data() + texte.size()) {
        return std::nullopt;
    }
    return horsDePortee ? 0.0 : valeur;
#else
    return bibliotheque_c::DoubleDuTexte(texte, horsDePortee);
#endif
}

std::string bibliotheque_c::LePlusCourt(double x)
{
    return PlusCourtParPrintf(x, 17, 9007199254740992.0);  // 2^53
}

std::string bibliotheque_c::LePlusCourt(float x)
{
    return PlusCourtParPrintf(x, 9, 16777216.0);  // 2^24
}

std::optional<double> bibliotheque_c::DoubleDuTexte(std::string_view texte, bool& horsDePortee)
{
    // Only what the standard's reader takes: a minus sign, then digits, a point and an
    // exponent, or an infinity or a NaN; strtod would also take blanks, a plus sign and
    // hexadecimal.
    const std::string_view corps = texte.substr(!texte.empty() && texte[0] == '-' ? 1 : 0);
    std::string minuscules(corps);
    for (char& c : minuscules) {
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const bool special = minuscules == "inf" || minuscules == "infinity" || minuscules == "nan";
    const bool permis = special || (!corps.empty() && corps.find_first_not_of("0123456789.eE+-") == std::string_view::npos &&
                                    corps[0] != '+' && corps[0] != '-');
    if (!permis) {
        return std::nullopt;
    }
    bool lu = false;
    const double valeur = Strtod(std::string(texte), horsDePortee, lu);
    if (!lu) {
        return std::nullopt;
    }
    return horsDePortee ? 0.0 : valeur;
}
