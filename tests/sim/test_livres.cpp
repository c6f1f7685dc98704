// The numbers that the help books' exercises quote from a view are those that the
// morvane-sim command printed beside them gives: the page's command is run as the reader
// would type it, and each quoted number is found in its output.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "pages.h"

namespace {

// The command of the <tt class="commande">...</tt> that starts at `debut`, as typed: the
// line breaks and their backslashes gone, what follows a redirection left out, without the
// program's name.
std::string Commande(const std::string& page, std::size_t debut)
{
    const std::size_t d = page.find('>', debut) + 1;
    std::string texte = page.substr(d, page.find("</tt>", d) - d);
    Remplace(texte, "<br>", " ");
    Remplace(texte, "\\", " ");
    Remplace(texte, "&nbsp;", " ");
    Remplace(texte, "\n", " ");
    Remplace(texte, "&gt;", ">");
    texte = texte.substr(0, texte.find('>'));
    std::istringstream mots(texte);
    std::string commande;
    for (std::string mot; mots >> mot;) {
        if (mot != "morvane-sim") {
            commande += " " + mot;
        }
    }
    return commande;
}

// The output's lines, each by its column names; for per-run output, run 1's only. A command
// that the three books share is run once.
std::map<std::string, std::map<std::string, std::string>> Sortie(const std::string& arguments)
{
    static std::map<std::string, std::map<std::string, std::map<std::string, std::string>>> dejaLues;
    if (dejaLues.count(arguments) != 0) {
        return dejaLues[arguments];
    }
    auto& lignes = dejaLues[arguments];
    std::istringstream flux(SortieDe(std::string(MORVANE_SIM) + arguments));
    const auto champs = [](const std::string& ligne) {
        std::vector<std::string> c;
        std::istringstream l(ligne);
        for (std::string champ; std::getline(l, champ, ',');) {
            c.push_back(champ);
        }
        if (!ligne.empty() && ligne.back() == ',') {
            c.push_back({});
        }
        return c;
    };
    std::string ligne;
    std::getline(flux, ligne);
    const std::vector<std::string> noms = champs(ligne);
    while (std::getline(flux, ligne)) {
        const std::vector<std::string> valeurs = champs(ligne);
        std::map<std::string, std::string> parNom;
        for (std::size_t i = 0; i < noms.size() && i < valeurs.size(); ++i) {
            parNom[noms[i]] = valeurs[i];
        }
        if (parNom.count("run") == 0 || parNom["run"] == "1") {
            lignes[parNom["generation"]] = parNom;
        }
    }
    return lignes;
}

}  // namespace

TEST(Livres, LesNombresDesVuesSontCeuxDeLaCommandeCitee)
{
    // Each number marked <span data-sortie="COLUMN@GENERATION">, with the book's decimal
    // sign, is read in the output of the <tt class="commande"> that follows it, or of the
    // last one before it when none follows.
    const std::string marqueCommande = "<tt class=\"commande\"";
    const std::string marque = "<span data-sortie=\"";
    for (const char* livre : {"fra", "eng", "esp"}) {
        // The answers of the exercises, on their teacher's pages.
        for (const char* exercice : {"ex_heterozygotie", "ex_derive", "ex_hardy"}) {
            const std::string cas = std::string(livre) + "/" + exercice + "_corrige.html";
            SCOPED_TRACE(cas);
            const std::string page = Lit(std::string(MORVANE_SOURCES) + "/donnees/aide/" + cas);
            std::map<std::size_t, std::map<std::string, std::map<std::string, std::string>>> sorties;  // by place
            for (std::size_t c = page.find(marqueCommande); c != std::string::npos; c = page.find(marqueCommande, c + 1)) {
                const std::string commande = Commande(page, c);
                ASSERT_NE(commande.find("--view"), std::string::npos) << commande;
                sorties[c] = Sortie(commande);
                ASSERT_FALSE(sorties[c].empty()) << commande;
            }
            ASSERT_FALSE(sorties.empty());
            int cites = 0;
            for (std::size_t i = page.find(marque); i != std::string::npos; i = page.find(marque, i + 1)) {
                const auto suivante = sorties.upper_bound(i);
                const auto& sortie = suivante != sorties.end() ? suivante->second : sorties.rbegin()->second;
                const std::size_t a = i + marque.size();
                const std::string cle = page.substr(a, page.find('"', a) - a);
                const std::size_t debut = page.find('>', a) + 1;
                std::string nombre = page.substr(debut, page.find("</span>", debut) - debut);
                SCOPED_TRACE(cle + " = " + nombre);
                Remplace(nombre, ",", ".");
                const std::string colonne = cle.substr(0, cle.find('@'));
                const std::string generation = cle.substr(cle.find('@') + 1);
                ASSERT_EQ(sortie.count(generation), 1u);
                ASSERT_EQ(sortie.at(generation).count(colonne), 1u);
                const double valeur = std::stod(sortie.at(generation).at(colonne));
                const std::size_t virgule = nombre.find('.');
                const int chiffres = virgule == std::string::npos ? 0 : static_cast<int>(nombre.size() - virgule - 1);
                EXPECT_NEAR(std::stod(nombre), valeur, 0.5 * std::pow(10.0, -chiffres) + 1e-9);
                ++cites;
            }
            EXPECT_GT(cites, 0) << "no number quoted from a view's command";
        }
    }
}
