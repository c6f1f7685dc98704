#include <gtest/gtest.h>

#include <cstdlib>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "ecran/harnais.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"

namespace {

const wxColour kArgent(192, 192, 192);
const wxColour kJaune(255, 255, 0);
const wxColour kGris(128, 128, 128);
const wxColour kRouge(255, 0, 0);
const wxColour kBleu(0, 0, 255);
const wxColour kNoir(0, 0, 0);
const wxColour kBlanc(255, 255, 255);

bool Proche(const wxColour& a, const wxColour& b)
{
    return std::abs(a.Red() - b.Red()) < 24 && std::abs(a.Green() - b.Green()) < 24 && std::abs(a.Blue() - b.Blue()) < 24;
}

// Whether the colour is within `rayon` pixels of (x, y).
bool Autour(const wxImage& image, int x, int y, const wxColour& couleur, int rayon = 1)
{
    for (int dy = -rayon; dy <= rayon; ++dy) {
        for (int dx = -rayon; dx <= rayon; ++dx) {
            const int px = x + dx;
            const int py = y + dy;
            if (px >= 0 && py >= 0 && px < image.GetWidth() && py < image.GetHeight() &&
                Proche(wxColour(image.GetRed(px, py), image.GetGreen(px, py), image.GetBlue(px, py)), couleur)) {
                return true;
            }
        }
    }
    return false;
}

wxColour En(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

class Dessin : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadre = new wxFrame(nullptr, wxID_ANY, "dessin");
        const std::vector<wxColour> p = Palette();
        g = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), "", "graphe", p[3], p[6], p[0]);
        wxString rouge = "rouge";
        wxString bleu = "bleu";
        g->AjouteCourbe(rouge, kRouge);
        g->AjouteCourbe(bleu, kBleu);
    }
    void TearDown() override { cadre->Destroy(); }

    // The graph drawn on a 400 x 300 bitmap, where virtual (x, y) falls on pixel
    // (x * 0.04, y * 0.03).
    wxImage Dessine(const char* capture = nullptr)
    {
        wxBitmap bitmap(400, 300);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxBLACK_BRUSH);
            dc.Clear();
            g->Dessine(dc, 1.0f);
        }
        if (capture) {
            Capture(bitmap, capture);
        }
        return bitmap.ConvertToImage();
    }

    wxFrame* cadre = nullptr;
    Tgraphique* g = nullptr;
};

}  // namespace

TEST_F(Dessin, FondAxesEtOmbres)
{
    const wxImage i = Dessine("dessin-ecran");
    EXPECT_EQ(En(i, 390, 20), kArgent);
    EXPECT_EQ(En(i, 200, 150), kArgent);
    // Horizontal axis from virtual (2000, 9000) to (9600, 9000): pixels (80, 270) to (384, 270),
    // its grey shadow one pixel lower and to the right.
    for (int x : {100, 200, 300, 380}) {
        EXPECT_TRUE(Autour(i, x, 270, kJaune)) << x;
        EXPECT_TRUE(Autour(i, x, 272, kGris)) << x;
        EXPECT_FALSE(Autour(i, x, 265, kJaune, 0)) << x;
    }
    // Vertical axis from (2000, 2000) down to the origin: x = 80, y from 60 to 270.
    for (int y : {70, 150, 250}) {
        EXPECT_TRUE(Autour(i, 80, y, kJaune)) << y;
        EXPECT_TRUE(Autour(i, 82, y, kGris)) << y;
    }
    // Ten intervals of 10 on each axis: eleven marks 380 (x) and 350 (y) virtual units long.
    EXPECT_TRUE(Autour(i, 80 + 304 / 2, 280, kJaune));  // mark at generation 50, under the axis
    EXPECT_TRUE(Autour(i, 70, 60, kJaune));             // mark at the top, left of the axis
    EXPECT_FALSE(Autour(i, 80 + 304 / 2 + 15, 280, kJaune, 0));
}

