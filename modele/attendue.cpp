/*
 * Iterates the expected allele frequencies of an infinite population, one row per generation. The
 * overload that takes a parameter record derives the founders' frequencies, a full matrix of
 * genotype death rates and the mutation rates; the one that takes homozygote rates builds a
 * diagonal matrix. Both hand over to the first overload, whose loop mutates the frequencies, then
 * thins them by deaths and rescales them.
 */
#include "attendue.h"

#include <algorithm>
#include <cstddef>

#include "parametres.h"
#include "population.h"
#include "simulation.h"

std::vector<double> FrequencesDesFondateurs(const Parametres& parametres)
{
    std::vector<unsigned> slots(parametres.nbAlleles, 0);
    const TableAlleles table = TableFondateurs(parametres);
    for (std::int32_t allele : table) {
        // The increment is unchecked, so the table must hold only indices below nbAlleles.
        ++slots[static_cast<std::size_t>(allele)];
    }
    std::vector<double> frequences;
    for (unsigned n : slots) {
        frequences.push_back(n / static_cast<double>(table.size()));
    }
    return frequences;
}

double TauxDeMort(float letalite)
{
    // The draws below the lowest that survives kill.
    return SeuilDeSurvie(letalite) / 1000.0;
}

namespace {

std::vector<double> Mute(const std::vector<double>& p, const std::vector<double>& mutations)
{
    if (std::all_of(mutations.begin(), mutations.end(), [](double mu) { return mu == 0.0; })) {
        return p;
    }
    const double autres = static_cast<double>(p.size()) - 1.0;
    // A separate result, so that each share is taken from the frequencies before mutation. With p
    // = (0.5, 0.3, 0.2) and only the first allele mutating, at 0.1, it loses 0.05, split in two: q
    // = (0.45, 0.325, 0.225).
    std::vector<double> q(p.size(), 0.0);
    for (std::size_t i = 0; i < p.size(); ++i) {
        q[i] += p[i] * (1.0 - mutations[i]);
        for (std::size_t j = 0; j < p.size(); ++j) {
            if (j != i) {
                q[j] += p[i] * mutations[i] / autres;
            }
        }
    }
    return q;
}

}  // namespace

std::vector<std::vector<double>> CourbeAttendue(const std::vector<double>& depart,
                                                const std::vector<std::vector<double>>& tauxDeMort,
                                                const std::vector<double>& mutations, std::uint32_t nbGenerations)
{
    std::vector<std::vector<double>> courbe;
    courbe.reserve(nbGenerations);
    std::vector<double> p = depart;
    const std::size_t n = p.size();
    for (std::uint32_t g = 0; g < nbGenerations; ++g) {
        if (!mutations.empty()) {
            p = Mute(p, mutations);
        }
        // The survivors' share, w-bar, as the survivors of each allele over all: it keeps
        // the sum of the frequencies where it is, where 1 - sum D p p would let a rounding
        // error grow by 1 / w-bar at every generation, far beyond the frequencies over a
        // long run with strong selection.
        std::vector<double> survivants(n, 0.0);
        double total = 0.0;
        double survie = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            double morts = 0.0;
            for (std::size_t j = 0; j < n; ++j) {
                // Sums to the chance that a child carrying allele i dies, its other copy being
                // drawn at the frequencies p.
                morts += tauxDeMort[i][j] * p[j];
            }
            survivants[i] = 1.0 - morts;
            total += p[i];
            survie += p[i] * survivants[i];
        }
        // Once everyone has died, total is 0 and the test avoids 0 / 0, so later rows stay at 0
        // instead of NaN. Otherwise, from (0.5, 0.5) with only the first homozygote dying, always,
        // survivants is (0.5, 1), survie 0.75 and the next row (1/3, 2/3).
        survie = total > 0.0 ? survie / total : 0.0;
        std::vector<double> suivante(n, 0.0);
        for (std::size_t i = 0; i < n; ++i) {
            suivante[i] = survie > 0.0 ? p[i] * survivants[i] / survie : 0.0;
        }
        p = suivante;
        courbe.push_back(p);
    }
    return courbe;
}

std::vector<std::vector<double>> CourbeAttendue(const std::vector<double>& depart,
                                                const std::vector<double>& tauxDeMort, std::uint32_t nbGenerations)
{
    // Off the diagonal the rates stay 0: every heterozygote survives.
    std::vector<std::vector<double>> genotypes(tauxDeMort.size(), std::vector<double>(tauxDeMort.size(), 0.0));
    for (std::size_t i = 0; i < tauxDeMort.size(); ++i) {
        genotypes[i][i] = tauxDeMort[i];
    }
    return CourbeAttendue(depart, genotypes, {}, nbGenerations);
}

std::vector<std::vector<double>> CourbeAttendue(const Parametres& parametres)
{
    const unsigned n = parametres.nbAlleles;
    std::vector<std::vector<double>> taux(n, std::vector<double>(n, 0.0));
    std::vector<double> mutations;
    for (unsigned i = 0; i < n; ++i) {
        for (unsigned j = 0; j < n; ++j) {
            taux[i][j] = TauxDeMort(i == j ? parametres.Letalite(i) : parametres.LetaliteHeterozygote(i, j));
        }
        // The list is filled even when no allele mutates; Mute then returns the frequencies
        // unchanged.
        mutations.push_back(parametres.Mutation(i));
    }
    return CourbeAttendue(FrequencesDesFondateurs(parametres), taux, mutations, parametres.nbGenerations);
}
