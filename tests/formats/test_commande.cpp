/*
 * Pins the whole command line that CommandeDuRunner builds from settings, a seed and a run count.
 */
#include <gtest/gtest.h>

#include "formats/commande.h"

TEST(Commande, ToutLesReglagesEtLaGraine)
{
    Parametres p;
    p.nbAlleles = 3;
    p.Ajuste();
    // Alleles count from 0 here: 1 is the second lethality listed.
    p.FixeLetalite(1, 0.25f);
    p.effectifMini = 50;
    p.effectifMaxi = 70;
    p.nbGenerations = 30;
    p.fecondite = 2.5f;
    EXPECT_EQ(CommandeDuRunner(p, 99, 4),
              "morvane-sim --seed 99 --runs 4 --alleles 3 --freq 0.33333334,0.33333334,0.33333334 --lethal 0,0.25,0 "
              "--founders 50 --cap 70 --generations 30 --fertility 2.5");
}
