#pragma once
#include <cstdint>
#include <optional>

#include <wx/string.h>

#include "partage/configuration.h"

#include "partage/tablereglages.h"

// How the window writes the caption's texts: in the current language, with `separateur` as
// the decimal separator.
Ecriture EcritureDeLaFenetre(wchar_t separateur);
// And with the current language's decimal separator.
Ecriture EcritureDeLaFenetre();

// The caption of the graphs on paper and in pictures, on one line: every setting of a run,
// the forces that are on and, when there is one, its seed, with the words and the decimal
// separator of the settings window.
wxString LegendeDesGraphiques(const Configuration& configuration, std::optional<std::uint32_t> graine);
