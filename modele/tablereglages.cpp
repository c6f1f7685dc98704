/*
 * Ties each setting to a range and to two functions, `lit` and `fixe`, that read it from a
 * Parametres record and store it there, all in one static table. A reader that returns none tells
 * whoever walks the table to leave the setting out. The lookups scan the table and hand out
 * pointers or references into it, which stay valid because it is const and lives as long as the
 * program. The storing functions do not check ranges, and std::get throws std::bad_variant_access
 * on a value of another kind, so a value has to be checked against its row before `fixe` is
 * called.
 */
#include "tablereglages.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

// The cast keeps the low 32 bits, so the range must be checked first: 4294967296 would be stored
// as 0.
std::uint32_t Entier(const Valeur& v)
{
    return static_cast<std::uint32_t>(std::get<std::uint64_t>(v));
}

// Widening is exact and does not restore the decimal typed: 0.1f comes out as 0.10000000149, not
// 0.1.
std::vector<double> EnDoubles(const std::vector<float>& valeurs)
{
    return std::vector<double>(valeurs.begin(), valeurs.end());
}

// The frequencies as the thousandths that give them back, when they are whole thousandths,
// as every setter of the record keeps them.
std::optional<Valeur> Milliemes(const Parametres& p)
{
    std::vector<double> milliemes;
    for (const float f : p.frequences) {
        // Rounded to the nearest whole thousandth, then divided in double precision: 0.5 gives 500
        // and 0.5 again, while 1/3 gives 333 and 0.333.
        milliemes.push_back(static_cast<double>(std::llround(f * 1000.0f)) / 1000.0);
    }
    // A scratch record takes the rounded list through the setter that a value read back goes
    // through, so the whole round trip is tested, not the rounding alone. Its count of alleles is
    // set first, as in the "alleles" row.
    Parametres relu;
    relu.nbAlleles = p.nbAlleles;
    relu.Ajuste();
    // The floats are compared exactly: a list that would bring back even one slightly different
    // frequency is withheld, since storing it would change the record.
    if (!relu.FixeFrequences(milliemes) || relu.frequences != p.frequences) {
        return std::nullopt;
    }
    return milliemes;
}

// A list of the first n entries of an array, or none when all are 0: a force that is off.
template <std::size_t N>
std::optional<Valeur> SiActif(const std::array<float, N>& valeurs, unsigned n)
{
    // The bound N keeps the end iterator inside the array when n is larger. Entries from n on are
    // ignored, even when they are not 0.
    const std::vector<double> liste(valeurs.begin(), valeurs.begin() + std::min<std::size_t>(n, N));
    // One entry other than 0 keeps the whole list, zeros included, because position tells which
    // allele or pair a number belongs to: {0, 0.01, 0} is returned as it is. An empty list counts
    // as off.
    if (std::all_of(liste.begin(), liste.end(), [](double x) { return x == 0.0; })) {
        return std::nullopt;
    }
    return liste;
}

template <std::size_t N>
void Remplit(std::array<float, N>& valeurs, const Valeur& v)
{
    // Cleared first, so that a list shorter than the array leaves no earlier value behind: {0.2,
    // 0.1} stored in four entries gives 0.2, 0.1, 0, 0. Numbers beyond N are dropped.
    valeurs.fill(0.0f);
    const auto& liste = std::get<std::vector<double>>(v);
    for (std::size_t i = 0; i < liste.size() && i < N; ++i) {
        valeurs[i] = static_cast<float>(liste[i]);
    }
}

}  // namespace

// Derived from the rows for generations and cap, so a change there carries over. Generations are
// numbered from 0, hence the 1 taken off the first range: with at most 1000 generations and a cap
// of 2 to 10000, the ranges are 0 to 999, 2 to 10000 and 1 to 1000.
PlagesDuGoulot LesPlagesDuGoulot()
{
    const Reglage& generations = LeReglage("generations");
    const Reglage& cap = LeReglage("cap");
    const auto entier = [](double x) { return static_cast<std::uint32_t>(x); };
    return {{0, entier(generations.max) - 1}, {entier(cap.min), entier(cap.max)}, {1, entier(generations.max)}};
}

