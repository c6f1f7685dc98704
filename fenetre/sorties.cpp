// What leaves the window for a worksheet: the data of the last run as the runner writes
// them, and both graphs as a picture, in a file or on the clipboard.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "formats/commande.h"
#include "formats/csv.h"
#include "graphique/exporte.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "legende.h"
#include "mainframe.h"
#include "messages.h"

namespace {

// A file name as a shell reads it whatever it holds: between single quotes, each quote of
// its own closed, escaped and opened again.
std::string PourLeShell(const wxString& nom)
{
    std::string texte = "'";
    for (const char c : nom.ToStdString(wxConvUTF8)) {
        texte += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return texte + "'";
}

// The note written beside the data: the command that computes them again.
std::string NoteDuRunner(const Replicats& mesure, const wxString& nomDuFichier)
{
    const Parametres& p = mesure.ParametresDuRun();
    const wxString titre = TexteDe(L"Pour calculer à nouveau ces données avec morvane-sim :");
    std::string note = "# " + titre.ToStdString(wxConvUTF8) + "\n" +
                       CommandeDuRunner(p, mesure.Graine(), mesure.NbPopulations()) + " > " +
                       PourLeShell(nomDuFichier) + "\n";
    if (mesure.NbGenerations() < p.nbGenerations) {
        const wxString modele = TexteDe(L"La mesure a été arrêtée : le fichier s'arrête à la génération %u.");
        const wxString arret = wxString::Format(modele, mesure.NbGenerations() - 1);
        note += "# " + arret.ToStdString(wxConvUTF8) + "\n";
    }
    return note;
}

}  // namespace

wxString MainFrame::LegendeActuelle() const
{
    if (mesure) {
        return LegendeDesGraphiques(mesure->ParametresDuRun(), mesure->Graine());
    }
    return LegendeDesGraphiques(Parametres::Instance(), std::nullopt);
}

void MainFrame::OnExporteDonnees(wxCommandEvent&)
{
    if (!mesure || mesure->NbGenerations() == 0) {
        wxMessageBox(TexteDe(L"Aucune mesure à exporter"), TitreDialogue(L"Exporter les données…"), wxOK, this);
        return;
    }
    wxFileDialog dialogue(this, TitreDialogue(L"Exporter les données…"), wxEmptyString,
                          wxString::Format("morvane-seed-%u.csv", mesure->Graine()), "CSV (*.csv)|*.csv",
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialogue.ShowModal() == wxID_OK && !ExporteDonnees(dialogue.GetPath())) {
        EchecDEcriture(dialogue.GetPath());
    }
}

bool MainFrame::ExporteDonnees(const wxString& chemin) const
{
    // The same bytes as morvane-sim writes for these settings and seeds; the note beside
    // them, named after them, gives the command.
    return EcritEntier(chemin, CsvDesReplicats(*mesure, Precision::QuatreDecimales)) &&
           EcritEntier(chemin + ".txt", NoteDuRunner(*mesure, wxFileName(chemin).GetFullName()));
}

void MainFrame::OnEnregistreImage(wxCommandEvent&)
{
    const wxString nom = mesure ? wxString::Format("morvane-seed-%u.png", mesure->Graine()) : wxString("morvane.png");
    wxFileDialog dialogue(this, TitreDialogue(L"Enregistrer l'image…"), wxEmptyString, nom,
                          "PNG (*.png)|*.png|SVG (*.svg)|*.svg", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    const wxString chemin = CheminDImage(dialogue.GetPath(), dialogue.GetFilterIndex());
    if (!EnregistreImage(chemin, *graphFrequences, *graphEffectif, LegendeActuelle())) {
        EchecDEcriture(chemin);
    }
}

wxString CheminDImage(const wxString& chemin, int filtre)
{
    // The kind of picture follows the file's extension; without one, the chosen filter's.
    const wxString extension = wxFileName(chemin).GetExt().Lower();
    if (extension == "png" || extension == "svg") {
        return chemin;
    }
    return chemin + (filtre == 1 ? ".svg" : ".png");
}

void MainFrame::EchecDEcriture(const wxString& chemin)
{
    Signale(this, TexteDe(L"Impossible d'écrire ce fichier :") + "\n" + chemin);
}

void MainFrame::OnCopieImage(wxCommandEvent&)
{
    if (wxTheClipboard->Open()) {
        const wxBitmap image = ImageDesGraphiques(*graphFrequences, *graphEffectif, LegendeActuelle());
        wxTheClipboard->SetData(new wxBitmapDataObject(image));
        wxTheClipboard->Close();
    }
}
