/*
 * Converts slider positions to setting values and back, in pairs of opposite functions. The
 * Echelle constants at the end bind each pair, and are all that the rest of the program sees of
 * them. The functions of a pair are inverses, so a step changed in one must change in the other,
 * or a value read from a slider no longer comes back to its position.
 */
#include "echelles.h"

#include <cmath>
#include <cstdint>

namespace {

int Arrondi(float position)
{
    return static_cast<int>(std::lround(position));
}

double FeconditeDePosition(int position)
{
    return static_cast<float>(position) * 0.5f / 100.0f + 2.0f;
}

int PositionDeFecondite(double fecondite)
{
    return Arrondi((static_cast<float>(fecondite) - 2.0f) * 2.0f * 100.0f);
}

double EffectifDePosition(int position)
{
    // The product is unsigned, so a position must be 0 or more: -1 would wrap to 4294967196.
    return static_cast<std::uint32_t>(position) * 100;
}

int PositionDEffectif(double effectif)
{
    // A value between two steps moves to the nearer: 260 gives 2.6, shown at 3, which reads back
    // as 300.
    return Arrondi(static_cast<float>(effectif) / 10000.0f * 100.0f);
}

double GenerationsDePosition(int position)
{
    return static_cast<std::uint32_t>(position) * 10;
}

int PositionDeGenerations(double generations)
{
    return Arrondi(static_cast<float>(generations) / 1000.0f * 100.0f);
}

double NombreDePosition(int position)
{
    return position;
}

int PositionDeNombre(double nombre)
{
    // Rounded from the double itself, as a float holds every whole number only up to 16777216.
    return static_cast<int>(std::lround(nombre));
}

double FractionDePosition(int position)
{
    return static_cast<float>(position) / 100.0f;
}

int PositionDeFraction(double fraction)
{
    return Arrondi(static_cast<float>(fraction) * 100.0f);
}

double MutationDePosition(int position)
{
    return static_cast<float>(position) / 10000.0f;
}

int PositionDeMutation(double mutation)
{
    return Arrondi(static_cast<float>(mutation) * 10000.0f);
}

double MigrationDePosition(int position)
{
    return static_cast<float>(position) / 200.0f;
}

int PositionDeMigration(double migration)
{
    return Arrondi(static_cast<float>(migration) * 200.0f);
}

}  // namespace

const Echelle kEchelleFecondite = {FeconditeDePosition, PositionDeFecondite};
const Echelle kEchelleEffectif = {EffectifDePosition, PositionDEffectif};
const Echelle kEchelleGenerations = {GenerationsDePosition, PositionDeGenerations};
const Echelle kEchelleNombre = {NombreDePosition, PositionDeNombre};
const Echelle kEchelleFraction = {FractionDePosition, PositionDeFraction};
const Echelle kEchelleMutation = {MutationDePosition, PositionDeMutation};
const Echelle kEchelleMigration = {MigrationDePosition, PositionDeMigration};
