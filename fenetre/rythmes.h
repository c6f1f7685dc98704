#pragma once
#include <vector>

#include <wx/string.h>

// The paces a run can go at, in generations per second, in the order the window offers
// them: 0 first, as fast as possible (the default), then steady rates a class can follow.
const std::vector<unsigned>& RythmesProposes();

// A pace as the window names it, in the current language.
wxString NomDuRythme(unsigned rythme);
