// Settings files: what is written reads back exactly, what is read goes through the
// settings window's rules, and every wrong file is refused with its line.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <future>
#include <random>

#include "partage/fichierreglages.h"
#include "memesreglages.h"

namespace {

// Reads a text that must be accepted and gives its configuration. A refusal is reported with the
// text and the explained error but does not stop the test: the caller then compares the defaults,
// since a refused reading leaves its output untouched.
Configuration Lit(const std::string& texte)
{
    ReglagesLus lus;
    ErreurReglages erreur;
    EXPECT_TRUE(LitReglages(texte, lus, erreur)) << texte << "\n" << Explique(erreur, "f");
    return lus.configuration;
}

// A state the settings window can hold: alleles, then slider moves and typed values.
Configuration AuHasard(std::mt19937& alea)
{
    Configuration p;
    p.parametres.FixeNbAlleles(2 + alea() % 3);
    for (unsigned r = alea() % 6; r > 0; --r) {
        const unsigned i = alea() % p.parametres.nbAlleles;
        // A typed value is a whole number of thousandths, such as 0.251; a slider gives whole
        // hundredths, such as 0.25. Both run from 0 to 1 inclusive, hence the moduli 1001 and 101.
        const bool tape = alea() % 2 == 0;
        const float x = tape ? static_cast<float>(alea() % 1001) / 1000.0f : static_cast<float>(alea() % 101) / 100.0f;
        p.parametres.FixeFrequence(i, x);
        p.parametres.FixeLetalite(alea() % p.parametres.nbAlleles, static_cast<float>(alea() % 101) / 100.0f);
    }
    // The cap is drawn from 2 to 10000 (2 plus at most 9998), and before the founders, which are
    // then held down to it. Reading lowers founders above the cap, so a draw that broke this rule
    // would not read back as it was written.
    p.parametres.effectifMaxi = 2 + alea() % 9999;
    p.parametres.effectifMini = std::min<std::uint32_t>(2 + alea() % 9999, p.parametres.effectifMaxi);
    p.parametres.nbGenerations = 10 + alea() % 991;
    // Positions 0 to 100 give 2.0 to 2.5. The operations and their order matter, because they
    // settle the last bit of the float, and the comparison is meant to be exact.
    p.parametres.fecondite = static_cast<float>(alea() % 101) * 0.5f / 100.0f + 2.0f;  // as the slider sets it
    p.lot.nbPopulations = 1 + alea() % 1000;
    // About half of the draws have no seed: a file without a seed line must read back as no seed,
    // not as seed 0.
    if (alea() % 2 == 0) {
        p.lot.graine = static_cast<std::uint32_t>(alea());
    }
    p.affichage.courbeAttendue = alea() % 2 == 0;
    p.affichage.contraste = alea() % 2 == 0;
    return p;
}

// Gives a path in the tests' temporary folder and creates nothing. The process number in the name
// keeps test programs that run at the same time from using each other's files.
std::string Fichier(const std::string& nom)
{
    return ::testing::TempDir() + "/reglages-" + std::to_string(getpid()) + "-" + nom;
}

}  // namespace

TEST(FichierReglages, LesValeursParDefaut)
{
    // The whole text is compared, so the order of the keys, their spelling and the spacing are
    // fixed as well as the values. Seed, display and the forces have no line here: they are left
    // out while they hold their defaults.
    EXPECT_EQ(TexteReglages(Configuration()),
              "# Morvane settings: one \"key = value\" a line; a key left out keeps its default\n"
              "alleles = 2\n"
              "frequencies = 0.5, 0.5\n"
              "lethalities = 0, 0\n"
              "founders = 300\n"
              "cap = 2000\n"
              "generations = 100\n"
              "fertility = 2.1\n"
              "populations = 1\n"
              "expected = no\n");
    ExpectMemesReglages(Lit(""), Configuration(), "an empty file");
}

