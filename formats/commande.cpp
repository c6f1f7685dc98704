/*
 * Builds the morvane-sim command line that runs given settings again, with the per-allele values
 * joined by commas into single arguments.
 */
#include "commande.h"

#include "decimal.h"

namespace {

std::string Liste(const std::vector<float>& valeurs)
{
    std::string texte;
    for (float v : valeurs) {
        // No comma precedes the first value: 0.5 then 2.1 gives "0.5,2.1", and an empty list gives
        // an empty text.
        texte += (texte.empty() ? "" : ",") + EcritFloat(v);
    }
    return texte;
}

}  // namespace

std::string CommandeDuRunner(const Parametres& parametres, std::uint32_t graine, unsigned runs)
{
    Parametres p = parametres;
    const std::uint32_t nbAlleles = p.Ajuste().nbAlleles;
    return "morvane-sim --seed " + std::to_string(graine) + " --runs " + std::to_string(runs) + " --alleles " +
           std::to_string(nbAlleles) + " --freq " + Liste(p.frequences) + " --lethal " + Liste(p.letalites) +
           " --founders " + std::to_string(p.effectifMini) + " --cap " + std::to_string(p.effectifMaxi) +
           " --generations " + std::to_string(p.nbGenerations) + " --fertility " + EcritFloat(p.fecondite);
}
