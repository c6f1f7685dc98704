// morvane-sim run as a separate process, its output checked against the model computed
// here with the literal statistics.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "modele/alea.h"
#include "modele/parametres.h"
#include "modele/population.h"
#include "modele/reproduction.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

namespace {

struct Resultat {
    int statut;
    std::string sortie;
    std::string erreurs;
};

std::string Lit(const std::string& chemin)
{
    std::ifstream f(chemin);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

Resultat Lance(const std::string& arguments)
{
    // Named after this process: the tests of this file may run in parallel.
    const std::string base = ::testing::TempDir() + "/morvane-sim-" + std::to_string(getpid());
    const std::string sortie = base + ".out";
    const std::string erreurs = base + ".err";
    const std::string commande = std::string(MORVANE_SIM) + " " + arguments + " >" + sortie + " 2>" + erreurs;
    const int brut = std::system(commande.c_str());
    return {WIFEXITED(brut) ? WEXITSTATUS(brut) : -1, Lit(sortie), Lit(erreurs)};
}

std::string Nombre(double v, const char* format = "%.9g")
{
    char texte[64];
    std::snprintf(texte, sizeof texte, format, v);
    return texte;
}

// The CSV lines of runs computed in this process, the statistics taken one allele at a time.
std::string Attendu(std::uint32_t graine, int runs)
{
    FixeGraine(graine);
    Parametres& p = Parametres::Instance();
    std::string csv;
    for (int run = 1; run <= runs; ++run) {
        CreePopulation();
        for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
            Reproduit();
            csv += std::to_string(run) + "," + std::to_string(g) + "," + std::to_string(Population().size());
            for (unsigned a = 0; a < p.Ajuste().nbAlleles; ++a) {
                csv += "," + Nombre(FrequenceAllelique(static_cast<int>(a)) * 100.0f);
            }
            csv += "," + std::to_string(IndicePanmixieLitteral()) + "\n";
        }
    }
    return csv;
}

std::string SansEnTete(const std::string& csv)
{
    return csv.substr(csv.find('\n') + 1);
}

class Runner : public ::testing::Test {
protected:
    void SetUp() override { RemetModeleAZero(); }
};

}  // namespace

TEST_F(Runner, ParDefautCeQueLeProgrammeTrace)
{
    const Resultat r = Lance("--seed 1");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(r.sortie.substr(0, r.sortie.find('\n')), "run,generation,headcount,freq_1,freq_2,panmixia");
    EXPECT_EQ(SansEnTete(r.sortie), Attendu(1, 1));
    EXPECT_NE(r.sortie.find("\n1,0,306,49.1829987,50.8169823,0\n"), std::string::npos);
}

TEST_F(Runner, PlusieursRunsContinuentLaSuite)
{
    const Resultat r = Lance("--seed 77 --runs 3 --alleles 3 --founders 40 --cap 500 --generations 30 --fertility 2.5");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    Parametres& p = Parametres::Instance();
    p.nbAlleles = 3;
    p.effectifMini = 40;
    p.effectifMaxi = 500;
    p.nbGenerations = 30;
    p.fecondite = 2.5f;
    EXPECT_EQ(SansEnTete(r.sortie), Attendu(77, 3));
}

TEST_F(Runner, FrequencesEtLetalitesEcritesTellesQuelles)
{
    const Resultat r = Lance("--seed 4 --alleles 4 --freq 0.1,0.2,0.3,0.4 --lethal 1,0,0.5,0 --generations 20");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    Parametres& p = Parametres::Instance();
    p.nbAlleles = 4;
    p.Ajuste().frequences = {0.1f, 0.2f, 0.3f, 0.4f};
    p.letalites = {1.0f, 0.0f, 0.5f, 0.0f};
    p.nbGenerations = 20;
    EXPECT_EQ(SansEnTete(r.sortie), Attendu(4, 1));
}