TEST(FichierReglages, CeQuiEstEcritSeRelitALIdentique)
{
    struct Cas {
        const char* nom;
        std::function<void(Configuration&)> fixe;
    };
    const Cas cas[] = {
        {"every setting away from its default",
         [](Configuration& p) {
             p.parametres.FixeNbAlleles(4);
             p.parametres.FixeFrequence(2, 0.251f);
             p.parametres.FixeLetalite(0, 1.0f);
             p.parametres.FixeLetalite(3, 0.123f);
             p.parametres.effectifMini = p.parametres.effectifMaxi = 10000;
             p.parametres.nbGenerations = 1000;
             p.parametres.fecondite = 2.5f;
             p.lot.nbPopulations = 20;
             p.lot.graine = 4294967295u;
             p.affichage.courbeAttendue = true;
             p.affichage.contraste = true;
         }},
        {"every force on",
         [](Configuration& p) {
             p.parametres.FixeNbAlleles(3);
             // Three alleles make three pairs, in the order 1-2, 1-3, 2-3, so this list holds one
             // value for each pair.
             p.parametres.letalitesHeterozygotes = {0.1f, 0.0f, 0.123f};
             p.parametres.mutations = {0.0001f, 0.0f, 0.01f};
             p.parametres.migration = 0.02f;
             p.lot.nbPopulations = 4;
             p.parametres.goulot = Goulot{50, 20, 5};
         }},
        {"a bottleneck at the first generation, running past the last",
         [](Configuration& p) { p.parametres.goulot = Goulot{0, 2, 1000}; }},
        // Equal thirds are no whole thousandths: the file leaves them to the default.
        {"three equal alleles",
         [](Configuration& p) {
             p.parametres.FixeNbAlleles(3);
         }},
        {"seed 0", [](Configuration& p) { p.lot.graine = 0u; }},
        {"lowest values",
         [](Configuration& p) {
             // Both go down together: with the founders left at 300, reading would bring them to
             // the cap of 2 and the comparison would fail.
             p.parametres.effectifMini = p.parametres.effectifMaxi = 2;
             p.parametres.nbGenerations = 10;
             p.parametres.fecondite = 2.0f;
         }},
        // A float whose shortest text, read as a double, rounds to its neighbour.
        {"a lethality that a double read from its shortest text misses",
         [](Configuration& p) { p.parametres.FixeLetalite(1, 7.03853069e-26f); }},
    };
    for (const Cas& c : cas) {
        Configuration p;
        c.fixe(p);
        ExpectMemesReglages(Lit(TexteReglages(p)), p, c.nom);
    }
    // Every position of the fertility slider, some of which are no whole thousandth.
    for (int position = 0; position <= 600; ++position) {
        Configuration p;
        // The same arithmetic as in AuHasard, over the full range: position 19 gives 2.095 and
        // position 600 gives 5.0, the highest fertility a file may hold.
        p.parametres.fecondite = static_cast<float>(position) * 0.5f / 100.0f + 2.0f;
        ExpectMemesReglages(Lit(TexteReglages(p)), p, "fertility slider at " + std::to_string(position));
    }
    // A fixed seed draws the same configurations again at the next run of the same program, and
    // the text given as a label shows which one failed.
    std::mt19937 alea(20261217);
    for (int essai = 0; essai < 2000; ++essai) {
        const Configuration p = AuHasard(alea);
        ExpectMemesReglages(Lit(TexteReglages(p)), p, TexteReglages(p));
    }
}

TEST(FichierReglages, LAffichageContrasteSEcritSeulQuandIlEstChoisi)
{
    // The normal display writes the file it wrote before there was a choice: no line.
    Configuration p;
    const std::string normal = TexteReglages(p);
    EXPECT_EQ(normal.find("display"), std::string::npos);
    p.affichage.contraste = true;
    EXPECT_EQ(TexteReglages(p), normal + "display = contrast\n");
    // The key absent and the value normal both read as the normal display. The third text shows
    // that extra spaces and a comment after the value are no part of it.
    for (const auto& [texte, contraste] : {std::pair{"display = contrast\n", true}, std::pair{"display = normal\n", false},
                                           std::pair{"display =   contrast   # projector\n", true}, std::pair{"", false}}) {
        EXPECT_EQ(Lit(texte).affichage.contraste, contraste) << texte;
    }
}

