#pragma once
#include <wx/bitmap.h>
#include <wx/string.h>

// Puts the picture on the clipboard. False, with why in `raison` in the current language,
// when there is no picture, the clipboard will not open or will not take it.
bool CopieDansLePressePapiers(const wxBitmap& image, wxString& raison);
