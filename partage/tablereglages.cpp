/*
 * Describes the settings as a table of rows, each holding constants and plain function pointers
 * that read, store, show and caption one part of a Configuration, and finds a row by id, file key
 * or option. In a row, lit and fixe carry a whole value as a variant, while nombre and fixeNombre
 * carry one number of it as a double. The rows keep no setting themselves: the state is in the
 * Configuration handed to each call. A number that may be out of range goes through the free
 * FixeNombre, which bounds it before the row's own function stores it. The table is built at the
 * first call of TableDesReglages and is constant afterwards, so references and pointers to its
 * rows stay valid.
 */
#include "tablereglages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>
#include <utility>

#include "configuration.h"
#include "formats/decimal.h"
#include "formats/nombres.h"
#include "legende.h"
#include "modele/paires.h"

namespace {

using C = Configuration;
using V = Valeur;
using G = Grandeur;

// Reads a whole value as 32 bits. Another kind of value makes std::get throw
// std::bad_variant_access, and the cast drops the high bits (4294967297 would give 1), so the
// range has to be checked before.
std::uint32_t Entier(const Valeur& v)
{
    return static_cast<std::uint32_t>(std::get<std::uint64_t>(v));
}

// Gives the list inside the variant without copying it: the reference holds as long as v lives and
// keeps that list. Another kind of value throws std::bad_variant_access.
const std::vector<double>& Liste(const Valeur& v)
{
    return std::get<std::vector<double>>(v);
}

// The first n entries of a list, as a value.
template <std::size_t N>
std::vector<double> Debut(const std::array<float, N>& valeurs, unsigned n)
{
    // The smaller of n and N keeps the copy inside the array. Each float widens to double exactly,
    // so two lists made here are equal just when their floats are.
    return std::vector<double>(valeurs.begin(), valeurs.begin() + std::min<std::size_t>(n, N));
}

// The frequencies as the thousandths that give them back, when they are whole thousandths,
// as every setter of the record keeps them.
std::optional<Valeur> Milliemes(const C& c)
{
    const Parametres& p = c.parametres;
    std::vector<double> milliemes;
    for (unsigned a = 0; a < p.nbAlleles; ++a) {
        // Rounds to the nearest thousandth: a third, 0.33333334, gives 333 and so 0.333, which is
        // no longer the share it came from. The test below finds that out.
        milliemes.push_back(static_cast<double>(std::llround(p.Frequence(a) * 1000.0f)) / 1000.0);
    }
    // A scratch record replays what reading a file would do, leaving c untouched. It takes the
    // count of alleles first, since the list is read against that count.
    Parametres relu;
    relu.FixeNbAlleles(p.nbAlleles);
    // The comparison is exact, float by float, after FixeFrequences has done its own rounding.
    // Three equal thirds cannot come back from whole thousandths, so they give none, while 0.25
    // and 0.75 come back as they were.
    if (!relu.FixeFrequences(milliemes) || Debut(relu.frequences, p.nbAlleles) != Debut(p.frequences, p.nbAlleles)) {
        return std::nullopt;
    }
    return milliemes;
}

// A list of the first n entries of a list, or none when all are 0: a force that is off.
template <std::size_t N>
std::optional<Valeur> SiActif(const std::array<float, N>& valeurs, unsigned n)
{
    const std::vector<double> liste = Debut(valeurs, n);
    // An empty list passes this test too, so n = 0 gives none as well.
    if (std::all_of(liste.begin(), liste.end(), [](double x) { return x == 0.0; })) {
        return std::nullopt;
    }
    return liste;
}

// Overwrites a whole array from a list. The texts of the captions below call another Remplit,
// which fills the fields of a string; the argument types tell the two apart.
template <std::size_t N>
void Remplit(std::array<float, N>& valeurs, const Valeur& v)
{
    // Clearing first means that a list shorter than the array leaves zeros behind it, not the
    // former values: {0.1} stored over {0.2, 0.3} gives 0.1 then 0. Entries past N are dropped.
    valeurs.fill(0.0f);
    const auto& liste = Liste(v);
    for (std::size_t i = 0; i < liste.size() && i < N; ++i) {
        valeurs[i] = static_cast<float>(liste[i]);
    }
}

// The bottleneck as the settings window shows it: set, or proposed.
Goulot GoulotAffiche(const C& c)
{
    // The result is a copy: changing it does not change the record, and a proposal shown this way
    // does not turn the bottleneck on.
    return c.parametres.goulot.value_or(GoulotPropose(c.parametres));
}

// Maps 0, 1 and 2 to G, C and D, the order that the row's lists use as well; an index above 2 also
// gives the length. It returns a reference so that the same mapping serves to read a number and to
// store one.
std::uint32_t& NombreDuGoulot(Goulot& goulot, unsigned i)
{
    return i == 0 ? goulot.generation : i == 1 ? goulot.effectif : goulot.duree;
}

// The caption's text of a setting: its name, then its value.
std::vector<std::wstring> Nomme(const Reglage& r, const Ecriture& e, const std::wstring& valeur)
{
    return {e.traduit(r.nom) + L" " + valeur};
}

// The caption's text of a whole number: its name, then its digits.
std::vector<std::wstring> NommeEntier(const Reglage& r, const C& c, const Ecriture& e)
{
    // The result of nombre is dereferenced unchecked, so this suits rows whose number is there:
    // the seed's row tests for a seed before calling it. The cast to a whole number keeps
    // to_wstring from writing decimals.
    return Nomme(r, e, std::to_wstring(static_cast<std::uint64_t>(*r.nombre(c, 0))));
}

// The number of a setting that is no number (yes or no), which the window shows otherwise.
std::optional<double> Aucun(const C&, unsigned)
{
    return std::nullopt;
}
// Fills the fixeNombre slot of the yes or no rows, so that the pointer is not null. FixeNombre
// returns before reaching it, as those rows have no grandeur.
void Garde(C&, unsigned, double) {}

// A setting that the caption does not write.
std::vector<std::wstring> Tait(const Reglage&, const C&, const Ecriture&)
{
    return {};
}

// The caption's text of a list per allele: its name, then each allele in use in per cent to
// a tenth.
template <std::array<float, kMaxAlleles> Parametres::*kListe>
std::vector<std::wstring> NommeEnPourcents(const Reglage& r, const C& c, const Ecriture& e)
{
    std::wstring texte;
    // Reads the array member itself, chosen at compile time by the template argument, hence the
    // second bound on its size beside the count in use.
    for (unsigned a = 0; a < c.parametres.nbAlleles && a < kMaxAlleles; ++a) {
        texte += (texte.empty() ? L"" : L", ") + Pourcent((c.parametres.*kListe)[a], 1, false, e.separateur);
    }
    return Nomme(r, e, texte);
}

// The accesses of a row to a number of the record kept in the field `kChamp` of its part
// `kPartie` (the parameters or the batch): a whole number, or a decimal one in single
// precision; none of them empty.
template <auto kPartie, auto kChamp>
struct Acces {
    // Two member pointers are followed in turn: the part of the record, then the field in it. The
    // return type must stay a reference, as Fixe and Garde store through it.
    static auto& De(C& c) { return (c.*kPartie).*kChamp; }
    static const auto& De(const C& c) { return (c.*kPartie).*kChamp; }
    using Type = std::decay_t<decltype(De(std::declval<const C&>()))>;

