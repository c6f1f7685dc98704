#include <gtest/gtest.h>

#include "individus.h"
#include "modele/devenir.h"
#include "modele/statistiques.h"

namespace {

// The outcome after the generations given, each a list of genotypes.
Devenir Suivi(const std::vector<ListeIndividus>& generations)
{
    Devenir devenir;
    for (std::size_t g = 0; g < generations.size(); ++g) {
        devenir.Observe(Comptage(generations[g], 3), 3, static_cast<std::uint32_t>(g));
    }
    return devenir;
}

}  // namespace

TEST(Devenir, FixeDepuisPolymorpheOuEteinte)
{
    const ListeIndividus melange = {Genotype(0, 1), Genotype(1, 1)};
    const ListeIndividus fixe1 = {Genotype(1, 1), Genotype(1, 1)};
    const ListeIndividus fixe2 = {Genotype(2, 2)};
    const ListeIndividus vide;

    const Devenir fixe = Suivi({melange, melange, fixe1, fixe1, fixe1});
    EXPECT_EQ(fixe.alleleFixe, 1);
    EXPECT_EQ(fixe.fixeDepuis, 2u);
    EXPECT_FALSE(fixe.eteinte);
    EXPECT_FALSE(fixe.Polymorphe());

    // Fixed, then mixed again (the model never does, but the record follows what it sees).
    const Devenir refixe = Suivi({fixe1, melange, fixe2});
    EXPECT_EQ(refixe.alleleFixe, 2);
    EXPECT_EQ(refixe.fixeDepuis, 2u);

    EXPECT_TRUE(Suivi({fixe1, melange}).Polymorphe());

    const Devenir eteinte = Suivi({fixe1, vide, vide});
    EXPECT_TRUE(eteinte.eteinte);
    EXPECT_EQ(eteinte.alleleFixe, -1);
    EXPECT_FALSE(eteinte.Polymorphe());
}

TEST(Bilan, CompteLesDevenirsDePlusieursPopulations)
{
    // Five populations worked out by hand: allele 1 fixed at 10 and 30, allele 3 at 50, one
    // still polymorphic, one extinct.
    Bilan bilan(3);
    double moyenne = -1.0;
    EXPECT_FALSE(bilan.GenerationMoyenneDeFixation(moyenne));
    EXPECT_EQ(moyenne, -1.0);
    for (const Devenir& d : {Devenir{0, 10, false}, Devenir{2, 50, false}, Devenir{-1, 0, false},
                             Devenir{0, 30, false}, Devenir{-1, 80, true}}) {
        bilan.Ajoute(d);
    }
    EXPECT_EQ(bilan.fixations, (std::vector<unsigned>{2, 0, 1}));
    EXPECT_EQ(bilan.polymorphes, 1u);
    EXPECT_EQ(bilan.eteintes, 1u);
    ASSERT_TRUE(bilan.GenerationMoyenneDeFixation(moyenne));
    EXPECT_DOUBLE_EQ(moyenne, 30.0);
}