TEST(FichierReglages, LesNombresSontCourts)
{
    Configuration p;
    p.parametres.FixeNbAlleles(3);
    // Setting one share to 0.2 leaves 0.8 to the two other alleles, which were equal and so get
    // 0.4 each.
    p.parametres.FixeFrequence(0, 0.2f);
    p.parametres.FixeLetalite(1, 0.07f);
    p.parametres.fecondite = 2.095f;
    // A float such as 0.2f is 0.200000003 when printed as a double; the file must hold a short
    // text that still reads back as the same float. The line breaks around each searched text make
    // it match a whole line, so that 0.4 cannot pass for the start of a longer number.
    const std::string texte = TexteReglages(p);
    EXPECT_NE(texte.find("\nfrequencies = 0.2, 0.4, 0.4\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\nlethalities = 0, 0.07, 0\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\nfertility = 2.095\n"), std::string::npos) << texte;
}

TEST(FichierReglages, UnFichierDeQuelquesClesGardeLesAutresParDefaut)
{
    ReglagesLus lus;
    ErreurReglages erreur;
    // One text gathers what an editor or a hand may leave: a byte order mark, CR LF ends, a blank
    // line, tabs around the equals sign, a space before a comma, a comment after a value, no
    // spaces at all, and a last line without its end.
    ASSERT_TRUE(LitReglages("\xef\xbb\xbf# by hand, r\xc3\xa9glages \xf0\x9f\x99\x82\r\n\r\n"
                            "  generations\t=\t500   # for the class\r\n"
                            "lethalities = 0.5 , 1\r\n"
                            "seed=12",
                            lus, erreur))
        << Explique(erreur, "f");
    Configuration attendu;
    attendu.parametres.nbGenerations = 500;
    attendu.parametres.FixeLetalite(0, 0.5f);
    attendu.parametres.FixeLetalite(1, 1.0f);
    attendu.lot.graine = 12u;
    ExpectMemesReglages(lus.configuration, attendu, "a few keys");
    // Besides the full configuration, the reading gives the values of the keys found in the file
    // and no others: whole numbers as 64-bit integers, lists as doubles, before they become floats
    // in the settings. The alleles, left at their default, do not appear.
    EXPECT_EQ(lus.valeurs, (Valeurs{{"generations", std::uint64_t{500}},
                                    {"lethalities", std::vector<double>{0.5, 1.0}},
                                    {"seed", std::uint64_t{12}}}));
}

TEST(FichierReglages, LesLignesFinissentParLFCRLFOuCR)
{
    // A comment first: read at LF alone, a file of CRs was one line, all of it comment.
    Configuration attendu;
    attendu.parametres.FixeNbAlleles(3);
    attendu.parametres.effectifMini = 50;
    struct Cas {
        const char* nom;
        std::string texte;
    };
    const Cas cas[] = {
        {"LF", "# my class\nalleles = 3\nfounders = 50\n"},
        {"CR LF", "# my class\r\nalleles = 3\r\nfounders = 50\r\n"},
        {"CR", "# my class\ralleles = 3\rfounders = 50\r"},
        {"CR without the last", "# my class\ralleles = 3\rfounders = 50"},
        {"mixed, blank lines of each", "# my class\r\n\r\ralleles = 3\n\r\nfounders = 50\r"},
    };
    // In the mixed row the first three marks, CR LF CR, are two line ends: one closes the comment,
    // the other is a blank line. The CR LF after the LF that closes the alleles is a second blank
    // line.
    for (const Cas& c : cas) {
        ExpectMemesReglages(Lit(c.texte), attendu, c.nom);
    }
    // Each end closes one line, CR LF as one: the line named is the one an editor shows.
    for (const char* fin : {"\n", "\r\n", "\r"}) {
        const std::string texte = std::string("# my class") + fin + fin + "alleles = 9" + fin;
        ReglagesLus lus;
        ErreurReglages erreur;
        ASSERT_FALSE(LitReglages(texte, lus, erreur));
        EXPECT_EQ(erreur.ligne, 3u) << ::testing::PrintToString(texte);
    }
}

