// What leaves the window for a worksheet: the data of the last run as the runner writes
// them, and both graphs as a picture, in a file or on the clipboard.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "graphique/exporte.h"
#include "langue/dictionnaire.h"
#include "legende.h"
#include "mainframe.h"
#include "modele/commande.h"

namespace {

bool Ecrit(const wxString& chemin, const std::string& contenu)
{
    wxFFile fichier(chemin, "wb");
    return fichier.IsOpened() && fichier.Write(contenu.data(), contenu.size()) == contenu.size() && fichier.Close();
}

// The note written beside the data: the command that computes them again.
std::string NoteDuRunner(const Replicats& mesure, const wxString& nomDuFichier, const Dictionnaire& d)
{
    const Parametres& p = mesure.ParametresDuRun();
    const wxString titre = Traduit(d, L"Pour calculer à nouveau ces données avec morvane-sim :");
    std::string note = "# " + titre.ToStdString(wxConvUTF8) + "\n" +
                       CommandeDuRunner(p, mesure.Graine(), mesure.NbPopulations()) + " > " +
                       nomDuFichier.ToStdString(wxConvUTF8) + "\n";
    if (mesure.NbGenerations() < p.nbGenerations) {
        const wxString modele = Traduit(d, L"La mesure a été arrêtée : le fichier s'arrête à la génération %u.");
        const wxString arret = wxString::Format(modele, mesure.NbGenerations() - 1);
        note += "# " + arret.ToStdString(wxConvUTF8) + "\n";
    }
    return note;
}

}  // namespace

wxString MainFrame::LegendeActuelle() const
{
    const Dictionnaire d = RemplitDictionnaire();
    if (mesure) {
        return LegendeDesGraphiques(mesure->ParametresDuRun(), mesure->Graine(), d);
    }
    return LegendeDesGraphiques(Parametres::Instance(), std::nullopt, d);
}

void MainFrame::OnExporteDonnees(wxCommandEvent&)
{
    const Dictionnaire d = RemplitDictionnaire();
    if (!mesure || mesure->NbGenerations() == 0) {
        wxMessageBox(Traduit(d, L"Aucune mesure à exporter"), Traduit(d, L"Exporter les données…"), wxOK, this);
        return;
    }
    wxFileDialog dialogue(this, Traduit(d, L"Exporter les données…"), wxEmptyString,
                          wxString::Format("morvane-seed-%u.csv", mesure->Graine()), "CSV (*.csv)|*.csv",
                          wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialogue.ShowModal() == wxID_OK && !ExporteDonnees(dialogue.GetPath())) {
        EchecDEcriture(dialogue.GetPath(), L"Exporter les données…");
    }
}

bool MainFrame::ExporteDonnees(const wxString& chemin) const
{
    // The same bytes as morvane-sim writes for these settings and seeds; the note beside
    // them, named after them, gives the command.
    return Ecrit(chemin, mesure->Csv(Precision::QuatreDecimales)) &&
           Ecrit(chemin + ".txt", NoteDuRunner(*mesure, wxFileName(chemin).GetFullName(), RemplitDictionnaire()));
}

void MainFrame::OnEnregistreImage(wxCommandEvent&)
{
    const Dictionnaire d = RemplitDictionnaire();
    const wxString nom = mesure ? wxString::Format("morvane-seed-%u.png", mesure->Graine()) : wxString("morvane.png");
    wxFileDialog dialogue(this, Traduit(d, L"Enregistrer l'image…"), wxEmptyString, nom,
                          "PNG (*.png)|*.png|SVG (*.svg)|*.svg", wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    const wxString chemin = CheminDImage(dialogue.GetPath(), dialogue.GetFilterIndex());
    if (!EnregistreImage(chemin, *graphFrequences, *graphEffectif, LegendeActuelle())) {
        EchecDEcriture(chemin, L"Enregistrer l'image…");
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

void MainFrame::EchecDEcriture(const wxString& chemin, const wchar_t* commande)
{
    const Dictionnaire d = RemplitDictionnaire();
    wxMessageBox(wxString(Traduit(d, L"Impossible d'écrire ce fichier :")) + "\n" + chemin, Traduit(d, commande),
                 wxOK | wxICON_ERROR, this);
}

void MainFrame::OnCopieImage(wxCommandEvent&)
{
    if (wxTheClipboard->Open()) {
        const wxBitmap image = ImageDesGraphiques(*graphFrequences, *graphEffectif, LegendeActuelle());
        wxTheClipboard->SetData(new wxBitmapDataObject(image));
        wxTheClipboard->Close();
    }
}
