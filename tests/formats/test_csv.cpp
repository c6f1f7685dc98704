/*
 * Compares the CSV text to the character: the headers, a lone frequency, a generation's line, a
 * whole run and its summary line. DeuxAlleles builds a record from three genotype counts and
 * Historique2 chains such records into a run, so the expected figures can be worked out by hand,
 * without a simulation.
 */
#include <gtest/gtest.h>

#include "formats/csv.h"
#include "modele/devenir.h"
#include "modele/historique.h"
#include "modele/releve.h"

namespace {

// A generation of two alleles: its homozygotes of each and its heterozygotes.
Releve DeuxAlleles(std::uint32_t homozygotes1, std::uint32_t heterozygotes, std::uint32_t homozygotes2)
{
    Releve r;
    r.nbAlleles = 2;
    r.genotypes = {homozygotes1, heterozygotes, homozygotes2};
    // Widened first, so that the sum is not done in 32 bits, where it could wrap.
    r.effectif = std::size_t{homozygotes1} + heterozygotes + homozygotes2;
    return r;
}

// The record's history, generation 0 first.
Historique Historique2(const std::vector<Releve>& releves)
{
    Historique historique(2, DeriveSeule{});
    for (const Releve& r : releves) {
        historique.Ajoute(r);
    }
    return historique;
}

}  // namespace

TEST(Csv, EnTetes)
{
    EXPECT_EQ(EnTeteCsv(2), "run,seed,generation,headcount,freq_1,freq_2,panmixia\n");
    EXPECT_EQ(EnTeteResume(3), "run,seed,generations,final_headcount,final_freq_1,final_freq_2,final_freq_3,"
                               "fixed_allele,fixation_generation,extinct\n");
}

TEST(Csv, QuatreDecimalesOuLaValeurExacte)
{
    struct Cas {
        float frequence;
        const char* arrondie;
        const char* exacte;
    };
    // 99.9999542 rounds to the same text as a true 100, and 0.00004 to that of 0: only the exact
    // form tells them apart. The comma comes from AjouteFrequence itself, before the value.
    const Cas cas[] = {
        {100.0f, "100.0000", "100"},
        {99.9999542f, "100.0000", "99.9999542"},
        {0.0f, "0.0000", "0"},
        {49.1829987f, "49.1830", "49.1829987"},
        {25.125f, "25.1250", "25.125"},
        {0.00004f, "0.0000", "3.9999999e-05"},
    };
    for (const Cas& c : cas) {
        std::string arrondie;
        AjouteFrequence(arrondie, c.frequence, Precision::QuatreDecimales);
        EXPECT_EQ(arrondie, std::string(",") + c.arrondie);
        std::string exacte;
        AjouteFrequence(exacte, c.frequence, Precision::Exacte);
        EXPECT_EQ(exacte, std::string(",") + c.exacte);
    }
    // A line: 49.1830 % is 301 copies of 612, and heterozygotes all but 5 make the index 0.
    for (const auto& [precision, frequences] : {std::pair{Precision::QuatreDecimales, "49.1830,50.8170"},
                                                std::pair{Precision::Exacte, "49.1830063,50.8169937"}}) {
        std::string ligne;
        AjouteLigneCsv(ligne, 1, 42, 7, DeuxAlleles(0, 301, 5), precision);
        EXPECT_EQ(ligne, std::string("1,42,7,306,") + frequences + ",0\n");
    }
}

TEST(Csv, UnRunEntier)
{
    // The largest 32-bit seed must not come out negative. The second generation is empty: its
    // frequencies are written 0 and its index 100, with no division by its headcount showing.
    std::string texte;
    AjouteRunCsv(texte, 3, 4294967295u, Historique2({DeuxAlleles(0, 301, 5), DeuxAlleles(0, 0, 0)}),
                 Precision::QuatreDecimales);
    EXPECT_EQ(texte, "3,4294967295,0,306,49.1830,50.8170,0\n"
                     "3,4294967295,1,0,0.0000,0.0000,100\n");
}

TEST(Csv, LignesDeResume)
{
    struct Cas {
        Devenir devenir;
        const char* fin;
    };
    // The allele counts from 0 in Devenir and from 1 in the text: 1 gives "2". With -1 the allele
    // and generation fields are both left empty, so the 37 of the extinct run appears nowhere.
    const Cas cas[] = {
        {Devenir{1, 124, false}, ",2,124,0\n"},
        {Devenir{-1, 0, false}, ",,,0\n"},
        {Devenir{-1, 37, true}, ",,,1\n"},
    };
    for (const Cas& c : cas) {
        std::string texte;
        AjouteLigneResume(texte, 1, 9, 1000, DeuxAlleles(0, 0, 100), c.devenir, Precision::QuatreDecimales);
        EXPECT_EQ(texte, std::string("1,9,1000,100,0.0000,100.0000") + c.fin);
    }
}
