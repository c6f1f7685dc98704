// A population's history kept compactly: every generation read back, by its number or in
// order, is the record given, number for number, and its plotted values those that the
// literal passes over the population give; it holds the bytes per generation it claims.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "modele/atelier.h"
#include "modele/graine.h"
#include "modele/historique.h"
#include "modele/replicats.h"
#include "modele/simulation.h"
#include "reference/reference.h"

namespace {

// The same float, bit for bit.
std::uint32_t Bits(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

void ExpectMemes(const Releve& lu, const Releve& donne)
{
    EXPECT_EQ(lu.nbAlleles, donne.nbAlleles);
    EXPECT_EQ(lu.effectif, donne.effectif);
    EXPECT_EQ(lu.genotypes, donne.genotypes);
    EXPECT_EQ(lu.aines, donne.aines);
    EXPECT_EQ(Bits(lu.germains), Bits(donne.germains));
    EXPECT_EQ(Bits(lu.deriveSeule), Bits(donne.deriveSeule));
    EXPECT_EQ(lu.enfants, donne.enfants);
    EXPECT_EQ(lu.pairesDeGermains, donne.pairesDeGermains);
}

struct Cas {
    const char* nom;
    std::uint32_t alleles;
    std::uint32_t plafond;
    float fecondite;
    unsigned populations;
    float migration;
    std::optional<Goulot> goulot;
    std::uint32_t generations;
};

Parametres ParametresDu(const Cas& c)
{
    Parametres p;
    p.FixeNbAlleles(c.alleles);
    p.effectifMini = c.plafond;
    p.effectifMaxi = c.plafond;
    p.fecondite = c.fecondite;
    p.migration = c.migration;
    p.goulot = c.goulot;
    p.nbGenerations = c.generations;
    return p;
}

const Cas kCas[] = {
    // Past several of the states of drift kept every 64 generations, and at their edges.
    {"2 alleles", 2, 80, 2.5f, 3, 0.0f, std::nullopt, 300},
    {"3 alleles through a bottleneck", 3, 300, 2.5f, 2, 0.0f, Goulot{40, 20, 6}, 130},
    {"4 alleles at the cap of 10000", 4, 10000, 2.5f, 1, 0.0f, std::nullopt, 70},
    // Migrants change the headcounts from the first generation on, and found again the
    // islands that died out.
    {"4 alleles among islands", 4, 50, 2.5f, 6, 0.05f, std::nullopt, 200},
    {"islands dying out and founded again", 2, 30, 2.0f, 8, 0.2f, std::nullopt, 260},
};

}  // namespace

TEST(Historique, ChaqueGenerationRelueEstCelleEnregistree)
{
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const Parametres p = ParametresDu(c);
        Atelier atelier(2);
        Replicats replicats(p, c.populations, 2718);
        // The plain form: every record whole, as each generation gave it.
        std::vector<std::vector<Releve>> donnes(replicats.NbPopulations());
        for (std::uint32_t g = 0; g < c.generations; ++g) {
            replicats.Avance(atelier);
            for (unsigned i = 0; i < replicats.NbPopulations(); ++i) {
                donnes[i].push_back(replicats.Dernier(i));
            }
        }
        for (unsigned i = 0; i < replicats.NbPopulations(); ++i) {
            const Historique& historique = replicats.Releves(i);
            ASSERT_EQ(historique.size(), c.generations);
            std::size_t g = 0;
            for (const Releve& lu : historique) {
                SCOPED_TRACE(testing::Message() << "population " << i << ", generation " << g);
                ExpectMemes(lu, donnes[i][g]);
                ExpectMemes(historique[g], donnes[i][g]);
                EXPECT_EQ(historique.Effectif(g), donnes[i][g].effectif);
                ++g;
            }
            EXPECT_EQ(g, c.generations);
        }
    }
}

TEST(Historique, CeQueLeProgrammeTraceRelu)
{
    // The headcount, frequencies and panmixia index of the counts read back are those of the
    // literal passes over the population.
    for (const Cas& c : kCas) {
        SCOPED_TRACE(c.nom);
        const Parametres p = ParametresDu(c);
        Simulation simulation(p, GraineDuRun(99, 1));
        simulation.CreePopulation();
        Historique historique(p.nbAlleles, simulation.Derive());
        std::vector<TraceLitterale> traces;
        Devenir devenir;
        for (std::uint32_t g = 0; g < c.generations; ++g) {
            historique.Ajoute(AvanceEtReleve(simulation, devenir, g));
            traces.push_back(TraceLitteraleDe(simulation.population, p.nbAlleles));
        }
        for (std::uint32_t g = 0; g < c.generations; ++g) {
            const Releve lu = historique[g];
            ASSERT_EQ(lu.effectif, traces[g].effectif) << g;
            ASSERT_EQ(lu.Frequences(), traces[g].frequences) << g;
            ASSERT_EQ(lu.Panmixie(), traces[g].panmixie) << g;
        }
    }
}

