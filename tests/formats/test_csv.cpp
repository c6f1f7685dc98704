/*
 * Compares the CSV text of runs with the expected text, character by character: headers,
 * generation lines, whole runs and summary lines. The writers append to a string that the caller
 * owns, so each case starts with an empty one.
 */
#include <gtest/gtest.h>

#include "formats/csv.h"

namespace {

Releve Ligne(std::size_t effectif, std::vector<float> frequences, unsigned panmixie)
{
    Releve r;
    r.effectif = effectif;
    r.frequences = std::move(frequences);
    r.panmixie = panmixie;
    return r;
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
    // 99.9999542 becomes 100.0000 with four decimals, so the exact form is needed to tell it from
    // a true 100.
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
        AjouteLigneCsv(arrondie, 1, 42, 0, Ligne(10, {c.frequence}, 7), Precision::QuatreDecimales);
        EXPECT_EQ(arrondie, std::string("1,42,0,10,") + c.arrondie + ",7\n");
        std::string exacte;
        AjouteLigneCsv(exacte, 1, 42, 0, Ligne(10, {c.frequence}, 7), Precision::Exacte);
        EXPECT_EQ(exacte, std::string("1,42,0,10,") + c.exacte + ",7\n");
    }
}

TEST(Csv, UnRunEntier)
{
    std::string texte;
    // The generation column is the position in the list, from 0. The largest 32-bit seed shows
    // that it is written unsigned.
    AjouteRunCsv(texte, 3, 4294967295u, {Ligne(306, {49.183f, 50.817f}, 0), Ligne(0, {0.0f, 0.0f}, 100)},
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
    // Allele index 1 is written as 2. With -1 both fixation fields stay empty, even when a
    // generation such as 37 is given for an extinction.
    const Cas cas[] = {
        {Devenir{1, 124, false}, ",2,124,0\n"},
        {Devenir{-1, 0, false}, ",,,0\n"},
        {Devenir{-1, 37, true}, ",,,1\n"},
    };
    for (const Cas& c : cas) {
        std::string texte;
        AjouteLigneResume(texte, 1, 9, 1000, Ligne(100, {0.0f, 99.9999542f}, 100), c.devenir,
                          Precision::QuatreDecimales);
        EXPECT_EQ(texte, std::string("1,9,1000,100,0.0000,100.0000") + c.fin);
    }
}
