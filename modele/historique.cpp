/*
 * Stores generations as rows of narrow integers and rebuilds a full record when one is read.
 * Ajoute checks a record, appends its numbers to the columns and keeps the record itself as
 * dernier_, which answers for the last generation. Earlier ones go through Lit, which needs the
 * state of drift just after that generation: operator[] recomputes it from the nearest saved
 * state, while the iterator carries it along. The columns share one index, the generation's
 * number, so they must grow together.
 */
#include "historique.h"

#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>

namespace {

constexpr std::uint64_t kMax16 = std::numeric_limits<std::uint16_t>::max();
constexpr std::uint64_t kMax32 = std::numeric_limits<std::uint32_t>::max();

void ExigeAuPlus(std::uint64_t valeur, std::uint64_t maximum, const char* quoi)
{
    if (valeur > maximum) {
        throw std::invalid_argument(std::string("a generation's record too wide to keep: ") + quoi + " " +
                                    std::to_string(valeur) + " above " + std::to_string(maximum));
    }
}

}  // namespace

Historique::Historique(unsigned nbAlleles, const DeriveSeule& fondateurs, Garde garde)
    : nbAlleles_(nbAlleles), nbGenotypes_(nbAlleles * (nbAlleles + 1) / 2), garde_(garde), derive_(fondateurs)
{
    if (nbAlleles > kMaxAlleles) {
        throw std::invalid_argument("a history of " + std::to_string(nbAlleles) + " alleles: at most " +
                                    std::to_string(kMaxAlleles));
    }
    // These two lines must come before the width is worked out: without the counts, neither
    // families nor drift is kept.
    garde_.familles = garde_.familles && garde_.genotypes;
    garde_.derive = garde_.derive && garde_.genotypes;
    // With 3 alleles there are 6 genotypes, so a row is 12 numbers with the families, 6 without,
    // and 0 when no counts are kept.
    largeur_ = garde_.genotypes ? nbGenotypes_ * (garde_.familles ? 2 : 1) : 0;
    if (garde_.derive) {
        etapes_.push_back(fondateurs);
    }
}

void Historique::Reserve(std::size_t generations)
{
    comptes_.reserve(generations * largeur_);
    if (garde_.derive) {
        paires_.reserve(generations);
        // One state per started block of kPas: 200 generations need those before 0, 64, 128 and
        // 192, and 200 / 64 + 1 = 4.
        etapes_.reserve(generations / kPas + 1);
        if (!enfants_.empty()) {
            enfants_.reserve(generations);
        }
    }
}

void Historique::Ajoute(const Releve& releve)
{
    // All the checks come before the first insertion, so a refused record leaves the columns as
    // they were. They apply even to numbers that garde_ does not keep.
    if (releve.nbAlleles != nbAlleles_) {
        throw std::invalid_argument("a record of " + std::to_string(releve.nbAlleles) + " alleles in a history of " +
                                    std::to_string(nbAlleles_));
    }
    // The sum starts from a 64-bit zero so that adding 32-bit counts cannot wrap round and match
    // the headcount by accident.
    const std::uint64_t somme = std::accumulate(releve.genotypes.begin(), releve.genotypes.end(), std::uint64_t{0});
    if (somme != releve.effectif) {
        throw std::invalid_argument("a record of " + std::to_string(releve.effectif) + " individuals whose genotypes count " +
                                    std::to_string(somme));
    }
    for (unsigned k = 0; k < nbGenotypes_; ++k) {
        ExigeAuPlus(releve.genotypes[k], kMax16, "a genotype's count");
    }
    ExigeAuPlus(releve.pairesDeGermains, kMax32, "the pairs of sibs");
    ExigeAuPlus(releve.enfants, kMax16, "the children");
    if (garde_.genotypes) {
        comptes_.insert(comptes_.end(), releve.genotypes.begin(), releve.genotypes.begin() + nbGenotypes_);
    }
    if (garde_.familles) {
        comptes_.insert(comptes_.end(), releve.aines.begin(), releve.aines.begin() + nbGenotypes_);
    }
    if (garde_.derive) {
        AjouteLaDerive(releve);
    }
    // dernier_ and nombre_ change only after AjouteLaDerive, which reads nombre_ as the index of
    // the new generation and may call Effectif for the previous one, still held in dernier_.
    dernier_ = releve;
    ++nombre_;
}

