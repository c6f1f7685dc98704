#pragma once
// The bytes of a file, as the window tests read back what the program wrote.
#include <fstream>
#include <sstream>
#include <string>

#include <wx/string.h>

// The whole file, or nothing when it cannot be read.
inline std::string Lit(const wxString& chemin)
{
    std::ifstream fichier(chemin.fn_str(), std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}
