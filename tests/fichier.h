#pragma once
// The bytes of a file or of a command's output, as the tests read back what a program wrote
// or a page of the books.
#include <cstdio>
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

// What a shell command writes on its standard output, whole; `statut`, when given, gets its
// exit status as pclose gives it (-1 when the command could not be started).
inline std::string SortieDe(const std::string& commande, int* statut = nullptr)
{
    std::string sortie;
    FILE* flux = popen(commande.c_str(), "r");
    if (flux == nullptr) {
        if (statut != nullptr) {
            *statut = -1;
        }
        return sortie;
    }
    char tampon[4096];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, flux)) > 0;) {
        sortie.append(tampon, n);
    }
    const int fin = pclose(flux);
    if (statut != nullptr) {
        *statut = fin;
    }
    return sortie;
}