TEST_F(Runner, ResumeParRun)
{
    // A small population left to drift: some runs fix an allele, some die out.
    const std::string reglages = "--seed 3 --runs 40 --founders 40 --cap 60 --generations 300 --fertility 2.5";
    const Resultat complet = Lance(reglages);
    const Resultat resume = Lance(reglages + " --summary");
    ASSERT_EQ(resume.statut, 0) << resume.erreurs;
    std::istringstream lignes(SansEnTete(complet.sortie));
    std::string attendu;
    std::string ligne;
    std::string precedente;
    std::vector<std::string> champs;
    int run = 1;
    int fixeDepuis = -1;
    int fixes = 0;
    int eteints = 0;
    auto Termine = [&](const std::vector<std::string>& c) {
        const bool eteint = c[2] == "0";
        attendu += std::to_string(run) + ",300," + c[2] + "," + c[3] + "," + c[4] + ",";
        attendu += fixeDepuis >= 0 ? (c[3] > c[4] ? "1," : "2,") + std::to_string(fixeDepuis) : std::string(",");
        attendu += eteint ? ",1\n" : ",0\n";
        fixes += fixeDepuis >= 0;
        eteints += eteint;
    };
    while (std::getline(lignes, ligne)) {
        std::vector<std::string> c;
        std::istringstream champ(ligne);
        for (std::string morceau; std::getline(champ, morceau, ',');) {
            c.push_back(morceau);
        }
        if (std::stoi(c[0]) != run) {
            Termine(champs);
            run = std::stoi(c[0]);
            fixeDepuis = -1;
        }
        // Fixed: one allele at 2N / (2N + 0.0001), the other at 0, in a living population.
        const bool fixe = c[2] != "0" && (c[3] == "0" || c[4] == "0");
        if (!fixe) {
            fixeDepuis = -1;
        } else if (fixeDepuis < 0) {
            fixeDepuis = std::stoi(c[1]);
        }
        champs = c;
    }
    Termine(champs);
    EXPECT_EQ(SansEnTete(resume.sortie), attendu);
    EXPECT_EQ(resume.sortie.substr(0, resume.sortie.find('\n')),
              "run,generations,final_headcount,final_freq_1,final_freq_2,fixed_allele,fixation_generation,extinct");
    EXPECT_GT(fixes, 0);
    EXPECT_GT(eteints, 0);
}

TEST_F(Runner, SansGraineLaGraineEstDonneePourRejouer)
{
    const Resultat r = Lance("--generations 10");
    ASSERT_EQ(r.statut, 0);
    unsigned graine = 0;
    ASSERT_EQ(std::sscanf(r.erreurs.c_str(), "morvane-sim: seed %u", &graine), 1) << r.erreurs;
    EXPECT_EQ(Lance("--generations 10 --seed=" + std::to_string(graine)).sortie, r.sortie);
}

TEST_F(Runner, Aide)
{
    const Resultat r = Lance("--help");
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie.rfind("Usage: morvane-sim", 0), 0u);
}

TEST_F(Runner, MauvaisArgumentsRefusesSansSortie)
{
    struct Cas {
        const char* arguments;
        const char* message;
    };
    const Cas cas[] = {
        {"--bogus", "unknown option '--bogus'"},
        {"5", "unknown option '5'"},
        {"--seed", "--seed: missing value"},
        {"--seed -1", "--seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {"--seed 4294967296", "--seed: expected a whole number from 0 to 4294967295, got 4294967296"},
        {"--alleles 5", "--alleles: expected a whole number from 2 to 4, got 5"},
        {"--alleles two", "--alleles: expected a whole number from 2 to 4, got 'two'"},
        {"--freq 0.5", "--freq: expected 2 values, one per allele (--alleles 2), got 1"},
        {"--alleles 3 --freq 0.5,0.5", "--freq: expected 3 values"},
        {"--freq 0.5,0.6", "--freq: the frequencies must add up to 1"},
        {"--freq 0.5,abc", "--freq: expected numbers from 0 to 1 separated by commas, got 'abc'"},
        {"--freq 0.5,0.5,", "--freq: expected numbers from 0 to 1"},
        {"--freq 1.5,-0.5", "--freq: expected numbers from 0 to 1 separated by commas, got 1.5"},
        {"--lethal 0.5,1.5", "--lethal: expected numbers from 0 to 1 separated by commas, got 1.5"},
        {"--lethal 0.5", "--lethal: expected 2 values"},
        {"--founders 1", "--founders: expected a whole number from 2 to 10000, got 1"},
        {"--founders 10001", "--founders: expected a whole number from 2 to 10000"},
        {"--cap 100", "--cap: expected a whole number from the number of founders (300) to 10000, got 100"},
        {"--founders 5000", "--cap: expected a whole number from the number of founders (5000) to 10000, got 2000 (the default)"},
        {"--generations 9", "--generations: expected a whole number from 10 to 1000, got 9"},
        {"--generations 1001", "--generations: expected a whole number from 10 to 1000"},
        {"--fertility 2.6", "--fertility: expected a number from 2.0 to 2.5, got 2.6"},
        {"--fertility 1.99", "--fertility: expected a number from 2.0 to 2.5"},
        {"--fertility nan", "--fertility: expected a number from 2.0 to 2.5, got 'nan'"},
        {"--fertility 2,1", "--fertility: expected a number from 2.0 to 2.5, got '2,1'"},
        {"--runs 0", "--runs: expected a whole number from 1 to 100000, got 0"},
    };
    for (const Cas& c : cas) {
        const Resultat r = Lance(c.arguments);
        EXPECT_EQ(r.statut, 2) << c.arguments;
        EXPECT_EQ(r.sortie, "") << c.arguments;
        EXPECT_EQ(r.erreurs.rfind(std::string("morvane-sim: ") + c.message, 0), 0u) << c.arguments << ": " << r.erreurs;
        EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << c.arguments;
    }
}