TEST(FichierReglages, UnCommentairePeutToutContenir)
{
    // Latin-1, bytes of no encoding, control characters, a line break of Unicode: after a
    // "#", none of them is read.
    const std::string texte = "# r\xe9glages de la classe\x0c\n"
                              "generations = 500  # \xff\xfe" +
                              std::string(1, '\0') + "\x01\x1b[31m \u2028 fin\n";
    // The setting before the second comment must still be read, and the first comment must end at
    // its LF despite the form feed. The null byte is joined as a one-character string, because a
    // literal would be cut there when turned into a std::string.
    Configuration attendu;
    attendu.parametres.nbGenerations = 500;
    ExpectMemesReglages(Lit(texte), attendu, "comments");
}

TEST(FichierReglages, ZeroNegatifLuCommeZero)
{
    // A minus sign before zero is inside the range 0 to 1, since -0 equals 0, so the reader
    // accepts it and must drop the sign.
    const Configuration p = Lit("lethalities = -0, -0.0e3\nfrequencies = -0, 1\n");
    for (const float x : {p.parametres.letalites[0], p.parametres.letalites[1], p.parametres.frequences[0]}) {
        // An equality test cannot see the sign, as -0 == 0 is true; signbit can. Left in place,
        // the sign could come out as -0 in the next file written.
        EXPECT_FALSE(std::signbit(x));
    }
    const std::string texte = TexteReglages(p);
    EXPECT_NE(texte.find("\nlethalities = 0, 0\n"), std::string::npos) << texte;
    EXPECT_NE(texte.find("\nfrequencies = 0, 1\n"), std::string::npos) << texte;
}

TEST(FichierReglages, LesReglesDuPanneauDeCommande)
{
    struct Cas {
        const char* texte;
        std::function<void(Configuration&)> attendu;
    };
    const Cas cas[] = {
        // The founders are held at the cap, given or not, whatever the order of the lines.
        {"founders = 500\ncap = 100\n", [](Configuration& p) { p.parametres.effectifMini = p.parametres.effectifMaxi = 100; }},
        {"founders = 5000\n", [](Configuration& p) { p.parametres.effectifMini = 2000; }},
        {"cap = 100\n", [](Configuration& p) { p.parametres.effectifMini = p.parametres.effectifMaxi = 100; }},
        // Frequencies end in whole thousandths that add up to 1, shared in proportion.
        {"alleles = 3\nfrequencies = 0.3333, 0.3333, 0.3334\n",
         [](Configuration& p) {
             // In thousandths the shares are 333.3, 333.3 and 333.4. Their whole parts add up to
             // 999, and the one left over goes to the third; in the next row, with three equal
             // shares, it goes to the first.
             p.parametres.FixeNbAlleles(3);
             p.parametres.FixeFrequence(2, 0.334f);
         }},
        {"frequencies = 0.3333333, 0.3333333, 0.3333333\nalleles = 3\n",
         [](Configuration& p) {
             p.parametres.FixeNbAlleles(3);
             p.parametres.FixeFrequence(0, 0.334f);
         }},
        {"frequencies = 0.2502, 0.7493\n", [](Configuration& p) { p.parametres.FixeFrequence(0, 0.25f); }},
        {"alleles = 4\n",
         [](Configuration& p) {
             p.parametres.FixeNbAlleles(4);
         }},
        {"fertility = 2.1234\n", [](Configuration& p) { p.parametres.fecondite = 2.1234f; }},
        {"fertility = 25e-1\n", [](Configuration& p) { p.parametres.fecondite = 2.5f; }},
    };
    for (const Cas& c : cas) {
        // For 0.2502 and 0.7493, the sum is 0.9995, close enough to 1 to be accepted; divided by
        // it, the first share is 0.2503 and ends at 0.25, which leaves 0.75 to the other.
        Configuration attendu;
        c.attendu(attendu);
        const Configuration lu = Lit(c.texte);
        ExpectMemesReglages(lu, attendu, c.texte);
        // The cast cuts off the decimals: a share stored a little under its thousandth would count
        // one less, and the total would be 999. The sum thus checks the floats themselves, not
        // just their rounded values.
        std::int64_t cases = 0;
        for (const float f : lu.parametres.frequences) {
            cases += static_cast<std::int64_t>(f * 1000.0f);  // as the founders' table reads them
        }
        EXPECT_EQ(cases, 1000) << c.texte;
    }
}

