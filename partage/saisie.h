#pragma once
#include <optional>
#include <string>

#include "configuration.h"
#include "tablereglages.h"

// What a field of the settings window takes, in every front-end: the number typed in it,
// the precision it keeps, and whether the value stored was held at a bound.

// The number typed in a field, whatever the language: an optional sign, digits, and an
// optional decimal part after a point or a comma; blanks around it and a per cent sign after
// it are allowed. Anything else (letters, an exponent, two separators, no digit at all) is
// no number, and so is an empty text.
std::optional<double> LitNombre(const std::wstring& texte);

// A number typed in a field of a row, as the field keeps it: a whole count of its last
// decimal, in the field's units (the row's unite); a number that rounds to 0 from below is
// 0, not -0, which the field would show with its sign.
double Tape(const Reglage& reglage, double nombre);
// The record's value of a number typed so (its field's count divided back).
double ValeurTapee(const Reglage& reglage, double tape);
// Where the i-th number of the row was held once stored from `tape`: 1 at its maximum,
// -1 at its minimum, 0 where it is the number typed.
int Borne(const Reglage& reglage, const Configuration& configuration, unsigned i, double tape);
