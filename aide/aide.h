#pragma once
#include <wx/string.h>

class wxHtmlHelpController;
class wxWindow;

// The help controller with the three books (French, English, Spanish) from the data
// directory; a missing book is simply not loaded.
wxHtmlHelpController* InstalleAide(wxWindow* parent, const wxString& repertoire);

// Opens the help window on the book of the current language.
void AfficheAide(wxHtmlHelpController& aide);

// Shows the disclaimer picture of the current language for six seconds. A missing or
// unreadable picture opens nothing.
void AfficheAvertissement(const wxString& repertoire);