TEST(Historique, NeGardeQueCeQueDitLaGardeEnOctetsComptes)
{
    // Bytes per generation: 2 per genotype count (3, 6 or 10 genotypes), as many for the
    // families, 4 for the pairs of sibs and, with migration, 2 for the children; a state of
    // drift alone every 64 generations on top.
    struct Garde_ {
        const char* nom;
        Garde garde;
        bool migration;
        unsigned alleles;
        double octets;
    };
    const Garde_ gardes[] = {
        {"everything, 2 alleles", Garde{}, false, 2, 16},
        {"everything, 3 alleles", Garde{}, false, 3, 28},
        {"everything, 4 alleles", Garde{}, false, 4, 44},
        {"everything, 4 alleles, migration", Garde{}, true, 4, 46},
        {"the counts, 2 alleles", Garde{true, false, false}, false, 2, 6},
        {"the counts, 4 alleles, migration", Garde{true, false, false}, true, 4, 20},
        {"the counts and families, 3 alleles", Garde{true, true, false}, false, 3, 24},
        {"the counts and drift, 2 alleles", Garde{true, false, true}, false, 2, 10},
        {"nothing but the last", Garde{false, false, false}, true, 4, 0},
    };
    constexpr std::uint32_t kGenerations = 640;
    for (const Garde_& g : gardes) {
        SCOPED_TRACE(g.nom);
        const Cas c{"", g.alleles, 40, 2.5f, 3, g.migration ? 0.1f : 0.0f, std::nullopt, kGenerations};
        const Parametres p = ParametresDu(c);
        Atelier atelier(1);
        Replicats partiel(p, c.populations, 31, g.garde);
        Replicats entier(p, c.populations, 31);
        for (std::uint32_t n = 0; n < kGenerations; ++n) {
            partiel.Avance(atelier);
            entier.Avance(atelier);
        }
        const Historique& h = partiel.Releves(0);
        const double parGeneration = static_cast<double>(h.Octets() - sizeof(Historique)) / kGenerations;
        EXPECT_GE(parGeneration, g.octets);
        EXPECT_LE(parGeneration, g.octets + (g.garde.derive ? 0.6 : 0.0));
        ExpectMemes(h.back(), entier.Dernier(0));
        if (!g.garde.genotypes) {
            EXPECT_THROW(h[kGenerations - 2], std::out_of_range);
            EXPECT_THROW(h.Effectif(0), std::out_of_range);
            continue;
        }
        // What is kept reads as it was; what is not, 0.
        for (std::uint32_t n = 0; n + 1 < kGenerations; ++n) {
            const Releve lu = h[n];
            const Releve tout = entier.Releves(0)[n];
            ASSERT_EQ(lu.genotypes, tout.genotypes) << n;
            ASSERT_EQ(lu.aines, g.garde.familles ? tout.aines : decltype(tout.aines){}) << n;
            ASSERT_EQ(Bits(lu.deriveSeule), g.garde.derive ? Bits(tout.deriveSeule) : 0u) << n;
            ASSERT_EQ(lu.pairesDeGermains, g.garde.derive ? tout.pairesDeGermains : 0u) << n;
        }
    }
}

TEST(Historique, RefuseCeQuIlNeRendraitPasEtNeChangeRien)
{
    Releve bon;
    bon.nbAlleles = 2;
    bon.genotypes = {10, 20, 30};
    bon.effectif = 60;
    bon.enfants = 60;
    struct Mauvais {
        const char* nom;
        void (*change)(Releve&);
    };
    const Mauvais cas[] = {
        {"three alleles", [](Releve& r) { r.nbAlleles = 3; }},
        {"a headcount that is not the sum", [](Releve& r) { r.effectif = 61; }},
        {"a count above 16 bits",
         [](Releve& r) {
             r.genotypes[0] = 70000;
             r.effectif = 70050;
         }},
        {"pairs of sibs above 32 bits",
         [](Releve& r) { r.pairesDeGermains = std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1; }},
        {"children above 16 bits", [](Releve& r) { r.enfants = 65536; }},
    };
    for (const Mauvais& m : cas) {
        SCOPED_TRACE(m.nom);
        Historique h(2, DeriveSeule{});
        h.Ajoute(bon);
        h.Ajoute(bon);
        const std::size_t octets = h.Octets();
        Releve mauvais = bon;
        m.change(mauvais);
        EXPECT_THROW(h.Ajoute(mauvais), std::invalid_argument);
        ASSERT_EQ(h.size(), 2u);
        EXPECT_EQ(h.Octets(), octets);
        ExpectMemes(h[0], bon);
        ExpectMemes(h.back(), bon);
    }
    EXPECT_THROW(Historique(kMaxAlleles + 1, DeriveSeule{}), std::invalid_argument);
}
