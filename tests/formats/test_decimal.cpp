// The strict reading of numbers shared by morvane-sim's options and the settings files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "formats/decimal.h"

TEST(Nombres, Decimaux)
{
    const double infini = std::numeric_limits<double>::infinity();
    const std::optional<double> aucun;
    struct Cas {
        std::string texte;
        std::optional<double> permis;  // with an exponent permitted
        std::optional<double> refuse;  // without
    };
    const Cas cas[] = {
        {"2.5", 2.5, 2.5},
        {"+2.1", 2.1, 2.1},
        {"-0.25", -0.25, -0.25},
        {".5", 0.5, 0.5},
        {"5.", 5.0, 5.0},
        {"0012", 12.0, 12.0},
        {"2.50000001", 2.50000001, 2.50000001},
        {"2e0", 2.0, aucun},
        {"1E-3", 0.001, aucun},
        {"25e-1", 2.5, aucun},
        // Past the range of a double: a number all the same, which no range holds.
        {"1e400", infini, aucun},
        {"-1e400", -infini, aucun},
        {"1e-400", 0.0, aucun},
        {"1e99999999999999999999", infini, aucun},
        {"1" + std::string(400, '0'), infini, infini},
        {"0." + std::string(400, '0') + "1", 0.0, 0.0},
        // Nothing but the notation above.
        {"", aucun, aucun},
        {"+", aucun, aucun},
        {"-", aucun, aucun},
        {".", aucun, aucun},
        {"e5", aucun, aucun},
        {"2e", aucun, aucun},
        {"2e+", aucun, aucun},
        {"0x10", aucun, aucun},
        {"0x2.8p0", aucun, aucun},
        {"inf", aucun, aucun},
        {"nan", aucun, aucun},
        {"2,1", aucun, aucun},
        {"2.5.1", aucun, aucun},
        {"--3", aucun, aucun},
        {"+-3", aucun, aucun},
        {"1 000", aucun, aucun},
        {"2.5f", aucun, aucun},
        {" 2.1", aucun, aucun},
        {"2.1 ", aucun, aucun},
        {"\t2.1", aucun, aucun},
        {"\v2.1", aucun, aucun},
        {"\r2.1", aucun, aucun},
        {"\xc2\xa0" "2.1", aucun, aucun},  // a no-break space
        {"\xd9\xa3", aucun, aucun},        // a digit of another script
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LitDecimal(c.texte, Exposant::Permis), c.permis) << ::testing::PrintToString(c.texte);
        EXPECT_EQ(LitDecimal(c.texte, Exposant::Refuse), c.refuse) << ::testing::PrintToString(c.texte);
    }
}

TEST(Nombres, Entiers)
{
    const std::uint64_t max = std::numeric_limits<std::uint64_t>::max();
    const std::optional<std::uint64_t> aucun;
    struct Cas {
        std::string texte;
        std::optional<std::uint64_t> valeur;
    };
    const Cas cas[] = {
        {"0", 0},
        {"00000000001", 1},
        {"4294967296", 4294967296u},
        {"18446744073709551615", max},
        // Beyond 64 bits: the largest, which no range holds.
        {"18446744073709551616", max},
        {std::string(300, '9'), max},
        {"", aucun},
        {"-1", aucun},
        {"+1", aucun},
        {"1.0", aucun},
        {"1e3", aucun},
        {" 1", aucun},
        {"1 ", aucun},
        {"0x10", aucun},
        {"\xd9\xa3", aucun},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(LitEntier(c.texte), c.valeur) << ::testing::PrintToString(c.texte);
    }
}

TEST(Nombres, EcritFloatRelitLaMemeValeur)
{
    EXPECT_EQ(EcritFloat(0.5f), "0.5");
    EXPECT_EQ(EcritFloat(2.1f), "2.1");
    EXPECT_EQ(EcritFloat(0.0f), "0");
    EXPECT_EQ(EcritFloat(1.0f), "1");
    EXPECT_EQ(EcritFloat(std::nextafter(0.251f, 1.0f)), "0.25100002");
    // Any value of the settings' ranges reads back bit for bit.
    std::mt19937 gen(5);
    std::uniform_real_distribution<float> tirage(0.0f, 3.0f);
    for (int i = 0; i < 100000; ++i) {
        const float v = tirage(gen);
        const float relue = std::strtof(EcritFloat(v).c_str(), nullptr);
        ASSERT_EQ(std::memcmp(&relue, &v, sizeof v), 0) << EcritFloat(v);
    }
}

TEST(Nombres, ZeroNegatifLuCommeZero)
{
    // A zero with a minus sign is zero: no "-0" shown or written back afterwards.
    for (const char* texte : {"-0", "-0.0", "-.0", "-0e5", "-0.000e-3", "-1e-400", "-0000"}) {
        const std::optional<double> x = LitDecimal(texte, Exposant::Permis);
        ASSERT_TRUE(x) << texte;
        EXPECT_EQ(*x, 0.0) << texte;
        EXPECT_FALSE(std::signbit(*x)) << texte;
    }
    EXPECT_FALSE(std::signbit(*LitDecimal("-0", Exposant::Refuse)));
}
