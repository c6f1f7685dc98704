#pragma once
#include <optional>
#include <string>
#include <string_view>

// Numbers to text and back, one way for every build: the standard library's conversions
// where it has them for floating point, else the C library's printf and strtod, which
// follow the same rules (the nearest double to a text; a text's digits correctly rounded;
// the shortest digits that read back as the same number). Both write and read a point as
// the decimal separator, whatever the locale.

// x with `decimales` decimals ("2.5" for 2.5 and 1), as printf's %.*f.
std::string EnDecimalesFixes(double x, int decimales);
// x to `chiffres` significant digits, as printf's %.*g ("0.9985", "1e+06").
std::string EnChiffresSignificatifs(double x, int chiffres);
// The shortest decimal text, without an exponent, that reads back as x ("0.5", "0.1",
// "1e+22" is "10000000000000000000000").
std::string LePlusCourt(double x);
std::string LePlusCourt(float x);

// A number written with a point, as these write it ("2.15"), with `separateur` in its place:
// the one way a number takes a language's decimal separator.
std::wstring AvecSeparateur(const std::string& nombre, wchar_t separateur);

// The double nearest to a text of digits with at most one point and an optional exponent
// ("2.5", "-1e-3"), with no sign but a minus; none for any other text. `horsDePortee` says
// whether it lay beyond the doubles' range, too large or too near 0 for any but 0: the value
// is then 0, and the caller says which.
std::optional<double> DoubleDuTexte(std::string_view texte, bool& horsDePortee);

// The same conversions by the C library alone, whatever the standard library has: for the
// builds without the standard ones, and to check them against each other.
namespace bibliotheque_c {
std::string LePlusCourt(double x);
std::string LePlusCourt(float x);
std::optional<double> DoubleDuTexte(std::string_view texte, bool& horsDePortee);
}  // namespace bibliotheque_c
