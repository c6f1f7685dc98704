// Settings files: Open settings, Save settings, and the file named on the command line.
#include "fichiers.h"

#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/frame.h>

#include "exercices.h"
#include "identifiants.h"
#include "partage/fichierreglages.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "partage/controleur.h"
#include "messages.h"
#include "partage/configuration.h"
#include "partage/tablereglages.h"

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

// A file's name as bytes, for a person to read: UTF-8 where it is, and each other byte as
// its code (\xFF).
wxString NomLisible(const std::string& octets)
{
    wxString nom;
    for (std::size_t i = 0; i < octets.size();) {
        const auto tete = static_cast<unsigned char>(octets[i]);
        const std::size_t longueur = tete < 0x80 ? 1 : tete >= 0xf0 ? 4 : tete >= 0xe0 ? 3 : 2;
        const wxString lettre = i + longueur <= octets.size() ? wxString::FromUTF8(octets.data() + i, longueur)
                                                               : wxString();
        if (lettre.empty()) {
            nom += wxString::Format("\\x%02X", tete);
            ++i;
        } else {
            nom += lettre;
            i += longueur;
        }
    }
    return nom;
}

}  // namespace

CommandesDesFichiers::CommandesDesFichiers(wxFrame* fenetre, const Controleur& controleur, const Tgraphique& frequences,
                                           const VuesDuBas& vues, const wxString& repertoire,
                                           std::function<void()> apresChargement)
    : fenetre(fenetre), controleur(controleur), frequences(frequences), vues(vues), repertoire(repertoire),
      apresChargement(std::move(apresChargement))
{
    using C = CommandesDesFichiers;
    const std::pair<wxWindowID, void (C::*)()> commandes[] = {
        {idOuvrirReglages, &C::OnOuvreReglages},   {idEnregistrerReglages, &C::OnEnregistreReglages},
        {idExporteDonnees, &C::OnExporteDonnees},  {idEnregistreImage, &C::OnEnregistreImage},
        {idCopieImage, &C::OnCopieImage}};
    for (const auto& [id, commande] : commandes) {
        fenetre->Bind(wxEVT_MENU, [this, commande = commande](wxCommandEvent&) { (this->*commande)(); }, id);
    }
}

bool CommandesDesFichiers::AppliqueReglages(const std::string& fichier, const wxString& nom, wxString& message)
{
    ReglagesLus lus;
    ErreurReglages erreur;
    if (!LitFichierReglages(fichier, lus, erreur)) {
        message = Message(erreur, nom);
        return false;
    }
    // The display is the room's: a file that does not name it leaves it as the teacher set it,
    // and no file names the allele drawn alone.
    Affichage& affichage = lus.configuration.affichage;
    if (lus.valeurs.count(std::string(LeReglage(Cle::Affichage).cle)) == 0) {
        affichage.contraste = Configuration::Instance().affichage.contraste;
    }
    affichage.alleleSeul = Configuration::Instance().affichage.alleleSeul;
    Configuration::Instance() = lus.configuration;
    apresChargement();
    return true;
}

bool CommandesDesFichiers::ChargeReglages(const wxString& chemin)
{
    wxString message;
    if (controleur.Etat() != EtatDuRun::Repos) {
        // The run reads the settings as it goes: they change once it has stopped.
        const wchar_t* cle = L"Une mesure est en cours : arrêtez-la avant de charger d'autres réglages.";
        message = TexteDe(cle);
    } else if (AppliqueReglages(std::string(chemin.fn_str()), chemin, message)) {
        return true;
    }
    Signale(fenetre, message);
    return false;
}

void CommandesDesFichiers::ChargeAuDemarrage(const std::string& fichier)
{
    wxString message;
    if (!AppliqueReglages(fichier, NomLisible(fichier), message)) {
        fenetre->CallAfter([this, message] { Signale(fenetre, message); });
        return;
    }
    // Save settings proposes the file again only under a name that gives back its bytes,
    // and never an exercise opened from its folder.
    const wxString chemin(fichier.c_str(), *wxConvFileName);
    if (std::string(chemin.fn_str()) == fichier && !FichierDExercice(repertoire, chemin)) {
        fichierReglages = chemin;
    }
}

bool CommandesDesFichiers::EnregistreReglages(const wxString& chemin)
{
    if (!EcritOuSignale(fenetre, {{chemin, TexteReglages(Configuration::Instance())}},
                        L"Les réglages n'ont pas pu être enregistrés dans ce fichier :\n{file}")) {
        return false;
    }
    fichierReglages = chemin;
    return true;
}

void CommandesDesFichiers::OnOuvreReglages()
{
    const wxFileName propose = Propose(fichierReglages, wxEmptyString);
    wxFileDialog dialogue(fenetre, TitreDialogue(L"Ouvrir des réglages…"), propose.GetPath(), propose.GetFullName(),
                          TexteDe(L"Réglages de Morvane (*.morvane)|*.morvane"), wxFD_OPEN | wxFD_FILE_MUST_EXIST);
    if (dialogue.ShowModal() == wxID_OK && ChargeReglages(dialogue.GetPath())) {
        fichierReglages = dialogue.GetPath();
    }
}

void CommandesDesFichiers::OnEnregistreReglages()
{
    const wxString titre = TitreDialogue(L"Enregistrer les réglages…");
    const wxFileName propose = Propose(fichierReglages, TexteDe(L"réglages.morvane"));
    wxFileDialog dialogue(fenetre, titre, propose.GetPath(), propose.GetFullName(),
                          TexteDe(L"Réglages de Morvane (*.morvane)|*.morvane"), wxFD_SAVE);
    if (dialogue.ShowModal() != wxID_OK) {
        return;
    }
    // With its extension, so that Open settings shows it; asked about under that name.
    const wxString chemin = AvecExtension(dialogue.GetPath(), "morvane");
    if (RemplacementAccepte(fenetre, titre, {chemin})) {
        EnregistreReglages(chemin);
    }
}
