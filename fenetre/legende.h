#pragma once
#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "modele/parametres.h"

// The caption of the graphs on paper and in pictures, on one line: every setting of a run,
// the forces that are on and, when there is one, its seed, with the words and the decimal
// separator of the settings window.
wxString LegendeDesGraphiques(const Parametres& parametres, std::optional<std::uint32_t> graine);
