// morvane-sim run as a separate process, its output checked against the model computed
// here with the literal generation step and statistics.
#include <fcntl.h>
#include <sys/stat.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "partage/commande.h"
#include "formats/csv.h"
#include "partage/fichierreglages.h"
#include "modele/atelier.h"
#include "modele/graine.h"
#include "modele/parametres.h"
#include "modele/replicats.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "lecture.h"
#include "reference/reference.h"

namespace {

// What a launch leaves behind. The status is -1 when the program could not be started or was ended
// by a signal, which sets it apart from the codes 0, 1 and 2 that the tests expect. LanceEnShell
// leaves sortie empty.
struct Resultat {
    int statut;
    std::string sortie;
    std::string erreurs;
};

// Files named after this process: the tests of this file may run in parallel.
std::string Fichier(const char* extension)
{
    // The name depends only on the process and the extension: two calls with the same extension in
    // one process give the same path, and the later launch overwrites the earlier one's files.
    return ::testing::TempDir() + "/morvane-sim-" + std::to_string(getpid()) + extension;
}

// Runs morvane-sim with these arguments, given as they are (no shell between).
Resultat Lance(const std::vector<std::string>& arguments)
{
    const std::string sortie = Fichier(".out");
    const std::string erreurs = Fichier(".err");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Output goes to files and not to pipes, so the parent can wait for the end before reading,
    // however much is written; a full pipe would block the program. O_TRUNC drops what the
    // previous launch left.
    posix_spawn_file_actions_addopen(&actions, 1, sortie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, erreurs.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // posix_spawn wants pointers to non-const characters but does not change them. They point into
    // the caller's strings, which outlive the call.
    std::vector<char*> argv = {const_cast<char*>(MORVANE_SIM)};
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    // The argument array has to end with a null pointer.
    argv.push_back(nullptr);
    pid_t pid = 0;
    // Stays -1 if the program cannot be started. On Linux WIFEXITED is false for that value, as
    // its low seven bits are not zero, so the result is -1 too.
    int statut = -1;
    if (posix_spawn(&pid, MORVANE_SIM, &actions, nullptr, argv.data(), environ) == 0) {
        // The files are complete only once the program has ended, so the wait has to come before
        // they are read.
        waitpid(pid, &statut, 0);
    }
    posix_spawn_file_actions_destroy(&actions);
    return {WIFEXITED(statut) ? WEXITSTATUS(statut) : -1, Lit(sortie), Lit(erreurs)};
}

// Splits at blanks and knows no quotes. An argument that is empty, or that holds a blank or a
// control character, has to go through the overload that takes a vector.
Resultat Lance(const std::string& arguments)
{
    std::vector<std::string> mots;
    std::istringstream flux(arguments);
    for (std::string mot; flux >> mot;) {
        mots.push_back(mot);
    }
    return Lance(mots);
}

// Runs a shell command in which MORVANE_SIM stands for the program; its exit status is the
// program's, written by the command into the file $STATUT.
Resultat LanceEnShell(const std::string& commande)
{
    // The status travels through a file because a command may be a pipeline, whose own exit status
    // is that of its last program and not of morvane-sim.
    const std::string statut = Fichier(".statut");
    const std::string erreurs = Fichier(".err");
    // The command stands between single quotes, so it must not contain one. The quotes also leave
    // $?, $STATUT and PIPESTATUS to the inner bash, the last of which a plain sh may not have. The
    // redirection is outside them and collects the errors of the whole command.
    const std::string script =
        "MORVANE_SIM='" MORVANE_SIM "' STATUT='" + statut + "' bash -c '" + commande + "' 2>" + erreurs;
    std::system(script.c_str());
    // Every command has to finish by writing $STATUT, since atoi makes 0 of an empty text.
    return {std::atoi(Lit(statut).c_str()), "", Lit(erreurs)};
}

// The CSV lines of runs computed in this process, with the literal generation step and the
// statistics taken one allele at a time.
std::string Attendu(const Parametres& p, std::uint32_t graine, int runs)
{
    std::string csv;
    for (int run = 1; run <= runs; ++run) {
        const std::uint32_t graineDuRun = GraineDuRun(graine, static_cast<std::uint64_t>(run));
        Simulation simulation(p, graineDuRun);
        simulation.CreePopulation();
        for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
            ReproduitLitteral(simulation);
            const TraceLitterale trace = TraceLitteraleDe(simulation.population, simulation.NbAlleles());
            csv += std::to_string(run) + "," + std::to_string(graineDuRun) + "," + std::to_string(g) + "," +
                   std::to_string(trace.effectif);
            for (const float f : trace.frequences) {
                AjouteFrequence(csv, f, Precision::Exacte);
            }
            csv += "," + std::to_string(trace.panmixie) + "\n";
        }
    }
    return csv;
}

// Drops the first line. In a text without a line break find gives npos, npos + 1 is 0, and the
// whole text comes back.
std::string SansEnTete(const std::string& csv)
{
    return csv.substr(csv.find('\n') + 1);
}

// Fields by index: 0 run, 1 seed, 2 generation, 3 headcount, then one frequency per allele, and
// the panmixia last. An empty field in the middle is kept, but one after a final comma is not.
std::vector<std::string> Champs(const std::string& ligne)
{
    std::vector<std::string> c;
    std::istringstream champ(ligne);
    for (std::string morceau; std::getline(champ, morceau, ',');) {
        c.push_back(morceau);
    }
    return c;
}

}  // namespace

