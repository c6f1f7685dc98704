// The one conversion of numbers to text and back, in both its forms: the standard library's
// and the C library's, which a build without the standard ones uses, give the same texts and
// the same numbers, whatever the locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <random>

#include "formats/nombres.h"
#include "localetemporaire.h"

namespace {

double Double(std::mt19937_64& alea)
{
    std::uint64_t bits = alea();
    double x = 0.0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

}  // namespace

TEST(ConversionDesNombres, LesDeuxFormesEcriventLesMemesTextes)
{
    for (const char* locale : {"C", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        const Locale l(LC_NUMERIC, locale);
        if (!l.Ok()) {
            continue;
        }
        SCOPED_TRACE(locale);
        std::mt19937_64 alea(7);
        for (int i = 0; i < 200000; ++i) {
            // Doubles of every magnitude, from their bits; and the settings' own: decimals
            // of a few digits.
            const double x = i % 2 == 0 ? Double(alea) : static_cast<double>(alea() % 100000) / 1000.0;
            if (!std::isfinite(x)) {
                continue;
            }
            ASSERT_EQ(LePlusCourt(x), bibliotheque_c::LePlusCourt(x)) << x;
            const float f = static_cast<float>(x);
            if (std::isfinite(f)) {
                ASSERT_EQ(LePlusCourt(f), bibliotheque_c::LePlusCourt(f)) << f;
            }
        }
        EXPECT_EQ(EnDecimalesFixes(2.5, 1), "2.5");
        EXPECT_EQ(EnDecimalesFixes(0.25, 1), "0.2");  // to the nearest even, as the bits of 0.25 say
        EXPECT_EQ(EnChiffresSignificatifs(0.99849999, 6), "0.9985");
        EXPECT_EQ(LePlusCourt(0.1), "0.1");
        EXPECT_EQ(LePlusCourt(1e22), "10000000000000000000000");
        EXPECT_EQ(LePlusCourt(2.1f), "2.1");
        EXPECT_EQ(LePlusCourt(-0.0), "-0");
    }
}

TEST(ConversionDesNombres, UnNombrePrendLeSeparateurDeLaLangue)
{
    // Only the point of a number written by these conversions, whatever the locale's.
    for (const char* locale : {"C", "fr_FR.UTF-8"}) {
        const Locale l(LC_NUMERIC, locale);
        if (!l.Ok()) {
            continue;
        }
        SCOPED_TRACE(locale);
        EXPECT_EQ(AvecSeparateur(EnDecimalesFixes(2.5, 2), L','), L"2,50");
        EXPECT_EQ(AvecSeparateur(EnDecimalesFixes(-0.125, 3), L','), L"-0,125");
        EXPECT_EQ(AvecSeparateur(LePlusCourt(2.1f), L'.'), L"2.1");
        EXPECT_EQ(AvecSeparateur(EnDecimalesFixes(1000.0, 0), L','), L"1000");
    }
}

TEST(ConversionDesNombres, LesDeuxFormesLisentLesMemesNombres)
{
    const Locale l(LC_NUMERIC, "fr_FR.UTF-8");
    std::mt19937_64 alea(11);
    const auto lit = [](auto&& lecteur, const std::string& texte) {
        bool horsDePortee = false;
        const std::optional<double> v = lecteur(texte, horsDePortee);
        const double x = v.value_or(0.0);
        return std::make_tuple(v.has_value(), std::isnan(x), std::isnan(x) ? 0.0 : x, horsDePortee);
    };
    const auto standard = [](std::string_view t, bool& h) { return DoubleDuTexte(t, h); };
    const auto c = [](std::string_view t, bool& h) { return bibliotheque_c::DoubleDuTexte(t, h); };
    std::vector<std::string> textes = {"2.5", "0.1", "1e-3", "-7", "1e400", "1e-400", "4.9e-324", "2.2250738585072014e-308",
                                       "123456789012345678901234567890", ".5", "5.", "1e", "--1", "+1", " 1", "1,5",
                                       "0x1p3", "inf", "nan", ""};
    for (int i = 0; i < 100000; ++i) {
        textes.push_back(std::to_string(alea() % 1000000) + "." + std::to_string(alea() % 1000000) + "e" +
                         std::to_string(static_cast<int>(alea() % 700) - 350));
    }
    for (const std::string& t : textes) {
        ASSERT_EQ(lit(standard, t), lit(c, t)) << "'" << t << "'";
    }
}
