#pragma once
#include <vector>

#include <wx/string.h>

#include "modele/parametres.h"

// A fraction in per cent with `decimales` decimals, `separateur` for its decimal point,
// without the zeros that end them unless `fixes`: "2,5 %", "3 %".
wxString Pourcent(float fraction, int decimales, bool fixes, wchar_t separateur);

// The forces that are on in a record, a short text each in the current language, numbers
// with `separateur` as the decimal separator: the heterozygotes' lethalities ("Létalité
// 1-2 : 5 %"), the mutation rates ("Mutation 0,10 %", one per allele when they differ),
// migration when there are populations to migrate among ("Migration 2 %") and the
// bottleneck's generations and headcount ("Goulot 50–54 : 20"). None when every force is off.
std::vector<wxString> ForcesActives(const Parametres& parametres, wchar_t separateur);

