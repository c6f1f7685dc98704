// The help books' exercises in one click: each has a settings file in the data directory,
// an item of the Tools > Exercises submenu, and a link in its page of the books. That page
// (ex_letal.html) is the statement, which the item opens; the answers are on the exercise's
// teacher's page (ex_letal_corrige.html), which it leaves closed.
#include <algorithm>
#include <array>

#include <wx/html/htmlwin.h>
#include <wx/menu.h>

#include "aide/aide.h"
#include "exercices.h"
#include "graphique/tgraphique.h"

#include <wx/filename.h>
#include "langue/dictionnaire.h"
#include "fichiers.h"
#include "mainframe.h"
#include "partage/configuration.h"

const std::array<Exercice, kNbExercices>& Exercices()
{
    // In the order of the books; the titles are those of the books' contents.
    static const std::array<Exercice, kNbExercices> exercices = {{
        {"ex_derive", L"1. La dérive génétique"},
        {"ex_fixation", L"2. Probabilité de fixation"},
        {"ex_letal", L"3. Un allèle létal récessif"},
        {"ex_hardy", L"4. Hardy–Weinberg"},
        {"ex_extinction", L"5. L'extinction"},
        {"ex_heterozygotie", L"6. L'hétérozygotie"},
        {"ex_avantage", L"7. L'avantage de l'hétérozygote"},
        {"ex_dominance", L"8. Dominant ou récessif"},
        {"ex_mutation", L"9. Mutation et sélection"},
        {"ex_migration", L"10. Migration et dérive"},
        {"ex_goulot", L"11. Le goulot d'étranglement"},
    }};
    return exercices;
}

wxString FichierExercice(const wxString& repertoire, const Exercice& exercice)
{
    return repertoire + "/exercises/" + exercice.nom + ".morvane";
}

bool FichierDExercice(const wxString& repertoire, const wxString& chemin)
{
    wxFileName dossier = wxFileName::DirName(repertoire + "/exercises");
    wxFileName fichier(chemin);
    dossier.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    fichier.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return fichier.GetPath() == dossier.GetPath();
}

namespace {

// The exercise that a link of the books names ("exercice:ex_letal"), if any.
const Exercice* ExerciceDuLien(const wxString& lien)
{
    wxString nom;
    if (!lien.StartsWith("exercice:", &nom)) {
        return nullptr;
    }
    const auto trouve = std::find_if(Exercices().begin(), Exercices().end(),
                                     [&nom](const Exercice& e) { return nom == e.nom; });
    return trouve == Exercices().end() ? nullptr : &*trouve;
}

}  // namespace

wxMenu* MainFrame::CreeMenuExercices()
{
    auto* menu = new wxMenu;
    for (std::size_t k = 0; k < Exercices().size(); ++k) {
        menu->Append(idExercice[k], Exercices()[k].titre);
    }
    return menu;
}

void MainFrame::RelabelleExercices()
{
    for (std::size_t k = 0; k < Exercices().size(); ++k) {
        // Underlined, the number that begins each title while it is one digit; past nine, the
        // title's first letter, a digit being taken by then.
        const wxString titre = Traduit(Exercices()[k].titre);
        const std::size_t apresNumero = k < 9 ? 0 : titre.find(' ') + 1;
        GetMenuBar()->SetLabel(idExercice[k], titre.Left(apresNumero) + "&" + titre.Mid(apresNumero));
    }
}

void MainFrame::OnExercice(wxCommandEvent& evenement)
{
    const auto k = std::find(idExercice.begin(), idExercice.end(), evenement.GetId()) - idExercice.begin();
    const Exercice& exercice = Exercices().at(static_cast<std::size_t>(k));
    if (ChargeExercice(exercice)) {
        AfficheAide(*aide, repertoire, this, wxString(exercice.nom) + ".html");
    }
}

bool MainFrame::ChargeExercice(const Exercice& exercice)
{
    if (!fichiers->ChargeReglages(FichierExercice(repertoire, exercice))) {
        return false;
    }
    // An exercise shows every allele its page talks about.
    Configuration::Instance().affichage.alleleSeul = -1;
    AccordeSeries();
    graphFrequences->Refresh(false);
    return true;
}

void MainFrame::OnLienAide(wxHtmlLinkEvent& evenement)
{
    const wxHtmlLinkInfo& lien = evenement.GetLinkInfo();
    const wxString href = lien.GetHref();
    if (!href.StartsWith("exercice:")) {
        evenement.Skip();  // the help window goes to the page
        return;
    }
    // Clicked as the help window follows a link; the page stays.
    const wxMouseEvent* souris = lien.GetEvent();
    const Exercice* exercice = ExerciceDuLien(href);
    if (exercice != nullptr && (souris == nullptr || souris->LeftUp())) {
        ChargeExercice(*exercice);
    }
}