TEST(Runner, ParDefautCeQueLeProgrammeTrace)
{
    const Resultat exacte = Lance("--seed 1 --exact");
    ASSERT_EQ(exacte.statut, 0) << exacte.erreurs;
    EXPECT_EQ(exacte.erreurs, "");
    EXPECT_EQ(exacte.sortie.substr(0, exacte.sortie.find('\n')),
              "run,seed,generation,headcount,freq_1,freq_2,panmixia");
    // Default settings, seed 1 and one run: the defaults of the command line have to be those of
    // Parametres.
    EXPECT_EQ(SansEnTete(exacte.sortie), Attendu(Parametres(), 1, 1));
    // A line written out by hand, because a change in code shared by the runner and by Attendu
    // would alter both sides of the comparison above. 306 individuals carry 612 copies, and 301 of
    // them give 49.1830 per cent. The line breaks at both ends make it match a whole line.
    EXPECT_NE(exacte.sortie.find("\n1,1,0,306,49.1830063,50.8169937,0\n"), std::string::npos);
    // By default the same numbers, rounded to 4 decimals.
    const Resultat arrondie = Lance("--seed 1");
    EXPECT_NE(arrondie.sortie.find("\n1,1,0,306,49.1830,50.8170,0\n"), std::string::npos);
    // The header and the 100 generations of the default run.
    EXPECT_EQ(std::count(arrondie.sortie.begin(), arrondie.sortie.end(), '\n'), 101);
}

TEST(Runner, ChaqueRunASaGraineEtSeRejoueSeul)
{
    const std::string reglages = "--alleles 3 --founders 40 --cap 500 --generations 30 --fertility 2.5";
    const Resultat r = Lance("--seed 77 --runs 3 --exact " + reglages);
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    Parametres p;
    p.FixeNbAlleles(3);
    p.effectifMini = 40;
    p.effectifMaxi = 500;
    p.nbGenerations = 30;
    p.fecondite = 2.5f;
    EXPECT_EQ(SansEnTete(r.sortie), Attendu(p, 77, 3));
    // Run 3 alone, from the seed its lines show.
    const std::string lignes = SansEnTete(r.sortie);
    const std::string run3 = lignes.substr(lignes.find("\n3,") + 1);
    const std::string graine = Champs(run3.substr(0, run3.find('\n')))[1];
    EXPECT_EQ(graine, std::to_string(GraineDuRun(77, 3)));
    const Resultat seul = Lance("--seed " + graine + " --exact " + reglages);
    std::string renumerote;
    std::istringstream flux(run3);
    for (std::string ligne; std::getline(flux, ligne);) {
        renumerote += "1" + ligne.substr(1) + "\n";
    }
    EXPECT_EQ(SansEnTete(seul.sortie), renumerote);
}

TEST(Runner, FrequencesEnMilliemesCommeLeProgrammeLesPrend)
{
    // Values that single precision leaves short of their thousandth in the founders' table,
    // and a total that is 1 only in whole thousandths: the same run as the program's.
    const char* listes[] = {"0.502,0.498", "0.511,0.489", "0.2005,0.2005,0.599", "0.1,0.2,0.3,0.4"};
    for (const std::string liste : listes) {
        const auto n = static_cast<std::uint32_t>(std::count(liste.begin(), liste.end(), ',') + 1);
        const std::string alleles = "--alleles " + std::to_string(n);
        const Resultat r = Lance("--seed 4 --generations 20 --exact --freq " + liste + " " + alleles);
        ASSERT_EQ(r.statut, 0) << r.erreurs;
        Parametres p;
        p.FixeNbAlleles(n);
        std::vector<double> valeurs;
        std::istringstream morceaux(liste);
        for (std::string morceau; std::getline(morceaux, morceau, ',');) {
            valeurs.push_back(std::stod(morceau));
        }
        ASSERT_TRUE(p.FixeFrequences(valeurs));
        p.nbGenerations = 20;
        EXPECT_EQ(SansEnTete(r.sortie), Attendu(p, 4, 1)) << liste;
        const std::string fichier = Fichier(("-liste" + std::to_string(n) + ".morvane").c_str());
        std::ofstream(fichier) << "alleles = " << n << "\nfrequencies = " << liste << "\nseed = 4\ngenerations = 20\n";
        EXPECT_EQ(Lance({"--settings", fichier, "--exact"}).sortie, r.sortie) << liste;
    }
}

TEST(Runner, FrequencesBrutesTellesQuellesEtLetalites)
{
    // --raw-freq: the frequencies as written, for the literal model.
    const Resultat r =
        Lance("--seed 42 --alleles 3 --raw-freq 0.2005,0.2005,0.599 --lethal 1,0,0.5 --generations 20 --exact");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    Parametres p;
    p.FixeNbAlleles(3);
    p.frequences = {0.2005f, 0.2005f, 0.599f};
    p.letalites = {1.0f, 0.0f, 0.5f};
    p.nbGenerations = 20;
    EXPECT_EQ(SansEnTete(r.sortie), Attendu(p, 42, 1));
    // Not the program's rule, by which allele 2's slots start one later in the founders'
    // table: a founder of this seed draws one of the slots that differ.
    EXPECT_NE(r.sortie, Lance("--seed 42 --alleles 3 --freq 0.2005,0.2005,0.599 --lethal 1,0,0.5 --generations 20 "
                              "--exact").sortie);
}

