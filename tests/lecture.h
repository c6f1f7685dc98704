#pragma once
// The bytes of a file, as the tests without a toolkit read back what was written.
#include <fstream>
#include <sstream>
#include <string>

// The whole file, or nothing when it cannot be read.
inline std::string Lit(const std::string& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}
