// The generation step and what it calls for every couple and every child, in one file so
// that the compiler can fold them into the loop: a generation of 10000 makes some 56000
// draws.
#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "simulation.h"

namespace {

// Calls couple(j, k) for every couple, seeker j first, in the order in which the model's
// pairing forms them: each individual in turn, unless already paired, seeks the first
// later viable individual of the other sex not yet paired (the literal form of
// tests/reference walks it so). In a generation in which everybody is viable, unpaired and
// of sex 0 or 1, as every generation the model makes, that scan pairs the i-th individual
// of sex 0 with the i-th of sex 1, the earlier of the two being the seeker, in the order
// of i. (The first individual pairs with the first of the other sex; everybody between
// them is of its own sex, so the next seeker is whichever of the two second ones comes
// first, and so on.) The pairing flags, which only serve the scan, are left as they are.
// False, and nothing done, for any other generation.
template <typename Couple>
[[gnu::always_inline]] inline bool ApparieParRang(const ListeIndividus& population,
                                                  std::array<std::vector<std::uint32_t>, 2>& rangs, Couple&& couple)
{
    const auto n = static_cast<std::uint32_t>(population.size());
    rangs[0].resize(n);
    rangs[1].resize(n);
    std::uint32_t* const sexe0 = rangs[0].data();
    std::uint32_t* const sexe1 = rangs[1].data();
    std::uint32_t n0 = 0;
    std::uint32_t n1 = 0;
    bool ordinaire = true;
    for (std::uint32_t i = 0; i < n; ++i) {
        const Individu& individu = population[i];
        ordinaire &= individu.viable != 0 && individu.apparie == 0 && (individu.sexe == 0 || individu.sexe == 1);
        sexe0[n0] = i;
        sexe1[n1] = i;
        n0 += individu.sexe == 0;
        n1 += individu.sexe != 0;
    }
    if (!ordinaire) {
        return false;
    }
    for (std::uint32_t r = 0, couples = std::min(n0, n1); r < couples; ++r) {
        couple(std::min(sexe0[r], sexe1[r]), std::max(sexe0[r], sexe1[r]));
    }
    return true;
}

// r mod d without a division instruction, exact for every 32-bit r and d >= 1, from
// inverse = 2^64 / d rounded up (Lemire, Kaser and Kurz, "Faster remainder by direct
// computation", 2019).
std::uint32_t Reste(std::uint32_t r, std::uint64_t inverse, std::uint32_t d)
{
    const std::uint64_t fraction = inverse * r;
    return static_cast<std::uint32_t>((static_cast<unsigned __int128>(fraction) * d) >> 64);
}

// A child of the two parents: one allele drawn from each, then its sex (DescendantLitteral
// of tests/reference). Drawn from the generator given: the generation step passes a copy
// of the run's generator that lives in a register for the whole loop, which the stores
// into the population would otherwise force back to memory at every draw. Forced inline,
// as the helpers below: out of line, the generator goes back to memory.
[[gnu::always_inline]] inline Individu Enfant(GenerateurAlea& alea, const Individu& p1, const Individu& p2)
{
    const auto pile = [&alea] { return alea.AleaEntre(0, 100) > 49; };
    Individu enfant;
    enfant.allele1 = pile() ? p1.allele2 : p1.allele1;
    enfant.allele2 = pile() ? p2.allele2 : p2.allele1;
    enfant.sexe = pile() ? 1 : 0;
    enfant.viable = 1;
    return enfant;
}

// A couple's number of children, 0 ... kmax, from the tabulated law of mean lambda, the
// table built again only when the mean changes (NbDescendantsLitteral), from the generator
// given.
[[gnu::always_inline]] inline unsigned TireDansLaTable(GenerateurAlea& alea, TablePoisson& table, float lambda,
                                                       unsigned kmax)
{
    if (!table.Pour(lambda)) {
        table.Construit(lambda, kmax);
    }
    return table.cases[alea.AleaEntre(0, 1000)];
}

// Whether a newborn lives (SurvitLitteral) in a run whose heterozygotes all live, with each
// allele's lethality turned into the lowest surviving draw.
[[gnu::always_inline]] inline bool Vit(GenerateurAlea& alea, const Individu& enfant,
                                       const std::vector<std::int32_t>& seuils)
{
    if (!enfant.Homozygote()) {
        return true;
    }
    // An allele the parameters do not know has lethality 0.
    const auto allele = static_cast<std::uint32_t>(enfant.allele1);
    const std::int32_t seuil = allele < seuils.size() ? seuils[allele] : 0;
    return alea.AleaEntre(0, 1000) >= seuil;
}

// Vit with every genotype's threshold, for a run whose heterozygotes may die: a homozygote
// always makes its draw, a heterozygote only when its lethality is above 0.
[[gnu::always_inline]] inline bool VitSelonLeGenotype(GenerateurAlea& alea, const Individu& enfant,
                                                      const std::array<std::int32_t, kMaxAlleles * kMaxAlleles>& seuils)
{
    const auto a = static_cast<std::uint32_t>(enfant.allele1);
    const auto b = static_cast<std::uint32_t>(enfant.allele2);
    // An allele the parameters do not know has lethality 0, in any genotype.
    const std::int32_t seuil = a < kMaxAlleles && b < kMaxAlleles ? seuils[a * kMaxAlleles + b] : 0;
    if (a != b && seuil == 0) {
        return true;
    }
    return alea.AleaEntre(0, 1000) >= seuil;
}

// The children of a generation written in place, as AjouteBorne appends them under the
// cap of the reproduction: nothing beyond it. Room is made ahead for the children that the
// parents can have, so that a child costs one store.
class Enfants {
public:
    Enfants(ListeIndividus& liste, std::size_t plafond, std::size_t attendus)
        : liste_(liste), plafond_(plafond), place_(std::min(plafond, attendus))
    {
        liste_.resize(place_);
        debut_ = liste_.data();
    }

