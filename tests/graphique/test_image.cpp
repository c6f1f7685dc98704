// The picture kept by a graph window, drawn bit by bit during a run, against the same data
// drawn whole.
#include <gtest/gtest.h>

#include <cmath>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "ecran/harnais.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"

namespace {

class Image : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadre = new wxFrame(nullptr, wxID_ANY, "image", wxPoint(0, 0), wxSize(800, 400));
        const std::vector<wxColour> p = Palette();
        g = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(700, 300), "", "graphe", p[3], p[6], p[0]);
        for (int i : {4, 9, 8, 0}) {
            wxString nom = wxString::Format("serie %d", i);
            g->AjouteCourbe(nom, p[i]);
        }
        g->axeY.max = 100;
        cadre->Show();
        g->Refresh(false);
        ASSERT_TRUE(Attend([this] { return g->ImageAffichee().IsOk(); }));
    }
    void TearDown() override { cadre->Destroy(); }

    void Repeint()
    {
        g->Refresh(false);
        g->Update();
    }

    // Four curves that never cross, each with its own wiggle.
    void Generation(int n)
    {
        for (int s = 0; s < 4; ++s) {
            g->AjoutePoint(s, n, static_cast<float>(10 + 22 * s + 8 * std::sin(n * (0.3 + 0.1 * s))));
        }
    }

    wxBitmap Entier()
    {
        const wxSize taille = g->GetClientSize();
        wxBitmap bitmap(taille);
        wxMemoryDC dc(bitmap);
        g->Dessine(dc, 1.0f);
        return bitmap;
    }

    // Number of pixels that differ.
    int Ecarts(const wxBitmap& a, const wxBitmap& b)
    {
        const wxImage ia = a.ConvertToImage();
        const wxImage ib = b.ConvertToImage();
        if (ia.GetSize() != ib.GetSize()) {
            return -1;
        }
        int n = 0;
        const unsigned char* pa = ia.GetData();
        const unsigned char* pb = ib.GetData();
        for (int k = 0; k < ia.GetWidth() * ia.GetHeight(); ++k) {
            n += pa[3 * k] != pb[3 * k] || pa[3 * k + 1] != pb[3 * k + 1] || pa[3 * k + 2] != pb[3 * k + 2];
        }
        return n;
    }

    wxFrame* cadre = nullptr;
    Tgraphique* g = nullptr;
};

}  // namespace

TEST_F(Image, PointParPointCommeDUnCoup)
{
    g->enMesure = true;
    for (int n = 0; n < 100; ++n) {
        Generation(n);
        Repeint();
    }
    g->enMesure = false;
    Capture(g->ImageAffichee(), "image-incrementale");
    const wxBitmap entier = Entier();
    Capture(entier, "image-entiere");
    EXPECT_EQ(Ecarts(g->ImageAffichee(), entier), 0);
}

TEST_F(Image, ChangementsQuiRedessinentTout)
{
    for (int n = 0; n < 30; ++n) {
        Generation(n);
        Repeint();
    }
    // A value replaced in the past, new axes, a renamed series, a new size, a value wider
    // than its box, then points erased: each time the kept picture is the whole drawing.
    g->AjoutePoint(1, 10, 90.0f);
    Repeint();
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << "replaced point";
    g->axeX.max = 50;
    Repeint();
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << "axis";
    g->ModifieCourbe("autre nom", *wxCYAN, 2);
    Repeint();
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << "series";
    g->SetSize(500, 250);
    Repeint();
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << "size";
    g->axeY.max = 100000;
    Repeint();
    g->AjoutePoint(3, 30, 12345.0f);
    Repeint();
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << "wide value";
    g->EffacePoints();
    Repeint();
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << "erased";
}

TEST_F(Image, PoliceSelonLaTaille)
{
    struct Cas {
        int largeur, hauteur;
        float echelle;
        int points;
    };
    for (const Cas& c : {Cas{400, 300, 1.0f, 12}, Cas{800, 300, 1.0f, 12}, Cas{400, 600, 1.0f, 16},
                         Cas{40, 30, 1.0f, 3}, Cas{400, 300, 2.0f, 6}}) {
        wxBitmap bitmap(c.largeur, c.hauteur);
        wxMemoryDC dc(bitmap);
        ASSERT_EQ(dc.GetPPI().y, 96) << "the sizes below assume 96 pixels per inch";
        g->Dessine(dc, c.echelle);
        EXPECT_EQ(dc.GetFont().GetPointSize(), c.points) << c.largeur << " x " << c.hauteur;
    }
}