TEST(Runner, LesForcesCommeLesPopulationsDuProgramme)
{
    // Each force, from a settings file, as the program's populations compute and export it,
    // and the command of the export's note giving the same bytes again.
    struct Cas {
        const char* nom;
        const char* reglages;
    };
    const Cas cas[] = {
        {"heterozygotes", "alleles = 3\nlethalities = 0.2, 0, 0\nheterozygote_lethalities = 0.1, 0, 0.5\n"},
        {"mutation", "alleles = 2\nfrequencies = 1, 0\nmutations = 0.01, 0.002\n"},
        {"migration", "populations = 4\nmigration = 0.05\n"},
        // As the program keeps it when its populations come down to one: it does nothing.
        {"migration among one population", "populations = 1\nmigration = 0.05\n"},
        {"bottleneck", "bottleneck = 10, 25, 4\n"},
        {"all four", "alleles = 4\nheterozygote_lethalities = 0.05, 0.05, 0.05, 0.05, 0.05, 0.05\n"
                     "mutations = 0.001, 0.001, 0.001, 0.001\npopulations = 3\nmigration = 0.01\n"
                     "bottleneck = 20, 30, 3\n"},
    };
    for (const Cas& c : cas) {
        const std::string fichier = Fichier(("-force-" + std::to_string(&c - cas) + ".morvane").c_str());
        std::ofstream(fichier) << c.reglages << "founders = 200\ncap = 300\ngenerations = 40\nseed = 11\n";
        ReglagesLus lus;
        ErreurReglages erreur;
        ASSERT_TRUE(LitFichierReglages(fichier, lus, erreur)) << c.nom << ": " << Explique(erreur, fichier);
        const Resultat r = Lance({"--settings", fichier});
        ASSERT_EQ(r.statut, 0) << c.nom << ": " << r.erreurs;
        Atelier atelier(2);
        Replicats populations(lus.configuration.parametres, lus.configuration.lot.nbPopulations, 11);
        for (int g = 0; g < 40; ++g) {
            populations.Avance(atelier);
        }
        EXPECT_EQ(r.sortie, CsvDesReplicats(populations, Precision::QuatreDecimales)) << c.nom;
        const std::string commande = CommandeDuRunner(lus.configuration.parametres, 11, populations.NbPopulations());
        EXPECT_EQ(Lance(commande.substr(commande.find(' ') + 1)).sortie, r.sortie) << c.nom << ": " << commande;
        std::string resume = EnTeteResume(lus.configuration.parametres.nbAlleles);
        for (unsigned p = 0; p < populations.NbPopulations(); ++p) {
            AjouteLigneResume(resume, p + 1, GraineDuRun(11, p + 1), 40, populations.Dernier(p), populations.DevenirDe(p),
                              Precision::QuatreDecimales);
        }
        EXPECT_EQ(Lance({"--settings", fichier, "--summary"}).sortie, resume) << c.nom;
    }
}

TEST(Runner, LaMemeSortiePourToutNombreDeFils)
{
    for (const char* forme : {"", " --summary"}) {
        // 37 runs cannot be shared equally between 2 or 4 threads, so some thread ends before the
        // others and the order of the output is put to the test.
        const std::string reglages = std::string("--seed 9 --runs 37 --founders 60 --cap 200 --generations 40") + forme;
        const Resultat un = Lance(reglages + " --jobs 1");
        ASSERT_EQ(un.statut, 0) << un.erreurs;
        for (const char* fils : {"2", "4"}) {
            const Resultat r = Lance(reglages + " --jobs " + fils);
            EXPECT_EQ(r.statut, 0);
            EXPECT_EQ(r.sortie, un.sortie) << "--jobs " << fils << forme;
        }
        // Without --jobs the number of threads depends on the machine, and the output still must
        // not.
        EXPECT_EQ(Lance(reglages).sortie, un.sortie) << "one thread per processor" << forme;
    }
}

TEST(Runner, ResumeParRun)
{
    // A small population left to drift: some runs fix an allele, some die out.
    const std::string reglages = "--seed 3 --runs 40 --founders 40 --cap 60 --generations 300 --fertility 2.5";
    const Resultat complet = Lance(reglages);
    // The same runs twice, in full and in summary. The expected summary is worked out below from
    // the text of the full CSV alone, without the code that makes the summary.
    const Resultat resume = Lance(reglages + " --summary");
    ASSERT_EQ(resume.statut, 0) << resume.erreurs;
    std::istringstream lignes(SansEnTete(complet.sortie));
    std::string attendu;
    std::string ligne;
    std::vector<std::string> champs;
    int run = 1;
    // The generation since which the current run has been fixed without a break, or -1 while it is
    // not.
    int fixeDepuis = -1;
    int fixes = 0;
    int eteints = 0;
    // Writes the expected summary line from the last CSV line of a run. A run that is not fixed
    // leaves two empty fields: after the frequencies come ",", then ",0" or ",1" for extinct. It
    // reads fixeDepuis, so it has to be called before that is reset for the next run.
    auto Termine = [&](const std::vector<std::string>& c) {
        const bool eteint = c[3] == "0";
        attendu += c[0] + "," + c[1] + ",300," + c[3] + "," + c[4] + "," + c[5] + ",";
        // The frequencies are compared as text, which is enough here: in a fixed run they are
        // "100.0000" and "0.0000", and '1' sorts after '0'.
        attendu += fixeDepuis >= 0 ? (c[4] > c[5] ? "1," : "2,") + std::to_string(fixeDepuis) : std::string(",");
        attendu += eteint ? ",1\n" : ",0\n";
        fixes += fixeDepuis >= 0;
        eteints += eteint;
    };
    while (std::getline(lignes, ligne)) {
        const std::vector<std::string> c = Champs(ligne);
        // The run number changes on the first line of the next run, so champs still holds the last
        // line of the one that ended.
        if (std::stoi(c[0]) != run) {
            Termine(champs);
            run = std::stoi(c[0]);
            fixeDepuis = -1;
        }
        // Fixed: one allele at 100.0000, the other at 0.0000, in a living population.
        const bool fixe = c[3] != "0" && (c[4] == "0.0000" || c[5] == "0.0000");
        // Any generation that is not fixed starts the count again. If the zero first shows at
        // generation 120 and stays to the end, 120 is kept; if the population then dies, -1 comes
        // back.
        if (!fixe) {
            fixeDepuis = -1;
        } else if (fixeDepuis < 0) {
            fixeDepuis = std::stoi(c[2]);
        }
        champs = c;
    }
    // No line follows the last run to announce its end, so it is closed here.
    Termine(champs);
    EXPECT_EQ(SansEnTete(resume.sortie), attendu);
    EXPECT_EQ(
        resume.sortie.substr(0, resume.sortie.find('\n')),
        "run,seed,generations,final_headcount,final_freq_1,final_freq_2,fixed_allele,fixation_generation,extinct");
    // The comparison would prove little if no run had fixed an allele or died out; these two make
    // sure that the settings still produce both.
    EXPECT_GT(fixes, 0);
    EXPECT_GT(eteints, 0);
}