    void Ajoute(const Individu& enfant)
    {
        if (compte_ >= plafond_) {
            return;
        }
        if (compte_ == place_) {
            place_ = std::min(plafond_, 2 * place_ + 16);
            liste_.resize(place_);
            debut_ = liste_.data();
        }
        debut_[compte_++] = enfant;
    }

    std::size_t Nombre() const { return compte_; }
    // The child kept at place i (below Nombre).
    const Individu* A(std::size_t i) const { return debut_ + i; }

    ~Enfants() { liste_.resize(compte_); }

private:
    ListeIndividus& liste_;
    std::size_t plafond_;
    std::size_t place_;
    Individu* debut_ = nullptr;
    std::size_t compte_ = 0;
};

}  // namespace

std::int32_t SeuilDeSurvie(float letalite)
{
    const float limite = letalite * 1000.0f;
    if (!(limite > 0.0f)) {
        return 0;
    }
    return limite >= 1000.0f ? 1000 : static_cast<std::int32_t>(std::ceil(limite));
}

bool Simulation::AjouteBorne(ListeIndividus& liste, const Individu& individu, std::uint32_t plafond)
{
    if (liste.size() >= plafond) {
        return false;
    }
    liste.push_back(individu);
    return true;
}

void Simulation::PrepareSeuils()
{
    // Once per generation rather than at every homozygous child.
    seuilsDeSurvie_.clear();
    for (unsigned a = 0; a < parametres_.nbAlleles; ++a) {
        seuilsDeSurvie_.push_back(SeuilDeSurvie(parametres_.Letalite(a)));
    }
    for (unsigned a = 0; a < kMaxAlleles; ++a) {
        for (unsigned b = 0; b < kMaxAlleles; ++b) {
            const float letalite = a == b ? parametres_.Letalite(a) : parametres_.LetaliteHeterozygote(a, b);
            seuilsDesGenotypes_[a * kMaxAlleles + b] = SeuilDeSurvie(letalite);
        }
    }
}

void Simulation::Reproduit()
{
    if (mutation_.Active() || parametres_.SelectionDesHeterozygotes()) {
        ReproduitAvec<true>();
    } else {
        ReproduitAvec<false>();
    }
    ++generation_;
}

template <bool kForces>
void Simulation::ReproduitAvec()
{
    PrepareSeuils();
    GenerateurAlea generateur = alea_;
    const bool mute = mutation_.Active();
    Familles familles;
    {
        // A couple has at most kEnfantsMaxi children, and there are at most half as many
        // couples as individuals.
        Enfants enfants(enfants_, Plafond(), population.size() / 2 * kEnfantsMaxi);
        const auto couple = [&](std::size_t j, std::size_t k) __attribute__((always_inline)) {
            const Individu p1 = population[j];
            const Individu p2 = population[k];
            // Children are drawn and tested for every couple, also once the cap is reached.
            const unsigned nbEnfants =
                TireDansLaTable(generateur, tableDescendants_, parametres_.fecondite, kEnfantsMaxi);
            const std::size_t avant = enfants.Nombre();
            for (unsigned n = nbEnfants; n > 0; --n) {
                Individu enfant = Enfant(generateur, p1, p2);
                if constexpr (kForces) {
                    if (mute) {
                        enfant.allele1 = mutation_.Copie(generateur, enfant.allele1);
                        enfant.allele2 = mutation_.Copie(generateur, enfant.allele2);
                    }
                    if (VitSelonLeGenotype(generateur, enfant, seuilsDesGenotypes_)) {
                        enfants.Ajoute(enfant);
                    }
                } else if (Vit(generateur, enfant, seuilsDeSurvie_)) {
                    enfants.Ajoute(enfant);
                }
            }
            familles.AjouteCouple(enfants.A(avant), enfants.Nombre() - avant);
        };
        if (!ApparieParRang(population, rangs_, couple)) {
            throw std::logic_error("a generation that the model does not make: an individual not viable, "
                                   "already paired or of neither sex");
        }
    }
    alea_ = generateur;
    population.swap(enfants_);
    familles_ = familles;
    derive_.Avance(population.size(), familles.pairesDeGermains);
    Melange();
    Verifie();
}

void Simulation::Melange()
{
    // AleaEntre(i, n) is i + Alea() mod (n - i): the remainders by 1 ... n use inverses
    // computed once for the run, a division each, instead of one division per position.
    const auto n = static_cast<std::uint32_t>(population.size());
    for (auto d = static_cast<std::uint32_t>(inverses_.size()); d <= n; ++d) {
        inverses_.push_back(d == 0 ? 0 : UINT64_C(0xFFFFFFFFFFFFFFFF) / d + 1);
    }
    GenerateurAlea generateur = alea_;
    Individu* individus = population.data();
    for (std::uint32_t i = 0; i < n; ++i) {
        const auto r = static_cast<std::uint32_t>(generateur.Alea());
        const std::uint32_t j = i + Reste(r, inverses_[n - i], n - i);
        std::swap(individus[i], individus[j]);
    }
    alea_ = generateur;
}
