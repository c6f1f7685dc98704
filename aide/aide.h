#pragma once
#include <wx/string.h>

class wxHtmlHelpController;
class wxWindow;

// The help controller with the three books (French, English, Spanish) from the data
// directory; a missing book is simply not loaded.
wxHtmlHelpController* InstalleAide(wxWindow* parent, const wxString& repertoire);

// Whether the book of that name (its base name, "morvaneenghlp") is loaded.
bool LivreCharge(wxHtmlHelpController& aide, const wxString& livre);

// Opens the help window on the book of the current language, on its `page` when one is
// given ("ex_letal.html"); says first when that book could not be loaded from the data
// directory.
void AfficheAide(wxHtmlHelpController& aide, const wxString& repertoire, wxWindow* parent,
                 const wxString& page = wxString());

// Shows the disclaimer picture of the current language for six seconds. A missing or
// unreadable picture opens nothing.
void AfficheAvertissement(const wxString& repertoire);
