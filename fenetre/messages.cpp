#include "messages.h"

#include <cerrno>
#include <cstring>

#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "formats/ecriture.h"
#include "langue/texte.h"

// Why a file could not be written, from the system's error number, in the user's words.
wxString Raison(int erreur)
{
    switch (erreur) {
    case ENOSPC:
    case EDQUOT:
        return TexteDe(L"Il n'y a plus de place sur le disque.");
    case EISDIR:
        return TexteDe(L"Un dossier porte déjà ce nom.");
    case ENAMETOOLONG:
        return TexteDe(L"Ce nom est trop long pour le disque.");
    case EACCES:
    case EPERM:
        return TexteDe(L"Vous n'avez pas le droit d'écrire dans ce dossier.");
    case EROFS:
        return TexteDe(L"Ce disque ne s'écrit pas : il est en lecture seule.");
    case ENOENT:
    case ENOTDIR:
        return TexteDe(L"Ce dossier n'existe pas.");
    default:
        // Other errors show the system's own description, which does not go through the
        // dictionary.
        return wxString::Format(TexteDe(L"Erreur du système : %s"), wxString(std::strerror(erreur)));
    }
}

namespace {

// The longest run of characters without a blank that a message box is given.
constexpr std::size_t kColonnes = 60;

// A word cut into lines of at most kColonnes characters, each after a "/" where the line
// holds one.
wxString CoupeLeMot(wxString mot)
{
    wxString coupe;
    while (mot.length() > kColonnes) {
        const std::size_t barre = mot.substr(0, kColonnes).find_last_of('/');
        const std::size_t fin = barre == wxString::npos || barre == 0 ? kColonnes : barre + 1;
        coupe += mot.substr(0, fin) + "\n";
        mot.erase(0, fin);
    }
    return coupe + mot;
}

// The message with its long words cut (a path, a file's name): the toolkit breaks the
// lines of a message box between words only, and a box as wide as a name of 255 bytes is
// wider than the screen.
wxString Replie(const wxString& message)
{
    wxString replie;
    wxString mot;
    for (const wxUniChar c : message) {
        if (c == ' ' || c == '\n') {
            replie += CoupeLeMot(mot) + c;
            mot.clear();
        } else {
            mot += c;
        }
    }
    return replie + CoupeLeMot(mot);
}

}  // namespace

wxString TitreDialogue(const wchar_t* cle)
{
    wxString titre = TexteDe(cle);
    // EndsWith fills its second argument only when the ending is found, so a label without the
    // ellipsis stays whole.
    titre.EndsWith(L"…", &titre);
    return titre;
}

void Signale(wxWindow* parent, const wxString& message)
{
    wxMessageBox(Replie(message), "Morvane", wxOK | wxICON_ERROR, parent);
}

wxString AvecExtension(const wxString& chemin, const wxString& extension)
{
    // Only the path's side is lowered, so the extension must be given in lower case. With "txt",
    // "a.TXT" is unchanged and "a.csv" becomes "a.csv.txt".
    return wxFileName(chemin).GetExt().Lower() == extension ? chemin : chemin + "." + extension;
}

bool RemplacementAccepte(wxWindow* parent, const wxString& titre, const std::vector<wxString>& chemins)
{
    wxString existants;
    int nombre = 0;
    for (const wxString& chemin : chemins) {
        // A folder is never replaced: writing over it fails, and says so.
        if (wxFileName::Exists(chemin, wxFILE_EXISTS_REGULAR | wxFILE_EXISTS_SYMLINK)) {
            existants += "\n" + chemin;
            ++nombre;
        }
    }
    if (nombre == 0) {
        return true;
    }
    const wxString question = nombre == 1 ? TexteDe(L"Ce fichier existe déjà. Le remplacer ?")
                                          : TexteDe(L"Ces fichiers existent déjà. Les remplacer ?");
    wxMessageDialog dialogue(parent, Replie(question + "\n" + existants), titre,
                             wxYES_NO | wxNO_DEFAULT | wxICON_WARNING);
    dialogue.SetYesNoLabels(TexteDe(L"Remplacer"), wxID_CANCEL);
    return dialogue.ShowModal() == wxID_YES;
}

wxString MessageDEchec(const wchar_t* echec, const wxString& chemin, const wxString& raison)
{
    wxString message = TexteDe(echec);
    // The path goes in after the translation, so each translated sentence must keep {file} as it
    // is.
    message.Replace("{file}", chemin);
    return message + "\n" + raison + "\n" + TexteDe(L"Aucun fichier n'a été modifié.");
}

bool EcritOuSignale(wxWindow* parent, const std::vector<Sortie>& sorties, const wchar_t* echec)
{
    std::vector<FichierAEcrire> fichiers;
    for (const Sortie& sortie : sorties) {
        // The bytes of the file system's name, as the file dialog read them.
        fichiers.push_back({std::string(sortie.chemin.fn_str()), sortie.contenu, sortie.suite});
    }
    EchecEcriture erreur;
    if (EcritFichiers(fichiers, erreur)) {
        return true;
    }
    Signale(parent, MessageDEchec(echec, sorties[erreur.fichier].chemin, Raison(erreur.erreur)));
    return false;
}
