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
#include "graphique/exporte.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "fichiers.h"
#include "legende.h"
#include "partage/controleur.h"
#include "modele/replicats.h"
#include "messages.h"
#include "pressepapiers.h"
#include "vues.h"

namespace {

// A file name as a shell reads it whatever it holds: between single quotes, each quote of
// its own closed, escaped and opened again.
std::string PourLeShell(const std::string& nom)
{
    std::string texte = "'";
    for (const char c : nom) {
        texte += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return texte + "'";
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
std::string NoteDuRunner(const Replicats& mesure, const std::string& nomDuFichier, bool enCours)
{
    const Parametres& p = mesure.ParametresDuRun();
    std::string note = Commentaire(TexteDe(L"Pour calculer à nouveau ces données avec morvane-sim :")) +
                       CommandeDuRunner(p, mesure.Graine(), mesure.NbPopulations()) + " > " +
                       PourLeShell(nomDuFichier) + "\n";
    if (mesure.NbGenerations() < p.nbGenerations) {
        const wchar_t* cle = enCours ? L"La mesure était encore en cours : le fichier s'arrête à la génération %u."
                                     : L"La mesure a été arrêtée : le fichier s'arrête à la génération %u.";
        note += Commentaire(wxString::Format(TexteDe(cle), mesure.NbGenerations() - 1));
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
    wxFileDialog dialogue(fenetre, titre, wxEmptyString, wxString::Format("morvane-seed-%u.csv", mesure->Graine()),
                          "CSV (*.csv)|*.csv", wxFD_SAVE);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    // The name with its extension, before anything is asked: the files that would be
    // replaced are those of that name, the note among them.
    const wxString chemin = AvecExtension(dialogue.GetPath(), "csv");
    if (RemplacementAccepte(fenetre, titre, {chemin, CheminDeLaNote(chemin)})) {
        ExporteDonnees(chemin);
    }
}

bool CommandesDesFichiers::ExporteDonnees(const wxString& chemin)
{
    // The same bytes as morvane-sim writes for these settings and seeds; the note beside
    // them, named after them, gives the command. Both are written, or neither.
    // The data go to the disk population by population: a thousand populations of ten
    // thousand generations are never held whole in memory.
    const std::string nom(wxFileName(chemin).GetFullName().fn_str());
    const Replicats& r = *controleur.Mesure();
    unsigned suivante = 0;
    const auto population = [&r, &suivante](std::string& morceau) {
        morceau.clear();
        if (suivante == r.NbPopulations()) {
            return false;
        }
        AjouteLignesCsv(morceau, r, suivante++, Precision::QuatreDecimales);
        return true;
    };
    const bool enCours = controleur.Etat() != EtatDuRun::Repos;
    return EcritOuSignale(fenetre,
                          {{CheminDeLaNote(chemin), NoteDuRunner(r, nom, enCours), nullptr},
                           {chemin, EnTeteCsv(r.ParametresDuRun().nbAlleles), population}},
                          L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n{file}");
}

void CommandesDesFichiers::OnEnregistreImage()
{
    const wxString titre = TitreDialogue(L"Enregistrer l'image…");
    const Replicats* mesure = controleur.Mesure();
    const wxString nom = mesure ? wxString::Format("morvane-seed-%u.png", mesure->Graine()) : wxString("morvane.png");
    wxFileDialog dialogue(fenetre, titre, wxEmptyString, nom, "PNG (*.png)|*.png|SVG (*.svg)|*.svg", wxFD_SAVE);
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
