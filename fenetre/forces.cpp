/*
 * Builds the forces' texts with the window's translations and the caller's separator, then
 * converts them.
 */
#include "forces.h"

#include "langue/texte.h"
#include "legende.h"
#include "partage/legende.h"

std::vector<wxString> ForcesActives(const Configuration& configuration, wchar_t separateur)
{
    return EnTextes(TextesDesForces(configuration, EcritureDeLaFenetre(separateur)));
}
