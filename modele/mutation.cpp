#include "mutation.h"

#include <algorithm>
#include <cmath>

#include "calcul.h"
#include "parametres.h"

Mutation::Mutation(const Parametres& parametres)
{
    nbAlleles_ = static_cast<std::int32_t>(std::min(parametres.nbAlleles, kMaxAlleles));
    float plusGrand = 0.0f;
    for (std::int32_t a = 0; a < nbAlleles_; ++a) {
        plusGrand = std::max(plusGrand, parametres.Mutation(static_cast<unsigned>(a)));
    }
    active_ = plusGrand > 0.0f;
    if (!active_) {
        return;
    }
    logNonMutation_ = Log1p(-static_cast<double>(plusGrand));
    for (std::int32_t a = 0; a < nbAlleles_; ++a) {
        const float taux = parametres.Mutation(static_cast<unsigned>(a));
        seuils_[static_cast<std::size_t>(a)] =
            taux == plusGrand ? -1
                              : static_cast<std::int32_t>(std::llround(static_cast<double>(taux) /
                                                                       static_cast<double>(plusGrand) * 2147483647.0));
    }
}

std::int64_t Mutation::Ecart(GenerateurAlea& alea) const
{
    const double u = (static_cast<double>(alea.Alea()) + 1.0) / 2147483648.0;
    // ln(1 - r) is log1p(-r), below 0 for every rate above 0, where 1 - r would round to 1
    // for rates under 1e-16; the gap, then beyond any run (which makes some 2 x 10^9 copies
    // at most), is held at 10^15 copies, so that no cast is of a double that 64 bits cannot
    // hold. Rates below about 1e-16 thus act as 0: no run reaches their first candidate but
    // with a chance under 10^-6.
    const double ecart = std::floor(Logarithme(u) / logNonMutation_);
    return ecart < 1e15 ? static_cast<std::int64_t>(ecart) : std::int64_t{1000000000000000};
}

std::int32_t Mutation::Candidat(GenerateurAlea& alea, std::int32_t allele) const
{
    // An allele the parameters do not know does not mutate.
    if (allele < 0 || allele >= nbAlleles_) {
        return allele;
    }
    const std::int32_t seuil = seuils_[static_cast<std::size_t>(allele)];
    if (seuil >= 0 && alea.Alea() >= seuil) {
        return allele;
    }
    const std::int32_t autre = alea.AleaEntre(0, nbAlleles_ - 1);
    // Closes the gap left by allele: for allele 1 of 4, draws 0, 1, 2 give 0, 2, 3.
    return autre < allele ? autre : autre + 1;
}
