#pragma once
#include <wx/string.h>

// A French key in the current language, as the toolkit's text (which a format string can
// be made of).
wxString TexteDe(const wchar_t* cle);
