#pragma once
#include <array>
#include <cstdint>

#include "paires.h"

// What a generation's families were: how the children kept were shared among the couples
// that made them. Couples are monogamous, so the children of one couple are full sibs and
// children of two couples share no parent. Drift and the Hardy-Weinberg test both need it:
// sibs carry copies of the same parental genes, so they are not independent draws.
struct Familles {
    // Ordered pairs of distinct kept children of one couple, over all couples: the sum of
    // n (n - 1) over the couples' numbers n of children kept.
    std::uint64_t pairesDeGermains = 0;
    // The first child kept of each couple, by ordered genotype allele1 x kMaxAlleles +
    // allele2: one child per family, independent draws of the parents' gametes.
    std::array<std::uint32_t, kMaxAlleles * kMaxAlleles> aines{};

    // A couple whose children kept are those of `premier` on, `nombre` of them.
    template <typename Individu>
    void AjouteCouple(const Individu* premier, std::uint64_t nombre)
    {
        if (nombre == 0) {
            return;
        }
        pairesDeGermains += nombre * (nombre - 1);
        const auto a = static_cast<std::uint32_t>(premier->allele1);
        const auto b = static_cast<std::uint32_t>(premier->allele2);
        // The model makes no other allele; a population given by hand may hold one.
        if (a < kMaxAlleles && b < kMaxAlleles) {
            ++aines[a * kMaxAlleles + b];
        }
    }

    bool operator==(const Familles& autres) const
    {
        return pairesDeGermains == autres.pairesDeGermains && aines == autres.aines;
    }
};
