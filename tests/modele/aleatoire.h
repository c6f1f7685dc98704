#pragma once
// Random test populations, built with a generator of the tests' own so that building
// them does not move the model's generator.
#include <random>

#include "modele/population.h"

enum class Forme { Melangee, UnSeulSexe, Alternee, LonguesSeries, Rare };

// One in ten individuals not viable unless `tousViables`, as in every generation the model
// makes.
inline ListeIndividus PopulationAleatoire(std::mt19937& gen, std::size_t n, unsigned nbAlleles, Forme forme,
                                          bool tousViables = false)
{
    std::uniform_int_distribution<int> allele(0, static_cast<int>(nbAlleles) - 1);
    std::uniform_int_distribution<int> pile(0, 1);
    std::uniform_int_distribution<int> de(0, 9);
    ListeIndividus liste(n);
    int serie = 0;
    int sexe = pile(gen);
    for (std::size_t i = 0; i < n; ++i) {
        Individu& ind = liste[i];
        ind.allele1 = allele(gen);
        ind.allele2 = allele(gen);
        ind.viable = de(gen) != 0 || tousViables ? 1 : 0;
        switch (forme) {
        case Forme::Melangee: ind.sexe = pile(gen); break;
        case Forme::UnSeulSexe: ind.sexe = 1; break;
        case Forme::Alternee: ind.sexe = static_cast<int>(i % 2); break;
        case Forme::LonguesSeries:
            if (serie-- <= 0) {
                sexe = 1 - sexe;
                serie = std::uniform_int_distribution<int>(0, static_cast<int>(n / 3) + 1)(gen);
            }
            ind.sexe = sexe;
            break;
        case Forme::Rare: ind.sexe = de(gen) == 0 ? 1 : 0; break;
        }
    }
    return liste;
}
