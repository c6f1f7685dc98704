/*
 * Checks the text form of the settings: floats written short yet read back exactly, and the
 * command line built from the parameters, a seed and a number of runs.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <random>

#include "modele/commande.h"
#include "modele/nombres.h"

TEST(Commande, NombreCourtRelitLaMemeValeur)
{
    EXPECT_EQ(NombreCourt(0.5f), "0.5");
    EXPECT_EQ(NombreCourt(2.1f), "2.1");
    EXPECT_EQ(NombreCourt(0.0f), "0");
    EXPECT_EQ(NombreCourt(1.0f), "1");
    // The next float above 0.251 needs eight digits; written as 0.251 it would read back as its
    // neighbour.
    EXPECT_EQ(NombreCourt(std::nextafter(0.251f, 1.0f)), "0.25100002");
    // Any value of the settings' ranges reads back bit for bit.
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> tirage(0.0f, 3.0f);
    for (int i = 0; i < 100000; ++i) {
        const float v = tirage(gen);
        const float relue = std::strtof(NombreCourt(v).c_str(), nullptr);
        // Comparing bytes rather than values also tells 0 from -0.
        ASSERT_EQ(std::memcmp(&relue, &v, sizeof v), 0) << NombreCourt(v);
    }
}

TEST(Commande, ToutLesReglagesEtLaGraine)
{
    Parametres p;
    p.nbAlleles = 3;
    p.Ajuste();
    p.FixeLetalite(1, 0.25f);
    p.effectifMini = 50;
    p.effectifMaxi = 70;
    p.nbGenerations = 30;
    p.fecondite = 2.5f;
    EXPECT_EQ(CommandeDuRunner(p, 99, 4),
              "morvane-sim --seed 99 --runs 4 --alleles 3 --freq 0.33333334,0.33333334,0.33333334 --lethal 0,0.25,0 "
              "--founders 50 --cap 70 --generations 30 --fertility 2.5");
}
