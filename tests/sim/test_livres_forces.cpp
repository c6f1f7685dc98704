// The numbers that the help books quote from morvane-sim: each page marks a command
// (<tt data-commande="a">) and every number measured with it (<span data-resultat="a">); the
// command is run as a reader would run it, and prints those numbers, in that order, to the
// precision that the page gives them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pages.h"

namespace {

const char* const kLivres[] = {"fra", "eng", "esp"};
// The teacher's pages of the exercises, which hold their answers: those of the forces, those
// of Hardy-Weinberg and heterozygosity for what their views' commands print only with a script
// after them (how often each test finds a departure, the effective size at each fertility), and
// the lethal allele's for the generation at which drift loses it.
const char* const kPages[] = {"ex_avantage_corrige",      "ex_dominance_corrige", "ex_mutation_corrige",
                              "ex_migration_corrige",     "ex_goulot_corrige",    "ex_hardy_corrige",
                              "ex_heterozygotie_corrige", "ex_letal_corrige"};

// The text that a reader copies from the page: the tags gone (a line break stays a line
// break), the entities read.
std::string TexteLu(std::string html)
{
    std::string texte;
    for (std::size_t i = 0; i < html.size(); ++i) {
        if (html[i] == '<') {
            i = html.find('>', i);
        } else {
            texte += html[i];
        }
    }
    for (const auto& [entite, caractere] : std::map<std::string, std::string>{
             {"&nbsp;", " "}, {"&gt;", ">"}, {"&lt;", "<"}, {"&quot;", "\""}, {"&#x27;", "'"}, {"&amp;", "&"}}) {
        Remplace(texte, entite, caractere);
    }
    return texte;
}

// What the elements `balise` marked `attribut`="..." hold, by mark, in the order of the page.
std::multimap<std::string, std::string> Marques(const std::string& page, const std::string& balise,
                                                const std::string& attribut, std::vector<std::string>& ordre)
{
    std::multimap<std::string, std::string> marques;
    const std::string debut = "<" + balise + " " + attribut + "=\"";
    for (std::size_t i = page.find(debut); i != std::string::npos; i = page.find(debut, i + 1)) {
        const std::size_t cle = i + debut.size();
        const std::string nom = page.substr(cle, page.find('"', cle) - cle);
        const std::size_t contenu = page.find('>', cle) + 1;
        marques.emplace(nom, TexteLu(page.substr(contenu, page.find("</" + balise + ">", contenu) - contenu)));
        ordre.push_back(nom);
    }
    return marques;
}

// The numbers a command prints, separated by blanks.
std::vector<double> Execute(std::string commande)
{
    // As installed: morvane-sim on the PATH.
    const std::string dossier = std::string(MORVANE_SIM).substr(0, std::string(MORVANE_SIM).rfind('/'));
    commande = "PATH=" + dossier + ":$PATH; " + commande;
    int statut = 0;
    std::istringstream flot(SortieDe(commande, &statut));
    EXPECT_EQ(statut, 0) << commande;
    std::vector<double> nombres;
    for (double x; flot >> x;) {
        nombres.push_back(x);
    }
    return nombres;
}

// A number as the books write it ("12,7", "9 384", "0.55"), and half a unit of its last digit.
bool LitNombre(std::string texte, double& nombre, double& demiUnite)
{
    std::string chiffres;
    for (char c : texte) {
        if (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == ',' || c == '-') {
            chiffres += c == ',' ? '.' : c;
        }
    }
    if (chiffres.empty()) {
        return false;
    }
    const std::size_t point = chiffres.find('.');
    const int decimales = point == std::string::npos ? 0 : static_cast<int>(chiffres.size() - point - 1);
    nombre = std::atof(chiffres.c_str());
    demiUnite = 0.5 * std::pow(10.0, -decimales) + 1e-9;
    return true;
}

}  // namespace

TEST(LivresDAide, ChaqueNombreCiteEstCeQueSaCommandeDonne)
{
    for (const char* livre : kLivres) {
        for (const char* nom : kPages) {
            const std::string cas = std::string(livre) + "/" + nom + ".html";
            const std::string page = Lit(std::string(MORVANE_SOURCES) + "/donnees/aide/" + cas);
            ASSERT_FALSE(page.empty()) << cas;
            std::vector<std::string> commandes, resultats;
            const auto lignes = Marques(page, "tt", "data-commande", commandes);
            const auto cites = Marques(page, "span", "data-resultat", resultats);
            ASSERT_FALSE(lignes.empty()) << cas << " quotes no command";
            for (const auto& [marque, commande] : lignes) {
                SCOPED_TRACE(cas + ", command " + marque + ": " + commande);
                EXPECT_EQ(lignes.count(marque), 1u) << "marked twice";
                const std::vector<double> donnes = Execute(commande);
                std::vector<std::string> nombres;
                const auto [debut, fin] = cites.equal_range(marque);
                for (auto c = debut; c != fin; ++c) {
                    nombres.push_back(c->second);
                }
                ASSERT_FALSE(nombres.empty()) << "no number quoted";
                ASSERT_EQ(nombres.size(), donnes.size()) << "the numbers quoted and those printed";
                for (std::size_t k = 0; k < nombres.size(); ++k) {
                    double cite = 0.0, demiUnite = 0.0;
                    ASSERT_TRUE(LitNombre(nombres[k], cite, demiUnite)) << nombres[k];
                    EXPECT_LE(std::abs(cite - donnes[k]), demiUnite)
                        << "number " << k + 1 << ": the page says " << nombres[k] << ", the command " << donnes[k];
                }
            }
            for (const std::string& marque : resultats) {
                EXPECT_EQ(lignes.count(marque), 1u) << cas << ": a number of no command " << marque;
            }
        }
    }
}
