// The picture kept by a graph window, drawn bit by bit during a run, against the same data
// drawn whole.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

    // Four series of three populations (or as many as flags) whose curves cross each other
    // all the time; the populations not alive get no point.
    void Generation(int n, const std::vector<bool>& vivantes = std::vector<bool>(3, true))
    {
        for (int s = 0; s < 4; ++s) {
            for (int p = 0; p < static_cast<int>(vivantes.size()); ++p) {
                if (vivantes[p]) {
                    g->AjoutePointPopulation(s, p, n, static_cast<float>(50 + 40 * std::sin(n * (0.05 + 0.03 * s) + p + s)));
                }
            }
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
    // However many generations each repaint brings, where anti-aliased curves cross the
    // kept picture is the whole drawing, pixel for pixel: with the expected curves over
    // the populations, and with populations dying out (their curves end, with a mark),
    // which are drawn over the kept picture, not drawn again whole, and populations founded
    // again after dying out, their curves broken in between; a bundle of more curves than are
    // anti-aliased; one population under its expected curve; and the thicker lines of the
    // high-contrast display.
    struct Cas {
        const char* nom;
        unsigned populations;
        bool attendues;
        int mortes[3];    // the generation of each of the first three's last point; -1: it lives on
        int reprises[3];  // the generation at which its points start again; -1: none
        bool contraste;
    };
    for (const Cas& c : {Cas{"curves alone", 3, false, {-1, -1, -1}, {-1, -1, -1}, false},
                         Cas{"expected curves", 3, true, {-1, -1, -1}, {-1, -1, -1}, false},
                         Cas{"deaths", 3, false, {-1, 60, 101}, {-1, -1, -1}, false},
                         Cas{"expected curves and deaths", 3, true, {37, -1, 90}, {-1, -1, -1}, false},
                         Cas{"deaths and foundings again", 3, true, {30, 60, -1}, {50, 90, -1}, false},
                         Cas{"a bundle", 40, true, {-1, 75, -1}, {-1, -1, -1}, false},
                         Cas{"one population", 1, true, {-1, -1, -1}, {-1, -1, -1}, false},
                         Cas{"high contrast", 3, true, {37, -1, 90}, {-1, -1, -1}, true}}) {
        SCOPED_TRACE(c.nom);
        ChoisitContraste(c.contraste);
        ASSERT_TRUE(g->FixeNbPopulations(c.populations));
        g->EffacePoints();
        for (int s = 0; s < 4; ++s) {
            std::vector<float> attendue;
            for (int n = 0; c.attendues && n < 150; ++n) {
                attendue.push_back(static_cast<float>(50 + 30 * std::cos(n * 0.04 + s)));
            }
            g->FixeAttendue(s, attendue);
        }
        Repeint();
        // What reaches the screen is what each repaint was asked for: every pixel of the
        // picture that a repaint changes lies in the part of the window it repainted, and no
        // repaint is of the whole window.
        wxRegion repeinte;
        const auto auPaint = [this, &repeinte](wxPaintEvent& e) {
            repeinte.Union(g->GetUpdateRegion());
            e.Skip();
        };
        g->Bind(wxEVT_PAINT, auPaint);
        const int paquets[] = {1, 1, 3, 1, 7, 2, 1, 5, 1, 1, 4};
        // A population is known to have died out some generations after its last point, as
        // the frequencies of one whose last generation had no one: its mark then comes to a
        // part of the picture that no new segment repaints.
        std::vector<bool> vivantes(c.populations, true);
        std::vector<bool> avecPoints(c.populations, true);
        int n = 0;
        for (int k = 0; n < 150; ++k) {
            const wxImage avant = g->ImageAffichee().ConvertToImage();
            for (int fin = n + paquets[k % 11]; n < fin; ++n) {
                for (int p = 0; p < 3 && p < static_cast<int>(c.populations); ++p) {
                    if (c.mortes[p] < 0) {
                        continue;
                    }
                    const bool reprise = n == c.reprises[p];
                    avecPoints[p] = (avecPoints[p] && n != c.mortes[p] + 1) || reprise;
                    vivantes[p] = (vivantes[p] && n != c.mortes[p] + 12) || reprise;
                    for (int s = 0; s < 4 && reprise; ++s) {
                        g->CoupePopulation(s, p, n);
                    }
                }
                Generation(n, avecPoints);
            }
            g->FixeVivantes(vivantes);
            repeinte.Clear();
            g->RafraichitNouveautes();
            g->Update();
            const wxImage apres = g->ImageAffichee().ConvertToImage();
            int horsDeLaZone = 0;
            for (int y = 0; y < apres.GetHeight(); ++y) {
                for (int x = 0; x < apres.GetWidth(); ++x) {
                    const bool change = avant.GetRed(x, y) != apres.GetRed(x, y) ||
                                        avant.GetGreen(x, y) != apres.GetGreen(x, y) ||
                                        avant.GetBlue(x, y) != apres.GetBlue(x, y);
                    horsDeLaZone += change && repeinte.Contains(x, y) != wxInRegion;
                }
            }
            ASSERT_EQ(horsDeLaZone, 0) << "after generation " << n;
            ASSERT_NE(repeinte.Contains(wxRect(g->GetClientSize())), wxInRegion) << "after generation " << n;
        }
        g->Unbind(wxEVT_PAINT, auPaint);
        Capture(g->ImageAffichee(), "image-incrementale");
        const wxBitmap entier = Entier();
        Capture(entier, "image-entiere");
        EXPECT_EQ(Ecarts(g->ImageAffichee(), entier), 0);
    }
    ChoisitContraste(false);
}

TEST_F(Image, ChangementsQuiRedessinentTout)
{
    ASSERT_TRUE(g->FixeNbPopulations(3));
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

TEST_F(Image, UneValeurTropLargeRepeintToutLaFenetre)
{
    for (int n = 0; n < 10; ++n) {
        Generation(n);
        Repeint();
    }
    // The repaints that follow a value wider than its box cover the whole window: the
    // picture is drawn again whole, and all of it must reach the screen.
    wxRegion repeinte;
    const auto auPaint = [this, &repeinte](wxPaintEvent& e) {
        repeinte.Union(g->GetUpdateRegion());
        e.Skip();
    };
    g->Bind(wxEVT_PAINT, auPaint);
    g->AjoutePoint(3, 10, 1234567.0f);
    g->RafraichitNouveautes();
    g->Update();
    Pompe();
    g->Unbind(wxEVT_PAINT, auPaint);
    EXPECT_EQ(repeinte.Contains(wxRect(g->GetClientSize())), wxInRegion);
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0);
}

TEST_F(Image, UneFenetreGeanteEstDessineeSansImageGardee)
{
    for (int n = 0; n < 30; ++n) {
        Generation(n);
        Repeint();
    }
    // A width no picture of the toolkit can have, then an area too large to keep: the
    // graph is drawn directly and holds no picture; back to a normal size, it keeps one
    // again, up to date.
    for (const wxSize& geante : {wxSize(40000, 10), wxSize(5000, 4000)}) {
        bool peint = false;
        const auto auPaint = [&peint](wxPaintEvent& e) {
            peint = true;
            e.Skip();
        };
        g->Bind(wxEVT_PAINT, auPaint);
        g->SetSize(geante);
        Repeint();
        Pompe();
        g->Unbind(wxEVT_PAINT, auPaint);
        EXPECT_TRUE(peint) << geante.x;
        EXPECT_FALSE(g->ImageAffichee().IsOk()) << geante.x;
        Generation(30);
        g->RafraichitNouveautes();
        g->Update();
        g->SetSize(700, 300);
        Repeint();
        ASSERT_TRUE(g->ImageAffichee().IsOk()) << geante.x;
        EXPECT_EQ(g->ImageAffichee().GetSize(), g->GetClientSize());
        EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0) << geante.x;
    }
}

