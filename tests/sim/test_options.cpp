// The runner's command line read in this process: the same settings give the same runs
// whichever way they come in, and --help shows the table's ranges.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "partage/commande.h"
#include "formats/decimal.h"
#include "partage/fichierreglages.h"
#include "partage/valeurs.h"
#include "memesreglages.h"
#include "modele/population.h"
#include "partage/tablereglages.h"
#include "sim/execution.h"
#include "sim/options.h"

namespace {

// EXPECT and not ASSERT, since an ASSERT can only return from a function without a result. Refused
// arguments therefore mark the test as failed, with the reason in the message, and the caller goes
// on with what the options hold by then.
Options Lit(const std::vector<std::string>& arguments)
{
    Options o;
    std::string erreur;
    EXPECT_EQ(LitOptions(arguments, o, erreur), Demande::Runs) << erreur;
    return o;
}

// The CSV that the runner writes for these options, on one thread.
std::string Sortie(Options o)
{
    // The options are a copy, so this leaves the caller's own thread count as it was.
    o.fils = 1;
    char* texte = nullptr;
    std::size_t taille = 0;
    std::FILE* flux = open_memstream(&texte, &taille);
    std::string erreur;
    EXPECT_TRUE(ExecuteRuns(o, flux, erreur)) << erreur;
    // open_memstream brings the pointer and the size up to date only at a flush or a close, so the
    // stream is closed before the text is copied. The buffer stays allocated after that and is
    // freed here.
    std::fclose(flux);
    std::string sortie(texte, taille);
    std::free(texte);
    return sortie;
}

// Writes thousandths as decimals: 250 is handed over as 250 / 1000.0, the double nearest to 0.25.
// The separator is a parameter because the option's list is written with "," and the file's with
// ", ".
std::string Liste(const std::vector<int>& milliemes, const char* separateur)
{
    std::string texte;
    for (const int m : milliemes) {
        texte += (texte.empty() ? "" : separateur) + EcritDouble(m / 1000.0);
    }
    return texte;
}

// Every split of 1000 thousandths between two alleles, and some hundreds between three and
// between four.
std::vector<std::vector<int>> Repartitions()
{
    // 1001 pairs, then 300 splits for each of the two larger counts: 1601 in all. The pairs
    // include 0 and 1000, where one allele has no share.
    std::vector<std::vector<int>> repartitions;
    for (int m = 0; m <= 1000; ++m) {
        repartitions.push_back({m, 1000 - m});
    }
    // A constant seed gives the same splits at every run. The raw draws are reduced with %,
    // because the standard specifies the sequence of mt19937 but leaves that of its distributions
    // to each library.
    std::mt19937 alea(20261217);
    for (const int n : {3, 4}) {
        for (int essai = 0; essai < 300; ++essai) {
            // The shares are the gaps between sorted cuts, so that they add up to 1000 by
            // construction. For n = 3, cuts at 700 and 200 give 0, 200, 700, 1000 and the shares
            // 200, 500, 300. Two equal cuts give a share of 0.
            std::vector<int> coupures = {0, 1000};
            for (int k = 1; k < n; ++k) {
                coupures.push_back(static_cast<int>(alea() % 1001));
            }
            std::sort(coupures.begin(), coupures.end());
            std::vector<int> parts;
            for (int k = 0; k < n; ++k) {
                parts.push_back(coupures[k + 1] - coupures[k]);
            }
            repartitions.push_back(parts);
        }
    }
    return repartitions;
}

}  // namespace