    static std::optional<Valeur> Lit(const C& c)
    {
        // The field's type picks the branch at compile time, and with it the kind in the variant:
        // uint64_t for a whole number, double otherwise. The braces refuse to compile for a signed
        // field, which could not be widened without loss.
        if constexpr (std::is_integral_v<Type>) {
            return std::uint64_t{De(c)};
        } else {
            return static_cast<double>(De(c));
        }
    }
    static void Fixe(C& c, const Valeur& v)
    {
        // Expects the same kind as Lit gives, or std::get throws std::bad_variant_access. The cast
        // narrows to the field's width without a check, so the value must already be in range.
        if constexpr (std::is_integral_v<Type>) {
            De(c) = static_cast<Type>(std::get<std::uint64_t>(v));
        } else {
            De(c) = static_cast<Type>(std::get<double>(v));
        }
    }
    static std::optional<double> Montre(const C& c, unsigned) { return De(c); }
    // For a whole-number field the cast cuts the fraction off, 12.9 becoming 12, and x must fit
    // the field's type, as converting a double out of its range is undefined.
    static void Garde(C& c, unsigned, double x) { De(c) = static_cast<Type>(x); }
};

using Fondateurs = Acces<&C::parametres, &Parametres::effectifMini>;
using Plafond = Acces<&C::parametres, &Parametres::effectifMaxi>;
using Generations = Acces<&C::parametres, &Parametres::nbGenerations>;
using Fecondite = Acces<&C::parametres, &Parametres::fecondite>;
using Migration = Acces<&C::parametres, &Parametres::migration>;
using Populations = Acces<&C::lot, &Lot::nbPopulations>;

}  // namespace

