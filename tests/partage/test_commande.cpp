/*
 * Checks the command line that CommandeDuRunner writes for a set of parameters: each row alters
 * default settings through a function, and the whole text is compared, for seed 99 and 4 runs.
 */
#include <gtest/gtest.h>

#include <functional>

#include "modele/parametres.h"
#include "partage/commande.h"

TEST(Commande, ToutLesReglagesEtLaGraine)
{
    struct Cas {
        std::function<void(Parametres&)> fixe;
        const char* commande;
    };
    const Cas cas[] = {
        {[](Parametres&) {},
         "morvane-sim --seed 99 --runs 4 --alleles 2 --freq 0.5,0.5 --lethal 0,0 --founders 300 --cap 2000 "
         "--generations 100 --fertility 2.1"},
        // The frequencies in thousandths, as --freq reads them back; three equal shares,
        // which are none, are those that --alleles gives without --freq.
        {[](Parametres& p) {
             p.FixeNbAlleles(3);
             p.FixeLetalite(1, 0.25f);
             p.effectifMini = 50;
             p.effectifMaxi = 70;
             p.nbGenerations = 30;
             p.fecondite = 2.5f;
         },
         "morvane-sim --seed 99 --runs 4 --alleles 3 --lethal 0,0.25,0 --founders 50 --cap 70 --generations 30 "
         "--fertility 2.5"},
        {[](Parametres& p) { p.FixeFrequence(0, 0.251f); },
         "morvane-sim --seed 99 --runs 4 --alleles 2 --freq 0.251,0.749 --lethal 0,0 --founders 300 --cap 2000 "
         "--generations 100 --fertility 2.1"},
    };
    for (const Cas& c : cas) {
        // A fresh object for each row keeps one row's changes out of the next; what a row leaves
        // alone must then show its default, such as --cap 2000 in the last row.
        Parametres p;
        c.fixe(p);
        EXPECT_EQ(CommandeDuRunner(p, 99, 4), c.commande);
    }
}
