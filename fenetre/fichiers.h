#pragma once
#include <functional>
#include <string>

#include <wx/string.h>

class Controleur;
class Tgraphique;
class VuesDuBas;
class wxCommandEvent;
class wxFrame;
struct TexteSousGraphes;

// The window's commands on files: settings files (Open settings, Save settings, and the file
// named on the command line, fichiers.cpp), and what leaves the window for a worksheet: the
// data of the last run as the runner writes them, and both graphs as a picture, in a file or
// on the clipboard (sorties.cpp).
class CommandesDesFichiers {
public:
    // Its commands are those of `fenetre`'s menus, over which its dialogs and messages open;
    // the data and their summary are those of `controleur`'s run, the graphs `frequences`
    // and the lower graph of `vues`. Once settings are read, `apresChargement` shows them.
    CommandesDesFichiers(wxFrame* fenetre, const Controleur& controleur, const Tgraphique& frequences,
                         const VuesDuBas& vues, const wxString& repertoire, std::function<void()> apresChargement);

    // Puts the settings of a .morvane file in place, as the settings window would: false,
    // after a message that says why, when the file is refused or a run is in progress, and
    // then no setting has changed.
    bool ChargeReglages(const wxString& chemin);
    // The same for the file named on the command line, by the bytes of its name as the
    // system gave them: the message, if any, waits until the window is on screen.
    void ChargeAuDemarrage(const std::string& fichier);
    // Writes the current settings to a .morvane file; false, after a message, when it
    // could not be written whole (an existing file is then left as it was).
    bool EnregistreReglages(const wxString& chemin);

    // The caption of the graphs, on paper and in pictures: the settings of the last run and
    // its seed (before any run, the settings).
    wxString LegendeActuelle() const;
    // What pictures and pages write under the graphs: that caption, then the summary of the
    // last run once it has ended (nothing before).
    TexteSousGraphes TexteSousLesGraphes() const;
    // Writes the data of the last run to `chemin`, and beside it (`chemin` + ".txt") a note:
    // the morvane-sim command that computes them again, and what each column holds. Both
    // files or neither: false, after a message that names the file that failed and why.
    // The CSV is morvane-sim's, or in the conventions of a spreadsheet of the language
    // (formats/csvlocal.h).
    bool ExporteDonnees(const wxString& chemin, bool auxConventionsDuTableur = false);
    // Writes the workbook of the last run to `chemin` (formats/classeurdesruns.h), with its
    // headers in the current language; false, after a message, when it is not written whole,
    // or when the user gave up a long one, whose progress is shown. Only in a build that
    // writes workbooks.
    bool ExporteClasseur(const wxString& chemin);
    // Writes both graphs as a picture, SVG when `chemin` ends in .svg (any case), PNG
    // otherwise; false, after a message, when it could not be written whole.
    bool EnregistreImage(const wxString& chemin);

    // The settings file last opened or saved, which the file dialogs propose; not an
    // exercise's, which a save would overwrite.
    wxString fichierReglages;

private:
    void OnOuvreReglages();
    void OnEnregistreReglages();
    void OnExporteDonnees();
    void OnEnregistreImage();
    void OnCopieImage();
    // Reads and puts in place a settings file, `fichier` by the bytes of its name, `nom` as
    // the message names it; false, with the message, if it is refused.
    bool AppliqueReglages(const std::string& fichier, const wxString& nom, wxString& message);

    wxFrame* fenetre;
    const Controleur& controleur;
    const Tgraphique& frequences;
    const VuesDuBas& vues;
    wxString repertoire;  // the data directory, whose exercises are never proposed for a save
    std::function<void()> apresChargement;
};

// The file a picture goes to, from the path and the filter (0 PNG, 1 SVG) chosen: the
// path's own extension when it is one of the two, else the filter's.
wxString CheminDImage(const wxString& chemin, int filtre);

// The note written beside exported data (data.csv): the same name followed by .txt
// (data.csv.txt), which a file of the user's (data.txt) never is; for a name too long for
// the disk to take four bytes more, .txt in place of .csv, a name as long as the data file's,
// which the disk takes whenever it takes that one.
wxString CheminDeLaNote(const wxString& donnees);
