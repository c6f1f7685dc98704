/*
 * Exercises the parameter set of a run: its defaults, the setters that refuse or rewrite values,
 * and equality. The frequency setters store whole thousandths that add up to exactly 1000, and the
 * tests count them the way a reader would, by multiplying by 1000 and truncating. A setter that
 * returns false must leave the object as it was, so refusals are followed by a comparison with the
 * defaults. Array fields have four entries whatever the number of alleles, and several tests look
 * at the entries past those in use.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "listes.h"
#include "modele/parametres.h"

TEST(Parametres, ValeursParDefaut)
{
    Parametres p;
    EXPECT_EQ(p.nbAlleles, 2u);
    // The two entries not listed are zero-initialised, so this also requires 0 beyond the two
    // alleles.
    EXPECT_EQ(p.frequences, (std::array<float, 4>{0.5f, 0.5f}));
    EXPECT_EQ(p.letalites, (std::array<float, 4>{}));
    EXPECT_EQ(p.effectifMini, 300u);
    EXPECT_EQ(p.effectifMaxi, 2000u);
    EXPECT_EQ(p.nbGenerations, 100u);
    EXPECT_EQ(p.fecondite, 2.1f);
}

TEST(Parametres, UnNouveauNombreDAllelesRemetTout)
{
    Parametres p;
    // Gives the change of count something to erase; without it the lethalities would be 0 anyway.
    p.FixeLetalite(1, 0.7f);
    p.FixeNbAlleles(3);
    // Equal shares set by a change of count are plain thirds, not rounded to thousandths as
    // FixeFrequence does.
    EXPECT_EQ(EnUsage(p.frequences, 3), (std::vector<float>(3, static_cast<float>(1.0 / 3))));
    EXPECT_EQ(p.letalites, (std::array<float, 4>{}));
    p.FixeLetalite(2, 0.25f);
    p.FixeNbAlleles(3);  // same count: nothing is reset
    EXPECT_EQ(p.Letalite(2), 0.25f);
}

TEST(Parametres, FixeFrequenceGardeLesProportions)
{
    Parametres p;
    ASSERT_TRUE(p.FixeFrequence(0, 0.8f));
    EXPECT_EQ(p.Frequence(0), 0.8f);
    // Exact equality: 1 - 0.8f in single precision falls just below 0.2f, so the remainder has to
    // be derived from thousandths.
    EXPECT_EQ(p.Frequence(1), 0.2f);
}

TEST(Parametres, FixeFrequenceEnMilliemesEntiers)
{
    struct Cas {
        const char* nom;
        std::vector<float> avant;
        unsigned i;
        float x;
        std::vector<float> apres;
    };
    // The allele set takes x, and the others share the rest in their former ratio. In "others
    // above half a thousandth", 0.0006 and 0.0002 stand 3 to 1, so the 500 thousandths left split
    // into 375 and 125.
    const Cas cas[] = {
        {"proportions kept", {0.5f, 0.3f, 0.2f}, 0, 0.0f, {0.0f, 0.6f, 0.4f}},
        {"equal thirds", {1.0f / 3, 1.0f / 3, 1.0f / 3}, 0, 0.4f, {0.4f, 0.3f, 0.3f}},
        // 501 thousandths to share between two equal shares: the odd one goes to the first.
        {"odd remainder", {0.5f, 0.25f, 0.25f}, 0, 0.499f, {0.499f, 0.251f, 0.25f}},
        {"x rounded to a thousandth", {0.5f, 0.5f}, 1, 0.33333f, {0.667f, 0.333f}},
        // The others all stand at 0, or at less than half a thousandth between them: they
        // share what is left equally.
        {"others at 0", {1.0f, 0.0f}, 0, 0.5f, {0.5f, 0.5f}},
        {"others at 0, three", {1.0f, 0.0f, 0.0f}, 0, 0.4f, {0.4f, 0.3f, 0.3f}},
        {"others below half a thousandth", {0.9996f, 0.0003f, 0.0001f}, 0, 0.4f, {0.4f, 0.3f, 0.3f}},
        {"others above half a thousandth", {0.9992f, 0.0006f, 0.0002f}, 0, 0.5f, {0.5f, 0.375f, 0.125f}},
        {"all to one", {0.0f, 1.0f, 0.0f, 0.0f}, 1, 1.0f, {0.0f, 1.0f, 0.0f, 0.0f}},
        // A total away from 1 is brought back to 1.
        {"total below 1", {0.2f, 0.2f}, 0, 0.9f, {0.9f, 0.1f}},
        {"total above 1", {0.9f, 0.6f}, 0, 0.0f, {0.0f, 1.0f}},
        {"a negative frequency", {0.5f, -0.2f, 0.7f}, 0, 0.3f, {0.3f, 0.0f, 0.7f}},
    };
    for (const Cas& c : cas) {
        Parametres p;
        p.FixeNbAlleles(static_cast<std::uint32_t>(c.avant.size()));
        // Written straight into the array, since the setters would not produce a negative entry or
        // a total away from 1. It must follow FixeNbAlleles, which resets the frequencies when the
        // count changes.
        Remplit(p.frequences, c.avant);
        ASSERT_TRUE(p.FixeFrequence(c.i, c.x));
        for (std::size_t j = 0; j < c.apres.size(); ++j) {
            EXPECT_FLOAT_EQ(p.frequences[j], c.apres[j]) << "allele " << j << ", " << c.nom;
        }
    }
}

TEST(Parametres, ToutMillemeSeRelitEntier)
{
    // Read back as the founders' table reads it (frequency x 1000 in single precision,
    // truncated), every thousandth gives its own number of slots.
    for (int m = 0; m <= 1000; ++m) {
        Parametres p;
        ASSERT_TRUE(p.FixeFrequence(0, static_cast<float>(m) / 1000.0f));
        // Truncation makes this strict: a product a hair under m would give m - 1 and lose a slot.
        EXPECT_EQ(static_cast<std::int64_t>(p.Frequence(0) * 1000.0f), m);
        EXPECT_EQ(static_cast<std::int64_t>(p.Frequence(1) * 1000.0f), 1000 - m);
    }
}

TEST(Parametres, LeTotalResteUnQuellesQueSoientLesRetouches)
{
    // Random sequences of slider moves (2 to 4 alleles, positions 0 ... 100) and typed
    // values in tenths of a per cent.
    std::mt19937 alea(20261216);
    // The fixed seed makes a failing sequence repeatable from its number.
    for (int sequence = 0; sequence < 3000; ++sequence) {
        Parametres p;
        p.FixeNbAlleles(2 + alea() % 3);
        const int retouches = 1 + static_cast<int>(alea() % 25);
        for (int r = 0; r < retouches; ++r) {
            const unsigned i = alea() % p.nbAlleles;
            // About one move in four is a typed value, in thousandths; the others are slider
            // positions, in hundredths.
            const bool tape = alea() % 4 == 0;
            const float x = tape ? static_cast<float>(alea() % 1001) / 1000.0f : static_cast<float>(alea() % 101) / 100.0f;
            ASSERT_TRUE(p.FixeFrequence(i, x));
            double total = 0.0;
            std::int64_t cases = 0;
            // Runs over all four entries, so whatever stands beyond the alleles in use counts in
            // both sums.
            for (float f : p.frequences) {
                ASSERT_GE(f, 0.0f);
                ASSERT_LE(f, 1.0f);
                total += f;
                cases += static_cast<std::int64_t>(f * 1000.0f);
            }
            ASSERT_NEAR(total, 1.0, 0.001) << "sequence " << sequence << ", move " << r;
            // The float total is allowed a tolerance, the number of slots none.
            ASSERT_EQ(cases, 1000) << "sequence " << sequence << ", move " << r;
            ASSERT_NEAR(p.Frequence(i), x, 0.0005f);
        }
    }
}

TEST(Parametres, ValeursEtIndicesRefuses)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Cas {
        unsigned i;
        float x;
    };
    // Index 2 is the first past the two alleles in use though still inside the array; 7 is outside
    // the array as well. NaN compares false with everything, so a test for x < 0 or x > 1 alone
    // would let it through.
    for (const Cas& c : {Cas{0, 1.01f}, Cas{0, -0.01f}, Cas{0, nan}, Cas{2, 0.5f}, Cas{7, 0.5f}}) {
        Parametres p;
        EXPECT_FALSE(p.FixeFrequence(c.i, c.x));
        EXPECT_FALSE(p.FixeLetalite(c.i, c.x));
        EXPECT_EQ(p.frequences, (std::array<float, 4>{0.5f, 0.5f}));
        EXPECT_EQ(p.letalites, (std::array<float, 4>{}));
    }
    Parametres p;
    // Reading past the alleles in use gives 0 rather than failing.
    EXPECT_EQ(p.Frequence(3), 0.0f);
    EXPECT_EQ(p.Letalite(2), 0.0f);
    // Both ends of the range, 0 and 1, are accepted.
    EXPECT_TRUE(p.FixeLetalite(1, 1.0f));
    EXPECT_TRUE(p.FixeFrequence(1, 0.0f));
}

TEST(Parametres, FixeFrequencesToutesEnMilliemesEntiers)
{
    struct Cas {
        std::vector<double> x;
        std::vector<float> apres;
    };
    // For 0.2502 and 0.7493 the whole thousandths are 250 and 749, which leaves one; it goes to
    // the second, whose fraction is larger, giving 750.
    const Cas cas[] = {
        {{0.2, 0.3, 0.5}, {0.2f, 0.3f, 0.5f}},
        // What rounding leaves goes to the largest fractions, the lowest index first.
        {{0.3333333, 0.3333333, 0.3333333}, {0.334f, 0.333f, 0.333f}},
        {{0.2502, 0.7493}, {0.25f, 0.75f}},
        {{0.0, 1.0, 0.0, 0.0}, {0.0f, 1.0f, 0.0f, 0.0f}},
    };
    for (const Cas& c : cas) {
        Parametres p;
        p.FixeNbAlleles(static_cast<std::uint32_t>(c.x.size()));
        ASSERT_TRUE(p.FixeFrequences(c.x));
        std::int64_t cases = 0;
        for (std::size_t j = 0; j < c.apres.size(); ++j) {
            EXPECT_FLOAT_EQ(p.frequences[j], c.apres[j]) << "allele " << j;
            cases += static_cast<std::int64_t>(p.frequences[j] * 1000.0f);
        }
        EXPECT_EQ(cases, 1000);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // In turn: too few values, too many, a negative one although the total is 1, NaN, and a zero
    // total, which has no proportions to keep.
    for (const std::vector<double>& refusees : std::vector<std::vector<double>>{
             {0.5}, {0.5, 0.5, 0.0}, {1.5, -0.5}, {nan, 1.0}, {0.0, 0.0}}) {
        Parametres p;
        EXPECT_FALSE(p.FixeFrequences(refusees));
        EXPECT_EQ(p.frequences, (std::array<float, 4>{0.5f, 0.5f}));
    }
}

TEST(Parametres, LaMemeMesureQuandChaqueValeurEnUsageEstLaMeme)
{
    // The entries beyond the alleles and pairs in use make no run: they are not compared.
    Parametres a;
    Parametres b;
    // Set directly, because FixeLetalite refuses an index past the alleles in use.
    b.letalites[3] = 0.5f;
    b.mutations[2] = 0.001f;
    b.letalitesHeterozygotes[1] = 0.2f;
    EXPECT_EQ(a, b);
    struct Cas {
        const char* nom;
        std::function<void(Parametres&)> change;
    };
    // Starting from the defaults, each change must be enough to break equality. For the
    // bottleneck, its mere presence counts, even with default values.
    const Cas cas[] = {
        {"alleles", [](Parametres& p) { p.FixeNbAlleles(3); }},
        {"a frequency", [](Parametres& p) { p.FixeFrequence(0, 0.4f); }},
        {"a lethality", [](Parametres& p) { p.FixeLetalite(1, 0.1f); }},
        {"founders", [](Parametres& p) { p.effectifMini = 299; }},
        {"cap", [](Parametres& p) { p.effectifMaxi = 1999; }},
        {"generations", [](Parametres& p) { p.nbGenerations = 101; }},
        {"fertility", [](Parametres& p) { p.fecondite = 2.2f; }},
        {"a heterozygote", [](Parametres& p) { p.letalitesHeterozygotes[0] = 0.1f; }},
        {"a mutation rate", [](Parametres& p) { p.mutations[1] = 0.001f; }},
        {"migration", [](Parametres& p) { p.migration = 0.1f; }},
        {"a bottleneck", [](Parametres& p) { p.goulot = Goulot{}; }},
    };
    for (const Cas& c : cas) {
        Parametres autre;
        c.change(autre);
        // This uses != and the next line ==, so the two operators have to agree.
        EXPECT_NE(autre, a) << c.nom;
        EXPECT_FALSE(autre == a) << c.nom;
    }
    // The batch: the same populations and the same seed, or none.
    EXPECT_EQ((Lot{3, 7u}), (Lot{3, 7u}));
    EXPECT_NE((Lot{3, 7u}), (Lot{4, 7u}));
    // An empty optional never equals one that holds a value, whatever the seed.
    EXPECT_NE((Lot{3, 7u}), (Lot{3, std::nullopt}));
}
