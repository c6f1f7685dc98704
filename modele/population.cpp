#include "population.h"

#include "alea.h"
#include "parametres.h"

ListeIndividus& Population()
{
    static ListeIndividus population;
    return population;
}

// The founders draw their alleles from 1000 slots filled in proportion to the starting
// frequencies. Truncation losses and a total below 1 leave slots to allele 0; a negative
// count moves the position back so that the next allele overwrites earlier slots.
TableAlleles TableFondateurs()
{
    TableAlleles table{};
    Parametres& p = Parametres::Instance();
    std::int64_t position = 0;
    for (std::uint32_t i = 0; i < p.Ajuste().nbAlleles; ++i) {
        const std::int64_t c = static_cast<std::int64_t>(p.Frequence(i) * 1000.0f);
        for (std::int64_t s = position; s < position + c; ++s) {
            if (s >= 0 && s < static_cast<std::int64_t>(table.size())) {
                table[s] = static_cast<std::int32_t>(i);
            }
        }
        position += c;
    }
    return table;
}

void CreePopulation()
{
    ListeIndividus& population = Population();
    population.clear();
    const auto table = TableFondateurs();
    Parametres& p = Parametres::Instance();
    // Every founder makes its three draws, also once the cap is reached.
    for (std::uint32_t j = 0; j < p.effectifMini; ++j) {
        Individu fondateur;
        fondateur.allele1 = table[AleaEntre(0, 1000)];
        fondateur.allele2 = table[AleaEntre(0, 1000)];
        fondateur.viable = 1;
        fondateur.sexe = AleaEntre(0, 1000) <= 500 ? 1 : 0;
        AjouteBorne(population, fondateur);
    }
}

bool AjouteBorne(ListeIndividus& liste, const Individu& individu)
{
    if (liste.size() >= Parametres::Instance().effectifMaxi) {
        return false;
    }
    liste.push_back(individu);
    return true;
}

void Melange()
{
    ListeIndividus& population = Population();
    const auto n = static_cast<std::int32_t>(population.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = AleaEntre(i, n);
        std::swap(population[i], population[j]);
    }
}