// Each split goes through the option and through a file, and the two must give equal stored
// frequencies and then the same CSV. Pairs are also set as the window sets them. The stored values
// are compared exactly, with no tolerance.
TEST(Options, LesMemesFrequencesParLOptionLeFichierEtLaFenetre)
{
    // A short run from a few founders: which slot of the founders' table holds which allele
    // shows in the first generations.
    const std::vector<std::string> reglages = {"--seed", "42", "--founders", "60", "--cap", "60", "--generations",
                                               "10"};
    const std::string dossier = ::testing::TempDir() + "/repartition-" + std::to_string(getpid()) + "-";
    int numero = 0;
    for (const std::vector<int>& milliemes : Repartitions()) {
        // A new file each time: one emptied to be written again would be flushed to disk.
        const std::string fichier = dossier + std::to_string(++numero) + ".morvane";
        const std::string alleles = std::to_string(milliemes.size());
        std::vector<std::string> arguments = reglages;
        arguments.insert(arguments.end(), {"--alleles", alleles, "--freq", Liste(milliemes, ",")});
        const Options parOption = Lit(arguments);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before it is read.
        std::ofstream(fichier) << "alleles = " << alleles << "\nfrequencies = " << Liste(milliemes, ", ") << "\n";
        std::vector<std::string> avecFichier = reglages;
        avecFichier.insert(avecFichier.end(), {"--settings", fichier});
        const Options parFichier = Lit(avecFichier);
        std::remove(fichier.c_str());
        const std::string cas = Liste(milliemes, ",");
        ASSERT_EQ(parOption.parametres.frequences, parFichier.parametres.frequences) << cas;
        ASSERT_EQ(Sortie(parOption), Sortie(parFichier)) << cas;
        if (milliemes.size() == 2) {
            // The settings window, allele 1's field typed in per cent to the tenth.
            Parametres fenetre;
            // 333 thousandths are 33.3 in the field, then 0.333, divided in double and narrowed
            // once at the end. Only allele 0 is set, yet all the frequencies are compared, so the
            // other allele's must have followed.
            fenetre.FixeFrequence(0, static_cast<float>(milliemes[0] / 10.0 / 100.0));
            ASSERT_EQ(fenetre.frequences, parOption.parametres.frequences) << cas;
        }
        // Every allele gets exactly its share of the founders' table.
        const TableAlleles table = TableFondateurs(parOption.parametres);
        // A share of 0 must leave no slot at all: for the split 0 and 1000, allele 0 is counted 0
        // times.
        for (std::size_t a = 0; a < milliemes.size(); ++a) {
            ASSERT_EQ(std::count(table.begin(), table.end(), static_cast<std::int32_t>(a)), milliemes[a]) << cas;
        }
    }
}

// A round trip: settings are written as a command, the command is cut at its blanks and read back,
// and the result must equal the settings it came from.
TEST(Options, LaCommandeDeLaNoteRedonneLesReglagesDuRun)
{
    struct Cas {
        const char* nom;
        std::function<void(Parametres&)> fixe;
    };
    const Cas cas[] = {
        {"the defaults", [](Parametres&) {}},
        {"three equal shares, no whole thousandths",
         [](Parametres& p) {
             p.FixeNbAlleles(3);
         }},
        {"a thousandth that single precision stores a step higher",
         [](Parametres& p) {
             p.FixeNbAlleles(4);
             p.FixeFrequence(2, 0.251f);
             p.FixeLetalite(1, 0.123f);
             p.effectifMini = 20;
             p.effectifMaxi = 10000;
             p.nbGenerations = 1000;
             p.fecondite = 2.345f;
         }},
        {"every force on",
         [](Parametres& p) {
             // Four alleles make 4 × 3 / 2 = 6 pairs, hence six heterozygote values against four
             // mutation rates.
             p.FixeNbAlleles(4);
             p.letalitesHeterozygotes = {0.05f, 0.0f, 0.1f, 0.2f, 0.0f, 1.0f};
             p.mutations = {0.001f, 0.0f, 0.0001f, 0.01f};
             p.migration = 0.015f;
             p.goulot = Goulot{10, 30, 3};
         }},
    };
    for (const Cas& c : cas) {
        Parametres p;
        c.fixe(p);
        std::vector<std::string> mots;
        std::istringstream commande(CommandeDuRunner(p, 7, 3));
        for (std::string mot; commande >> mot;) {
            mots.push_back(mot);
        }
        // The first word is the program's name, which LitOptions does not take.
        const Options o = Lit(std::vector<std::string>(mots.begin() + 1, mots.end()));
        ExpectMemesReglages(o.parametres, p, c.nom);
        // The count of runs comes first in Lot and the seed second, the reverse of the call that
        // wrote the command.
        EXPECT_EQ(o.lot, (Lot{3, 7u})) << c.nom;
    }
}

