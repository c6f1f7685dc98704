// The menus in the current language: every title and item with an underlined letter, and
// the commands with their keyboard shortcuts.
#include "menus.h"

#include <map>
#include <set>

#include <wx/menu.h>

#include "identifiants.h"
#include "langue/dictionnaire.h"
#include "mainframe.h"

namespace {

struct Article {
    const wchar_t* cle;       // French key of its label
    const char* raccourci;    // shown beside it, and active
    const char* second = "";  // also active
};

const std::map<wxWindowID, Article>& Articles()
{
    static const std::map<wxWindowID, Article> articles = {
        {idQuitter, {L"Quitter", "Ctrl+Q"}},
        {idImpression, {L"Impression", "Ctrl+P"}},
        {idMesure, {L"Lance une mesure", "F5", "Ctrl+R"}},
        {idArret, {L"Arrêt", "Esc"}},
        {idParametres, {L"Paramètres", "Ctrl+,", "F9"}},
        {idAvertissement, {L"Avertissement", ""}},
        {idAPropos, {L"A propos", ""}},
        {idAide, {L"Aide", "F1"}},
        {idFrancais, {L"Français", ""}},
        {idEnglish, {L"English", ""}},
        {idCastellano, {L"Castellano", ""}},
        {idExporteDonnees, {L"Exporter les données…", "Ctrl+E"}},
        {idEnregistreImage, {L"Enregistrer l'image…", ""}},
        {idCopieImage, {L"Copier l'image", "Ctrl+C"}},
        {idOuvrirReglages, {L"Ouvrir des réglages…", "Ctrl+O"}},
        {idEnregistrerReglages, {L"Enregistrer les réglages…", "Ctrl+S"}},
        {idExercices, {L"Exercices", ""}},
    };
    return articles;
}

wxString AvecRaccourci(const wxString& libelle, const char* raccourci)
{
    return *raccourci == '\0' ? libelle : libelle + "\t" + raccourci;
}

}  // namespace

std::vector<wxString> Mnemoniques(const std::vector<wxString>& libelles)
{
    std::set<wxUniChar> prises;
    std::vector<wxString> resultat;
    for (const wxString& libelle : libelles) {
        wxString marque;
        bool choisie = false;
        for (const wxUniChar c : libelle) {
            const wxUniChar minuscule = static_cast<wxUniChar>(wxTolower(c));
            if (!choisie && c.IsAscii() && wxIsalpha(c) && prises.insert(minuscule).second) {
                marque += '&';
                choisie = true;
            }
            marque += c == '&' ? wxString("&&") : wxString(c);
        }
        resultat.push_back(marque);
    }
    return resultat;
}

void MainFrame::RelabelleMenus()
{
    wxMenuBar* menus = GetMenuBar();
    std::vector<wxString> titres;
    for (size_t i = 0; i < menus->GetMenuCount(); ++i) {
        titres.push_back(TraduitTexte(menus->GetMenuLabelText(i).ToStdWstring()));
    }
    titres = Mnemoniques(titres);
    for (size_t i = 0; i < menus->GetMenuCount(); ++i) {
        menus->SetMenuLabel(i, titres[i]);
        std::vector<wxMenuItem*> articles;
        std::vector<wxString> libelles;
        for (wxMenuItem* article : menus->GetMenu(i)->GetMenuItems()) {
            const auto connu = Articles().find(article->GetId());
            if (connu != Articles().end()) {
                articles.push_back(article);
                libelles.push_back(Traduit(connu->second.cle));
            }
        }
        libelles = Mnemoniques(libelles);
        for (size_t k = 0; k < articles.size(); ++k) {
            const Article& a = Articles().at(articles[k]->GetId());
            articles[k]->SetItemLabel(AvecRaccourci(libelles[k], a.raccourci));
            // Setting the label sets its shortcut anew, and forgets the second one.
            articles[k]->ClearExtraAccels();
            wxAcceleratorEntry second;
            if (*a.second != '\0' && second.FromString(a.second)) {
                second.Set(second.GetFlags(), second.GetKeyCode(), articles[k]->GetId());
                articles[k]->AddExtraAccel(second);
            }
        }
    }
    RelabelleExercices();
}
