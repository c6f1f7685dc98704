/*
 * Turns the text of one setting into a typed Valeur and back, guided by a Reglage row that gives
 * its kind and range. LitValeur handles a value alone and reports a refusal as data, without a
 * message; Assemble then takes the values by key, checks the lists against the number of alleles
 * and applies them to default Parametres in the order of TableDesReglages. Results go to the
 * caller's object only on success.
 */
#include "valeurs.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <vector>

#include "decimal.h"

namespace {

// A number of the row's kind and range: whole for a whole number, decimal otherwise.
std::optional<double> Nombre(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus)
{
    std::optional<double> x;
    if (reglage.sorte == Sorte::Entier) {
        if (const std::optional<std::uint64_t> n = LitEntier(texte)) {
            x = static_cast<double>(*n);  // exact within every range, beyond them when not
        }
    } else {
        x = LitDecimal(texte, Exposant::Permis);
    }
    if (x && *x >= reglage.min && *x <= reglage.max) {
        return x;
    }
    // horsPlage separates the two refusals: true for a number that was read but lies outside min
    // to max, false for a text that is no number of this kind.
    refus.morceau = std::string(texte);
    refus.horsPlage = x.has_value();
    return std::nullopt;
}

// Each item goes through Nombre with the row's own range, and the first bad one ends the reading.
// The number of items is not checked here, since it depends on another setting; Assemble does
// that.
std::optional<Valeur> Liste(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus)
{
    std::vector<double> liste;
    std::size_t debut = 0;
    while (true) {
        const std::size_t virgule = texte.find(',', debut);
        const std::string_view morceau = SansBlancs(texte.substr(debut, virgule - debut));
        const std::optional<double> x = Nombre(reglage, morceau, refus);
        if (!x) {
            if (morceau.empty()) {
                refus.morceau = std::string(texte);  // ",,", a comma at the end: the whole list
            }
            return std::nullopt;
        }
        liste.push_back(*x);
        if (virgule == std::string_view::npos) {
            return liste;
        }
        debut = virgule + 1;
    }
}

}  // namespace

// A decimal bound always shows one decimal, so 2 gives "2.0"; the bounds of the other kinds go
// through EcritDouble.
std::string BorneEnTexte(const Reglage& reglage, double borne)
{
    if (reglage.sorte != Sorte::Decimal) {
        return EcritDouble(borne);
    }
    char tampon[64];
    return std::string(tampon, std::to_chars(tampon, tampon + sizeof tampon, borne, std::chars_format::fixed, 1).ptr);
}

std::string_view SansBlancs(std::string_view texte)
{
    const std::size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// Expects a text already trimmed: " yes" is refused. refus is emptied first, so it describes this
// call alone.
std::optional<Valeur> LitValeur(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus)
{
    refus = {};
    switch (reglage.sorte) {
    case Sorte::Entier:
        if (const std::optional<double> n = Nombre(reglage, texte, refus)) {
            // The cast chooses the alternative that Valeur holds: left as a double, a whole number
            // would be taken for a decimal by whatever looks at the type, TexteDeValeur for one.
            return static_cast<std::uint64_t>(*n);
        }
        return std::nullopt;
    case Sorte::Decimal:
        if (const std::optional<double> x = Nombre(reglage, texte, refus)) {
            return *x;
        }
        return std::nullopt;
    case Sorte::ParAllele:
        return Liste(reglage, texte, refus);
    case Sorte::OuiNon:
        if (texte == "yes" || texte == "no") {
            return texte == "yes";
        }
        refus.morceau = std::string(texte);
        return std::nullopt;
    }
    return std::nullopt;
}

// The row for the number of alleles must stand before the lists in the table, as they are compared
// with p.nbAlleles as it is at that moment. Three values for four alleles give a Longueur with 4
// expected and 3 found.
bool Assemble(const Valeurs& valeurs, Parametres& parametres, Incoherence& incoherence)
{
    Parametres p;
    for (const Reglage& reglage : TableDesReglages()) {
        const auto valeur = valeurs.find(std::string(reglage.cle));
        if (valeur == valeurs.end()) {
            continue;
        }
        if (reglage.sorte == Sorte::ParAllele) {
            // Throws if the value is of another kind, so each one must have been read with the row
            // of its own key.
            const auto& liste = std::get<std::vector<double>>(valeur->second);
            if (liste.size() != p.nbAlleles) {
                incoherence = {Incoherence::Longueur, valeur->first, p.nbAlleles, liste.size(), 0.0};
                return false;
            }
            const double somme = std::accumulate(liste.begin(), liste.end(), 0.0);
            if (reglage.cle == "frequencies" && std::fabs(somme - 1.0) > kEcartDeSommeDesFrequences) {
                incoherence = {Incoherence::Somme, valeur->first, 0, 0, somme};
                return false;
            }
        }
        reglage.fixe(p, valeur->second);
    }
    // After the loop, so that the founders are held at the final cap whichever row comes first.
    p.effectifMini = std::min(p.effectifMini, p.effectifMaxi);
    parametres = p;
    return true;
}

// Decimals are narrowed to float before they are written, so digits beyond a float's precision are
// not kept. The separator goes between items only, and an empty list gives an empty text.
std::string TexteDeValeur(const Valeur& valeur, std::string_view separateur)
{
    return std::visit(
        [separateur](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::uint64_t>) {
                return std::to_string(v);
            } else if constexpr (std::is_same_v<T, double>) {
                return EcritFloat(static_cast<float>(v));
            } else if constexpr (std::is_same_v<T, bool>) {
                return v ? "yes" : "no";
            } else {
                std::string texte;
                for (const double x : v) {
                    texte += (texte.empty() ? "" : std::string(separateur)) + EcritFloat(static_cast<float>(x));
                }
                return texte;
            }
        },
        valeur);
}
