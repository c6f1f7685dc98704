#pragma once
// What the tests of the help books' numbers share: a page read whole, and text replaced.
#include <fstream>
#include <sstream>
#include <string>

inline std::string Lit(const std::string& chemin)
{
    std::ifstream fichier(chemin);
    std::stringstream texte;
    texte << fichier.rdbuf();
    return texte.str();
}

inline void Remplace(std::string& texte, const std::string& de, const std::string& par)
{
    for (std::size_t i = texte.find(de); i != std::string::npos; i = texte.find(de, i + par.size())) {
        texte.replace(i, de.size(), par);
    }
}
