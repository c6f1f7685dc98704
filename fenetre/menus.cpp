// The menus in the current language: every title and item with an underlined letter, and
// the commands with their keyboard shortcuts.
#include "menus.h"

#include <set>

#include <wx/menu.h>

#include "identifiants.h"
#include "langue/dictionnaire.h"
#include "mainframe.h"
#include "tablecommandes.h"

namespace {

// wxWidgets reads what follows a tab in an item's label as its keyboard shortcut. An empty
// shortcut adds no tab, so the label stays plain.
wxString AvecRaccourci(const wxString& libelle, const char* raccourci)
{
    return *raccourci == '\0' ? libelle : libelle + "\t" + raccourci;
}

}  // namespace

// Letters are claimed in list order, without regard to case: "File", "Filter" give "&File",
// "F&ilter", since the first label holds f. A label whose letters are all taken comes back
// unmarked but keeps its place, as callers match results to labels by index.
std::vector<wxString> Mnemoniques(const std::vector<wxString>& libelles)
{
    std::set<wxUniChar> prises;
    std::vector<wxString> resultat;
    for (const wxString& libelle : libelles) {
        wxString marque;
        bool choisie = false;
        for (const wxUniChar c : libelle) {
            const wxUniChar minuscule = static_cast<wxUniChar>(wxTolower(c));
            // The insertion must stay last in this test: it claims the letter as it checks it, so
            // running it for a label already marked would use up letters that later labels need.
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
        // A title has no command number to look up, so it is translated from the text now shown,
        // read without its mnemonic.
        titres.push_back(TraduitTexte(menus->GetMenuLabelText(i).ToStdWstring()));
    }
    titres = Mnemoniques(titres);
    for (size_t i = 0; i < menus->GetMenuCount(); ++i) {
        menus->SetMenuLabel(i, titres[i]);
        std::vector<wxMenuItem*> articles;
        std::vector<wxString> libelles;
        for (wxMenuItem* article : menus->GetMenu(i)->GetMenuItems()) {
            // Items without an entry in the command table, separators for instance, keep their
            // label, and their letters are not reserved.
            if (const DescriptionCommande* c = DescriptionDe(article->GetId())) {
                articles.push_back(article);
                libelles.push_back(Traduit(c->cle));
            }
        }
        // Letters are shared out afresh in each menu, so two menus may use the same one.
        libelles = Mnemoniques(libelles);
        for (size_t k = 0; k < articles.size(); ++k) {
            const DescriptionCommande& a = *DescriptionDe(articles[k]->GetId());
            articles[k]->SetItemLabel(AvecRaccourci(libelles[k], a.raccourci));
            articles[k]->SetHelp(Traduit(a.aide));
            // Setting the label sets its shortcut anew, and forgets the second one.
            articles[k]->ClearExtraAccels();
            wxAcceleratorEntry second;
            if (*a.second != '\0' && second.FromString(a.second)) {
                // The parsed text gives only the modifiers and the key; the item's number ties
                // them to its command.
                second.Set(second.GetFlags(), second.GetKeyCode(), articles[k]->GetId());
                articles[k]->AddExtraAccel(second);
            }
        }
    }
    RelabelleExercices();
}
