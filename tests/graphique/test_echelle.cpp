// On a high-density screen (GDK_SCALE=2): the graph's text doubles like the rest of the
// window, and the kept picture has a pixel for each of the screen's.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "ecran/harnais.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"

TEST(Echelle, TexteDoubleEtImageNette)
{
    auto* cadre = new wxFrame(nullptr, wxID_ANY, "echelle", wxPoint(0, 0), wxSize(800, 400));
    if (cadre->GetContentScaleFactor() != 2.0) {
        cadre->Destroy();
        GTEST_SKIP() << "run with GDK_SCALE=2";
    }
    const std::vector<wxColour> p = Palette();
    auto* g = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(600, 300), "", "graphe", p[3], p[6], p[0]);
    wxString nom = "serie";
    g->AjouteCourbe(nom, p[4]);
    cadre->Show();
    ASSERT_TRUE(Attend([g] { return g->ImageAffichee().IsOk(); }));
    for (int n = 0; n < 50; ++n) {
        g->AjoutePoint(0, n, static_cast<float>(n));
        g->RafraichitNouveautes();
        g->Update();
    }
    const wxSize taille = g->GetClientSize();
    EXPECT_EQ(g->ImageAffichee().GetScaleFactor(), 2.0);
    EXPECT_EQ(g->ImageAffichee().GetSize(), 2 * taille);

    // The same logical size gives the same font in points, which this screen shows twice
    // as large, and the same plan, but for text widths rounded at another resolution.
    wxBitmap simple(taille);
    wxBitmap double_;
    ASSERT_TRUE(double_.CreateWithDIPSize(taille, 2.0));
    wxMemoryDC dcSimple(simple);
    wxMemoryDC dcDouble(double_);
    const Plan a = g->CalculePlan(dcSimple, wxRect(taille), 1.0f);
    const Plan b = g->CalculePlan(dcDouble, wxRect(taille), 1.0f);
    EXPECT_EQ(a.police.GetPointSize(), b.police.GetPointSize());
    EXPECT_LE(std::abs(a.origine.x - b.origine.x), 2);
    EXPECT_LE(std::abs(a.origine.y - b.origine.y), 2);
    EXPECT_EQ(a.pasX, b.pasX);

    // The kept picture is the whole drawing at the screen's density.
    g->Dessine(dcDouble, 1.0f);
    dcDouble.SelectObject(wxNullBitmap);
    const wxImage gardee = g->ImageAffichee().ConvertToImage();
    const wxImage entiere = double_.ConvertToImage();
    ASSERT_EQ(gardee.GetSize(), entiere.GetSize());
    EXPECT_EQ(memcmp(gardee.GetData(), entiere.GetData(), static_cast<std::size_t>(3 * gardee.GetWidth() * gardee.GetHeight())), 0);
    Capture(g->ImageAffichee(), "echelle-2");
    cadre->Destroy();
}