TEST(Runner, UneFeconditeDe5TientAuPlafondMalgreUneMortaliteDe30PourCent)
{
    // Every genotype dies at 30 %, without any selection: at fertility 5 (3.5 children of a
    // couple survive) a population of 50 stays at its cap, through every seed, where at 2.5
    // it dies out within 50 generations. Each run is at 50 in nearly every generation,
    // never falls below 30, and is at 50 at the end.
    const Resultat r = Lance("--seed 11 --runs 6 --founders 50 --cap 50 --fertility 5 --lethal 0.3,0.3 "
                             "--het-lethal 0.3 --generations 200");
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    std::map<std::string, std::vector<int>> effectifs;
    std::istringstream lignes(SansEnTete(r.sortie));
    for (std::string ligne; std::getline(lignes, ligne);) {
        const std::vector<std::string> c = Champs(ligne);
        effectifs[c[0]].push_back(std::stoi(c[3]));
    }
    ASSERT_EQ(effectifs.size(), 6u);
    for (const auto& [run, n] : effectifs) {
        ASSERT_EQ(n.size(), 200u) << run;
        EXPECT_GE(std::count(n.begin(), n.end(), 50), 190) << run;
        EXPECT_GE(*std::min_element(n.begin(), n.end()), 30) << run;
        EXPECT_EQ(n.back(), 50) << run;
    }
    const Resultat faible = Lance("--seed 11 --runs 6 --founders 50 --cap 50 --fertility 2.5 --lethal 0.3,0.3 "
                                  "--het-lethal 0.3 --generations 50 --summary");
    ASSERT_EQ(faible.statut, 0) << faible.erreurs;
    EXPECT_EQ(std::count(faible.sortie.begin(), faible.sortie.end(), '\n'), 7);
    std::istringstream resumes(SansEnTete(faible.sortie));
    for (std::string ligne; std::getline(resumes, ligne);) {
        EXPECT_EQ(Champs(ligne).back(), "1") << ligne;  // extinct
    }
}

TEST(Runner, SansGraineUneNouvelleGraineDonneePourRejouer)
{
    const Resultat a = Lance("--generations 10");
    const Resultat b = Lance("--generations 10");
    ASSERT_EQ(a.statut, 0);
    unsigned graineA = 0;
    unsigned graineB = 0;
    // The seed is announced on the error stream, which leaves the standard output to the CSV
    // alone.
    ASSERT_EQ(std::sscanf(a.erreurs.c_str(), "morvane-sim: seed %u", &graineA), 1) << a.erreurs;
    ASSERT_EQ(std::sscanf(b.erreurs.c_str(), "morvane-sim: seed %u", &graineB), 1) << b.erreurs;
    // Two processes started within the same second.
    EXPECT_NE(graineA, graineB);
    // Also tries the form --seed=N, in a single argument. The announced seed has to give back the
    // same bytes as the run that drew it.
    EXPECT_EQ(Lance("--generations 10 --seed=" + std::to_string(graineA)).sortie, a.sortie);
}

TEST(Runner, Aide)
{
    const Resultat r = Lance("--help");
    EXPECT_EQ(r.statut, 0);
    // rfind from position 0 can match only at the start, so this asks whether the text begins with
    // these words.
    EXPECT_EQ(r.sortie.rfind("Usage: morvane-sim", 0), 0u);
}

TEST(Runner, UneSortieQuiNAboutitPasEstSignalee)
{
    const char* plein = "cannot write the output: No space left on device\n";
    struct Cas {
        const char* commande;
        const char* erreur;
    };
    const Cas cas[] = {
        {"$MORVANE_SIM --seed 1 --runs 50 >/dev/full; echo $? >$STATUT", plein},
        {"$MORVANE_SIM --seed 1 --generations 10 >/dev/full; echo $? >$STATUT", plein},
        {"$MORVANE_SIM --help >/dev/full; echo $? >$STATUT", plein},
        // A reader that goes away: with SIGPIPE ignored every later write fails, and the
        // runner stops at the first one instead of computing the 1000 runs of 10000 generations.
        {"trap \"\" PIPE; timeout 60 $MORVANE_SIM --seed 1 --runs 1000 --generations 10000 | head -c 10 >/dev/null; "
         "echo ${PIPESTATUS[0]} >$STATUT",
         "cannot write the output: Broken pipe\n"},
        // Islands too: the first one's lines go out as each generation is made, so that the
        // runner stops at the first that fails instead of computing 1000 islands of 2000 over
        // 10000 generations before writing any.
        {"trap \"\" PIPE; timeout 60 $MORVANE_SIM --seed 1 --runs 1000 --generations 10000 --migration 0.01 | "
         "head -c 10 >/dev/null; echo ${PIPESTATUS[0]} >$STATUT",
         "cannot write the output: Broken pipe\n"},
    };
    for (const Cas& c : cas) {
        const Resultat r = LanceEnShell(c.commande);
        EXPECT_EQ(r.statut, 1) << c.commande;
        EXPECT_EQ(r.erreurs, std::string("morvane-sim: ") + c.erreur) << c.commande;
    }
}

TEST(Runner, UnLecteurQuiSArreteTotEstSignaleUneFois)
{
    // An ordinary pipe to a reader that stops after two lines: the runner is not killed by
    // the signal that the broken pipe sends, it says so once and stops, without computing
    // the 1000 runs of 10000 generations. Without --seed, the line of the new seed comes first.
    const char* casse = "morvane-sim: cannot write the output: Broken pipe\n";
    // The blank after the number belongs to the option: the text is placed just before --runs in
    // the command.
    for (const std::string graine : {"--seed 1 ", ""}) {
        // PIPESTATUS[0] is the status of the first program of the pipeline. Killed by SIGPIPE it
        // would be 141 (128 + 13), and stopped by timeout 124; neither is the 1 expected.
        const Resultat r = LanceEnShell("timeout 120 $MORVANE_SIM " + graine +
                                        "--runs 1000 --generations 10000 | head -2 >/dev/null; "
                                        "echo ${PIPESTATUS[0]} >$STATUT");
        EXPECT_EQ(r.statut, 1) << graine;
        // Without --seed the first error line announces the seed, so it is removed before the
        // comparison; what remains has to be the one message in both cases.
        const std::string erreurs = graine.empty() ? r.erreurs.substr(r.erreurs.find('\n') + 1) : r.erreurs;
        if (graine.empty()) {
            EXPECT_EQ(r.erreurs.rfind("morvane-sim: seed ", 0), 0u) << r.erreurs;
        }
        EXPECT_EQ(erreurs, casse) << graine;
    }
}

