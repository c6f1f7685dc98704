/*
 * A call answers true when the count, reset once it passes n, stands at 0.
 */
#include "rythme.h"

bool CompteurTousLesN::TousLesN(unsigned n)
{
    if (compteur > n) {
        compteur = 0;
    }
    const bool reponse = compteur == 0;
    ++compteur;
    return reponse;
}
