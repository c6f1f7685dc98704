#pragma once
#include <string>

// The CSV of runs and of the views in the conventions of a spreadsheet of the user's
// language, for those who open a CSV in it rather than a workbook: where the decimal
// separator is a comma (French, Spanish), a spreadsheet reads "12.5000" as text and does not
// split a line at its commas, so the fields are separated by semicolons and the numbers take
// a decimal comma; where it is a point (English), the CSV stays as morvane-sim writes it.
// Every field of those CSVs is a number, empty, or a name without a comma, point or
// semicolon, so that nothing else changes and the text reads back as the same numbers.

// `texte` in the conventions of a spreadsheet whose decimal separator is `decimal`.
void VersLesConventions(std::string& texte, char decimal);