TEST(Runner, ArgumentsLimitesAcceptes)
{
    struct Cas {
        std::vector<std::string> arguments;
        std::vector<std::string> memes;  // the same run, written otherwise
    };
    const Cas cas[] = {
        {{"--seed", "00000000001"}, {"--seed", "1"}},
        {{"--seed", "1", "--fertility", "2.50000000"}, {"--seed", "1", "--fertility", "2.5"}},
        {{"--seed", "1", "--fertility", "2e0"}, {"--seed", "1", "--fertility", "2"}},
        {{"--seed", "1", "--fertility", "+2.1"}, {"--seed", "1"}},
        // Within a thousandth of 1, and blanks around the numbers of a list.
        {{"--seed", "1", "--freq", "0.4995,0.5"}, {"--seed", "1"}},
        {{"--seed", "1", "--freq", " 0.5 , 0.5"}, {"--seed", "1"}},
        // Migration among one run, as among the program's one population, does nothing.
        {{"--seed", "1", "--migration", "0.1"}, {"--seed", "1"}},
    };
    for (const Cas& c : cas) {
        const Resultat r = Lance(c.arguments);
        EXPECT_EQ(r.statut, 0) << c.arguments[1] << ": " << r.erreurs;
        EXPECT_EQ(r.sortie, Lance(c.memes).sortie) << c.arguments[1];
    }
}

TEST(Runner, DesRunsAPartirDUnAutreQueLePremierSontCeuxDuLot)
{
    // Runs 4 to 10 of a batch, alone: the lines of those runs of the whole batch, in every
    // output that has lines per run.
    for (const char* sortie : {"", " --summary", " --view genotypes", " --exact --jobs 1"}) {
        SCOPED_TRACE(sortie);
        const std::string options = std::string(" --alleles 3 --founders 40 --cap 40 --fertility 2.5 --generations 30"
                                                 " --mutation 0.001,0,0.002") + sortie;
        const Resultat lot = Lance("--seed 17 --runs 10" + options);
        const Resultat suite = Lance("--seed 17 --first-run 4 --runs 7" + options);
        ASSERT_EQ(lot.statut, 0) << lot.erreurs;
        ASSERT_EQ(suite.statut, 0) << suite.erreurs;
        const std::string enTete = lot.sortie.substr(0, lot.sortie.find('\n') + 1);
        std::string lignes;
        std::istringstream flux(SansEnTete(lot.sortie));
        for (std::string ligne; std::getline(flux, ligne);) {
            if (std::stoi(ligne) >= 4) {
                lignes += ligne + "\n";
            }
        }
        EXPECT_EQ(suite.sortie, enTete + lignes);
    }
}