// The range comes from the free PlageDe, which looks at the record's other parameters, and not
// from the row's plage. The bounds are therefore those of the moment of the call, and storing two
// linked settings in another order can give another result.
void FixeNombre(const Reglage& reglage, Configuration& configuration, unsigned i, double x)
{
    if (!reglage.grandeur) {
        return;
    }
    // The lower bound first.
    const Plage plage = PlageDe(reglage.GrandeurDe(i), configuration.parametres, kReglesDesReglages);
    // Applied in this order, the upper bound wins should the two cross: with min 100 and max 50, x
    // = 70 becomes 100, then 50. std::clamp would be undefined for such a range.
    reglage.fixeNombre(configuration, i, std::min(std::max(x, plage.min), plage.max));
}

// For a bottleneck, counts i places on from the row's grandeur, so the three quantities must stay
// next to each other in the enumeration, in the order G, C, D. For the other kinds i is ignored,
// as every number has the same rules.
Grandeur Reglage::GrandeurDe(unsigned i) const
{
    // Alleles is a mere filler for a row without a grandeur and says nothing about it; FixeNombre
    // tests the grandeur before asking.
    const Grandeur premiere = grandeur.value_or(Grandeur::Alleles);
    return sorte == Sorte::Goulot ? static_cast<Grandeur>(static_cast<unsigned>(premiere) + i) : premiere;
}

// Worked out anew from the parameters at each call, so while the bottleneck is off the numbers
// shown follow the length of the run and the cap.
Goulot GoulotPropose(const Parametres& p)
{
    Goulot goulot;
    // Whole division: 101 generations give 50, and a run of one generation gives 0.
    goulot.generation = p.nbGenerations / 2;
    // A tenth of the cap, rounded down (1005 gives 100), but not below the least headcount that
    // the settings allow, which takes over when the cap is small.
    goulot.effectif = std::max(static_cast<std::uint32_t>(kReglesDesReglages[G::GoulotEffectif].min), p.effectifMaxi / 10);
    goulot.duree = 5;
    return goulot;
}

