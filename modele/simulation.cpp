#include "simulation.h"

unsigned& CompteurTousLesN()
{
    static unsigned compteur = 0;
    return compteur;
}

bool TousLesN(unsigned n)
{
    unsigned& c = CompteurTousLesN();
    if (c > n) {
        c = 0;
    }
    const bool reponse = c == 0;
    ++c;
    return reponse;
}