TEST(Runner, MauvaisArgumentsRefusesSansSortie)
{
    struct Cas {
        std::vector<std::string> arguments;
        const char* message;
    };
    const Cas cas[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"5"}, "unknown option '5'"},
        {{"--seed"}, "--seed: missing value"},
        {{"--seed", "-1"}, "--seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {{"--seed", "4294967296"}, "--seed: expected a whole number from 0 to 4294967295, got 4294967296"},
        {{"--seed", "99999999999999999999999"}, "--seed: expected a whole number from 0 to 4294967295, got 9999"},
        {{"--alleles", "5"}, "--alleles: expected a whole number from 2 to 4, got 5"},
        {{"--alleles", "two"}, "--alleles: expected a whole number from 2 to 4, got 'two'"},
        {{"--freq", "0.5"}, "--freq: expected 2 values, one per allele (--alleles 2), got 1"},
        {{"--alleles", "3", "--freq", "0.5,0.5"}, "--freq: expected 3 values"},
        {{"--freq", "0.5,0.6"}, "--freq: the frequencies must add up to 1 (within 0.001), they add up to 1.1"},
        {{"--freq", "0.4985,0.5"}, "--freq: the frequencies must add up to 1 (within 0.001), they add up to 0.9985"},
        {{"--raw-freq", "0.5"}, "--raw-freq: expected 2 values, one per allele (--alleles 2), got 1"},
        {{"--raw-freq", "0.5,0.5001"}, "--raw-freq: the frequencies must add up to 1 (within 1e-6)"},
        {{"--raw-freq", "0.5,0.5", "--freq", "0.5,0.5"}, "--raw-freq: not with --freq"},
        {{"--freq", "0.5,abc"}, "--freq: expected numbers from 0 to 1 separated by commas, got 'abc'"},
        {{"--freq", "0.5,0.5,"}, "--freq: expected numbers from 0 to 1"},
        {{"--freq", "1.5,-0.5"}, "--freq: expected numbers from 0 to 1 separated by commas, got 1.5"},
        {{"--freq", "0x0.8p0,0.5"}, "--freq: expected numbers from 0 to 1 separated by commas, got '0x0.8p0'"},
        {{"--lethal", "0.5,1.5"}, "--lethal: expected numbers from 0 to 1 separated by commas, got 1.5"},
        {{"--lethal", "0.5"}, "--lethal: expected 2 values"},
        {{"--founders", "1"}, "--founders: expected a whole number from 2 to 10000, got 1"},
        {{"--founders", "10001"}, "--founders: expected a whole number from 2 to 10000"},
        {{"--cap", "100"}, "--cap: expected a whole number from the number of founders (300) to 10000, got 100"},
        {{"--founders", "5000"},
         "--cap: expected a whole number from the number of founders (5000) to 10000, got 2000 (the default)"},
        {{"--generations", "9"}, "--generations: expected a whole number from 10 to 10000, got 9"},
        {{"--generations", "10001"}, "--generations: expected a whole number from 10 to 10000"},
        {{"--fertility", "5.1"}, "--fertility: expected a number from 2.0 to 5.0, got 5.1"},
        {{"--fertility", "1.99"}, "--fertility: expected a number from 2.0 to 5.0"},
        // Values that single precision would round into the range are still outside it.
        {{"--fertility", "1.99999999"}, "--fertility: expected a number from 2.0 to 5.0, got 1.99999999"},
        {{"--fertility", "5.00000001"}, "--fertility: expected a number from 2.0 to 5.0, got 5.00000001"},
        {{"--fertility", "0x2.8p0"}, "--fertility: expected a number from 2.0 to 5.0, got '0x2.8p0'"},
        {{"--fertility", "\v2.1"}, "--fertility: expected a number from 2.0 to 5.0, got '\\v2.1'"},
        {{"--fertility", "\r2.1"}, "--fertility: expected a number from 2.0 to 5.0, got '\\r2.1'"},
        {{"--fertility", "2.1 "}, "--fertility: expected a number from 2.0 to 5.0, got '2.1 '"},
        {{"--fertility", "nan"}, "--fertility: expected a number from 2.0 to 5.0, got 'nan'"},
        {{"--fertility", "inf"}, "--fertility: expected a number from 2.0 to 5.0, got 'inf'"},
        {{"--fertility", "2,1"}, "--fertility: expected a number from 2.0 to 5.0, got '2,1'"},
        // The forces: their ranges, their lengths, and what they need of the other settings.
        {{"--het-lethal", "0.1,0.2"},
         "--het-lethal: expected 1 value, one per pair of alleles in use (1-2, 1-3, 1-4, 2-3, 2-4, 3-4 as far as "
         "there are alleles), got 2"},
        {{"--alleles", "3", "--het-lethal", "0.1"}, "--het-lethal: expected 3 values, one per pair"},
        {{"--het-lethal", "1.5"}, "--het-lethal: expected numbers from 0 to 1 separated by commas, got 1.5"},
        {{"--mutation", "0.02,0"}, "--mutation: expected numbers from 0 to 0.01 separated by commas, got 0.02"},
        {{"--mutation", "0.001"}, "--mutation: expected 2 values, one per allele (--alleles 2), got 1"},
        {{"--migration", "0.6"}, "--migration: expected a number from 0.0 to 0.5, got 0.6"},
        // No more runs than the program's populations, migration or not.
        {{"--migration", "0.1", "--runs", "1001"}, "--runs: expected a whole number from 1 to 1000, got 1001"},
        {{"--bottleneck", "5,20"},
         "--bottleneck: expected G,C,D: the first generation (0 to 999), the headcount (2 to 10000, at most the "
         "cap) and the number of generations (1 to 1000), got '5,20'"},
        {{"--bottleneck", "5,1,3"}, "--bottleneck: expected G,C,D: the first generation (0 to 999), the headcount"},
        {{"--bottleneck", "5,20,0"}, "--bottleneck: expected G,C,D"},
        {{"--bottleneck", "5,x,3"}, "--bottleneck: expected G,C,D"},
        {{"--bottleneck", "100,20,3"},
         "--bottleneck: the bottleneck starts at generation 100, after the last generation of the run (99)"},
        {{"--bottleneck", "50,3000,3"}, "--bottleneck: the bottleneck's headcount 3000 is above the cap (2000)"},
        {{"--runs", "0"}, "--runs: expected a whole number from 1 to 1000, got 0"},
        {{"--jobs", "0"}, "--jobs: expected a whole number from 1 to 256, got 0"},
        {{"--jobs", "257"}, "--jobs: expected a whole number from 1 to 256, got 257"},
        {{"--first-run", "0"}, "--first-run: expected a whole number from 1 to 4294967295, got 0"},
        {{"--first-run", "3", "--migration", "0.1", "--runs", "4"},
         "--first-run: not with --migration, whose runs are computed together from run 1"},
#ifdef MORVANE_XLSX
        // What the workbook leaves out, and what only it takes.
        {{"--replace"}, "--replace: only with --xlsx, whose file it replaces"},
        {{"--xlsx", "r.xlsx", "--summary"}, "--xlsx: not with --summary, the workbook holds every run's lines"},
        {{"--view", "genotypes", "--xlsx", "r.xlsx"}, "--xlsx: not with --view, the workbook holds every run's"},
        {{"--xlsx", "r.xlsx", "--first-run", "2"}, "--xlsx: not with --first-run, the workbook's runs are those"},
        {{"--raw-freq", "0.5,0.5", "--xlsx", "r.xlsx"}, "--xlsx: not with --raw-freq"},
        {{"--xlsx"}, "--xlsx: missing value"},
#else
        {{"--xlsx", "r.xlsx"}, "unknown option '--xlsx'"},
#endif
        // Control characters are shown escaped: the message stays on one line.
        {{"--runs", "3\n--seed 5"}, "--runs: expected a whole number from 1 to 1000, got '3\\n--seed 5'"},
        {{"--\x1b[31mred"}, "unknown option '--\\x1b[31mred'"},
        {{"--alleles", "2\t\\"}, "--alleles: expected a whole number from 2 to 4, got '2\\t\\\\'"},
        // And so are the line breaks and control characters beyond ASCII.
        {{"--alleles", "2\u2028"}, "--alleles: expected a whole number from 2 to 4, got '2\\u2028'"},
        {{"--cap", "\u0085" "100"}, "--cap: expected a whole number from 2 to 10000, got '\\u0085100'"},
        {{"--settings", "a\u2029b.morvane"}, "--settings: 'a\\u2029b.morvane' does not exist"},
        // Bytes that are no UTF-8 (a name in Latin-1) as their codes: a terminal would garble them.
        {{"--caf\xe9"}, "unknown option '--caf\\xe9'"},
        {{"--settings", "caf\xe9\xff.morvane"}, "--settings: 'caf\\xe9\\xff.morvane' does not exist"},
        {{"--settings", "\xed\xa0\x80\xc0\xaf\xe2\x82.morvane"},
         "--settings: '\\xed\\xa0\\x80\\xc0\\xaf\\xe2\\x82.morvane' does not exist"},
        {{"--settings", "caf\xc3\xa9 \xf0\x9f\x99\x82.morvane"},
         "--settings: 'caf\xc3\xa9 \xf0\x9f\x99\x82.morvane' does not exist"},
    };
    for (const Cas& c : cas) {
        const Resultat r = Lance(c.arguments);
        const std::string nom = c.arguments.back();
        EXPECT_EQ(r.statut, 2) << nom;
        EXPECT_EQ(r.sortie, "") << nom;
        EXPECT_EQ(r.erreurs.rfind(std::string("morvane-sim: ") + c.message, 0), 0u) << nom << ": " << r.erreurs;
        EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << nom;
    }
}

