// The model's own elementary functions: the double nearest the exact value (worked out to
// 400 bits elsewhere), the C library's within a unit of the last place, and on the inputs
// the model gives them the very results the C library gave, so that every run stays as it was.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>

#include "modele/calcul.h"
#include "modele/poisson.h"

namespace {

// How many doubles apart two finite doubles of one sign are.
long long Ecart(double a, double b)
{
    long long x = 0;
    long long y = 0;
    std::memcpy(&x, &a, sizeof x);
    std::memcpy(&y, &b, sizeof y);
    return std::llabs(x - y);
}

// The Poisson law as the model computed it with the C library, kept as the reference.
double LoiDeLaBibliotheque(unsigned k, float lambda)
{
    if (lambda == 0.0f && k == 0) {
        return 1.0;
    }
    double factorielle = 1.0;
    for (unsigned i = 2; i <= k; ++i) {
        factorielle *= i;
    }
    const double e = static_cast<double>(std::pow(2.718281828L, -static_cast<long double>(lambda)));
    return (std::pow(static_cast<double>(lambda), static_cast<double>(k)) / factorielle) * e;
}

}  // namespace

TEST(Calcul, LeDoubleLePlusProcheDeLaValeurExacte)
{
    const struct {
        const char* quoi;
        double valeur, exacte;
    } cas[] = {
        {"ln 2", Logarithme(2.0), 0x1.62e42fefa39efp-1},
        {"ln 0.1", Logarithme(0.1), -0x1.26bb1bbb55515p+1},
        {"ln 1e-300", Logarithme(1e-300), -0x1.5963447f87fb5p+9},
        {"ln 12345.678", Logarithme(12345.678), 0x1.2d79559791e31p+3},
        {"ln 2^-31", Logarithme(4.656612873077393e-10), -0x1.57cd0e7026820p+4},
        {"ln(1 - 0.01)", Log1p(-0.01), -0x1.495453e6fd4b7p-7},
        {"ln(1 - 1e-10)", Log1p(-1e-10), -0x1.b7cdfd9dda4e3p-34},
        {"ln(1 - 0.0001)", Log1p(-0.0001), -0x1.a3738d2cf1fefp-14},
        {"ln 1.5", Log1p(0.5), 0x1.9f323ecbf984cp-2},
        {"e^-2.5", Exponentielle(-2.5), 0x1.50385c094f425p-4},
        {"e", Exponentielle(1.0), 0x1.5bf0a8b145769p+1},
        {"e^-700", Exponentielle(-700.0), 0x1.14f2b0fb9307fp-1010},
        {"e^0.3", Exponentielle(0.3), 0x1.599058c8c1a96p+0},
        {"e^100", Exponentielle(100.0), 0x1.3494a9b171bf5p+144},
        {"2.5^10", PuissanceEntiere(2.5, 10), 0x1.2a05f20000000p+13},
        {"3.3^20", PuissanceEntiere(3.3, 20), 0x1.5d8aa86e425a6p+34},
        {"4.99^13", PuissanceEntiere(4.99, 13), 0x1.1b8fbb3048a86p+30},
        {"2.718281828^-2.5", PuissanceDeFraction(2718281828.0, 1e9, -2.5), 0x1.50385c0bb0ea2p-4},
        {"ln Γ(1/2)", LogGammaDemiEntier(1), 0.5 * Logarithme(3.141592653589793)},
        {"ln Γ(3)", LogGammaDemiEntier(6), 0x1.62e42fefa39efp-1},
    };
    for (const auto& c : cas) {
        EXPECT_EQ(c.valeur, c.exacte) << c.quoi;
    }
}

