// Fixed-seed runs: the same seed gives the same numbers, bit for bit. The expected values
// were recorded from the model; a change in them means a change in the model's behaviour.
// The draws and the populations are fingerprinted apart from the statistics (headcounts and
// the generator's last state alone), so that a change of the statistics alone shows as one.
#include <gtest/gtest.h>

#include <cstring>

#include "modele/parametres.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"
#include "reference/reference.h"

namespace {

struct Point {
    std::size_t effectif;
    float frequence0;  // per cent, as plotted
    unsigned panmixie;
};

struct Trace {
    std::vector<Point> points;
    std::uint64_t etatFinal = 0;  // the generator's state after the last generation
};

Trace UnRun(std::uint32_t graine, unsigned nbAlleles, float letalite0)
{
    Parametres p;
    p.FixeNbAlleles(nbAlleles);
    p.FixeLetalite(0, letalite0);
    Simulation simulation(p, graine);
    simulation.CreePopulation();
    Trace run;
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        simulation.Reproduit();
        const Comptage c(simulation.population, nbAlleles);
        run.points.push_back({c.effectif, c.Frequence(0) * 100.0f, c.IndicePanmixie()});
    }
    run.etatFinal = Interieur(simulation).alea.etat;
    return run;
}

// FNV-1a.
class Fnv {
public:
    void Melange(const void* octets, std::size_t n)
    {
        for (std::size_t i = 0; i < n; ++i) {
            h = (h ^ static_cast<const unsigned char*>(octets)[i]) * 1099511628211ULL;
        }
    }

    std::uint64_t h = 1469598103934665603ULL;
};

// Every number of the run.
std::uint64_t Empreinte(const std::vector<Point>& points)
{
    Fnv fnv;
    const auto melange = [&fnv](const void* octets, std::size_t n) { fnv.Melange(octets, n); };
    for (const Point& p : points) {
        const std::uint64_t effectif = p.effectif;
        std::uint32_t bits;
        std::memcpy(&bits, &p.frequence0, sizeof bits);
        melange(&effectif, sizeof effectif);
        melange(&bits, sizeof bits);
        melange(&p.panmixie, sizeof p.panmixie);
    }
    return fnv.h;
}

// What the draws made: the headcount of every generation, and the generator's last state.
std::uint64_t EmpreinteDesTirages(const Trace& run)
{
    Fnv fnv;
    for (const Point& p : run.points) {
        const std::uint64_t effectif = p.effectif;
        fnv.Melange(&effectif, sizeof effectif);
    }
    fnv.Melange(&run.etatFinal, sizeof run.etatFinal);
    return fnv.h;
}

}  // namespace

TEST(Regression, MemeGraineMemesNombres)
{
    EXPECT_EQ(Empreinte(UnRun(5, 2, 0.0f).points), Empreinte(UnRun(5, 2, 0.0f).points));
    EXPECT_NE(Empreinte(UnRun(5, 2, 0.0f).points), Empreinte(UnRun(6, 2, 0.0f).points));
}

TEST(Regression, RunsEnregistres)
{
    struct Cas {
        std::uint32_t graine;
        unsigned alleles;
        float letalite0;
        Point g0, g99;
        std::uint64_t empreinte;
        std::uint64_t tirages;
    };
    const Cas cas[] = {
        {1, 2, 0.0f, {306, 49.1830063f, 0}, {840, 64.7023773f, 92}, 0xb5d39e2f58c04914ULL, 0x10e732bd5c4f0d35ULL},
        {2, 3, 0.0f, {314, 30.4140129f, 53}, {1929, 41.2389832f, 90}, 0x715525df2db6dfc3ULL, 0xb8675aca2528cc2dULL},
        {3, 4, 1.0f, {280, 20.0f, 8}, {0, 0.0f, 100}, 0x1428a65b42dd8953ULL, 0x934edc73d596c620ULL},  // dies out
    };
    for (const Cas& c : cas) {
        const Trace run = UnRun(c.graine, c.alleles, c.letalite0);
        const std::vector<Point>& points = run.points;
        ASSERT_EQ(points.size(), 100u);
        SCOPED_TRACE(testing::Message() << "seed " << c.graine);
        for (const auto& [obtenu, attendu] : {std::pair{points[0], c.g0}, std::pair{points[99], c.g99}}) {
            EXPECT_EQ(obtenu.effectif, attendu.effectif);
            EXPECT_EQ(obtenu.frequence0, attendu.frequence0);
            EXPECT_EQ(obtenu.panmixie, attendu.panmixie);
        }
        EXPECT_EQ(Empreinte(points), c.empreinte);
        EXPECT_EQ(EmpreinteDesTirages(run), c.tirages);
    }
}
