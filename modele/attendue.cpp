#include "attendue.h"

#include <cstddef>

#include "population.h"
#include "simulation.h"

std::vector<double> FrequencesDesFondateurs(const Parametres& parametres)
{
    std::vector<unsigned> slots(parametres.nbAlleles, 0);
    const TableAlleles table = TableFondateurs(parametres);
    for (std::int32_t allele : table) {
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

std::vector<std::vector<double>> CourbeAttendue(const std::vector<double>& depart,
                                                const std::vector<double>& tauxDeMort, std::uint32_t nbGenerations)
{
    std::vector<std::vector<double>> courbe;
    courbe.reserve(nbGenerations);
    std::vector<double> p = depart;
    for (std::uint32_t g = 0; g < nbGenerations; ++g) {
        double survie = 1.0;
        for (std::size_t j = 0; j < p.size(); ++j) {
            survie -= tauxDeMort[j] * p[j] * p[j];
        }
        for (std::size_t i = 0; i < p.size(); ++i) {
            p[i] = survie > 0.0 ? p[i] * (1.0 - tauxDeMort[i] * p[i]) / survie : 0.0;
        }
        courbe.push_back(p);
    }
    return courbe;
}

std::vector<std::vector<double>> CourbeAttendue(const Parametres& parametres)
{
    std::vector<double> taux;
    for (unsigned i = 0; i < parametres.nbAlleles; ++i) {
        taux.push_back(TauxDeMort(parametres.Letalite(i)));
    }
    return CourbeAttendue(FrequencesDesFondateurs(parametres), taux, parametres.nbGenerations);
}
