#pragma once
// What the tests of the page's C interface share: morvane-sim's output, and a number of the
// module's JSON.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "sim/execution.h"
#include "sim/options.h"

// morvane-sim's output for these arguments, on one thread.
inline std::string Runner(const std::string& arguments)
{
    std::istringstream mots(arguments);
    std::vector<std::string> liste;
    for (std::string mot; mots >> mot;) {
        liste.push_back(mot);
    }
    Options o;
    std::string erreur;
    EXPECT_EQ(LitOptions(liste, o, erreur), Demande::Runs) << erreur;
    o.fils = 1;
    char* texte = nullptr;
    std::size_t taille = 0;
    std::FILE* flux = open_memstream(&texte, &taille);
    EXPECT_TRUE(ExecuteRuns(o, flux, erreur)) << erreur;
    std::fclose(flux);
    std::string sortie(texte, taille);
    std::free(texte);
    return sortie;
}

// A whole number of the module's JSON, as mv_etat writes it.
inline std::uint32_t NombreDuJson(const std::string& json, const std::string& cle)
{
    return static_cast<std::uint32_t>(std::stoul(json.substr(json.find("\"" + cle + "\":") + cle.size() + 3)));
}
