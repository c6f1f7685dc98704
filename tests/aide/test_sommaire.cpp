// The help books read as their contents list them: each page's "‹" and "›" links, at its
// foot, lead to the pages before and after it in the contents, read from the books' sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/pages.h"

namespace {

const char* const kLivres[] = {"fra", "eng", "esp"};

std::string Source(const std::string& livre, const std::string& fichier)
{
    return Lit(std::string(MORVANE_SOURCES) + "/donnees/aide/" + livre + "/" + fichier);
}

// The pages of a book's contents, in their order.
std::vector<std::string> PagesDuSommaire(const std::string& livre)
{
    const std::string sommaire = Source(livre, "morvane" + livre + "hlp.hhc");
    const std::string marque = "<param name=\"Local\" value=\"";
    std::vector<std::string> pages;
    for (std::size_t i = sommaire.find(marque); i != std::string::npos; i = sommaire.find(marque, i + 1)) {
        const std::size_t debut = i + marque.size();
        pages.push_back(sommaire.substr(debut, sommaire.find('"', debut) - debut));
    }
    return pages;
}

// The page that a link of the foot of `page` names, the link whose text starts (‹) or ends
// (›) with `fleche`; empty when there is none.
std::string LienDuPied(const std::string& page, const std::string& fleche)
{
    const std::string pied = page.substr(page.rfind("<table"));
    const std::string marque = "<a href=\"";
    for (std::size_t i = pied.find(marque); i != std::string::npos; i = pied.find(marque, i + 1)) {
        const std::size_t cible = i + marque.size();
        const std::size_t texte = pied.find('>', cible) + 1;
        const std::string libelle = pied.substr(texte, pied.find("</a>", texte) - texte);
        if (libelle.rfind(fleche, 0) == 0 ||
            (libelle.size() >= fleche.size() && libelle.compare(libelle.size() - fleche.size(), fleche.size(), fleche) == 0)) {
            return pied.substr(cible, pied.find('"', cible) - cible);
        }
    }
    return {};
}

}  // namespace

TEST(SommaireDesLivres, LesFlechesDuPiedSuiventLeSommaire)
{
    for (const char* livre : kLivres) {
        const std::vector<std::string> pages = PagesDuSommaire(livre);
        ASSERT_FALSE(pages.empty()) << livre;
        for (std::size_t k = 0; k < pages.size(); ++k) {
            SCOPED_TRACE(std::string(livre) + "/" + pages[k]);
            const std::string page = Source(livre, pages[k]);
            ASSERT_FALSE(page.empty());
            EXPECT_EQ(LienDuPied(page, "‹"), k == 0 ? "" : pages[k - 1]);
            EXPECT_EQ(LienDuPied(page, "›"), k + 1 == pages.size() ? "" : pages[k + 1]);
        }
    }
}
