#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "graphique/palette.h"

namespace {

// Relative luminance of an sRGB colour, as the accessibility guidelines define it.
double Luminance(const wxColour& c)
{
    const auto lineaire = [](unsigned char octet) {
        const double v = octet / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineaire(c.Red()) + 0.7152 * lineaire(c.Green()) + 0.0722 * lineaire(c.Blue());
}

double Contraste(const wxColour& a, const wxColour& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Restores the normal display, whatever a failed check leaves behind.
struct EnContrasteLeTempsDUnTest {
    EnContrasteLeTempsDUnTest() { ChoisitContraste(true); }
    ~EnContrasteLeTempsDUnTest() { ChoisitContraste(false); }
};

}  // namespace

TEST(Palette, LaFormuleDuContraste)
{
    // Known values: the extremes, and a grey the guidelines quote at the 4.5 : 1 limit.
    EXPECT_NEAR(Contraste(wxColour(0, 0, 0), wxColour(255, 255, 255)), 21.0, 1e-9);
    EXPECT_NEAR(Contraste(wxColour(255, 255, 255), wxColour(255, 255, 255)), 1.0, 1e-9);
    EXPECT_NEAR(Contraste(wxColour(0x76, 0x76, 0x76), wxColour(255, 255, 255)), 4.54, 0.01);
}

TEST(Palette, EnContrasteChaqueCouleurSeLitSurLeFond)
{
    const EnContrasteLeTempsDUnTest contraste;
    const std::vector<wxColour> palette = Palette();
    ASSERT_EQ(palette.size(), 10u);
    const wxColour& fond = palette[kCouleurFond];
    EXPECT_EQ(fond, wxColour(255, 255, 255));
    EXPECT_EQ(palette[kCouleurAxes], wxColour(0, 0, 0));
    for (unsigned i = 0; i < palette.size(); ++i) {
        if (palette[i] == fond) {
            continue;  // the background and the boxes' fill
        }
        EXPECT_GE(Contraste(palette[i], fond), 4.5) << "colour " << i << " " << palette[i].GetAsString(wxC2S_HTML_SYNTAX);
    }
    // The series of one graph stay apart from each other: no two curve colours alike.
    for (unsigned i = 0; i < palette.size(); ++i) {
        for (unsigned j = i + 1; j < palette.size(); ++j) {
            if (palette[i] != fond && i != kCouleurAxes && j != kCouleurAxes) {
                EXPECT_NE(palette[i], palette[j]) << i << " " << j;
            }
        }
    }
}

TEST(Palette, LAffichageNormalGardeSesCouleurs)
{
    // Today's colours, which the high-contrast display replaces: yellow axes on silver,
    // far below what a projector needs.
    ChoisitContraste(false);
    const std::vector<wxColour> palette = Palette();
    EXPECT_EQ(palette[kCouleurFond], wxColour(192, 192, 192));
    EXPECT_EQ(palette[kCouleurAxes], wxColour(255, 255, 0));
    EXPECT_LT(Contraste(palette[kCouleurAxes], palette[kCouleurFond]), 2.0);
}
