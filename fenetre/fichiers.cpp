// Settings files: Open settings, Save settings, and the file named on the command line.
#include <wx/filedlg.h>
#include <wx/filename.h>

#include "exercices.h"
#include "formats/fichierreglages.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "mainframe.h"
#include "messages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

// Why a file was refused, in the current language.
wxString Message(const ErreurReglages& erreur, const wxString& chemin)
{
    const Traducteur traduit = [](const std::string& phrase) {
        return wxString(TraduitTexte(wxString::FromUTF8(phrase).ToStdWstring())).utf8_string();
    };
    return wxString::FromUTF8(Explique(erreur, chemin.utf8_string(), traduit));
}

// The folder and the name that a file dialog proposes.
wxFileName Propose(const wxString& dernier, const wxString& nomParDefaut)
{
    if (!dernier.empty()) {
        return wxFileName(dernier);
    }
    return wxFileName(wxFileName::GetCwd(), nomParDefaut);
}

}  // namespace

bool MainFrame::AppliqueReglages(const wxString& chemin, wxString& message)
{
    ReglagesLus lus;
    ErreurReglages erreur;
    if (!LitFichierReglages(std::string(chemin.fn_str()), lus, erreur)) {
        message = Message(erreur, chemin);
        return false;
    }
    Parametres::Instance() = lus.parametres;
    reglages->Recharge();
    SignaleModification();
    return true;
}

bool MainFrame::ChargeReglages(const wxString& chemin)
{
    wxString message;
    if (dansSimule) {
        // The run reads the settings as it goes: they change once it has stopped.
        const wchar_t* cle = L"Une mesure est en cours : arrêtez-la avant de charger d'autres réglages.";
        message = TexteDe(cle);
    } else if (AppliqueReglages(chemin, message)) {
        return true;
    }
    Signale(this, message);
    return false;
}

void MainFrame::ChargeAuDemarrage(const wxString& chemin)
{
    wxString message;
    if (AppliqueReglages(chemin, message)) {
        if (!FichierDExercice(repertoire, chemin)) {
            fichierReglages = chemin;  // an exercise opened from its folder is not one to save over
        }
    } else {
        CallAfter([this, message] { Signale(this, message); });
    }
}

bool MainFrame::EnregistreReglages(const wxString& chemin)
{
    if (!EcritOuSignale(this, {{chemin, TexteReglages(Parametres::Instance())}},
                        L"Les réglages n'ont pas pu être enregistrés dans ce fichier :\n{file}")) {
        return false;
    }
    fichierReglages = chemin;
    return true;
}

void MainFrame::OnOuvreReglages(wxCommandEvent&)
{
    const wxFileName propose = Propose(fichierReglages, wxEmptyString);
    wxFileDialog dialogue(this, TitreDialogue(L"Ouvrir des réglages…"), propose.GetPath(), propose.GetFullName(),
                          TexteDe(L"Réglages de Morvane (*.morvane)|*.morvane"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialogue.ShowModal() == wxID_OK && ChargeReglages(dialogue.GetPath())) {
        fichierReglages = dialogue.GetPath();
    }
}

void MainFrame::OnEnregistreReglages(wxCommandEvent&)
{
    const wxString titre = TitreDialogue(L"Enregistrer les réglages…");
    const wxFileName propose = Propose(fichierReglages, TexteDe(L"réglages.morvane"));
    wxFileDialog dialogue(this, titre, propose.GetPath(), propose.GetFullName(),
                          TexteDe(L"Réglages de Morvane (*.morvane)|*.morvane"), wxFD_SAVE);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    // With its extension, so that Open settings shows it; asked about under that name.
    const wxString chemin = AvecExtension(dialogue.GetPath(), "morvane");
    if (RemplacementAccepte(this, titre, {chemin})) {
        EnregistreReglages(chemin);
    }
}