void Historique::AjouteLaDerive(const Releve& releve)
{
    if (!enfants_.empty() || releve.enfants != releve.effectif) {
        if (enfants_.empty()) {
            // The first generation that migrants changed: every one before it had its
            // children for its headcount.
            enfants_.reserve(paires_.capacity());
            // If generation 3 is the first to differ, the headcounts of 0, 1 and 2 are filled in
            // here, so that enfants_[g] stays aligned with generation g. They fit 16 bits, having
            // equalled children counts that Ajoute checked.
            for (std::size_t g = 0; g < nombre_; ++g) {
                enfants_.push_back(static_cast<std::uint16_t>(Effectif(g)));
            }
        }
        enfants_.push_back(static_cast<std::uint16_t>(releve.enfants));
    }
    paires_.push_back(static_cast<std::uint32_t>(releve.pairesDeGermains));
    // Saved before derive_ advances, so that etapes_[k] is the state before generation k * kPas,
    // as operator[] expects. Generation 0 is excluded because the constructor already stored the
    // founders' state.
    if (nombre_ % kPas == 0 && nombre_ > 0) {
        etapes_.push_back(derive_);
    }
    derive_.Avance(releve.enfants, releve.pairesDeGermains);
}

std::size_t Historique::Effectif(std::size_t g) const
{
    if (g + 1 == nombre_) {
        return dernier_.effectif;
    }
    if (g >= nombre_ || !garde_.genotypes) {
        throw std::out_of_range("generation " + std::to_string(g) + " is not in the history");
    }
    // Only the first nbGenotypes_ numbers of the row are added; the families' counts that may
    // follow would count some individuals twice.
    const auto debut = comptes_.begin() + static_cast<std::ptrdiff_t>(g * largeur_);
    return std::accumulate(debut, debut + nbGenotypes_, std::size_t{0});
}

Releve Historique::operator[](std::size_t g) const
{
    DeriveSeule derive;
    // The last generation is kept whole; another one is made again from the state of drift
    // before the last kPas multiple at or below it.
    if (garde_.derive && g + 1 < nombre_) {
        derive = etapes_[g / kPas];
        // Generation g's own step is included, since Lit wants the state after it. For g = 130 the
        // start is etapes_[2] and the steps are 128, 129 and 130.
        for (std::size_t h = g / kPas * kPas; h <= g; ++h) {
            Avance(derive, h);
        }
    }
    return Lit(g, derive);
}

void Historique::Avance(DeriveSeule& derive, std::size_t g) const
{
    derive.Avance(Enfants(g), paires_[g]);
}

Releve Historique::Lit(std::size_t g, const DeriveSeule& derive) const
{
    if (g + 1 == nombre_) {
        return dernier_;
    }
    if (g >= nombre_ || !garde_.genotypes) {
        throw std::out_of_range("generation " + std::to_string(g) + " is not in the history");
    }
    Releve releve;
    releve.nbAlleles = nbAlleles_;
    const std::uint16_t* comptes = comptes_.data() + g * largeur_;
    for (unsigned k = 0; k < nbGenotypes_; ++k) {
        releve.genotypes[k] = comptes[k];
        releve.effectif += comptes[k];
    }
    for (unsigned k = 0; k < nbGenotypes_ && garde_.familles; ++k) {
        releve.aines[k] = comptes[nbGenotypes_ + k];
    }
    if (garde_.derive) {
        releve.germains = static_cast<float>(derive.Germains());
        releve.deriveSeule = static_cast<float>(derive.Attendue());
        releve.enfants = Enfants(g);
        releve.pairesDeGermains = paires_[g];
    }
    return releve;
}

std::size_t Historique::Octets() const
{
    // Capacities are counted rather than sizes, so room reserved but not yet filled is included.
    return sizeof *this + comptes_.capacity() * sizeof(std::uint16_t) + paires_.capacity() * sizeof(std::uint32_t) +
           enfants_.capacity() * sizeof(std::uint16_t) + etapes_.capacity() * sizeof(DeriveSeule);
}

Historique::const_iterator::const_iterator(const Historique& historique, std::size_t g)
    : historique_(&historique), g_(g)
{
    // At the beginning, generation 0's step is made at once so that derive_ matches g_. At the end
    // there is no step to make, as the columns hold no row for nombre_. Starting from the
    // founders' state is right only for these two positions.
    if (historique.garde_.derive) {
        derive_ = historique.etapes_.front();
        if (g_ < historique.nombre_) {
            historique.Avance(derive_, g_);
        }
    }
}

Historique::const_iterator& Historique::const_iterator::operator++()
{
    ++g_;
    if (g_ < historique_->nombre_ && historique_->garde_.derive) {
        historique_->Avance(derive_, g_);
    }
    return *this;
}
