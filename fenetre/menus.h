#pragma once
#include <vector>

#include <wx/string.h>

// Marks one letter of each label as its mnemonic (with "&"), no two alike: the first plain
// letter of each label that no earlier label has taken. A "&" of the text is kept as "&&".
std::vector<wxString> Mnemoniques(const std::vector<wxString>& libelles);
