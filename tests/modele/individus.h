#pragma once
// Individuals written by hand for the tests' small populations.
#include "modele/population.h"

// A viable, unpaired individual of that sex and genotype.
inline Individu Personne(int sexe, int a1 = 0, int a2 = 0)
{
    Individu i;
    i.sexe = sexe;
    i.allele1 = a1;
    i.allele2 = a2;
    i.viable = 1;
    return i;
}

// Whether two individuals are alike in every field.
inline bool MemeIndividu(const Individu& a, const Individu& b)
{
    return a.sexe == b.sexe && a.allele1 == b.allele1 && a.allele2 == b.allele2 && a.apparie == b.apparie &&
           a.viable == b.viable;
}

// The same as Personne, of sex 0: for counts where sex does not matter.
inline Individu Genotype(int a1, int a2)
{
    return Personne(0, a1, a2);
}