TEST_F(Image, LaCourbeAttendueResteVisibleSurLesPopulations)
{
    // Three populations of the first series, and so their mean, lie on the expected curve
    // itself: it must still be seen, in a lighter tone of their colour beside their mean,
    // whole and as the run goes.
    const wxColour rouge = g->Courbes()[0].couleur;
    const wxColour clair = Melange(rouge, g->couleurFond, 1, 2);
    const auto pixelsClairs = [&clair](const wxBitmap& bitmap) {
        const wxImage image = bitmap.ConvertToImage();
        int n = 0;
        for (int y = 0; y < image.GetHeight(); ++y) {
            for (int x = 0; x < image.GetWidth(); ++x) {
                n += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == clair;
            }
        }
        return n;
    };
    g->FixeAttendue(0, std::vector<float>(100, 50.0f));
    for (int n = 0; n < 50; ++n) {
        for (int p = 0; p < 3; ++p) {
            g->AjoutePointPopulation(0, p, n, 50.0f);
        }
    }
    Repeint();
    EXPECT_GT(pixelsClairs(g->ImageAffichee()), 100);
    EXPECT_GT(pixelsClairs(Entier()), 100);
    for (int n = 50; n < 100; ++n) {
        for (int p = 0; p < 3; ++p) {
            g->AjoutePointPopulation(0, p, n, 50.0f);
        }
        g->RafraichitNouveautes();
        g->Update();
    }
    // The mean went over it as far as the run went, and left its sides: the same picture as
    // one drawn whole.
    EXPECT_GT(pixelsClairs(g->ImageAffichee()), 100);
    EXPECT_EQ(Ecarts(g->ImageAffichee(), Entier()), 0);
}