TEST_F(Dessin, CourbesEtBornes)
{
    // Series 0 at 50 % from generation 0 to 100: a red line at virtual y 5500, pixel 165.
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 100, 50.0f);
    // Series 1: 120 % is drawn on the top of the range, -5 on the axis, generation 150 at the end.
    g->AjoutePoint(1, 0, 120.0f);
    g->AjoutePoint(1, 10, 120.0f);
    g->AjoutePoint(1, 20, -5.0f);
    g->AjoutePoint(1, 150, -5.0f);
    const wxImage i = Dessine("dessin-courbes");
    for (int x : {100, 200, 300, 380}) {
        EXPECT_TRUE(Autour(i, x, 165, kRouge, 0)) << x;
    }
    EXPECT_TRUE(Autour(i, 90, 60, kBleu));    // 120 % clamped to 100 %
    EXPECT_TRUE(Autour(i, 300, 270, kBleu));  // -5 % on the horizontal axis, over it
    EXPECT_TRUE(Autour(i, 383, 270, kBleu));  // generation 150 at the right end
    EXPECT_FALSE(Autour(i, 390, 270, kBleu, 2));
}

TEST_F(Dessin, LegendeAvecDerniereValeur)
{
    g->AjoutePoint(0, 0, 10.0f);
    g->AjoutePoint(0, 7, 57.3f);
    const wxImage i = Dessine("dessin-legende");
    // Box of series 0: virtual (250, 2000) to (1550, 2900), pixels (10, 60) to (62, 87);
    // series 1 below it, from virtual y 3800 (pixel 114).
    EXPECT_TRUE(Autour(i, 30, 60, kRouge, 0));
    EXPECT_TRUE(Autour(i, 30, 61, kRouge, 0));  // doubled border: the series has a value
    EXPECT_EQ(En(i, 14, 66), kBlanc);
    EXPECT_TRUE(Autour(i, 30, 114, kBleu, 0));
    EXPECT_EQ(En(i, 30, 115), kBlanc);  // no value, single border
    // "  57" sits in the bottom-right corner of the box.
    bool texte = false;
    for (int x = 40; x < 61; ++x) {
        for (int y = 75; y < 86; ++y) {
            texte = texte || En(i, x, y).Red() < 100;
        }
    }
    EXPECT_TRUE(texte);
}

TEST_F(Dessin, ImpressionEnBlancEtNoir)
{
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 100, 50.0f);
    g->AjoutePoint(1, 0, 25.0f);
    g->AjoutePoint(1, 100, 25.0f);
    g->enImpression = true;
    const wxImage i = Dessine("dessin-impression");
    g->enImpression = false;
    // White page; the picture takes the top half: y pixels are halved.
    EXPECT_EQ(En(i, 390, 10), kBlanc);
    EXPECT_EQ(En(i, 200, 250), kBlanc);
    EXPECT_TRUE(Autour(i, 200, 135, kNoir));          // horizontal axis, black
    EXPECT_FALSE(Autour(i, 200, 135, kJaune, 2));
    EXPECT_TRUE(Autour(i, 200, 82, kNoir));           // series 0 in black, solid
    EXPECT_FALSE(Autour(i, 200, 82, kRouge, 2));
    EXPECT_TRUE(Autour(i, 30, 30, kRouge, 0));        // the legend box keeps its colour
    // Series 1 (odd) is dashed: along its line, some pixels stay white.
    int blancs = 0;
    int noirs = 0;
    for (int x = 90; x < 380; ++x) {
        (En(i, x, 108).Red() > 200 ? blancs : noirs)++;
    }
    EXPECT_GT(blancs, 20);
    EXPECT_GT(noirs, 100);
}

TEST_F(Dessin, AxeSansEtendueNeFaitPasTomber)
{
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 10, 60.0f);
    g->axeX.max = 0;
    g->axeY.max = -5;
    const wxImage i = Dessine();
    EXPECT_EQ(En(i, 200, 165), kArgent);  // no curve
    EXPECT_TRUE(Autour(i, 200, 270, kJaune));  // the axes still are
}

TEST_F(Dessin, PasDeFondPendantUneMesure)
{
    g->enMesure = true;
    const wxImage i = Dessine();
    EXPECT_EQ(En(i, 390, 20), kNoir);  // what the device held stays under the drawing
    EXPECT_TRUE(Autour(i, 200, 270, kJaune));
}
