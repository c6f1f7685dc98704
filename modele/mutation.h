#pragma once
#include <array>
#include <cstdint>

#include "alea.h"
#include "paires.h"

class Parametres;

// Mutation of the allele copies that children inherit: each copy of allele a turns, with
// a's rate, into one of the other alleles chosen uniformly. One draw per copy would double
// the cost of a generation for rates of a few in ten thousand, so the copies are walked as
// a sequence, the copies of a run in the order in which children inherit them (allele1 then
// allele2, child after child, generation after generation), with draws only at candidates:
//
//  - the number of copies passed over before the next candidate is geometric with the
//    largest rate r: G = floor(ln(U) / ln(1 - r)), U = (Alea() + 1) / 2^31, drawn before
//    the run's first copy and after each candidate;
//  - a candidate copy of allele a mutates with probability rate(a) / r (thinning): no draw
//    when rate(a) = r, otherwise it mutates when Alea() < round(rate(a) / r x (2^31 - 1));
//  - a copy that mutates becomes allele k of the others, k = AleaEntre(0, n - 1) in the
//    order of the alleles, skipping a itself.
//
// Every copy thus mutates with its allele's rate, independently of the others, as with
// one draw per copy (the tests compare both). All draws come from the run's generator, in
// the order of the copies, before the survival draw of the child that carries them.
class Mutation {
public:
    explicit Mutation(const Parametres& parametres);

    bool Active() const { return active_; }

    // The copy that a child inherits, after its chance of mutating.
    [[gnu::always_inline]] inline std::int32_t Copie(GenerateurAlea& alea, std::int32_t allele)
    {
        if (avant_ < 0) {
            avant_ = Ecart(alea);  // the run's first copy
        }
        if (avant_ > 0) {
            --avant_;
            return allele;
        }
        const std::int32_t copie = Candidat(alea, allele);
        avant_ = Ecart(alea);
        return copie;
    }

private:
    std::int64_t Ecart(GenerateurAlea& alea) const;
    std::int32_t Candidat(GenerateurAlea& alea, std::int32_t allele) const;

    bool active_ = false;
    std::int32_t nbAlleles_ = 0;
    double logNonMutation_ = 0.0;                     // ln(1 - r), r the largest rate
    std::array<std::int32_t, kMaxAlleles> seuils_{};  // thinning threshold per allele; -1: kept without a draw
    std::int64_t avant_ = -1;                         // copies to pass over; -1: not drawn yet
};