TEST(Runner, LesCommandesDuReadmeMarchent)
{
    // The README's morvane-sim section, its indented commands run in order in an empty
    // folder; the count of fixations it announces as about 60 of 200.
    std::istringstream readme(Lit(MORVANE_README));
    std::string ligne;
    while (std::getline(readme, ligne) && ligne != "## morvane-sim: the model without windows") {
    }
    std::string script = "set -e -o pipefail\n";
    while (std::getline(readme, ligne) && ligne.rfind("## ", 0) != 0) {
#ifndef MORVANE_XLSX
        if (ligne.find("--xlsx") != std::string::npos) {
            continue;  // a build without workbooks
        }
#endif
        if (ligne.rfind("    ", 0) == 0) {
            script +=
                ligne.substr(4, ligne.find("  #") == std::string::npos ? std::string::npos : ligne.find("  #") - 4) +
                "\n";
        }
    }
    ASSERT_NE(script.find("--summary"), std::string::npos);
    const std::string dossier = ::testing::TempDir() + "/readme-" + std::to_string(getpid());
    const std::string chemin = dossier + "/exemples.sh";
    std::system(
        ("mkdir -p " + dossier + "/build/bin && ln -sf " MORVANE_SIM " " + dossier + "/build/bin/morvane-sim").c_str());
    std::ofstream(chemin) << script;
    const Resultat r = LanceEnShell("cd " + dossier + " && bash exemples.sh >sortie 2>&1; echo $? >$STATUT");
    EXPECT_EQ(r.statut, 0) << Lit(dossier + "/sortie");
    const std::string sortie = Lit(dossier + "/sortie");
    const std::size_t usage = sortie.find("Usage: morvane-sim");
    EXPECT_NE(usage, std::string::npos);
    std::istringstream lignes(sortie);
    int fixations = -1;
    while (std::getline(lignes, ligne)) {
        if (!ligne.empty() && ligne.find_first_not_of(" 0123456789") == std::string::npos) {
            fixations = std::stoi(ligne);
        }
    }
    EXPECT_GE(fixations, 45);
    EXPECT_LE(fixations, 75);
}

namespace {

// A settings file named after this process, with this text.
std::string FichierReglages(const std::string& nom, const std::string& texte)
{
    // The path is built from the name alone, so a test can write Fichier("-cle.morvane") to get
    // the path of FichierReglages("cle", ...). The same name used twice in a process overwrites
    // the file.
    const std::string chemin = Fichier(("-" + nom + ".morvane").c_str());
    std::ofstream(chemin) << texte;
    return chemin;
}

}  // namespace

TEST(Runner, UnFichierDeReglagesCommeLeProgrammeLeLit)
{
    const std::string reglages = "# every key\n"
                                 "alleles = 3\n"
                                 "frequencies = 0.2, 0.3, 0.5\n"
                                 "lethalities = 1, 0, 0.5\n"
                                 "founders = 40\n"
                                 "cap = 500\n"
                                 "generations = 30\n"
                                 "fertility = 2.5\n"
                                 "populations = 3\n"
                                 "seed = 77\n";
    const std::string chemin = FichierReglages("complet", reglages + "expected = yes\n");
    const Resultat r = Lance({"--settings", chemin, "--exact"});
    ASSERT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.erreurs, "");
    ReglagesLus lus;
    ErreurReglages erreur;
    ASSERT_TRUE(LitFichierReglages(chemin, lus, erreur));
    // The populations are the runs, population p with the seed of run p.
    EXPECT_EQ(SansEnTete(r.sortie), Attendu(lus.configuration.parametres, 77, 3));
    EXPECT_EQ(r.sortie, Lance("--seed 77 --runs 3 --alleles 3 --freq 0.2,0.3,0.5 --lethal 1,0,0.5 --founders 40 "
                              "--cap 500 --generations 30 --fertility 2.5 --exact")
                            .sortie);
    // The expected curve is the window's: the runs are the same without it.
    const std::string sansCourbe = FichierReglages("sans-courbe", reglages + "expected = no\n");
    EXPECT_EQ(Lance({"--settings", sansCourbe, "--exact"}).sortie, r.sortie);
}