// Each row is initialised by position, in the order of Reglage's members, so a member added or
// moved there has to be added or moved in the rows too. Their lambdas capture nothing, which is
// what lets them convert to function pointers.
const std::vector<Reglage>& TableDesReglages()
{
    using S = Sorte;
    using E = Ecriture;
    using N = std::optional<double>;
    const auto plage = [](G g) { return kReglesDesReglages[g]; };
    const std::array<const Echelle*, 3> sans{};
    // Keeps the address of the scale, which must therefore outlive the table, as the constants
    // passed here do. The two other places are null; EchelleDe reads them for a bottleneck alone.
    const auto une = [](const Echelle& echelle) { return std::array<const Echelle*, 3>{&echelle}; };
    // At least six digits and no decimals: 500 is written 000500 in the panel.
    const Panneau entier{6, 0};
    // A static local: the first call builds it, once even if several threads arrive together, and
    // later calls skip the initialisation.
    static const std::vector<Reglage> table = {
        {Cle::Alleles, "alleles", "alleles", S::Entier, Groupe::Population, G::Alleles, plage(G::Alleles),
         L"Nb d'allèles", 1, 0, une(kEchelleNombre), "K", "number of alleles, {range} [{default}]", std::nullopt,
         [](const C& c) -> std::optional<V> { return std::uint64_t{c.parametres.nbAlleles}; },
         [](C& c, const V& v) { c.parametres.FixeNbAlleles(Entier(v)); },
         [](const C& c, unsigned) -> N { return c.parametres.nbAlleles; },
         [](C& c, unsigned, double n) { c.parametres.FixeNbAlleles(static_cast<std::uint32_t>(n)); }, nullptr, Tait},
        {Cle::Frequences, "frequencies", "freq", S::ParAllele, Groupe::Population, G::Frequence, plage(G::Frequence),
         L"Fréquences alléliques", 100, 1, une(kEchelleFraction), "f1,...,fK",
         "starting frequency of each allele, {range}, adding up to 1\n"
         "(within 0.001), taken as the program takes them: in whole\n"
         "thousandths adding up to 1, in proportion to those given\n"
         "[equal frequencies]",
         std::nullopt, Milliemes, [](C& c, const V& v) { c.parametres.FixeFrequences(Liste(v)); },
         [](const C& c, unsigned i) -> N { return c.parametres.Frequence(i); },
         [](C& c, unsigned i, double f) { c.parametres.FixeFrequence(i, static_cast<float>(f)); }, nullptr,
         NommeEnPourcents<&Parametres::frequences>},
        {Cle::Letalites, "lethalities", "lethal", S::ParAllele, Groupe::Population, G::Letalite, plage(G::Letalite),
         L"Létalité", 100, 1, une(kEchelleFraction), "l1,...,lK", "lethality of each allele's homozygote, {range} [all 0]",
         std::nullopt, [](const C& c) -> std::optional<V> { return Debut(c.parametres.letalites, c.parametres.nbAlleles); },
         [](C& c, const V& v) {
             const auto& letalites = Liste(v);
             // Goes through the setter for each entry given. Unlike Remplit, this loop does not
             // clear what lies past the end of the list, so the list should have one entry per
             // allele.
             for (std::size_t i = 0; i < letalites.size(); ++i) {
                 c.parametres.FixeLetalite(static_cast<unsigned>(i), static_cast<float>(letalites[i]));
             }
         },
         [](const C& c, unsigned i) -> N { return c.parametres.Letalite(i); },
         [](C& c, unsigned i, double l) { c.parametres.FixeLetalite(i, static_cast<float>(l)); }, nullptr,
         NommeEnPourcents<&Parametres::letalites>},
        {Cle::Fondateurs, "founders", "founders", S::Entier, Groupe::Population, G::Fondateurs, plage(G::Fondateurs),
         L"Effectif Mini", 1, 0, une(kEchelleEffectif), "N", "headcount of the first generation, {range} [{default}]",
         entier, Fondateurs::Lit, Fondateurs::Fixe, Fondateurs::Montre, Fondateurs::Garde, nullptr, NommeEntier},
        {Cle::Plafond, "cap", "cap", S::Entier, Groupe::Population, G::Plafond, plage(G::Plafond), L"Effectif Maxi", 1, 0,
         une(kEchelleEffectif), "N", "upper bound of the headcount, founders to {max} [{default}]", entier,
         Plafond::Lit, Plafond::Fixe, Plafond::Montre, Plafond::Garde, nullptr, NommeEntier},
        {Cle::Generations, "generations", "generations", S::Entier, Groupe::Population, G::Generations,
         plage(G::Generations), L"Nb générations", 1, 0, une(kEchelleGenerations), "G",
         "generations per run, {range} [{default}]: beyond the\n"
         "settings' range, for the runs that the program continued",
         entier, Generations::Lit, Generations::Fixe, Generations::Montre, Generations::Garde, nullptr, NommeEntier},
        {Cle::Fecondite, "fertility", "fertility", S::Decimal, Groupe::Population, G::Fecondite, plage(G::Fecondite),
         L"Fécondité", 1, 3, une(kEchelleFecondite), "F", "mean number of children per couple, {range} [{default}]",
         Panneau{0, 2}, Fecondite::Lit, Fecondite::Fixe, Fecondite::Montre, Fecondite::Garde, nullptr,
         [](const Reglage& r, const C& c, const E& e) {
             return Nomme(r, e, AvecSeparateur(EcritFloat(c.parametres.fecondite), e.separateur));
         }},
        // The forces: in files and on the command line only when they are on. In per cent
        // in the window, as the homozygotes' lethalities.
        {Cle::Heterozygotes, "heterozygote_lethalities", "het-lethal", S::ParPaire, Groupe::Force, G::Heterozygote,
         plage(G::Heterozygote), L"Létalité des hétérozygotes (%)", 100, 1, une(kEchelleFraction), "h12[,h13,...]",
         "lethality of each heterozygote, {range}, one per pair of alleles\n"
         "in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 as far as there are\n"
         "alleles (1, 3 or 6 values); with --lethal, every genotype's own\n"
         "survival: selection with any dominance [all 0]",
         std::nullopt,
         [](const C& c) { return SiActif(c.parametres.letalitesHeterozygotes, NbPaires(c.parametres.nbAlleles)); },
         [](C& c, const V& v) { Remplit(c.parametres.letalitesHeterozygotes, v); },
         [](const C& c, unsigned k) -> N {
             // Here k counts among all the pairs, whatever the number of alleles, while the
             // record's array is packed for the alleles in use; hence the detour by the pair's two
             // alleles. The index is not checked and must be below the number of pairs.
             const PaireDAlleles& paire = PairesDAlleles()[k];
             return c.parametres.LetaliteHeterozygote(paire.a, paire.b);
         },
         [](C& c, unsigned k, double l) {
             const PaireDAlleles& paire = PairesDAlleles()[k];
             Parametres& p = c.parametres;
             // The second allele of a pair has the higher index, so testing it is enough. With two
             // alleles, pair 1-3 has b = 2, which is not below 2, and nothing is stored.
             if (paire.b < p.nbAlleles) {
                 // The rank depends on the count of alleles: with three, pair 2-3 is k = 3 among
                 // all the pairs but the third stored, at index 2, after 1-2 and 1-3. Indexing by
                 // k would write to the wrong place.
                 p.letalitesHeterozygotes[RangDePaire(paire.a, paire.b, p.nbAlleles)] = static_cast<float>(l);
             }
         },
         nullptr,
         [](const Reglage&, const C& c, const E& e) {
             std::vector<std::wstring> textes;
             for (const PaireDAlleles& paire : PairesDAlleles()) {
                 const float letalite = c.parametres.LetaliteHeterozygote(paire.a, paire.b);
                 if (letalite > 0.0f) {
                     // One text per pair whose lethality is above 0. Alleles count from 0 in the
                     // record and from 1 for the reader, so a = 0 and b = 2 are written 1-3.
                     textes.push_back(Remplit(e.traduit(L"Létalité %u-%u : %s"),
                                              {std::to_wstring(paire.a + 1), std::to_wstring(paire.b + 1),
                                               Pourcent(letalite, 1, false, e.separateur)}));
                 }
             }
             return textes;
         }},
        // In per cent, to a hundredth of a per cent.
        {Cle::Mutations, "mutations", "mutation", S::ParAllele, Groupe::Force, G::Mutation, plage(G::Mutation),
         L"Mutation par copie (%)", 100, 2, une(kEchelleMutation), "m1,...,mK",
         "chance that a copy of each allele that a child inherits turns\n"
         "into one of the other alleles, chosen uniformly, {range} per\n"
         "generation; a rate below about 1e-16 acts as 0, as no run makes\n"
         "enough copies for one of them to mutate [all 0]",
         std::nullopt, [](const C& c) { return SiActif(c.parametres.mutations, c.parametres.nbAlleles); },
         [](C& c, const V& v) { Remplit(c.parametres.mutations, v); },
         [](const C& c, unsigned i) -> N { return c.parametres.Mutation(i); },
         [](C& c, unsigned i, double m) {
             // An allele that is not in use is ignored, so that no rate is left waiting in the
             // array for a later rise in the count.
             if (i < c.parametres.nbAlleles && i < kMaxAlleles) {
                 c.parametres.mutations[i] = static_cast<float>(m);
             }
         },
         nullptr,
         [](const Reglage&, const C& c, const E& e) {
             const Parametres& p = c.parametres;
             if (!p.AvecMutation()) {
                 return std::vector<std::wstring>{};
             }
             // One rate when every allele has the same.
             const bool egaux = std::all_of(p.mutations.begin(), p.mutations.begin() + p.nbAlleles,
                                            [&p](float m) { return m == p.mutations[0]; });
             std::wstring liste;
             // Equal rates are written once: 0.01 for three alleles gives a single rate, while
             // 0.01, 0.01 and 0.02 give three, in the order of the alleles.
             for (unsigned a = 0; a < (egaux ? 1 : p.nbAlleles); ++a) {
                 liste += (a == 0 ? L"" : L", ") + Taux(p.Mutation(a), e.separateur);
             }
             return std::vector<std::wstring>{Remplit(e.traduit(L"Mutation %s"), {liste})};
         }},
        // Migration takes place among two populations or more.
        {Cle::Migration, "migration", "migration", S::Decimal, Groupe::Force, G::Migration, plage(G::Migration),
         L"Migration (%)", 100, 1, une(kEchelleMigration), "M",
         "chance that a child emigrates, {range}; the emigrants of all the\n"
         "runs are pooled, shuffled and shared among the runs in equal\n"
         "shares under their cap, a run that died out receiving its share\n"
         "too, so the runs are computed together as the islands of one\n"
         "run of the program (among one run, as among one population, it\n"
         "does nothing) [0]",
         std::nullopt,
         [](const C& c) { return c.parametres.migration == 0.0f ? std::nullopt : Migration::Lit(c); },
         Migration::Fixe, Migration::Montre, Migration::Garde, nullptr,
         [](const Reglage&, const C& c, const E& e) {
             // The caption depends on the number of populations as well as on the rate, whereas
             // lit above looks at the rate alone: a rate kept for one population still goes to the
             // file.
             if (!c.parametres.AvecMigration(c.lot.nbPopulations)) {
                 return std::vector<std::wstring>{};
             }
             return std::vector<std::wstring>{
                 Remplit(e.traduit(L"Migration %s"), {Pourcent(c.parametres.migration, 1, false, e.separateur)})};
         }},
        // Its generation is one of the run's and its headcount at most the cap; its numbers
        // are set while it is on.
        {Cle::Goulot, "bottleneck", "bottleneck", S::Goulot, Groupe::Force, G::GoulotGeneration, {0, 0},
         L"Goulot d'étranglement", 1, 0, {&kEchelleGenerations, &kEchelleEffectif, &kEchelleNombre}, "G,C,D",
         "the cap is C for generations G to G+D-1 (the generation column,\n"
         "which the founders, held at --cap, come before), then --cap\n"
         "again: G {generation} (below --generations), C {headcount}\n"
         "(at most --cap), D {length} (it may run past the last\n"
         "generation) [none]",
         std::nullopt,
         [](const C& c) -> std::optional<V> {
             const std::optional<Goulot>& goulot = c.parametres.goulot;
             if (!goulot) {
                 return std::nullopt;
             }
             // The order G, C, D is the one that fixe below takes the list apart in. A double
             // holds any 32-bit whole number exactly, so nothing is lost on the way.
             return std::vector<double>{static_cast<double>(goulot->generation), static_cast<double>(goulot->effectif),
                                        static_cast<double>(goulot->duree)};
         },
         [](C& c, const V& v) {
             const auto& gcd = Liste(v);
             // A list of fewer than three numbers makes at() throw std::out_of_range before the
             // assignment, which leaves the record's bottleneck as it was. Storing a list also
             // turns the bottleneck on.
             c.parametres.goulot = Goulot{static_cast<std::uint32_t>(gcd.at(0)), static_cast<std::uint32_t>(gcd.at(1)),
                                          static_cast<std::uint32_t>(gcd.at(2))};
         },
         [](const C& c, unsigned i) -> N {
             // A local copy is needed: the record is const here, NombreDuGoulot wants something it
             // may modify, and a proposal has no place in the record. The number is copied out
             // before the local goes.
             Goulot goulot = GoulotAffiche(c);
             return NombreDuGoulot(goulot, i);
         },
         [](C& c, unsigned i, double x) {
             // While the bottleneck is off its numbers are proposals, and storing one must not
             // turn it on; fixe does that.
             if (c.parametres.goulot) {
                 NombreDuGoulot(*c.parametres.goulot, i) = static_cast<std::uint32_t>(x);
             }
         },
         nullptr,
         [](const Reglage&, const C& c, const E& e) {
             const std::optional<Goulot>& g = c.parametres.goulot;
             if (!g) {
                 return std::vector<std::wstring>{};
             }
             // The last generation is included: G = 10 with D = 5 gives 10–14, and D = 1 gives 10
             // alone rather than 10–10.
             const std::wstring generations =
                 g->duree == 1 ? std::to_wstring(g->generation)
                               : std::to_wstring(g->generation) + L"\u2013" + std::to_wstring(g->generation + g->duree - 1);
             return std::vector<std::wstring>{
                 Remplit(e.traduit(L"Goulot %s : %u"), {generations, std::to_wstring(g->effectif)})};
         }},
        // morvane-sim's runs take the populations of a file.
        {Cle::Populations, "populations", "", S::Entier, Groupe::Lot, G::Populations, plage(G::Populations),
         L"Populations", 1, 0, sans, nullptr, nullptr, std::nullopt, Populations::Lit, Populations::Fixe,
         Populations::Montre, Populations::Garde, nullptr, NommeEntier},
        // No seed fixed, an empty field: each run draws its own.
        {Cle::Graine, "seed", "seed", S::Entier, Groupe::Lot, G::Graine, plage(G::Graine), L"Graine", 1, 0, sans, "S",
         "seed of run 1, {range}; run r >= 2 gets its own seed,\n"
         "derived from S and r (see the seed column)\n"
         "[a new one each time; it is written on stderr]",
         std::nullopt,
         [](const C& c) -> std::optional<V> {
             // The test is on the presence of a seed, not on its value, so a seed of 0 counts as
             // fixed.
             if (!c.lot.graine) {
                 return std::nullopt;
             }
             return std::uint64_t{*c.lot.graine};
         },
         [](C& c, const V& v) { c.lot.graine = Entier(v); },
         [](const C& c, unsigned) -> N {
             if (!c.lot.graine) {
                 return std::nullopt;
             }
             return *c.lot.graine;
         },
         [](C& c, unsigned, double g) { c.lot.graine = static_cast<std::uint32_t>(g); },
         [](C& c) { c.lot.graine.reset(); },
         [](const Reglage& r, const C& c, const E& e) {
             // The guard must come first, as NommeEntier dereferences the number and this row has
             // none without a seed.
             return c.lot.graine ? NommeEntier(r, c, e) : std::vector<std::wstring>{};
         }},
        // The window's expected curve: morvane-sim reads it and leaves it.
        {Cle::Attendue, "expected", "", S::OuiNon, Groupe::Affichage, std::nullopt, {0, 1}, L"Attendue", 1, 0, sans,
         nullptr, nullptr, std::nullopt,
         [](const C& c) -> std::optional<V> { return c.affichage.courbeAttendue; },
         [](C& c, const V& v) { c.affichage.courbeAttendue = std::get<bool>(v); }, Aucun, Garde, nullptr, Tait},
        // The window's high-contrast display, written only when it is on: a file of the
        // normal display reads as it did before there was a choice.
        {Cle::Affichage, "display", "", S::Affichage, Groupe::Affichage, std::nullopt, {0, 1}, L"Contraste élevé", 1, 0,
         sans, nullptr, nullptr, std::nullopt,
         [](const C& c) -> std::optional<V> {
             // The normal display gives no value, where the expected curve's row gives its yes or
             // no in both cases. A reader that finds no such key has to take it as normal; fixe
             // accepts both values.
             if (!c.affichage.contraste) {
                 return std::nullopt;
             }
             return true;
         },
         [](C& c, const V& v) { c.affichage.contraste = std::get<bool>(v); }, Aucun, Garde, nullptr, Tait},
    };
    return table;
}