namespace {

// A state that the settings window can hold, every force included, migration too with one
// population: its fields and sliders store what they show, a per cent to a tenth (a hundredth
// for mutation).
Configuration EtatDeLaFenetre(std::mt19937& alea)
{
    // Both ends can be drawn, and min must not exceed max: entre(2, 4) adds 0, 1 or 2 to 2.
    const auto entre = [&alea](std::uint32_t min, std::uint32_t max) {
        return static_cast<std::uint32_t>(min + alea() % (max - min + 1));
    };
    // max counts steps of pas: 1000 steps of 0.001 reach 1, and 100 steps of 0.0001 reach 0.01,
    // the top of the mutation range.
    const auto pourcent = [&alea, &entre](std::uint32_t max, double pas) {
        return static_cast<float>(entre(0, max) * pas);
    };
    Configuration c;
    Parametres& p = c.parametres;
    p.FixeNbAlleles(entre(2, 4));
    // Stops before the last allele, which gets no call of its own here.
    for (unsigned a = 0; a + 1 < p.nbAlleles; ++a) {
        p.FixeFrequence(a, pourcent(1000, 0.001));
        p.FixeLetalite(a, pourcent(1000, 0.001));
    }
    // The cap is drawn before the founders, whose upper bound it is. The cap and the count of
    // generations also bound the bottleneck further down, so they must be set before it.
    p.effectifMaxi = entre(2, 10000);
    p.effectifMini = entre(2, p.effectifMaxi);
    p.nbGenerations = entre(10, 1000);
    p.fecondite = static_cast<float>(2.0 + entre(0, 500) * 0.001);
    // About a third of the states are forced to one population, which a draw from 1 to 1000 would
    // rarely give.
    c.lot.nbPopulations = alea() % 3 == 0 ? 1 : entre(1, 1000);
    if (alea() % 2 == 0) {
        c.lot.graine = static_cast<std::uint32_t>(alea());
    }
    c.affichage.courbeAttendue = alea() % 2 == 0;
    c.affichage.contraste = alea() % 2 == 0;
    if (alea() % 2 == 0) {
        for (unsigned k = 0; k < NbPaires(p.nbAlleles); ++k) {
            p.letalitesHeterozygotes[k] = pourcent(1000, 0.001);
        }
    }
    if (alea() % 2 == 0) {
        for (unsigned a = 0; a < p.nbAlleles; ++a) {
            p.mutations[a] = pourcent(100, 0.0001);
        }
    }
    if (alea() % 2 == 0) {
        p.migration = pourcent(500, 0.001);
    }
    if (alea() % 2 == 0) {
        // First generation, headcount and duration. Braces evaluate their items from left to
        // right, so the three draws keep their order and a seed always gives the same state.
        p.goulot = Goulot{entre(0, p.nbGenerations - 1), entre(2, p.effectifMaxi), entre(1, 1000)};
    }
    return c;
}

}  // namespace

