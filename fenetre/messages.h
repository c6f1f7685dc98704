#pragma once
#include <functional>
#include <string>
#include <vector>

#include <wx/string.h>

class wxWindow;

// What the window's commands share to speak to the user and to write files.

// The title of a command's dialog: its menu item's label, without the ellipsis that says
// that a dialog comes.
wxString TitreDialogue(const wchar_t* cle);

// Says what went wrong, in a message box over `parent`, its long words (a path, a file's
// name) cut into lines that the screen holds; so does the question of RemplacementAccepte.
void Signale(wxWindow* parent, const wxString& message);

// `chemin` with the extension `extension` (without its dot): as it is when it ends with
// it, in any case, and with it added otherwise.
wxString AvecExtension(const wxString& chemin, const wxString& extension);

// Asks, in one question over `parent`, whether to replace those of `chemins` that exist:
// true when none does or the user says yes.
bool RemplacementAccepte(wxWindow* parent, const wxString& titre, const std::vector<wxString>& chemins);

// A file that a command writes: its path as the window names it, and its bytes (the first of
// them, and then the pieces of `suite`, as FichierAEcrire has them).
struct Sortie {
    wxString chemin;
    std::string contenu;
    std::function<bool(std::string& morceau)> suite = {};
};

// Writes the files whole, or none of them. When one cannot be written, no file has
// changed, and a message over `parent` says so: `echec` with {file} replaced by the path of
// the file that failed, then why.
bool EcritOuSignale(wxWindow* parent, const std::vector<Sortie>& sorties, const wchar_t* echec);

// The message of a write that failed: `echec` with {file} replaced by `chemin`, the reason,
// and that no file has changed.
wxString MessageDEchec(const wchar_t* echec, const wxString& chemin, const wxString& raison);

// Why a file could not be written, from the system's error number, in the user's words.
wxString Raison(int erreur);
