// Tables of the books, read from their sources, against the program's own: the main window
// page's menus (every menu and command in order, with its keys) and the files page's keys of
// a settings file (every key, in the order that a saved file writes them).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include <wx/string.h>

#include "fenetre/tablecommandes.h"
#include "langue/dictionnaire.h"
#include "partage/tablereglages.h"
#include "sim/pages.h"

namespace {

const char* const kLivres[] = {"fra", "eng", "esp"};

// One command of the table as the book lists it.
struct Ligne {
    std::string menu;
    std::string commande;
    std::string touches;
    bool operator==(const Ligne& autre) const
    {
        return menu == autre.menu && commande == autre.commande && touches == autre.touches;
    }
};

std::ostream& operator<<(std::ostream& flux, const Ligne& l)
{
    return flux << l.menu << " | " << l.commande << " | " << l.touches;
}

std::string Utf8(const std::wstring& texte)
{
    return wxString(texte).utf8_string();
}

// The cells of a row of the table, their tags left in.
std::vector<std::string> Cellules(const std::string& rangee)
{
    std::vector<std::string> cellules;
    for (std::size_t i = rangee.find("<td"); i != std::string::npos; i = rangee.find("<td", i + 1)) {
        const std::size_t debut = rangee.find('>', i) + 1;
        cellules.push_back(rangee.substr(debut, rangee.find("</td>", debut) - debut));
    }
    return cellules;
}

// The words in bold of a cell.
std::vector<std::string> EnGras(const std::string& cellule)
{
    std::vector<std::string> mots;
    for (std::size_t i = cellule.find("<b>"); i != std::string::npos; i = cellule.find("<b>", i + 1)) {
        mots.push_back(cellule.substr(i + 3, cellule.find("</b>", i) - i - 3));
    }
    return mots;
}

// The rows of the first table with a heading row after the anchor `ancre` of a book's page,
// below that row, each as its cells.
std::vector<std::vector<std::string>> Rangees(const std::string& livre, const std::string& page,
                                              const std::string& ancre)
{
    const std::string texte = Lit(std::string(MORVANE_SOURCES) + "/donnees/aide/" + livre + "/" + page);
    const std::size_t debut = texte.rfind("<table", texte.find("<th", texte.find("name=\"" + ancre + "\"")));
    const std::string table = texte.substr(debut, texte.find("</table>", debut) - debut);
    std::vector<std::vector<std::string>> rangees;
    for (std::size_t i = table.find("<tr>", table.find("</tr>")); i != std::string::npos; i = table.find("<tr>", i + 1)) {
        rangees.push_back(Cellules(table.substr(i, table.find("</tr>", i) - i)));
    }
    return rangees;
}

// The table of menus of a book, a line per command: a row naming several commands in bold
// (the languages) gives one line for each.
std::vector<Ligne> TableDuLivre(const std::string& livre)
{
    std::vector<Ligne> lignes;
    std::string menu;
    for (const std::vector<std::string>& c : Rangees(livre, "fenetre.html", "menus")) {
        if (c.size() != 4) {
            ADD_FAILURE() << livre << ": a row of " << c.size() << " cells";
            continue;
        }
        if (!EnGras(c[0]).empty()) {
            menu = EnGras(c[0]).front();
        }
        for (const std::string& commande : EnGras(c[1])) {
            lignes.push_back({menu, commande, c[2]});
        }
    }
    return lignes;
}

// The keys of a command in a book's words: the shown shortcut, then the second one.
std::string Touches(const DescriptionCommande& c, int langue)
{
    const std::map<std::string, std::vector<std::string>> noms = {{"Esc", {"Échap", "Esc", "Esc"}},
                                                                   {"Space", {"Espace", "Space", "Espacio"}}};
    const char* const ou[] = {" ou ", " or ", " o "};
    const auto nom = [&](const std::string& touche) {
        return noms.count(touche) != 0 ? noms.at(touche)[static_cast<std::size_t>(langue)] : touche;
    };
    std::string touches = nom(c.raccourci);
    if (*c.second != '\0') {
        touches += ou[langue] + nom(c.second);
    }
    return touches;
}

// The table that the program's menu bar calls for, in the language of `langue`.
std::vector<Ligne> TableDuProgramme(int langue)
{
    IndiceLangue() = langue;
    std::vector<Ligne> lignes;
    for (const DescriptionMenu& menu : MenusDeLaBarre()) {
        for (const wxWindowID id : menu.articles) {
            if (const DescriptionCommande* c = DescriptionDe(id)) {
                lignes.push_back({Utf8(Traduit(menu.titre)), Utf8(Traduit(c->cle)), Touches(*c, langue)});
            }
        }
    }
    return lignes;
}

}  // namespace

TEST(MenusDuLivre, LaTableDonneChaqueCommandeDuProgrammeAvecSesTouches)
{
    const int avant = IndiceLangue();
    for (int langue = 0; langue < 3; ++langue) {
        SCOPED_TRACE(kLivres[langue]);
        const std::vector<Ligne> programme = TableDuProgramme(langue);
        const std::vector<Ligne> livre = TableDuLivre(kLivres[langue]);
        EXPECT_EQ(livre, programme);
    }
    IndiceLangue() = avant;
}

TEST(ClesDuLivre, LaTableDonneChaqueCleDesFichiersDeReglages)
{
    std::vector<std::string> cles;
    for (const Reglage& reglage : TableDesReglages()) {
        cles.emplace_back(reglage.cle);
    }
    for (const char* livre : kLivres) {
        std::vector<std::string> dites;
        for (const std::vector<std::string>& c : Rangees(livre, "fichiers.html", "reglages")) {
            const std::string code = c.empty() ? "" : c.front();
            const std::size_t debut = code.find("<code>") + 6;
            dites.push_back(code.substr(debut, code.find("</code>") - debut));
        }
        EXPECT_EQ(dites, cles) << livre;
    }
}
