// Fixed-seed runs: the same seed gives the same numbers, bit for bit. The expected values
// were recorded from the model; a change in them means a change in the model's behaviour.
#include <gtest/gtest.h>

#include <cstring>

#include "modele/parametres.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"

namespace {

struct Point {
    std::size_t effectif;
    float frequence0;  // per cent, as plotted
    unsigned panmixie;
};

std::vector<Point> UnRun(std::uint32_t graine, unsigned nbAlleles, float letalite0)
{
    Parametres p;
    p.nbAlleles = nbAlleles;
    p.Ajuste();
    p.FixeLetalite(0, letalite0);
    Simulation simulation(p, graine);
    simulation.CreePopulation();
    std::vector<Point> points;
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        simulation.Reproduit();
        const Comptage c(simulation.population, nbAlleles);
        points.push_back({c.effectif, c.Frequence(0) * 100.0f, c.IndicePanmixie()});
    }
    return points;
}

// FNV-1a over every number of the run.
std::uint64_t Empreinte(const std::vector<Point>& points)
{
    std::uint64_t h = 1469598103934665603ULL;
    auto melange = [&h](const void* octets, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) {
            h = (h ^ static_cast<const unsigned char*>(octets)[i]) * 1099511628211ULL;
        }
    };
    for (const Point& p : points) {
        const std::uint64_t effectif = p.effectif;
        std::uint32_t bits;
        std::memcpy(&bits, &p.frequence0, sizeof bits);
        melange(&effectif, sizeof effectif);
        melange(&bits, sizeof bits);
        melange(&p.panmixie, sizeof p.panmixie);
    }
    return h;
}

}  // namespace

TEST(Regression, MemeGraineMemesNombres)
{
    EXPECT_EQ(Empreinte(UnRun(5, 2, 0.0f)), Empreinte(UnRun(5, 2, 0.0f)));
    EXPECT_NE(Empreinte(UnRun(5, 2, 0.0f)), Empreinte(UnRun(6, 2, 0.0f)));
}

TEST(Regression, RunsEnregistres)
{
    struct Cas {
        std::uint32_t graine;
        unsigned alleles;
        float letalite0;
        Point g0, g99;
        std::uint64_t empreinte;
    };
    const Cas cas[] = {
        {1, 2, 0.0f, {306, 49.1829987f, 0}, {840, 64.7023773f, 92}, 0xd8b24e116d9c7b43ULL},
        {2, 3, 0.0f, {314, 30.4140091f, 53}, {1929, 41.2389832f, 90}, 0xedabcd01ae544009ULL},
        {3, 4, 1.0f, {280, 19.9999962f, 8}, {0, 0.0f, 100}, 0x7f7f208355a21ea6ULL},  // dies out
    };
    for (const Cas& c : cas) {
        const std::vector<Point> points = UnRun(c.graine, c.alleles, c.letalite0);
        ASSERT_EQ(points.size(), 100u);
        SCOPED_TRACE(testing::Message() << "seed " << c.graine);
        for (const auto& [obtenu, attendu] : {std::pair{points[0], c.g0}, std::pair{points[99], c.g99}}) {
            EXPECT_EQ(obtenu.effectif, attendu.effectif);
            EXPECT_EQ(obtenu.frequence0, attendu.frequence0);
            EXPECT_EQ(obtenu.panmixie, attendu.panmixie);
        }
        EXPECT_EQ(Empreinte(points), c.empreinte);
    }
}