TEST(Runner, LesOptionsLEmportentSurLeFichierOuQuEllesSoient)
{
    // Held at the cap, the founders are 100, as in the window.
    const std::string fichier =
        FichierReglages("ordre", "seed = 9\npopulations = 2\ngenerations = 20\nfounders = 300\ncap = 100\n");
    // No seed and no founders or cap: what this file leaves out has to come from the options or
    // the defaults.
    const std::string sansGraine = FichierReglages("sans-graine", "generations = 20\n");
    // The founders are 100 and not the file's 300, because the file's cap of 100 holds them down.
    const std::string reglages = "--generations 20 --founders 100 --cap 100";
    struct Cas {
        std::vector<std::string> arguments;
        std::string memes;  // the same runs, with options alone
    };
    const Cas cas[] = {
        {{"--settings", fichier}, "--seed 9 --runs 2 " + reglages},
        // Before the file or after it, an option sets its setting.
        {{"--seed", "5", "--runs", "7", "--alleles", "4", "--settings", fichier},
         "--seed 5 --runs 7 --alleles 4 " + reglages},
        {{"--settings", fichier, "--seed", "5"}, "--seed 5 --runs 2 " + reglages},
        {{"--generations", "12", "--settings", fichier, "--runs", "1"}, "--seed 9 --runs 1 --generations 12 "
                                                                        "--founders 100 --cap 100"},
        {{"--settings", fichier, "--cap", "2000", "--founders", "300"}, "--seed 9 --runs 2 --generations 20"},
        // The file's founders, no longer held at its cap.
        {{"--cap", "2000", "--settings", fichier}, "--seed 9 --runs 2 --generations 20 --founders 300"},
        // A file without a seed, and a seed given on either side of it.
        {{"--seed", "42", "--settings", sansGraine}, "--seed 42 --generations 20"},
        {{"--seed", "5", "--settings", sansGraine, "--seed", "6"}, "--seed 6 --generations 20"},
        // A file without frequencies leaves them to the count of alleles given with it.
        {{"--settings", sansGraine, "--alleles", "3", "--seed", "4"}, "--seed 4 --alleles 3 --generations 20"},
        // Of two files, the last one.
        {{"--settings=" + fichier, "--settings", sansGraine, "--seed", "4"}, "--seed 4 --generations 20"},
    };
    for (const Cas& c : cas) {
        const Resultat r = Lance(c.arguments);
        EXPECT_EQ(r.statut, 0) << c.memes << ": " << r.erreurs;
        // A seed given by the file or by an option, on either side, is not a new one, so nothing
        // is announced.
        EXPECT_EQ(r.erreurs, "") << c.memes;
        EXPECT_EQ(r.sortie, Lance(c.memes).sortie) << c.memes;
    }
    // Without a seed anywhere, a new one, as without a file.
    const Resultat nouvelle = Lance({"--settings", sansGraine});
    EXPECT_EQ(nouvelle.erreurs.rfind("morvane-sim: seed ", 0), 0u) << nouvelle.erreurs;
}

TEST(Runner, MauvaisFichiersDeReglagesRefuses)
{
    // Two frequencies and no count of alleles: the file is accepted with the default of two and
    // conflicts only with an --alleles 3 given beside it.
    const std::string deuxAlleles = FichierReglages("deux-alleles", "frequencies = 0.3, 0.7\n");
    // A cap below the 300 founders asked for by an option. Founders from a file are lowered to the
    // file's cap, but founders given as an option are not: the run is refused.
    const std::string plafond = FichierReglages("plafond", "cap = 200\n");
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The files are written while this table is built, before the first launch. The binary text is
    // given with its length, 10, because it ends in null characters, where a plain C string would
    // stop.
    const Cas cas[] = {
        {{"--settings", Fichier("-absent.morvane")}, "--settings: '" + Fichier("-absent.morvane") + "' does not exist"},
        {{"--settings", "/dev/zero"}, "--settings: '/dev/zero' is not a file (a folder, a device or a pipe)"},
        {{"--settings", "/"}, "--settings: '/' is not a file (a folder, a device or a pipe)"},
        {{"--settings", FichierReglages("cle", "# fine\nfertility = 2.2\ncolor = red\n")},
         "--settings: '" + Fichier("-cle.morvane") + "', line 3: unknown key 'color'"},
        {{"--settings", FichierReglages("binaire", std::string("\x89PNG\r\n\x1a\n\0\0", 10))},
         "--settings: '" + Fichier("-binaire.morvane") + "', line 1: this is not a line of text"},
        {{"--settings", FichierReglages("graine", "seed = 0x10\n")},
         "--settings: '" + Fichier("-graine.morvane") + "', line 1: seed: expected a whole number from 0 to "
                                                          "4294967295, got '0x10'"},
        {{"--settings"}, "--settings: missing value"},
        // Against the options after it, the file is named where its lists are.
        {{"--settings", deuxAlleles, "--alleles", "3"},
         "frequencies of '" + deuxAlleles + "': expected 3 values, one per allele (--alleles 3), got 2"},
        {{"--settings", plafond, "--founders", "300"},
         "--cap: expected a whole number from the number of founders (300) to 10000, got 200 (the cap of '" + plafond +
             "')"},
        // A file name is shown on one line, whatever it holds.
        {{"--settings", "a\nb.morvane"}, "--settings: 'a\\nb.morvane' does not exist"},
    };
    for (const Cas& c : cas) {
        const Resultat r = Lance(c.arguments);
        EXPECT_EQ(r.statut, 2) << c.message;
        EXPECT_EQ(r.sortie, "") << c.message;
        // Only the beginning is compared, so the message in a case may leave out what follows it.
        EXPECT_EQ(r.erreurs.rfind("morvane-sim: " + c.message, 0), 0u) << r.erreurs;
        EXPECT_EQ(std::count(r.erreurs.begin(), r.erreurs.end(), '\n'), 1) << r.erreurs;
    }
    // A pipe that nobody writes to is refused at once, not waited on.
    const std::string tube = Fichier("-tube.morvane");
    // mkfifo fails if the path already exists, which is why the pipe is removed at the end of the
    // test.
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    // Opening a pipe to read it normally waits for a writer, and here none comes. The shell is
    // used for its timeout: a runner that waited would be stopped after 60 seconds with the status
    // 124 instead of 2.
    const Resultat r = LanceEnShell("timeout 60 $MORVANE_SIM --settings " + tube + " >/dev/null; echo $? >$STATUT");
    EXPECT_EQ(r.statut, 2);
    EXPECT_EQ(r.erreurs, "morvane-sim: --settings: '" + tube + "' is not a file (a folder, a device or a pipe)\n");
    std::remove(tube.c_str());
}
