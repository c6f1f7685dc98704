#pragma once
#include <vector>

#include <wx/string.h>

#include "partage/configuration.h"

// The forces that are on in a record, a short text each in the current language, numbers
// with `separateur` as the decimal separator: the heterozygotes' lethalities ("Létalité
// 1-2 : 5 %"), the mutation rates ("Mutation 0,10 %", one per allele when they differ),
// migration when there are populations to migrate among ("Migration 2 %") and the
// bottleneck's generations and headcount ("Goulot 50–54 : 20"). None when every force is off.
std::vector<wxString> ForcesActives(const Configuration& configuration, wchar_t separateur);