// Uses the id as an index, so the rows must stand in the order of Cle: a row out of place would
// answer for another setting without any error. An index past the end throws std::out_of_range.
const Reglage& LeReglage(Cle id)
{
    return TableDesReglages().at(static_cast<std::size_t>(id));
}

// Compares whole keys, with case, from the first row on. The pointer leads into the static table,
// so callers may keep it and must not free it.
const Reglage* ReglageDeCle(std::string_view cle)
{
    const std::vector<Reglage>& table = TableDesReglages();
    const auto reglage = std::find_if(table.begin(), table.end(), [cle](const Reglage& r) { return r.cle == cle; });
    return reglage == table.end() ? nullptr : &*reglage;
}

const Reglage* ReglageDOption(std::string_view option)
{
    const std::vector<Reglage>& table = TableDesReglages();
    // Rows without an option hold an empty text there, so an empty option is refused before
    // comparing; otherwise it would match the first of those rows.
    const auto reglage = std::find_if(table.begin(), table.end(),
                                      [option](const Reglage& r) { return !option.empty() && r.option == option; });
    return reglage == table.end() ? nullptr : &*reglage;
}

// Returns a changed copy, so the shared table keeps the settings' ranges for its other readers.
// The new range is for code that reads the row's plage or its member PlageDe; the free FixeNombre
// still bounds by the settings' rules.
Reglage ReglageDuRunner(const Reglage& reglage)
{
    Reglage runner = reglage;
    // A bottleneck is left out because its numbers take their ranges one by one in PlageDe, which
    // does not read plage. Rows without a grandeur have no rules to look up and keep their {0, 1}.
    if (runner.grandeur && runner.sorte != Sorte::Goulot) {
        runner.plage = kReglesDuRunner[*runner.grandeur];
    }
    return runner;
}

std::string TexteDuPanneau(Cle id, const Configuration& configuration)
{
    const Reglage& reglage = LeReglage(id);
    // A row that the panel does not show falls back to no padding and no decimals, and a row
    // without a number is written as 0.
    const Panneau panneau = reglage.panneau.value_or(Panneau{});
    const double valeur = reglage.nombre(configuration, 0).value_or(0.0);
    if (panneau.decimales > 0) {
        return EnDecimalesFixes(valeur, panneau.decimales);
    }
    // The cast drops any fraction and needs a value that is not negative.
    const std::string chiffres = std::to_string(static_cast<std::uint64_t>(valeur));
    // The difference is taken in int so that a long number gives a negative one, raised to 0: 1500
    // in six digits gets two zeros, 001500, and 1234567 gets none and is not cut. In size_t the
    // subtraction would wrap to a huge length.
    return std::string(static_cast<std::size_t>(std::max(0, panneau.chiffres - static_cast<int>(chiffres.size()))), '0') +
           chiffres;
}
