/*
 * Writes a set of parameters as a command line, with each decimal number in the shortest form that
 * reads back to the same float.
 */
#include "commande.h"

#include <cstdio>
#include <cstdlib>

std::string NombreCourt(float valeur)
{
    char texte[32];
    for (int chiffres = 1; chiffres < 9; ++chiffres) {
        std::snprintf(texte, sizeof texte, "%.*g", chiffres, static_cast<double>(valeur));
        // 0.25 is first tried as "0.2", which reads back differently, then as "0.25", which is
        // returned.
        if (std::strtof(texte, nullptr) == valeur) {
            return texte;
        }
    }
    // Nine significant digits identify any finite float. A NaN also ends here, since it equals
    // nothing, itself included.
    std::snprintf(texte, sizeof texte, "%.9g", static_cast<double>(valeur));
    return texte;
}

namespace {

std::string Liste(const std::vector<float>& valeurs)
{
    std::string texte;
    for (float v : valeurs) {
        // A number's text is never empty, so an empty list means that no comma is due yet.
        texte += (texte.empty() ? "" : ",") + NombreCourt(v);
    }
    return texte;
}

}  // namespace

std::string CommandeDuRunner(const Parametres& parametres, std::uint32_t graine, unsigned runs)
{
    // Ajuste is called on a copy, which leaves the caller's record as it was.
    Parametres p = parametres;
    const std::uint32_t nbAlleles = p.Ajuste().nbAlleles;
    return "morvane-sim --seed " + std::to_string(graine) + " --runs " + std::to_string(runs) + " --alleles " +
           std::to_string(nbAlleles) + " --freq " + Liste(p.frequences) + " --lethal " + Liste(p.letalites) +
           " --founders " + std::to_string(p.effectifMini) + " --cap " + std::to_string(p.effectifMaxi) +
           " --generations " + std::to_string(p.nbGenerations) + " --fertility " + NombreCourt(p.fecondite);
}