TEST(FichierReglages, LesMauvaisFichiersSontRefusesAvecLeurLigne)
{
    using G = ErreurReglages::Genre;
    struct Cas {
        // A std::string and not a pointer, since one row holds null bytes: its first line takes 10
        // bytes and the data after it 7, hence the length 17 given to the constructor.
        std::string texte;
        G genre;
        const char* message;  // after "f, line "
    };
    // Several rows sit just past a limit: a seed of 4294967296 is 2^32, one more than fits; a
    // bottleneck at generation 100 comes after a run of 100, numbered 0 to 99; frequencies 0.4985
    // and 0.5 miss 1 by 0.0015, more than the 0.001 allowed. Four alleles make 4 x 3 / 2 = 6
    // pairs, so a list of three is too short.
    const Cas cas[] = {
        {"colour = red\n", G::CleInconnue,
         "1: unknown key 'colour' (the keys are alleles, frequencies, lethalities, founders, cap, generations, "
         "fertility, heterozygote_lethalities, mutations, migration, bottleneck, populations, seed, expected, display)"},
        {"Cap = 100\n", G::CleInconnue, "1: unknown key 'Cap'"},
        {"= 3\n", G::CleInconnue, "1: unknown key ''"},
        {"cap = 100\n# again\ncap = 200\n", G::CleRepetee, "3: cap is given a second time (first on line 1)"},
        {"just words\n", G::SansEgal, "1: expected key = value, got 'just words'"},
        {"alleles = 5\n", G::PasUnEntier, "1: alleles: expected a whole number from 2 to 4, got '5'"},
        {"alleles = two\n", G::PasUnEntier, "1: alleles: expected a whole number from 2 to 4, got 'two'"},
        {"founders = 1\n", G::PasUnEntier, "1: founders: expected a whole number from 2 to 10000, got '1'"},
        {"founders = 300.0\n", G::PasUnEntier, "1: founders: expected a whole number from 2 to 10000, got '300.0'"},
        {"cap = 10001\n", G::PasUnEntier, "1: cap: expected a whole number from 2 to 10000, got '10001'"},
        {"cap =\n", G::PasUnEntier, "1: cap: expected a whole number from 2 to 10000, got ''"},
        {"generations = 9\n", G::PasUnEntier, "1: generations: expected a whole number from 10 to 1000, got '9'"},
        {"populations = 1001\n", G::PasUnEntier, "1: populations: expected a whole number from 1 to 1000, got '1001'"},
        {"populations = 0\n", G::PasUnEntier, "1: populations: expected a whole number from 1 to 1000, got '0'"},
        {"seed = -1\n", G::PasUnEntier, "1: seed: expected a whole number from 0 to 4294967295, got '-1'"},
        {"seed = 4294967296\n", G::PasUnEntier,
         "1: seed: expected a whole number from 0 to 4294967295, got '4294967296'"},
        {"seed = " + std::string(100, '9') + "\n", G::PasUnEntier,
         "1: seed: expected a whole number from 0 to 4294967295, got '9999999999999999999999999999999999999999\u2026'"},
        {"fertility = 5.1\n", G::PasUnNombre, "1: fertility: expected a number from 2.0 to 5.0, got '5.1'"},
        // Values that single precision would round into the range are still outside it.
        {"fertility = 5.00000001\n", G::PasUnNombre,
         "1: fertility: expected a number from 2.0 to 5.0, got '5.00000001'"},
        {"fertility = 1.99999999\n", G::PasUnNombre,
         "1: fertility: expected a number from 2.0 to 5.0, got '1.99999999'"},
        {"fertility = 2,1\n", G::PasUnNombre, "1: fertility: expected a number from 2.0 to 5.0, got '2,1'"},
        {"fertility = 0x2.8p0\n", G::PasUnNombre, "1: fertility: expected a number from 2.0 to 5.0, got '0x2.8p0'"},
        {"fertility = nan\n", G::PasUnNombre, "1: fertility: expected a number from 2.0 to 5.0, got 'nan'"},
        {"fertility = \xc2\xa0" "2.1\n", G::PasUnNombre,
         "1: fertility: expected a number from 2.0 to 5.0, got '\xc2\xa0" "2.1'"},
        {"frequencies = 0.5, abc\n", G::PasUneListe,
         "1: frequencies: expected numbers from 0 to 1 separated by commas, got 'abc'"},
        {"frequencies = 1.5, -0.5\n", G::PasUneListe,
         "1: frequencies: expected numbers from 0 to 1 separated by commas, got '1.5'"},
        {"lethalities = 0.5,,0.5\n", G::PasUneListe,
         "1: lethalities: expected numbers from 0 to 1 separated by commas, got '0.5,,0.5'"},
        {"lethalities = 0.5, 0.5,\n", G::PasUneListe,
         "1: lethalities: expected numbers from 0 to 1 separated by commas, got '0.5, 0.5,'"},
        {"lethalities =\n", G::PasUneListe, "1: lethalities: expected numbers from 0 to 1 separated by commas, got ''"},
        // The forces.
        {"mutations = 0.001, 0.011\n", G::PasUneListe,
         "1: mutations: expected numbers from 0 to 0.01 separated by commas, got '0.011'"},
        {"heterozygote_lethalities = 2\n", G::PasUneListe,
         "1: heterozygote_lethalities: expected numbers from 0 to 1 separated by commas, got '2'"},
        {"alleles = 4\nheterozygote_lethalities = 0.1, 0.2, 0.3\n", G::LongueurDesPaires,
         "2: heterozygote_lethalities: expected 6 values, one per pair of alleles in use (1-2, 1-3, 1-4, 2-3, 2-4, "
         "3-4 as far as there are alleles), got 3"},
        {"heterozygote_lethalities = 0.1, 0.2\n", G::LongueurDesPaires,
         "1: heterozygote_lethalities: expected 1 value, for the one pair of alleles in use (1-2), got 2"},
        {"migration = 0.51\n", G::PasUnNombre, "1: migration: expected a number from 0.0 to 0.5, got '0.51'"},
        {"bottleneck = 5, 20\n", G::PasUnGoulot,
         "1: bottleneck: expected three whole numbers G, C, D (the first generation, from 0; the headcount, from 2 "
         "to the cap; the number of generations, from 1), got '5, 20'"},
        {"bottleneck = 5, 20, 0\n", G::PasUnGoulot, "1: bottleneck: expected three whole numbers G, C, D"},
        {"bottleneck = 5, 1, 2\n", G::PasUnGoulot, "1: bottleneck: expected three whole numbers G, C, D"},
        {"bottleneck = 100, 20, 5\ngenerations = 100\n", G::GoulotTardif,
         "1: the bottleneck starts at generation 100, after the last generation of the run (99)"},
        {"cap = 500\nbottleneck = 10, 501, 5\n", G::GoulotTropGrand,
         "2: the bottleneck's headcount 501 is above the cap (500)"},
        // The count of alleles may come after the list: the line named is the list's.
        {"frequencies = 0.5, 0.5\nalleles = 3\n", G::Longueur,
         "1: frequencies: expected 3 values, one per allele (alleles = 3), got 2"},
        {"lethalities = 0, 0, 0\n", G::Longueur,
         "1: lethalities: expected 2 values, one per allele (alleles = 2), got 3"},
        {"\nfrequencies = 0.5, 0.6\n", G::Somme, "2: the frequencies add up to 1.1, not 1 (within 0.001)"},
        {"frequencies = 0.4985, 0.5\n", G::Somme, "1: the frequencies add up to 0.9985, not 1 (within 0.001)"},
        {"expected = oui\n", G::PasOuiNon, "1: expected: expected yes or no, got 'oui'"},
        {"expected = Yes\n", G::PasOuiNon, "1: expected: expected yes or no, got 'Yes'"},
        {"display = yes\n", G::PasUnAffichage, "1: display: expected normal or contrast, got 'yes'"},
        {"cap = 100\ndisplay = Contrast\n", G::PasUnAffichage, "2: display: expected normal or contrast, got 'Contrast'"},
        {"display = \n", G::PasUnAffichage, "1: display: expected normal or contrast, got ''"},
        {"display = contrast\ndisplay = normal\n", G::CleRepetee, "2: display is given a second time (first on line 1)"},
        // Binary data, control characters.
        {std::string("cap = 100\nPK\x03\x04\x14\x00\x00", 17), G::PasDuTexte,
         "2: this is not a line of text; is it a settings file?"},
        {"cap = 1\x0b" "00\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        {"cap = 100\x7f\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        {"\x89PNG\r\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        // What stands before a comment must be text, whatever the comment holds.
        {"cap = 1\xe9 # caf\xe9 in Latin-1\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        {"cap\xed\xa0\x80 = 1 # a surrogate\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        {"\xc0\xaf # too long a form\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        {"cap = \xe2\x80\n", G::PasDuTexte, "1: this is not a line of text; is it a settings file?"},
        // Line breaks and control characters beyond ASCII are valid text: in the message,
        // escaped, which keeps it on one line.
        {"fertility = 2\u20281\n", G::PasUnNombre, "1: fertility: expected a number from 2.0 to 5.0, got '2\\u20281'"},
        {"fertility = 2\u2029\n", G::PasUnNombre, "1: fertility: expected a number from 2.0 to 5.0, got '2\\u2029'"},
        {"cap = \u0085100\n", G::PasUnEntier, "1: cap: expected a whole number from 2 to 10000, got '\\u0085100'"},
        {"c\u009bap = 1\n", G::CleInconnue, "1: unknown key 'c\\u009bap'"},
        {"expected = yes\\no\n", G::PasOuiNon, "1: expected: expected yes or no, got 'yes\\\\no'"},
    };
    for (const Cas& c : cas) {
        // What a refused file would have given is not applied: `lus` keeps what it held.
        ReglagesLus lus;
        // Neither the default, 100, nor a value from the rows, so that a reader which wrote its
        // result before finding the error, or reset it, would show.
        lus.configuration.parametres.nbGenerations = 777;
        lus.valeurs = {{"before", true}};
        ErreurReglages erreur;
        ASSERT_FALSE(LitReglages(c.texte, lus, erreur)) << c.texte;
        EXPECT_EQ(erreur.genre, c.genre) << c.texte;
        // The message quotes the value as it was written in the file, cut with an ellipsis when it
        // is long, as for the seed of one hundred nines.
        const std::string message = Explique(erreur, "f");
        // Searching backwards from position 0 can match at the start alone, so the result is 0
        // when the message begins with the expected text and npos otherwise.
        EXPECT_EQ(message.rfind(std::string("f, line ") + c.message, 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
        EXPECT_EQ(lus.configuration.parametres.nbGenerations, 777u) << c.texte;
        EXPECT_EQ(lus.valeurs, (Valeurs{{"before", true}})) << c.texte;
    }
}

TEST(FichierReglages, LesFichiersIllisiblesTropGrandsOuAbsents)
{
    const std::string dossier = Fichier("dossier");
    ASSERT_EQ(system(("mkdir -p '" + dossier + "'").c_str()), 0);
    // A pipe that nobody writes to: opened to be read as a file, it would wait for ever.
    const std::string tube = Fichier("tube.morvane");
    ASSERT_EQ(mkfifo(tube.c_str(), 0600), 0);
    const std::string bon = Fichier("bon.morvane");
    // The settings line takes 18 bytes, and the # signs bring the file to exactly the limit, a
    // size that is still accepted. The stream is a temporary, closed at the end of the statement,
    // so the file is complete before it is read.
    std::ofstream(bon) << "generations = 300\n" << std::string(kTailleMaxReglages - 18, '#');
    const std::string grand = Fichier("grand.morvane");
    std::ofstream(grand) << std::string(10 * 1024 * 1024, '#');
    const std::string justeTrop = Fichier("juste-trop.morvane");
    std::ofstream(justeTrop) << std::string(kTailleMaxReglages + 1, '#');
    using G = ErreurReglages::Genre;
    struct Cas {
        std::string chemin;
        G genre;
        std::string message;
    };
    const Cas cas[] = {
        {Fichier("absent.morvane"), G::Absent, "F does not exist"},
        {grand, G::TropGrand, "F is too large for a settings file (more than 65536 bytes)"},
        {justeTrop, G::TropGrand, "F is too large for a settings file (more than 65536 bytes)"},
        // Anything but a file: a folder, a device that never ends, a pipe.
        {dossier, G::PasUnFichier, "F is not a file (a folder, a device or a pipe)"},
        {"/dev/zero", G::PasUnFichier, "F is not a file (a folder, a device or a pipe)"},
        {tube, G::PasUnFichier, "F is not a file (a folder, a device or a pipe)"},
    };
    for (const Cas& c : cas) {
        ReglagesLus lus;
        ErreurReglages erreur;
        // The reading runs in a thread of its own, so that one that never ends is noticed after 30
        // seconds. The async policy is needed: with a deferred start, nothing would run before
        // get, and wait_for would never answer ready.
        auto lecture = std::async(std::launch::async, [&] { return LitFichierReglages(c.chemin, lus, erreur); });
        if (lecture.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
            // Still waiting for a writer: one that comes and goes lets the reading end.
            const int ecrivain = open(c.chemin.c_str(), O_WRONLY | O_NONBLOCK);
            // Closing this writer gives the waiting reader an end of file. Without it, get below
            // would wait for ever, and the test program would hang instead of failing.
            close(ecrivain);
            ADD_FAILURE() << c.chemin << " was waited on";
        }
        EXPECT_FALSE(lecture.get()) << c.chemin;
        EXPECT_EQ(erreur.genre, c.genre) << c.chemin;
        EXPECT_EQ(erreur.ligne, 0u) << c.chemin;
        EXPECT_EQ(Explique(erreur, "F"), c.message);
    }
    ReglagesLus lus;
    ErreurReglages erreur;
    EXPECT_TRUE(LitFichierReglages(bon, lus, erreur)) << Explique(erreur, "F");
    EXPECT_EQ(lus.configuration.parametres.nbGenerations, 300u);
    for (const std::string& f : {bon, grand, justeTrop, dossier, tube}) {
        std::remove(f.c_str());
    }
}

TEST(FichierReglages, LeMessageDansUneAutreLangue)
{
    ErreurReglages erreur;
    ReglagesLus lus;
    ASSERT_FALSE(LitReglages("\n\ncap = 1\n", lus, erreur));
    // The translation receives the English sentence and gives one with the same fields; a
    // file name that holds braces is shown as it is.
    const Traducteur traduit = [](const std::string& phrase) {
        // EXPECT and not ASSERT: a failing ASSERT returns without a value, which a function that
        // returns a string cannot do.
        EXPECT_EQ(phrase, "{file}, line {line}: {key}: expected a whole number from {min} to {max}, got {value}");
        return std::string("{file}, ligne {line} : {key} : un entier de {min} à {max} était attendu, pas {value}");
    };
    // The file's name holds the text of a field, {line}. It must come out as it went in: were the
    // fields replaced one after another in the growing text, it could turn into 3.
    EXPECT_EQ(Explique(erreur, "/tmp/{line}.morvane", traduit),
              "/tmp/{line}.morvane, ligne 3 : cap : un entier de 2 à 10000 était attendu, pas '1'");
    // One sentence for each kind of error, then the singular of a list of one pair.
    EXPECT_EQ(PhrasesReglages().size(), static_cast<std::size_t>(ErreurReglages::PasUnAffichage) + 2);
}
