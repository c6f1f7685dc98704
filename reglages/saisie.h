#pragma once
#include <optional>
#include <string>

// The number typed in a field, whatever the language: an optional sign, digits, and an
// optional decimal part after a point or a comma; blanks around it and a per cent sign after
// it are allowed. Anything else (letters, an exponent, two separators, no digit at all) is
// no number, and so is an empty text.
std::optional<double> LitNombre(const std::wstring& texte);
