/*
 * Reads a setting's text into a typed value, checks such values against one another and writes
 * them back as text. LitValeur picks the reader by the row's kind: single numbers and pieces of
 * lists go through NombreLu, while a bottleneck has its own reader with a range for each position.
 * An empty result means a refusal, described in the caller's ValeurRefusee. Assemble then takes
 * values already read, builds a configuration aside and hands it over only once everything holds
 * together.
 */
#include "valeurs.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <type_traits>
#include <vector>

#include "configuration.h"
#include "formats/decimal.h"
#include "formats/nombres.h"

namespace {

// A number of the row's kind and range: whole for a whole number, decimal otherwise.
std::optional<double> NombreLu(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus)
{
    // Stays empty when the text is no number, which is how horsPlage below tells a malformed text
    // from a number out of range.
    std::optional<double> x;
    if (reglage.sorte == Sorte::Entier) {
        if (const std::optional<std::uint64_t> n = LitEntier(texte)) {
            x = static_cast<double>(*n);  // exact within every range, beyond them when not
        }
    } else {
        x = LitDecimal(texte, Exposant::Permis);
    }
    if (x && reglage.plage.Contient(*x)) {
        return x;
    }
    refus.morceau = std::string(texte);
    refus.horsPlage = x.has_value();
    return std::nullopt;
}

std::optional<Valeur> Liste(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus)
{
    std::vector<double> liste;
    std::size_t debut = 0;
    while (true) {
        const std::size_t virgule = texte.find(',', debut);
        // At the last piece virgule is npos, and npos - debut is still a huge count, which substr
        // cuts at the end of the text. For "1, 2" the pieces are "1", then " 2" trimmed to "2".
        const std::string_view morceau = SansBlancs(texte.substr(debut, virgule - debut));
        const std::optional<double> x = NombreLu(reglage, morceau, refus);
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

// G, C, D: three whole numbers separated by commas, each in its range.
std::optional<Valeur> LitGoulot(std::string_view texte, ValeurRefusee& refus)
{
    std::vector<std::string_view> morceaux;
    for (std::size_t debut = 0;;) {
        const std::size_t virgule = texte.find(',', debut);
        morceaux.push_back(SansBlancs(texte.substr(debut, virgule - debut)));
        if (virgule == std::string_view::npos) {
            break;
        }
        debut = virgule + 1;
    }
    // The whole text is the piece at fault for a wrong count or an empty piece. It is set before
    // the checks, so it is filled on success too: only the returned value tells whether the text
    // was taken.
    refus.morceau = std::string(texte);
    if (morceaux.size() != 3) {
        return std::nullopt;
    }
    const Reglage& goulot = LeReglage(Cle::Goulot);
    std::vector<double> gcd;
    for (unsigned i = 0; i < 3; ++i) {
        const std::optional<std::uint64_t> n = LitEntier(morceaux[i]);
        // The test on n comes first, since *n may be read only when a number was found.
        if (!n || !goulot.PlageDe(i).Contient(static_cast<double>(*n))) {
            if (!morceaux[i].empty()) {
                refus.morceau = std::string(morceaux[i]);
            }
            refus.horsPlage = n.has_value();
            return std::nullopt;
        }
        gcd.push_back(static_cast<double>(*n));
    }
    return gcd;
}

}  // namespace

std::string TexteDuGoulot()
{
    const Reglage& goulot = LeReglage(Cle::Goulot);
    return "G,C,D: the first generation (" + PlageEnTexte(goulot, goulot.PlageDe(0)) + "), the headcount (" +
           PlageEnTexte(goulot, goulot.PlageDe(1)) + ", at most the cap) and the number of generations (" +
           PlageEnTexte(goulot, goulot.PlageDe(2)) + ")";
}

std::string BorneEnTexte(const Reglage& reglage, double borne)
{
    // A list's bound such as 0.01 needs its further digits, which one fixed decimal would drop.
    if (reglage.sorte != Sorte::Decimal) {
        return EcritDouble(borne);
    }
    return EnDecimalesFixes(borne, 1);
}

std::string PlageEnTexte(const Reglage& reglage, const Plage& plage)
{
    return BorneEnTexte(reglage, plage.min) + " to " + BorneEnTexte(reglage, plage.max);
}

std::string_view SansBlancs(std::string_view texte)
{
    const std::size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) {
        return {};
    }
    // Some character is not blank here, so the second search cannot fail. For " 12" debut is 1,
    // the last index 2 and the length 2 - 1 + 1 = 2. The result points into the caller's text and
    // must not outlive it.
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

std::optional<Valeur> LitValeur(const Reglage& reglage, std::string_view texte, ValeurRefusee& refus)
{
    // Clears what an earlier refusal left, so one object can serve several calls.
    refus = {};
    switch (reglage.sorte) {
    case Sorte::Entier:
        if (const std::optional<double> n = NombreLu(reglage, texte, refus)) {
            return static_cast<std::uint64_t>(*n);
        }
        return std::nullopt;
    case Sorte::Decimal:
        if (const std::optional<double> x = NombreLu(reglage, texte, refus)) {
            return *x;
        }
        return std::nullopt;
    case Sorte::ParAllele:
    case Sorte::ParPaire:
        return Liste(reglage, texte, refus);
    case Sorte::Goulot:
        return LitGoulot(texte, refus);
    case Sorte::OuiNon:
        if (texte == "yes" || texte == "no") {
            return texte == "yes";
        }
        refus.morceau = std::string(texte);
        return std::nullopt;
    case Sorte::Affichage:
        if (texte == "contrast" || texte == "normal") {
            return texte == "contrast";
        }
        refus.morceau = std::string(texte);
        return std::nullopt;
    }
    return std::nullopt;
}

bool Assemble(const Valeurs& valeurs, const Regles& regles, Configuration& configuration, Incoherence& incoherence)
{
    Configuration c;
    // A reference, not a copy: it sees each value as the loop sets it in c. The length checks
    // below thus use the count of alleles given, which needs its row to come before the lists in
    // the table.
    const Parametres& p = c.parametres;
    for (const Reglage& reglage : TableDesReglages()) {
        const auto valeur = valeurs.find(std::string(reglage.cle));
        if (valeur == valeurs.end()) {
            continue;
        }
        if (reglage.sorte == Sorte::ParPaire) {
            const auto& liste = std::get<std::vector<double>>(valeur->second);
            // With 3 alleles in use the pairs are 1-2, 1-3 and 2-3, so the list must hold 3
            // values.
            if (liste.size() != NbPaires(p.nbAlleles)) {
                incoherence = {Incoherence::LongueurDesPaires, valeur->first, NbPaires(p.nbAlleles), liste.size()};
                return false;
            }
        }
        if (reglage.sorte == Sorte::ParAllele) {
            const auto& liste = std::get<std::vector<double>>(valeur->second);
            if (liste.size() != p.nbAlleles) {
                incoherence = {Incoherence::Longueur, valeur->first, p.nbAlleles, liste.size()};
                return false;
            }
            const double somme = std::accumulate(liste.begin(), liste.end(), 0.0);
            // Other lists per allele may add up to anything. The frequencies need a tolerance
            // because decimals such as 0.1 have no exact binary form.
            if (reglage.id == Cle::Frequences && std::fabs(somme - 1.0) > kEcartDeSommeDesFrequences) {
                incoherence = {Incoherence::Somme, valeur->first, 0, 0, somme};
                return false;
            }
        }
        reglage.fixe(c, valeur->second);
    }
    // Every number was read in its range under these rules: what may break the rules
    // between them is a bottleneck beyond the run or wider than the cap, which is refused.
    // The founders are held at the cap.
    if (const std::optional<Ecart> ecart = Verifie(p, regles)) {
        const std::string cle(LeReglage(Cle::Goulot).cle);
        const Goulot goulot = p.goulot.value_or(Goulot{});
        incoherence = ecart->grandeur == Grandeur::GoulotGeneration
                          ? Incoherence{Incoherence::GoulotTardif, cle, p.nbGenerations, goulot.generation}
                          : Incoherence{Incoherence::GoulotTropGrand, cle, p.effectifMaxi, goulot.effectif};
        return false;
    }
    // Comes after Verifie, so a bottleneck that breaks the rules has been refused by now rather
    // than quietly adjusted.
    Accorde(c.parametres, regles);
    configuration = c;
    return true;
}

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
                    // The separator goes before each number but the first, told by the text still
                    // being empty. With ", " the values 0.25 and 0.75 give "0.25, 0.75"; an empty
                    // list gives an empty text.
                    texte += (texte.empty() ? "" : std::string(separateur)) + EcritFloat(static_cast<float>(x));
                }
                return texte;
            }
        },
        valeur);
}
