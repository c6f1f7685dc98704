#include "forces.h"

#include "legende.h"
#include "partage/legende.h"

std::vector<wxString> ForcesActives(const Configuration& configuration, wchar_t separateur)
{
    std::vector<wxString> forces;
    for (const std::wstring& texte : TextesDesForces(configuration, EcritureDeLaFenetre(separateur))) {
        forces.emplace_back(texte);
    }
    return forces;
}