const std::vector<Reglage>& TableDesReglages()
{
    using S = Sorte;
    using P = Parametres;
    using V = Valeur;
    // Built once, at the first call. The lambdas must capture nothing, or they would not convert
    // to the plain function pointers of Reglage.
    static const std::vector<Reglage> table = {
        {"alleles", "alleles", S::Entier, 2, 4,
         [](const P& p) -> std::optional<V> { return std::uint64_t{p.nbAlleles}; },
         [](P& p, const V& v) {
             p.nbAlleles = Entier(v);
             p.Ajuste();
         }},
        {"frequencies", "freq", S::ParAllele, 0, 1, Milliemes,
         [](P& p, const V& v) { p.FixeFrequences(std::get<std::vector<double>>(v)); }},
        {"lethalities", "lethal", S::ParAllele, 0, 1,
         [](const P& p) -> std::optional<V> { return EnDoubles(p.letalites); },
         [](P& p, const V& v) {
             const auto& letalites = std::get<std::vector<double>>(v);
             // Goes by the length of the list, not by the record's count of alleles: a shorter
             // list sets only its own entries, where Remplit would zero the others.
             for (std::size_t i = 0; i < letalites.size(); ++i) {
                 p.FixeLetalite(static_cast<unsigned>(i), static_cast<float>(letalites[i]));
             }
         }},
        {"founders", "founders", S::Entier, 2, 10000,
         [](const P& p) -> std::optional<V> { return std::uint64_t{p.effectifMini}; },
         [](P& p, const V& v) { p.effectifMini = Entier(v); }},
        {"cap", "cap", S::Entier, 2, 10000,
         [](const P& p) -> std::optional<V> { return std::uint64_t{p.effectifMaxi}; },
         [](P& p, const V& v) { p.effectifMaxi = Entier(v); }},
        {"generations", "generations", S::Entier, 10, 1000,
         [](const P& p) -> std::optional<V> { return std::uint64_t{p.nbGenerations}; },
         [](P& p, const V& v) { p.nbGenerations = Entier(v); }},
        {"fertility", "fertility", S::Decimal, 2.0, 5.0,
         [](const P& p) -> std::optional<V> { return static_cast<double>(p.fecondite); },
         [](P& p, const V& v) { p.fecondite = static_cast<float>(std::get<double>(v)); }},
        // The forces: in files and on the command line only when they are on.
        {"heterozygote_lethalities", "het-lethal", S::ParPaire, 0, 1,
         [](const P& p) { return SiActif(p.letalitesHeterozygotes, NbPaires(p.nbAlleles)); },
         [](P& p, const V& v) { Remplit(p.letalitesHeterozygotes, v); }},
        {"mutations", "mutation", S::ParAllele, 0, 0.01, [](const P& p) { return SiActif(p.mutations, p.nbAlleles); },
         [](P& p, const V& v) { Remplit(p.mutations, v); }},
        {"migration", "migration", S::Decimal, 0, 0.5,
         [](const P& p) -> std::optional<V> {
             if (p.migration == 0.0f) {
                 return std::nullopt;
             }
             return static_cast<double>(p.migration);
         },
         [](P& p, const V& v) { p.migration = static_cast<float>(std::get<double>(v)); }},
        {"bottleneck", "bottleneck", S::Goulot, 0, 0,
         [](const P& p) -> std::optional<V> {
             // The row's own range is 0 to 0 because G, C and D each have a different one, given
             // by LesPlagesDuGoulot.
             if (!p.goulot) {
                 return std::nullopt;
             }
             return std::vector<double>{static_cast<double>(p.goulot->generation),
                                        static_cast<double>(p.goulot->effectif), static_cast<double>(p.goulot->duree)};
         },
         [](P& p, const V& v) {
             // `at` throws std::out_of_range on a list of fewer than three numbers, and the casts
             // drop any fraction.
             const auto& gcd = std::get<std::vector<double>>(v);
             p.goulot = Goulot{static_cast<std::uint32_t>(gcd.at(0)), static_cast<std::uint32_t>(gcd.at(1)),
                               static_cast<std::uint32_t>(gcd.at(2))};
         }},
        // morvane-sim's runs take the populations of a file.
        {"populations", "", S::Entier, 1, 1000,
         [](const P& p) -> std::optional<V> { return std::uint64_t{p.nbPopulations}; },
         [](P& p, const V& v) { p.nbPopulations = Entier(v); }},
        {"seed", "seed", S::Entier, 0, 4294967295.0,
         [](const P& p) -> std::optional<V> {
             // Tests whether there is a seed, not its value: 0 is a seed like the others and is
             // returned.
             if (!p.graine) {
                 return std::nullopt;
             }
             return std::uint64_t{*p.graine};
         },
         [](P& p, const V& v) { p.graine = Entier(v); }},
        // The window's expected curve: morvane-sim reads it and leaves it.
        {"expected", "", S::OuiNon, 0, 1,
         [](const P& p) -> std::optional<V> { return p.courbeAttendue; },
         [](P& p, const V& v) { p.courbeAttendue = std::get<bool>(v); }},
        // The window's high-contrast display, written only when it is on: a file of the
        // normal display reads as it did before there was a choice.
        {"display", "", S::Affichage, 0, 1,
         [](const P& p) -> std::optional<V> {
             if (!p.contraste) {
                 return std::nullopt;
             }
             return true;
         },
         [](P& p, const V& v) { p.contraste = std::get<bool>(v); }},
    };
    return table;
}

const Reglage* ReglageDeCle(std::string_view cle)
{
    const std::vector<Reglage>& table = TableDesReglages();
    const auto reglage = std::find_if(table.begin(), table.end(), [cle](const Reglage& r) { return r.cle == cle; });
    return reglage == table.end() ? nullptr : &*reglage;
}

// Three rows have an empty option. Without the test on `option`, an empty name would match the
// first of them, "populations".
const Reglage* ReglageDOption(std::string_view option)
{
    const std::vector<Reglage>& table = TableDesReglages();
    const auto reglage = std::find_if(table.begin(), table.end(),
                                      [option](const Reglage& r) { return !option.empty() && r.option == option; });
    return reglage == table.end() ? nullptr : &*reglage;
}

// For keys the caller knows to be in the table: an unknown one throws instead of giving a null
// pointer to test.
const Reglage& LeReglage(std::string_view cle)
{
    const Reglage* reglage = ReglageDeCle(cle);
    if (reglage == nullptr) {
        throw std::out_of_range("no setting " + std::string(cle));
    }
    return *reglage;
}

// Works on a copy, so the shared table keeps its maximum: generations go from 10 to 10000 here,
// and still from 10 to 1000 in the table.
Reglage ReglageDuRunner(const Reglage& reglage)
{
    Reglage runner = reglage;
    if (runner.cle == "generations") {
        runner.max = kGenerationsMaxiDUnRun;
    }
    return runner;
}
