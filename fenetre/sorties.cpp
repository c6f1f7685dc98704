// What leaves the window for a worksheet: the data of the last run as the runner writes
// them, and both graphs as a picture, in a file or on the clipboard.
#include <climits>
#include <unistd.h>

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>

#include "partage/commande.h"
#include "formats/csv.h"
#include "formats/csvlocal.h"
#ifdef MORVANE_XLSX
#include <cerrno>
#include <memory>

#include <wx/progdlg.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "formats/classeur.h"
#include "motsduclasseur.h"
#include "partage/fichierreglages.h"
#endif
#include "graphique/exporte.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "dialoguefichier.h"
#include "fichiers.h"
#include "legende.h"
#include "partage/controleur.h"
#include "modele/replicats.h"
#include "messages.h"
#include "pressepapiers.h"
#include "vues.h"

namespace {

#ifdef MORVANE_XLSX
// The workbooks of at least this many populations times generations show their progress
// (about 1.5 s of writing), in steps of a thousandth.
constexpr std::uint64_t kGrandClasseur = 50000;
constexpr int kPas = 1000;
constexpr long kIntervalleMs = 100;
#endif

const wchar_t* const kExportEchoue =
    L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n{file}";

// Where the data stop, when the run had not computed all its generations; empty otherwise.
wxString Coupure(const Replicats& mesure, bool enCours)
{
    if (mesure.NbGenerations() == mesure.ParametresDuRun().nbGenerations) {
        return wxString();
    }
    const wchar_t* cle = enCours ? L"La mesure était encore en cours : le fichier s'arrête à la génération %u."
                                 : L"La mesure a été arrêtée : le fichier s'arrête à la génération %u.";
    return wxString::Format(TexteDe(cle), mesure.NbGenerations() - 1);
}

// The kinds of file that the export writes, as its dialog offers them: morvane-sim's CSV;
// where the language writes numbers with a decimal comma, which makes a spreadsheet read that
// CSV as text, the CSV in the spreadsheet's conventions; and the workbook, in a build that
// writes them.
enum class Genre { Csv, CsvDuTableur, Classeur };
struct FormatDExport {
    Genre genre;
    wxString filtre;
    wxString extension;
};

std::vector<FormatDExport> FormatsDExport()
{
    std::vector<FormatDExport> formats = {{Genre::Csv, "CSV (*.csv)|*.csv", "csv"}};
    if (SeparateurDecimal() == L',') {
        formats.push_back({Genre::CsvDuTableur,
                           TexteDe(L"CSV pour un tableur (point-virgule, virgule décimale) (*.csv)|*.csv"), "csv"});
    }
#ifdef MORVANE_XLSX
    formats.push_back({Genre::Classeur, TexteDe(L"Classeur Excel (*.xlsx)|*.xlsx"), "xlsx"});
#endif
    return formats;
}

// The kind of file chosen: the filter's, unless the name ends with the extension of another.
const FormatDExport& FormatChoisi(const std::vector<FormatDExport>& formats, const wxString& chemin, int filtre)
{
    const bool valide = filtre > 0 && static_cast<std::size_t>(filtre) < formats.size();
    const FormatDExport& duFiltre = formats[valide ? static_cast<std::size_t>(filtre) : 0];
    const wxString extension = wxFileName(chemin).GetExt().Lower();
    if (extension != duFiltre.extension) {
        for (const FormatDExport& format : formats) {
            if (format.extension == extension) {
                return format;
            }
        }
    }
    return duFiltre;
}

// A comment line of the note.
std::string Commentaire(const wxString& texte)
{
    return texte.empty() ? "#\n" : "# " + texte.ToStdString(wxConvUTF8) + "\n";
}

// The note written beside the data: the command that computes them again, where the run
// had got to, and what each column holds. The columns keep the runner's English names,
// which scripts rely on; the note explains them in the user's language. `nomDuFichier` is
// the data file's name as the file system has it.
std::string NoteDuRunner(const Replicats& mesure, const std::string& nomDuFichier, bool enCours,
                         bool auxConventionsDuTableur)
{
    const Parametres& p = mesure.ParametresDuRun();
    std::string note = Commentaire(TexteDe(L"Pour calculer à nouveau ces données avec morvane-sim :")) +
                       CommandeDuRunner(p, mesure.Graine(), mesure.NbPopulations()) + " > " +
                       PourLeShell(nomDuFichier) + "\n";
    if (auxConventionsDuTableur) {
        note += Commentaire(TexteDe(L"Dans ce fichier, un point-virgule sépare les champs et une virgule les "
                                    L"décimales ; morvane-sim les écrit avec une virgule et un point."));
    }
    if (const wxString coupure = Coupure(mesure, enCours); !coupure.empty()) {
        note += Commentaire(coupure);
    }
    wxString frequences;
    for (unsigned a = 1; a <= p.nbAlleles; ++a) {
        frequences << (a > 1 ? ", " : "") << "freq_" << a;
    }
    note += Commentaire(wxString()) + Commentaire(TexteDe(L"Les colonnes :"));
    for (const wxString& colonne :
         {wxString::Format(TexteDe(L"run : le numéro de la population, de 1 à %u"), mesure.NbPopulations()),
          p.AvecMigration(mesure.NbPopulations()) ? TexteDe(L"seed : la graine de la population ; avec la migration, les populations se "
                                      L"calculent ensemble seulement, par la commande ci-dessus")
                            : TexteDe(L"seed : la graine de la population ; morvane-sim --seed avec cette graine la "
                                      L"calcule seule"),
          TexteDe(L"generation : la génération, à partir de 0"),
          TexteDe(L"headcount : l'effectif de la population, en individus"),
          wxString::Format(TexteDe(L"%s : la fréquence de chaque allèle, en pour cent"), frequences),
          TexteDe(L"panmixia : l'indice de panmixie de la jauge, de 0 à 100 (100 : génotypes dans les proportions "
               L"de Hardy–Weinberg)")}) {
        note += Commentaire("  " + colonne);
    }
    return note;
}

}  // namespace

