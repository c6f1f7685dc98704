#pragma once
#include <vector>

#include <wx/string.h>

#include "modele/devenir.h"

// The summary of a run of several populations, one line each: how many populations, how
// many fixed each allele, how many are still polymorphic and how many died out, and when
// the fixations happened on average; in the current language.
std::vector<wxString> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations);
