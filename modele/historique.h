#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

#include "derive.h"
#include "releve.h"

// What a population's history keeps of each generation before its last, which it always
// keeps whole: each output keeps only what it reads. The families and the drift are kept
// only with the counts, which every reading of a generation starts from.
struct Garde {
    bool genotypes = true;  // the counts: headcount, frequencies, panmixia index
    bool familles = true;   // one child per couple: the genotypes view's test
    bool derive = true;     // what drift alone is worked out from: the heterozygosity view
};

// Every generation of one population, in columns of fixed-size numbers, with only what cannot
// be worked out again exactly: each genotype's count in 16 bits (a headcount is at most the
// cap, 10000), the same of one child per couple, and the ordered pairs of sibs in 32 bits.
// The headcount, the frequencies and the panmixia index come from the counts as the
// generation's own Comptage gives them; the chance of sibs and what drift alone leaves come
// from DeriveSeule's recursion, run again from the founders' state, which is kept every
// kPas generations so that any generation is read in at most kPas steps of it. A run with
// migration keeps the children of each reproduction too (16 bits), its headcount being
// what migrants left. A generation thus takes, all kept, 16 bytes of 2 alleles, 28 of 3 and
// 44 of 4 (2 more with migration); the counts alone, 6, 12 and 20.
class Historique {
public:
    // The history of a population of these alleles founded in that state of drift alone.
    Historique(unsigned nbAlleles, const DeriveSeule& fondateurs, Garde garde = Garde{});

    // Room for this many generations in all, so that recording them allocates nothing more.
    void Reserve(std::size_t generations);
    // Records the next generation. Throws std::invalid_argument for a record that the columns
    // could not give back: of another number of alleles, whose headcount is not the sum of
    // its counts, or with a number wider than its column.
    void Ajoute(const Releve& releve);

    std::size_t size() const { return nombre_; }
    bool empty() const { return nombre_ == 0; }
    // Generation g whole, what was not kept reading 0; the last one as it was recorded.
    // Throws std::out_of_range for a generation not recorded, or not kept.
    Releve operator[](std::size_t g) const;
    // The last generation recorded; only when there is one.
    const Releve& back() const { return dernier_; }
    // The headcount of generation g alone, as operator[] gives it.
    std::size_t Effectif(std::size_t g) const;

    // The memory that the history holds, in bytes.
    std::size_t Octets() const;

    // The generations in order, each read in one step of the recursion of drift alone.
    class const_iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = Releve;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = Releve;

        Releve operator*() const { return historique_->Lit(g_, derive_); }
        const_iterator& operator++();
        bool operator==(const const_iterator& autre) const { return g_ == autre.g_; }
        bool operator!=(const const_iterator& autre) const { return g_ != autre.g_; }

    private:
        friend class Historique;
        // At generation 0 (begin) or past the last (end).
        const_iterator(const Historique& historique, std::size_t g);

        const Historique* historique_;
        std::size_t g_;
        DeriveSeule derive_;  // drift alone once generation g_ is made
    };
    const_iterator begin() const { return const_iterator(*this, 0); }
    const_iterator end() const { return const_iterator(*this, nombre_); }

private:
    static constexpr std::size_t kPas = 64;

    // Generation g from the columns, with the state of drift alone once it is made.
    Releve Lit(std::size_t g, const DeriveSeule& derive) const;
    // Ajoute's columns of drift alone.
    void AjouteLaDerive(const Releve& releve);
    // One step of drift alone: generation g made from the state before it.
    void Avance(DeriveSeule& derive, std::size_t g) const;
    std::size_t Enfants(std::size_t g) const { return enfants_.empty() ? Effectif(g) : enfants_[g]; }

    unsigned nbAlleles_;
    unsigned nbGenotypes_;
    Garde garde_;
    std::size_t nombre_ = 0;
    Releve dernier_;
    // Per generation, its genotype counts, then those of its families when they are kept.
    std::vector<std::uint16_t> comptes_;
    std::size_t largeur_;  // the numbers of comptes_ per generation
    std::vector<std::uint32_t> paires_;
    // The children of each generation's reproduction, from the first generation whose
    // headcount is another (migration); until then each one's children are its headcount.
    std::vector<std::uint16_t> enfants_;
    // Drift alone before generations 0, kPas, 2 kPas, ...
    std::vector<DeriveSeule> etapes_;
    DeriveSeule derive_;  // once the last is made
};
