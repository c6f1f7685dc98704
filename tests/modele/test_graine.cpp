#include <gtest/gtest.h>

#include <set>

#include "modele/alea.h"
#include "modele/graine.h"

TEST(Graine, LeRunUnGardeLaGraineLesAutresSuiventSplitmix)
{
    // splitmix64 stepped one output at a time from the state S: run r >= 2 takes the upper
    // 32 bits of output r - 1.
    for (const std::uint32_t s : {0u, 1u, 42u, 4294967295u}) {
        EXPECT_EQ(GraineDuRun(s, 1), s);
        std::uint64_t etat = s;
        for (std::uint64_t run = 2; run <= 200; ++run) {
            etat += 0x9E3779B97F4A7C15ULL;
            std::uint64_t z = etat;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
            z ^= z >> 31;
            ASSERT_EQ(GraineDuRun(s, run), static_cast<std::uint32_t>(z >> 32)) << "seed " << s << ", run " << run;
        }
    }
    // Far runs cost no more than near ones: the state after r - 1 steps is S + (r - 1) x step.
    EXPECT_EQ(GraineDuRun(7, 100000), static_cast<std::uint32_t>(SortieSplitmix(7 + 99999 * kPasSplitmix) >> 32));
}

TEST(Graine, LesRunsDUnLotOntDesGrainesDistinctes)
{
    std::set<std::uint32_t> graines;
    for (std::uint64_t run = 1; run <= 1000; ++run) {
        graines.insert(GraineDuRun(123, run));
    }
    EXPECT_EQ(graines.size(), 1000u);
}

TEST(Graine, DeuxAppelsDonnentDeuxGraines)
{
    // Within one clock tick too: the entropy source differs from call to call.
    std::set<std::uint32_t> graines;
    for (int i = 0; i < 100; ++i) {
        graines.insert(NouvelleGraine());
    }
    EXPECT_EQ(graines.size(), 100u);
}