TEST(Options, ChaqueFichierQueLaFenetreEcritSeLitDeMemeParLesDeux)
{
    // The exercises as the window opens them, with one population, with two and with the
    // most; then states of the settings window. Each is saved as the window saves it, read
    // back as the window opens it and as morvane-sim --settings reads it: the same settings,
    // and as many runs as the window has populations.
    std::vector<Configuration> etats;
    const std::string exercices = std::string(MORVANE_SOURCES) + "/donnees/exercices/";
    for (const char* nom : {"ex_avantage", "ex_derive", "ex_dominance", "ex_extinction", "ex_fixation", "ex_goulot",
                            "ex_hardy", "ex_heterozygotie", "ex_letal", "ex_migration", "ex_mutation"}) {
        ReglagesLus lus;
        ErreurReglages erreur;
        ASSERT_TRUE(LitFichierReglages(exercices + nom + ".morvane", lus, erreur)) << Explique(erreur, nom);
        // Four states for each of the 11 exercises, 44 in all, to which the loop below adds 300.
        for (const std::uint32_t populations : {lus.configuration.lot.nbPopulations, 1u, 2u, 1000u}) {
            etats.push_back(lus.configuration);
            etats.back().lot.nbPopulations = populations;
        }
    }
    std::mt19937 alea(20270105);
    for (int essai = 0; essai < 300; ++essai) {
        etats.push_back(EtatDeLaFenetre(alea));
    }
    const std::string fichier = ::testing::TempDir() + "/fenetre-" + std::to_string(getpid()) + ".morvane";
    for (const Configuration& etat : etats) {
        const std::string texte = TexteReglages(etat);
        std::ofstream(fichier, std::ios::trunc) << texte;
        ReglagesLus fenetre;
        ErreurReglages erreur;
        ASSERT_TRUE(LitFichierReglages(fichier, fenetre, erreur)) << Explique(erreur, "f") << "\n" << texte;
        ExpectMemesReglages(fenetre.configuration, etat, texte);
        Options runner;
        std::string refus;
        ASSERT_EQ(LitOptions({"--settings", fichier}, runner, refus), Demande::Runs) << refus << "\n" << texte;
        // The runner is compared with what the window read back, already checked against the saved
        // state, so all three agree.
        ExpectMemesReglages(runner.parametres, fenetre.configuration.parametres, texte);
        EXPECT_EQ(runner.lot, fenetre.configuration.lot) << texte;
    }
    std::remove(fichier.c_str());
}

TEST(Options, LAideDonneLesPlagesDeLaTable)
{
    const std::string aide = TexteAide();
    for (const Reglage& reglage : TableDesReglages()) {
        if (reglage.option.empty()) {
            continue;
        }
        // The blank after the name keeps an option from matching a longer one that starts with the
        // same letters.
        const std::string debut = "  --" + std::string(reglage.option) + " ";
        const std::size_t ligne = aide.find(debut);
        ASSERT_NE(ligne, std::string::npos) << debut;
        // For the last option no other follows: find gives npos, and the length, still huge, makes
        // substr run to the end of the text.
        const std::string description = aide.substr(ligne, aide.find("\n  --", ligne + 1) - ligne);
        if (reglage.sorte == Sorte::Goulot) {
            for (unsigned i = 0; i < 3; ++i) {
                const Plage p = reglage.PlageDe(i);
                EXPECT_NE(description.find(std::to_string(static_cast<unsigned>(p.min)) + " to " +
                                           std::to_string(static_cast<unsigned>(p.max))),
                          std::string::npos)
                    << description;
            }
            continue;
        }
        const std::string max = BorneEnTexte(reglage, reglage.plage.max);
        EXPECT_NE(description.find(max), std::string::npos) << description;
        // The lower bound of --cap is the number of founders and not a constant, so only its upper
        // bound is looked for.
        if (reglage.id != Cle::Plafond) {
            EXPECT_NE(description.find(BorneEnTexte(reglage, reglage.plage.min) + " to " + max), std::string::npos)
                << description;
        }
    }
}

// -0.0 == 0.0 is true, so comparing values would not show a sign that was kept; signbit does. The
// command written from these settings must show plain zeros too, and the blanks around the
// searched text make sure that the lists are matched whole.
TEST(Options, ZeroNegatifLuCommeZero)
{
    const Options o = Lit({"--lethal", "-0,-0.0", "--freq", "-0,1"});
    for (const float x : {o.parametres.letalites[0], o.parametres.letalites[1], o.parametres.frequences[0]}) {
        EXPECT_FALSE(std::signbit(x));
    }
    EXPECT_NE(CommandeDuRunner(o.parametres, 1, 1).find(" --freq 0,1 --lethal 0,0 "), std::string::npos);
}