wxString CommandesDesFichiers::LegendeActuelle() const
{
    if (const Replicats* mesure = controleur.Mesure()) {
        return LegendeDesGraphiques(ConfigurationDuRun(*mesure), mesure->Graine());
    }
    return LegendeDesGraphiques(Configuration::Instance(), std::nullopt);
}

TexteSousGraphes CommandesDesFichiers::TexteSousLesGraphes() const
{
    // The summary is written at a run's end only, and in the language of the moment.
    const std::vector<std::vector<std::wstring>> paragraphes = controleur.ParagraphesDuResume(EcritureDeLaFenetre());
    if (paragraphes.empty()) {
        return TexteSousGraphes(LegendeActuelle());
    }
    std::vector<std::vector<wxString>> textes;
    for (const std::vector<std::wstring>& paragraphe : paragraphes) {
        textes.push_back(EnTextes(paragraphe));
    }
    return TexteSousGraphes(LegendeActuelle(), textes);
}

void CommandesDesFichiers::OnExporteDonnees()
{
    const wxString titre = TitreDialogue(L"Exporter les données…");
    const Replicats* mesure = controleur.Mesure();
    if (!mesure || mesure->NbGenerations() == 0) {
        wxMessageBox(TexteDe(L"Aucune mesure à exporter"), titre, wxOK, fenetre);
        return;
    }
    const std::vector<FormatDExport> formats = FormatsDExport();
    wxString filtres;
    for (const FormatDExport& format : formats) {
        filtres << (filtres.empty() ? "" : "|") << format.filtre;
    }
    wxFileDialog dialogue(fenetre, titre, wxEmptyString, wxString::Format("morvane-seed-%u.csv", mesure->Graine()),
                          filtres, wxFD_SAVE);
    const ExtensionDuFiltre suit(dialogue);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    // The name with its extension, before anything is asked: the files that would be
    // replaced are those of that name, the note among them.
    const FormatDExport& format = FormatChoisi(formats, dialogue.GetPath(), dialogue.GetFilterIndex());
    const wxString chemin = AvecExtension(dialogue.GetPath(), format.extension);
#ifdef MORVANE_XLSX
    if (format.genre == Genre::Classeur) {
        if (RemplacementAccepte(fenetre, titre, {chemin})) {
            ExporteClasseur(chemin);
        }
        return;
    }
#endif
    if (RemplacementAccepte(fenetre, titre, {chemin, CheminDeLaNote(chemin)})) {
        ExporteDonnees(chemin, format.genre == Genre::CsvDuTableur);
    }
}

bool CommandesDesFichiers::ExporteDonnees(const wxString& chemin, bool auxConventionsDuTableur)
{
    // The same bytes as morvane-sim writes for these settings and seeds; the note beside
    // them, named after them, gives the command. Both are written, or neither.
    // The data go to the disk population by population: a thousand populations of ten
    // thousand generations are never held whole in memory.
    const std::string nom(wxFileName(chemin).GetFullName().fn_str());
    const Replicats& r = *controleur.Mesure();
    const char decimal = auxConventionsDuTableur ? ',' : '.';
    unsigned suivante = 0;
    const auto population = [&r, &suivante, decimal](std::string& morceau) {
        morceau.clear();
        if (suivante == r.NbPopulations()) {
            return false;
        }
        AjouteLignesCsv(morceau, r, suivante++, Precision::QuatreDecimales);
        VersLesConventions(morceau, decimal);
        return true;
    };
    std::string enTete = EnTeteCsv(r.ParametresDuRun().nbAlleles);
    VersLesConventions(enTete, decimal);
    return EcritOuSignale(fenetre,
                          {{CheminDeLaNote(chemin), NoteDuRunner(r, nom, controleur.Etat() != EtatDuRun::Repos, auxConventionsDuTableur), nullptr},
                           {chemin, enTete, population}},
                          kExportEchoue);
}

