#pragma once
#include <string>

#include <wx/string.h>

class wxWindow;

// What the window's commands share to speak to the user and to write files.

// The title of a command's dialog: its menu item's label, without the ellipsis that says
// that a dialog comes.
wxString TitreDialogue(const wchar_t* cle);

// Says what went wrong, in a message box over `parent`.
void Signale(wxWindow* parent, const wxString& message);

// Writes the text to the file whole, or not at all: it is written beside the file and put
// in its place only once complete, so a failed write leaves what was there as it was.
bool EcritEntier(const wxString& chemin, const std::string& texte);
