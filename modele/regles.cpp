/*
 * Lists the numbers of a record in one fixed order, measures them against a set of ranges, puts
 * the first deviation into words and pulls dependent numbers back under their bounds. Verifie
 * walks the list from NombresDe and asks PlageDe for the range of nearly every entry; Decrit then
 * words what Verifie returns. Accorde takes its bounds from PlageDe too, so holding and checking
 * follow the same limits.
 */
#include "regles.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cmath>
#include <vector>

// Only the upper bound ever moves: a cap of 1 under a minimum of 2 leaves a range that contains
// nothing.
Plage PlageDe(Grandeur grandeur, const Parametres& p, const Regles& regles)
{
    Plage plage = regles[grandeur];
    if (!regles.entreNombres) {
        return plage;
    }
    switch (grandeur) {
    case Grandeur::Fondateurs:
    case Grandeur::GoulotEffectif: plage.max = std::min<double>(plage.max, p.effectifMaxi); break;
    // Subtracting in double makes 0 generations give -1, an empty range, where unsigned arithmetic
    // would wrap to a huge bound. With 100 generations the last start is 99.
    case Grandeur::GoulotGeneration: plage.max = std::min<double>(plage.max, p.nbGenerations - 1.0); break;
    default: break;
    }
    return plage;
}

std::vector<Nombre> NombresDe(const Parametres& p)
{
    // The raw count is listed so that Verifie can refuse it, while the loops use the held one and
    // stay inside the arrays.
    const unsigned alleles = std::min(p.nbAlleles, kMaxAlleles);
    std::vector<Nombre> nombres = {{Grandeur::Alleles, 0, static_cast<double>(p.nbAlleles)}};
    for (unsigned a = 0; a < alleles; ++a) {
        nombres.push_back({Grandeur::Frequence, a, p.frequences[a]});
    }
    for (unsigned a = 0; a < alleles; ++a) {
        nombres.push_back({Grandeur::Letalite, a, p.letalites[a]});
    }
    nombres.push_back({Grandeur::Fondateurs, 0, static_cast<double>(p.effectifMini)});
    nombres.push_back({Grandeur::Plafond, 0, static_cast<double>(p.effectifMaxi)});
    nombres.push_back({Grandeur::Generations, 0, static_cast<double>(p.nbGenerations)});
    nombres.push_back({Grandeur::Fecondite, 0, p.fecondite});
    for (unsigned k = 0; k < NbPaires(alleles); ++k) {
        nombres.push_back({Grandeur::Heterozygote, k, p.letalitesHeterozygotes[k]});
    }
    for (unsigned a = 0; a < alleles; ++a) {
        nombres.push_back({Grandeur::Mutation, a, p.mutations[a]});
    }
    nombres.push_back({Grandeur::Migration, 0, p.migration});
    // A record without a bottleneck gives a shorter list, so it never equals one that has a
    // bottleneck.
    if (p.goulot) {
        nombres.push_back({Grandeur::GoulotGeneration, 0, static_cast<double>(p.goulot->generation)});
        nombres.push_back({Grandeur::GoulotEffectif, 0, static_cast<double>(p.goulot->effectif)});
        nombres.push_back({Grandeur::GoulotDuree, 0, static_cast<double>(p.goulot->duree)});
    }
    return nombres;
}

std::optional<Ecart> Verifie(const Parametres& p, const Regles& regles)
{
    for (const Nombre& n : NombresDe(p)) {
        // The founders above the cap are held at it, by whoever makes them.
        const Plage plage = n.grandeur == Grandeur::Fondateurs ? regles[n.grandeur] : PlageDe(n.grandeur, p, regles);
        if (!plage.Contient(n.valeur)) {
            return Ecart{Ecart::HorsPlage, n.grandeur, n.indice, n.valeur, plage};
        }
    }
    double somme = 0.0;
    // This loop uses the raw count: it relies on the count being the first number checked above,
    // against a range that ends at kMaxAlleles.
    for (unsigned a = 0; a < p.nbAlleles; ++a) {
        somme += p.frequences[a];
    }
    if (std::fabs(somme - 1.0) > kEcartDeSommeDesFrequences) {
        return Ecart{Ecart::Somme, Grandeur::Frequence, 0, somme, {1.0, 1.0}};
    }
    return std::nullopt;
}

namespace {

// The shortest text that gives the number back, by the C library: the model comes before
// formats/nombres, and the browser build's standard library has no floating-point to_chars.
std::string Court(double x)
{
    char tampon[32];
    // 0.25 stops at two digits. Seventeen are enough for any double, and that limit also ends the
    // loop for NaN, which never equals itself.
    for (int chiffres = 1;; ++chiffres) {
        std::snprintf(tampon, sizeof tampon, "%.*g", chiffres, x);
        if (chiffres >= 17 || std::strtod(tampon, nullptr) == x) {
            return tampon;
        }
    }
}

}  // namespace

std::string Decrit(const Ecart& ecart)
{
    // In the order of Grandeur.
    static const char* const kNoms[kNbGrandeurs] = {
        "alleles", "frequency", "lethality", "founders", "cap", "generations", "fertility",
        "heterozygote's lethality", "mutation rate", "migration", "bottleneck's generation",
        "bottleneck's headcount", "bottleneck's length", "populations", "seed",
    };
    // Tested first because a total carries Frequence and index 0, and would otherwise be worded as
    // allele 1's.
    if (ecart.genre == Ecart::Somme) {
        return "frequencies adding up to " + Court(ecart.valeur) + ", not 1";
    }
    const bool parAllele = ecart.grandeur == Grandeur::Frequence || ecart.grandeur == Grandeur::Letalite ||
                           ecart.grandeur == Grandeur::Mutation;
    const std::string ou = parAllele ? "allele " + std::to_string(ecart.indice + 1) + ": "
                           : ecart.grandeur == Grandeur::Heterozygote ? "pair " + std::to_string(ecart.indice + 1) + ": "
                                                                      : "";
    return ou + kNoms[static_cast<std::size_t>(ecart.grandeur)] + " " + Court(ecart.valeur) + " outside " +
           Court(ecart.plage.min) + " ... " + Court(ecart.plage.max);
}

// Numbers only come down: founders of 300 under a cap of 200 become 200, and a bottleneck at 80 in
// a run of 50 generations moves to 49. Its length is left alone.
void Accorde(Parametres& p, const Regles& regles)
{
    const auto tient = [&p, &regles](Grandeur grandeur, std::uint32_t& nombre) {
        // The bound can be -1 for a run of 0 generations, and converting a negative double to
        // unsigned is undefined.
        const double plus = std::max(0.0, PlageDe(grandeur, p, regles).max);
        nombre = static_cast<std::uint32_t>(std::min<double>(nombre, plus));
    };
    tient(Grandeur::Fondateurs, p.effectifMini);
    if (p.goulot) {
        tient(Grandeur::GoulotGeneration, p.goulot->generation);
        tient(Grandeur::GoulotEffectif, p.goulot->effectif);
    }
}
