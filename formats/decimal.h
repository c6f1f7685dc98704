#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers read from text and written as text, the same whatever the locale: the program's
// windows run in the user's locale, where the C library would take "0.5" for 0 and "0,5"
// for a half.

enum class Exposant { Permis, Refuse };

// A decimal number: an optional sign, digits with at most one decimal point (one digit at
// least), and an exponent ("2.5e-1") where it is permitted. Nothing else: no blank of any
// kind, no hexadecimal, no infinity or NaN, no comma. Too many digits for a double is a
// number all the same: infinite beyond its range, 0 next to 0, so that the range that the
// caller checks, in double precision and before any narrowing, places it. A zero is 0,
// whatever its sign.
std::optional<double> LitDecimal(std::string_view texte, Exposant exposant);

// A whole number: digits only, leading zeros allowed. One too large for 64 bits reads as
// the largest there is, beyond every range that a caller checks.
std::optional<std::uint64_t> LitEntier(std::string_view texte);

// The shortest decimal text that reads back as this very double ("0.5", "2.1", "0").
std::string EcritDouble(double x);

// The shortest decimal text that LitDecimal reads back, narrowed, as this very float:
// "0.25100002" for the float just above 0.251, "2.1" for 2.1f.
std::string EcritFloat(float x);
