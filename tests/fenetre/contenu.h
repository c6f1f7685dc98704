#pragma once
// The bytes of a file, as the window tests read back what the program wrote.
#include <string>

#include <wx/string.h>

#include "fichier.h"

// The whole file named by the toolkit, or nothing when it cannot be read.
inline std::string Lit(const wxString& chemin)
{
    return Lit(std::string(chemin.fn_str()));
}
