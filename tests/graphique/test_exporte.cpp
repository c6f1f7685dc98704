// The two graphs as one picture: SVG and PNG files, the clipboard's bitmap and the
// printed page.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "ecran/harnais.h"
#include "fenetre/mainframe.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/tgraphique.h"

namespace {

const wxString kLegende = L"Graine 1234 · 300 fondateurs, 100 générations";

class Exporte : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        for (int n = 0; n < 100; ++n) {
            f.graphFrequences->AjoutePoint(0, n, 50.0f + n / 4.0f);
            f.graphFrequences->AjoutePoint(1, n, 50.0f - n / 4.0f);
            f.graphEffectif->AjoutePoint(0, n, 300.0f + 10.0f * n);
        }
    }
    void TearDown() override { Retablit(); }

    MainFrame& f = Principale();
};

void Textes(const wxXmlNode* noeud, wxString& textes)
{
    for (; noeud != nullptr; noeud = noeud->GetNext()) {
        if (noeud->GetType() == wxXML_TEXT_NODE) {
            textes << noeud->GetContent() << "\n";
        }
        Textes(noeud->GetChildren(), textes);
    }
}

}  // namespace

TEST_F(Exporte, SvgBienFormeAvecNombresEtLegende)
{
    const std::string texte = SvgDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende);
    ASSERT_FALSE(texte.empty());
    wxMemoryInputStream flux(texte.data(), texte.size());
    wxXmlDocument svg;
    ASSERT_TRUE(svg.Load(flux));
    EXPECT_EQ(svg.GetRoot()->GetName(), "svg");
    wxString textes;
    Textes(svg.GetRoot(), textes);
    for (const wxString& attendu : {wxString("\n100\n"), wxString("\n2000\n"), wxString("\n0\n"), kLegende,
                                    wxString(L"Nb générations(10 par graduation)"), wxString(L"Fréquences alléliques(%)")}) {
        EXPECT_NE(textes.Find(attendu), wxNOT_FOUND) << attendu;
    }
}

TEST_F(Exporte, PngDeuxFoisPlusFinQueLEcran)
{
    const wxBitmap image = ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende);
    ASSERT_TRUE(image.IsOk());
    const wxSize ecran = f.graphFrequences->GetClientSize();
    EXPECT_EQ(image.GetLogicalSize().x, ecran.x);
    EXPECT_GT(image.GetLogicalSize().y, ecran.y + f.graphEffectif->GetClientSize().y);
    const std::string octets = PngDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende);
    wxMemoryInputStream flux(octets.data(), octets.size());
    wxImage png;
    ASSERT_TRUE(png.LoadFile(flux, wxBITMAP_TYPE_PNG));
    EXPECT_EQ(png.GetWidth(), 2 * image.GetLogicalSize().x);
    EXPECT_EQ(png.GetHeight(), 2 * image.GetLogicalSize().y);
    Capture(wxBitmap(png), "image-exportee");
    // Both graphs in the screen's colours: the frequency curve in red, the headcount in
    // dark green, on silver.
    int rouges = 0;
    int verts = 0;
    for (int y = 0; y < png.GetHeight(); y += 2) {
        for (int x = 0; x < png.GetWidth(); x += 2) {
            const wxColour c(png.GetRed(x, y), png.GetGreen(x, y), png.GetBlue(x, y));
            rouges += c == wxColour(255, 0, 0);
            verts += c == wxColour(0, 128, 0);
        }
    }
    EXPECT_GT(rouges, 50);
    EXPECT_GT(verts, 50);
}

TEST_F(Exporte, PageImprimeeAvecLesDeuxGraphesEtLaLegende)
{
    f.graphFrequences->enMesure = true;
    GraphPrintout page("test", f.graphFrequences, f.graphEffectif, kLegende);
    bool imprimee = false;
    const wxBitmap bitmap = PageImprimee(page, imprimee);
    EXPECT_TRUE(imprimee);
    Capture(bitmap, "page-deux-graphes");
    EXPECT_FALSE(f.graphFrequences->enImpression);
    EXPECT_FALSE(f.graphEffectif->enImpression);
    EXPECT_FALSE(f.graphFrequences->enMesure);
    const wxImage i = bitmap.ConvertToImage();
    // A white page in three bands, top to bottom: the frequency graph with its red and blue
    // legend boxes, the headcount graph with its dark-green one, and the caption's line.
    const auto compte = [&i](int y0, int y1, const std::function<bool(const wxColour&)>& test) {
        int n = 0;
        for (int y = y0; y < y1; ++y) {
            for (int x = 0; x < i.GetWidth(); ++x) {
                n += test(wxColour(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y)));
            }
        }
        return n;
    };
    const auto noir = [](const wxColour& c) { return c.Red() < 90 && c.Green() < 90 && c.Blue() < 90; };
    const auto rouge = [](const wxColour& c) { return c.Red() > 200 && c.Green() < 80 && c.Blue() < 80; };
    const auto vert = [](const wxColour& c) { return c.Green() > 100 && c.Red() < 60 && c.Blue() < 60; };
    const int moitie = 1169 * 550 / 930;
    for (int y = 0; y < 1169; ++y) {
        ASSERT_EQ(wxColour(i.GetRed(3, y), i.GetGreen(3, y), i.GetBlue(3, y)), *wxWHITE) << y;  // no seam
    }
    EXPECT_GT(compte(0, moitie - 20, rouge), 50);
    EXPECT_EQ(compte(moitie + 20, 1169, rouge), 0);
    EXPECT_GT(compte(moitie + 20, 1169, vert), 50);
    EXPECT_EQ(compte(0, moitie - 20, vert), 0);
    EXPECT_GT(compte(moitie + 20, 1100, noir), 2000);  // axes, numbers and the curve
    EXPECT_GT(compte(1120, 1169, noir), 20);             // the caption
}