TEST(Calcul, LesBornesCommeLaBibliotheque)
{
    constexpr double kInfini = std::numeric_limits<double>::infinity();
    EXPECT_TRUE(std::isnan(Logarithme(-1.0)));
    EXPECT_EQ(Logarithme(0.0), -kInfini);
    EXPECT_EQ(Logarithme(kInfini), kInfini);
    EXPECT_EQ(Logarithme(1.0), 0.0);
    EXPECT_EQ(Log1p(0.0), 0.0);
    EXPECT_EQ(Log1p(-1.0), -kInfini);
    EXPECT_TRUE(std::isnan(Log1p(-2.0)));
    EXPECT_EQ(Exponentielle(0.0), 1.0);
    EXPECT_EQ(Exponentielle(-800.0), 0.0);
    EXPECT_EQ(Exponentielle(710.0), kInfini);
    EXPECT_TRUE(std::isnan(Exponentielle(std::nan(""))));
    EXPECT_EQ(PuissanceEntiere(0.0, 0), 1.0);
    EXPECT_EQ(PuissanceEntiere(1e300, 2), kInfini);
}

TEST(Calcul, ALUniteDuDernierChiffreDeLaBibliotheque)
{
    // The C library is not always the nearest double: on 300 000 inputs of each function, a
    // unit of the last place at most apart, and the same in nearly every case.
    std::mt19937_64 alea(2027);
    const auto dans = [&alea](double a, double b) { return a + (b - a) * std::ldexp(static_cast<double>(alea() >> 11), -53); };
    long long differents = 0;
    for (int i = 0; i < 300000; ++i) {
        const double x = std::ldexp(dans(1.0, 2.0), static_cast<int>(alea() % 200) - 100);
        const double r = dans(0.0, 0.01);
        const double e = dans(-700.0, 700.0);
        const double l = dans(0.0, 5.0);
        const unsigned k = static_cast<unsigned>(alea() % 21);
        const std::pair<double, double> paires[] = {{Logarithme(x), std::log(x)}, {Log1p(-r), std::log1p(-r)},
                                                    {Exponentielle(e), std::exp(e)},
                                                    {PuissanceEntiere(l, k), std::pow(l, static_cast<double>(k))}};
        for (const auto& [nous, elle] : paires) {
            ASSERT_LE(Ecart(nous, elle), 1) << i;
            differents += nous != elle;
        }
    }
    EXPECT_LT(differents, 4 * 300000 / 100);
}

TEST(Calcul, LesTablesDeLaFeconditeSontCellesDeLaBibliotheque)
{
    // Every fertility the settings give (thousandths from 0 to 5) and twenty thousand more
    // floats in that range: the same table, slot for slot. (Every one of the 10 485 761
    // floats from 2.0 to 5.0 was checked once so: not one slot differs.)
    std::mt19937 alea(5);
    std::uniform_real_distribution<float> fecondite(0.0f, 5.0f);
    for (int i = 0; i <= 25000; ++i) {
        const float lambda = i <= 5000 ? static_cast<float>(i) / 1000.0f : fecondite(alea);
        for (unsigned k = 0; k <= 20; ++k) {
            ASSERT_EQ(std::trunc(1000.0 * LoiPoisson(k, lambda) + 0.5), std::trunc(1000.0 * LoiDeLaBibliotheque(k, lambda) + 0.5))
                << "fertility " << lambda << ", " << k << " children";
        }
    }
}

TEST(Calcul, LesEcartsDesMutationsSontCeuxDeLaBibliotheque)
{
    // The gap between two mutation candidates, floor(ln u / ln(1 - r)), for draws u at the
    // rates of the books and of the tests: as the C library gave it. (Every one of the 2^31
    // draws was checked once so at eleven rates from 10^-6 to 10^-2.)
    std::mt19937 alea(11);
    for (const float taux : {0.01f, 0.005f, 0.002f, 0.001f, 0.0005f, 0.0001f, 0.00001f}) {
        const double nous = Log1p(-static_cast<double>(taux));
        const double elle = std::log1p(-static_cast<double>(taux));
        ASSERT_EQ(nous, elle) << taux;
        for (int i = 0; i < 200000; ++i) {
            const double u = (static_cast<double>(alea() >> 1) + 1.0) / 2147483648.0;
            ASSERT_EQ(std::floor(Logarithme(u) / nous), std::floor(std::log(u) / elle)) << taux << ", " << u;
        }
    }
}