#ifdef MORVANE_XLSX
bool CommandesDesFichiers::ExporteClasseur(const wxString& chemin)
{
    // The settings sheet's command writes the workbook again under its name; the numbers are
    // those of the CSV, in a workbook of the headers of the language.
    const wxBusyCursor attente;
    const Replicats& r = *controleur.Mesure();
    const std::string nom(wxFileName(chemin).GetFullName().fn_str());
    ContenuDuClasseur contenu{r, Precision::QuatreDecimales, TexteReglages(ConfigurationDuRun(r)),
                              CommandeDuRunner(r.ParametresDuRun(), r.Graine(), r.NbPopulations()) + " --xlsx " +
                                  PourLeShell(nom),
                              {}};
    if (const wxString coupure = Coupure(r, controleur.Etat() != EtatDuRun::Repos); !coupure.empty()) {
        contenu.notes.push_back(coupure.ToStdString(wxConvUTF8));
    }
    // A workbook of many populations and generations takes seconds, or minutes: how far it
    // has got is shown, and it may be given up, which leaves nothing.
    std::unique_ptr<wxProgressDialog> progression;
    if (std::uint64_t{r.NbPopulations()} * r.NbGenerations() >= kGrandClasseur) {
        progression = std::make_unique<wxProgressDialog>(TitreDialogue(L"Exporter les données…"),
                                                         TexteDe(L"Écriture du classeur…"), kPas, fenetre,
                                                         wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME);
        // Redrawn a few times a second only, each redraw taking the time of many cells; held
        // below the end, which would end the dialog, while the library compresses the sheets.
        contenu.avance = [&progression, montre = wxStopWatch()](double part) mutable {
            if (part < 1.0 && montre.Time() < kIntervalleMs) {
                return true;
            }
            montre.Start();
            return progression->Update(std::min(kPas - 1, static_cast<int>(part * kPas)));
        };
    }
    Classeur classeur(std::string(chemin.fn_str()));
    const int erreur = EcritClasseur(classeur, contenu, MotsDeLaFenetre());
    progression.reset();
    if (erreur != 0 && erreur != ECANCELED) {
        Signale(fenetre, MessageDEchec(kExportEchoue, chemin, Raison(erreur)));
    }
    return erreur == 0;
}
#endif

void CommandesDesFichiers::OnEnregistreImage()
{
    const wxString titre = TitreDialogue(L"Enregistrer l'image…");
    const Replicats* mesure = controleur.Mesure();
    const wxString nom = mesure ? wxString::Format("morvane-seed-%u.png", mesure->Graine()) : wxString("morvane.png");
    wxFileDialog dialogue(fenetre, titre, wxEmptyString, nom, "PNG (*.png)|*.png|SVG (*.svg)|*.svg", wxFD_SAVE);
    const ExtensionDuFiltre suit(dialogue);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    const wxString chemin = CheminDImage(dialogue.GetPath(), dialogue.GetFilterIndex());
    if (RemplacementAccepte(fenetre, titre, {chemin})) {
        EnregistreImage(chemin);
    }
}

bool CommandesDesFichiers::EnregistreImage(const wxString& chemin)
{
    const TexteSousGraphes texte = TexteSousLesGraphes();
    wxString raison;
    const std::string image = wxFileName(chemin).GetExt().Lower() == "svg"
                                  ? SvgDesGraphiques(frequences, *vues.GrapheDuBas(), texte, &raison)
                                  : PngDesGraphiques(frequences, *vues.GrapheDuBas(), texte, &raison);
    const wchar_t* echec = L"Impossible d'écrire ce fichier :\n{file}";
    if (image.empty()) {
        Signale(fenetre, MessageDEchec(echec, chemin, TexteDe(L"L'image n'a pas pu être produite.") + "\n" + raison));
        return false;
    }
    return EcritOuSignale(fenetre, {{chemin, image}}, echec);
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

wxString CheminDeLaNote(const wxString& donnees)
{
    const wxFileName fichier(donnees);
    const std::size_t octets = std::string(fichier.GetFullName().fn_str()).size();
    const wxString dossier = fichier.GetPath().empty() ? wxString(".") : fichier.GetPath();
    const long permis = ::pathconf(std::string(dossier.fn_str()).c_str(), _PC_NAME_MAX);
    if (octets + 4 <= static_cast<std::size_t>(permis > 0 ? permis : NAME_MAX)) {
        return donnees + ".txt";
    }
    wxFileName note(fichier);
    note.SetExt("txt");
    return note.GetFullPath();
}

void CommandesDesFichiers::OnCopieImage()
{
    wxString raison;
    if (!CopieDansLePressePapiers(ImageDesGraphiques(frequences, *vues.GrapheDuBas(), TexteSousLesGraphes()), raison)) {
        Signale(fenetre, raison);
    }
}
