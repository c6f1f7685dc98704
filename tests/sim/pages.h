#pragma once
// What the tests of the help books' numbers share: a page read whole (Lit), and text
// replaced.
#include <string>

#include "fichier.h"

inline void Remplace(std::string& texte, const std::string& de, const std::string& par)
{
    for (std::size_t i = texte.find(de); i != std::string::npos; i = texte.find(de, i + par.size())) {
        texte.replace(i, de.size(), par);
    }
}
