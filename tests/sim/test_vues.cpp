// morvane-sim's views: what it accepts, and what it writes, whatever the threads.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "sim/execution.h"
#include "sim/options.h"

namespace {

// The options come by value, so setting the thread count here leaves the caller's copy as it was,
// and one set of options can be run with several counts.
std::string Ecrit(Options o, unsigned fils)
{
    o.fils = fils;
    std::FILE* fichier = std::tmpfile();
    std::string erreur;
    EXPECT_TRUE(ExecuteRuns(o, fichier, erreur)) << erreur;
    // Writing leaves the position at the end of the file; without going back, the first read would
    // give nothing and any two outputs would compare equal.
    std::rewind(fichier);
    std::string texte;
    char morceau[4096];
    // Exactly the n bytes read are appended, so a short last block adds nothing stale from the
    // buffer.
    for (std::size_t n; (n = std::fread(morceau, 1, sizeof morceau, fichier)) > 0;) {
        texte.append(morceau, n);
    }
    std::fclose(fichier);
    return texte;
}

// Refused arguments fail the test but still return the options, since a fatal ASSERT can't be used
// in a function that returns a value.
Options Lit(const std::vector<std::string>& arguments)
{
    Options o;
    std::string erreur;
    EXPECT_EQ(LitOptions(arguments, o, erreur), Demande::Runs) << erreur;
    return o;
}

}  // namespace

TEST(VuesDuRunner, CeQueLOptionAccepte)
{
    struct Cas {
        std::vector<std::string> arguments;
        const char* erreur;
    };
    const Cas cas[] = {
        {{"--view", "bogus"}, "--view: expected heterozygosity, distribution or genotypes, got 'bogus'"},
        {{"--view"}, "--view: expected heterozygosity, distribution or genotypes"},
        {{"--view", "heterozygosity", "--summary"}, "--view: not with --summary, which writes the runs' outcomes instead"},
    };
    for (const Cas& c : cas) {
        Options o;
        std::string erreur;
        EXPECT_EQ(LitOptions(c.arguments, o, erreur), Demande::Erreur);
        EXPECT_EQ(erreur, c.erreur);
    }
    // Both spellings are taken: the value joined by an equals sign, or as the next argument.
    EXPECT_EQ(Lit({"--view=genotypes"}).vue, VueRunner::Genotypes);
    EXPECT_EQ(Lit({"--view", "distribution", "--seed", "1"}).vue, VueRunner::Distribution);
    EXPECT_EQ(Lit({}).vue, VueRunner::Aucune);
}

TEST(VuesDuRunner, LesMemesOctetsQuelsQueSoientLesFilsEtLesComptesTombentJuste)
{
    // Runs apart, and islands exchanging migrants, which are computed together.
    for (const char* migration : {"0", "0.05"}) {
        for (const char* vue : {"heterozygosity", "distribution", "genotypes"}) {
            SCOPED_TRACE(std::string("migration ") + migration);
            const Options o = Lit({"--seed", "9", "--runs", "20", "--founders", "30", "--cap", "40", "--fertility", "2.5",
                                   "--generations", "40", "--alleles", "3", "--migration", migration, "--view", vue});
            // The one-thread text is the reference, and the one whose lines are counted below.
            const std::string un = Ecrit(o, 1);
            EXPECT_EQ(un, Ecrit(o, 3)) << vue;
            std::istringstream lignes(un);
            std::string ligne;
            // The header is skipped, as std::stol would throw on its words.
            std::getline(lignes, ligne);
            int n = 0;
            while (std::getline(lignes, ligne)) {
                std::vector<long> champs;
                std::istringstream l(ligne);
                // An empty field becomes -1 rather than being dropped, so the fields after it keep
                // their index.
                for (std::string c; std::getline(l, c, ',');) {
                    champs.push_back(c.empty() ? -1 : std::stol(c));
                }
                if (std::string(vue) == "distribution") {
                    // alive = lost + fixed + the 20 classes
                    long somme = 0;
                    // The sum starts after the first field and the alive count: 2 + lost + fixed +
                    // 20 classes = 24 fields.
                    for (std::size_t i = 2; i < champs.size(); ++i) {
                        somme += champs[i];
                    }
                    EXPECT_EQ(champs.size(), 24u);
                    EXPECT_EQ(somme, champs[1]) << ligne;
                } else if (std::string(vue) == "genotypes") {
                    // the six genotypes of three alleles add up to the headcount
                    EXPECT_EQ(champs[4] + champs[5] + champs[6] + champs[7] + champs[8] + champs[9], champs[3]) << ligne;
                }
                ++n;
            }
            // Genotypes take a line per run and generation, 20 * 40 = 800; the other views pool
            // the runs into one line per generation, 40.
            EXPECT_EQ(n, std::string(vue) == "genotypes" ? 20 * 40 : 40) << vue;
        }
    }
}
