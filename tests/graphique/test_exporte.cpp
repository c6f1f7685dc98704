// The two graphs as one picture: SVG and PNG files, the clipboard's bitmap and the
// printed page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstdlib>
#include <map>
#include <sstream>

#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/image.h>
#include <wx/xml/xml.h>

#include "ecran/harnais.h"
#include "petitdisque.h"
#include "fenetre/mainframe.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "langue/texte.h"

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
    GraphPrintout page("test", f.graphFrequences, f.graphEffectif, kLegende);
    bool imprimee = false;
    const wxBitmap bitmap = PageImprimee(page, imprimee);
    EXPECT_TRUE(imprimee);
    Capture(bitmap, "page-deux-graphes");
    const wxImage i = bitmap.ConvertToImage();
    // A white page in three bands, top to bottom: the frequency graph, the headcount graph
    // and the caption's line, in black; no legend box in its series' colour.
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
    EXPECT_EQ(compte(0, 1169, rouge), 0);
    EXPECT_EQ(compte(0, 1169, vert), 0);
    EXPECT_GT(compte(0, moitie - 20, noir), 2000);
    EXPECT_GT(compte(moitie + 20, 1100, noir), 2000);  // axes, numbers and the curve
    EXPECT_GT(compte(1120, 1169, noir), 20);             // the caption
}

namespace {

// The texts of an SVG file, a line each.
wxString TextesDuSvg(const std::string& texte)
{
    wxMemoryInputStream flux(texte.data(), texte.size());
    wxXmlDocument svg;
    wxString textes;
    if (svg.Load(flux)) {
        Textes(svg.GetRoot(), textes);
    }
    return textes;
}

const TexteSousGraphes kAvecBilan(kLegende, {{"Populations : 20", L"allèle 1 fixé : 6", L"allèle 2 fixé : 9",
                                              L"polymorphes : 5, éteintes : 0", L"fixation moyenne : gén. 61,4"},
                                             {L"Sur 3 mesures, 60 populations : allèle 1 fixé 17 fois",
                                              L"allèle 2 fixé 31 fois", L"polymorphes : 12, éteintes : 0"}});

}  // namespace

TEST_F(Exporte, LeBilanSousLesGraphesLaPhotoPlusHauteDeSesLignes)
{
    // The graphs keep their size: the picture grows by the summary's lines, which are all
    // in it, each within the picture's width.
    const wxBitmap sans = ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende);
    const wxBitmap avec = ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, kAvecBilan);
    ASSERT_TRUE(sans.IsOk() && avec.IsOk());
    Capture(avec, "image-avec-bilan");
    EXPECT_EQ(avec.GetLogicalSize().x, sans.GetLogicalSize().x);
    wxBitmap mesure;
    ASSERT_TRUE(mesure.CreateWithDIPSize(wxSize(1, 1), 2.0));  // as fine as the picture
    wxMemoryDC dc(mesure);
    const DispositionImage d = DisposeGraphiques(dc, wxRect(avec.GetLogicalSize()), *f.graphFrequences, kAvecBilan, 1.0f);
    const DispositionImage seule = DisposeGraphiques(dc, wxRect(sans.GetLogicalSize()), *f.graphFrequences, kLegende, 1.0f);
    ASSERT_EQ(seule.lignes.size(), 1u);
    ASSERT_GE(d.lignes.size(), 3u);
    EXPECT_GT(d.interligne, 5);
    const int plusHaute = avec.GetLogicalSize().y - sans.GetLogicalSize().y;
    EXPECT_GE(plusHaute, d.hauteurTexte - seule.hauteurTexte);
    EXPECT_LT(plusHaute, d.hauteurTexte - seule.hauteurTexte + d.interligne);
    EXPECT_GE(d.hauteurTexte, static_cast<int>(d.lignes.size()) * d.interligne);
    EXPECT_GE(d.texte.y, d.effectif.GetBottom());
    EXPECT_LE(d.texte.y + static_cast<int>(d.lignes.size()) * d.interligne, avec.GetLogicalSize().y);
    const wxString textes = TextesDuSvg(SvgDesGraphiques(*f.graphFrequences, *f.graphEffectif, kAvecBilan));
    EXPECT_NE(textes.Find(kLegende), wxNOT_FOUND);
    for (const std::vector<wxString>& paragraphe : kAvecBilan.bilan) {
        for (const wxString& element : paragraphe) {
            EXPECT_NE(textes.Find(element), wxNOT_FOUND) << element;
        }
    }
    // Nothing to say, nothing added.
    EXPECT_EQ(TextesDuSvg(SvgDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende)).Find("Populations"),
              wxNOT_FOUND);
}

TEST_F(Exporte, UneImageImpossibleDitPourquoi)
{
    // The SVG device's draft goes to the temporary folder: on a full disk there, no picture,
    // and the reason names the folder.
    PetitDisque disque;
    if (disque.Dossier().empty()) {
        GTEST_SKIP() << disque.Raison();
    }
    disque.Remplit(4096);
    const char* avant = std::getenv("TMPDIR");
    const std::string ancien = avant != nullptr ? avant : "";
    setenv("TMPDIR", disque.Dossier().c_str(), 1);
    wxString raison;
    const std::string svg = SvgDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende, &raison);
    avant != nullptr ? setenv("TMPDIR", ancien.c_str(), 1) : unsetenv("TMPDIR");
    EXPECT_TRUE(svg.empty());
    EXPECT_NE(raison.Find(wxString(disque.Dossier())), wxNOT_FOUND) << raison;
    EXPECT_FALSE(SvgDesGraphiques(*f.graphFrequences, *f.graphEffectif, kLegende, &raison).empty());
}

TEST_F(Exporte, LeBilanEnLignesALaLargeurDeLaZone)
{
    // The caption's texts, then each paragraph of the summary, joined into as few lines as
    // hold within the width, a paragraph starting a line of its own; on a zone narrower than
    // a text, the font is made smaller.
    wxBitmap bitmap(10, 10);
    wxMemoryDC dc(bitmap);
    const TexteSousGraphes longue(L"Fréquences alléliques 33,3 %, 33,3 %, 33,3 % · Létalité 0 %, 0 %, 0 % · Effectif "
                                  L"Mini 40 · Effectif Maxi 50 · Nb générations 60 · Fécondité 2,5 · Graine 2026",
                                  kAvecBilan.bilan);
    std::vector<std::size_t> nbLignes;
    for (const int largeur : {2000, 700, 300, 120}) {
        SCOPED_TRACE(largeur);
        const DispositionImage d = DisposeGraphiques(dc, wxRect(0, 0, largeur, 900), *f.graphFrequences, longue, 1.0f);
        dc.SetFont(d.police);
        const auto premiere = [&d](const char* debut) {
            std::size_t i = 0;
            while (i < d.lignes.size() && !d.lignes[i].StartsWith(debut)) {
                ++i;
            }
            return i;
        };
        EXPECT_TRUE(d.lignes.front().StartsWith(L"Fréquences alléliques"));
        EXPECT_GE(premiere("Populations"), 1u);
        EXPECT_GT(premiere("Sur 3"), premiere("Populations"));
        EXPECT_LT(premiere("Sur 3"), d.lignes.size());
        wxString tout;
        for (const wxString& ligne : d.lignes) {
            EXPECT_LE(dc.GetTextExtent(ligne).x, largeur * 19 / 20) << ligne;
            tout << ligne << kEntreTextes;
        }
        EXPECT_NE(tout.Find(L"Fécondité 2,5 · Graine 2026"), wxNOT_FOUND) << tout;
        nbLignes.push_back(d.lignes.size());
    }
    EXPECT_LT(nbLignes.front(), nbLignes.back());
}

TEST_F(Exporte, LeBilanSurLaPageImprimee)
{
    GraphPrintout page("test", f.graphFrequences, f.graphEffectif, kAvecBilan);
    bool imprimee = false;
    Capture(PageImprimee(page, imprimee), "page-avec-bilan");
    EXPECT_TRUE(imprimee);
    const std::string svg = PageImprimeeEnSvg(page);
    for (const std::vector<wxString>& paragraphe : kAvecBilan.bilan) {
        for (const wxString& element : paragraphe) {
            EXPECT_NE(svg.find(element.utf8_string()), std::string::npos) << element;
        }
    }
}

TEST_F(Exporte, SurPapierLesPopulationsEnGrisSousLeurMoyenneEnNoir)
{
    // A hundred populations spreading out from 50 %, the expected curve on: on paper, thin
    // grey curves that stay grey where they cross, the mean bold and black (allele 2's
    // long-dashed, as its single curve would be), the expected curve under it, grey, dotted
    // and wider (a line no series has), each legend box showing its mean's line and the key
    // the mean's and the expected curve's.
    Tgraphique& g = *f.graphFrequences;
    g.EffacePoints();
    ASSERT_TRUE(g.FixeNbPopulations(100));
    for (int p = 0; p < 100; ++p) {
        for (int n = 0; n < 100; ++n) {
            const float v = 50.0f + static_cast<float>((p - 50) * n) / 200.0f;
            g.AjoutePointPopulation(0, p, n, v);
            g.AjoutePointPopulation(1, p, n, 100.0f - v);
        }
    }
    g.FixeAttendue(0, std::vector<float>(100, 50.0f));
    g.FixeAttendue(1, std::vector<float>(100, 50.0f));
    GraphPrintout page("test", &g, f.graphEffectif, kLegende);
    bool imprimee = false;
    const wxBitmap bitmap = PageImprimee(page, imprimee);
    ASSERT_TRUE(imprimee);
    Capture(bitmap, "page-cent-populations");
    // The SVG device writes each pen as a group's style: its colour and width (not its
    // dashes, which the page's picture shows). A group that draws nothing, as the device
    // writes again around the curves' clipping, is no pen of the drawing.
    const std::string svg = PageImprimeeEnSvg(page);
    std::map<std::string, std::vector<int>> largeurs;  // colour -> the width of each pen
    const std::string groupe = "<g style=\"stroke-width:";
    for (std::size_t d = svg.find(groupe); d != std::string::npos; d = svg.find(groupe, d + 1)) {
        const std::string style = svg.substr(d, svg.find('>', d) - d);
        const std::string contenu = svg.substr(d, svg.find("</g>", d) - d);
        const bool trace = contenu.find("<path") != std::string::npos || contenu.find("<line") != std::string::npos ||
                           contenu.find("<polyline") != std::string::npos;
        const std::size_t couleur = style.find("stroke:#");
        if (trace && couleur != std::string::npos && style.find("stroke-opacity:1.00") != std::string::npos) {
            largeurs[style.substr(couleur + 8, 6)].push_back(std::atoi(style.c_str() + groupe.size()));
        }
    }
    ASSERT_EQ(largeurs.count("AAAAAA"), 1u);
    ASSERT_EQ(largeurs.count("000000"), 1u);
    const std::vector<int>& noirs = largeurs["000000"];
    const int gras = *std::max_element(noirs.begin(), noirs.end());
    EXPECT_EQ(std::count(noirs.begin(), noirs.end(), gras), 5);  // two means, two legend lines, the key's
    for (const int l : largeurs["AAAAAA"]) {
        EXPECT_LE(4 * l, gras);
    }
    const std::vector<int>& attendues = largeurs["808080"];
    EXPECT_EQ(std::count_if(attendues.begin(), attendues.end(), [gras](int l) { return l > gras; }), 3);
    // Where only populations run (allele 1 above its mean, late in the run), nothing is
    // darker than their grey.
    const wxImage i = bitmap.ConvertToImage();
    int gris = 0;
    int sombres = 0;
    for (int y = 220; y < 320; ++y) {
        for (int x = 500; x < 780; ++x) {
            const int clarte = std::min({i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y)});
            gris += clarte < 230;
            sombres += clarte < 150;
        }
    }
    EXPECT_GT(gris, 500);
    EXPECT_EQ(sombres, 0);
}

namespace {

// What a stroke of a PostScript page is drawn with: the dashes that the device draws by
// itself (none: an unbroken line) and the line's width, in the device's units.
struct TraitPostScript {
    std::vector<double> tirets;
    double largeur = 0.0;
};

std::vector<TraitPostScript> TraitsDuPostScript(std::string ps)
{
    for (const char crochet : {'[', ']'}) {
        for (std::size_t k = ps.find(crochet); k != std::string::npos; k = ps.find(crochet, k + 3)) {
            ps.replace(k, 1, std::string(" ") + crochet + " ");
        }
    }
    std::istringstream flux(ps);
    std::vector<TraitPostScript> traits;
    TraitPostScript etat;
    std::vector<double> tableau;
    bool dansTableau = false;
    double dernier = 0.0;
    for (std::string mot; flux >> mot;) {
        char* fin = nullptr;
        const double nombre = std::strtod(mot.c_str(), &fin);
        const bool estNombre = fin != mot.c_str() && *fin == '\0';
        if (mot == "[" || mot == "]") {
            dansTableau = mot == "[";
            tableau = dansTableau ? std::vector<double>() : tableau;
        } else if (dansTableau && estNombre) {
            tableau.push_back(nombre);
        } else if (estNombre) {
            dernier = nombre;
        } else if (mot == "setdash") {
            etat.tirets = tableau;
        } else if (mot == "setlinewidth") {
            etat.largeur = dernier;
        } else if (mot == "stroke") {
            traits.push_back(etat);
        }
    }
    return traits;
}

// Both graphs of the fixture with three populations: one that fixed allele 1, one that lost
// it, one in between, their expected curves, and a bottleneck on the headcount graph: every
// kind of line and text that the page can have.
void TousLesTraits(MainFrame& f)
{
    Tgraphique& g = *f.graphFrequences;
    g.EffacePoints();
    ASSERT_TRUE(g.FixeNbPopulations(3));
    const float fins[] = {100.0f, 0.0f, 40.0f};
    for (int p = 0; p < 3; ++p) {
        for (int n = 0; n < 100; ++n) {
            const float v = 50.0f + (fins[p] - 50.0f) * static_cast<float>(n) / 99.0f;
            g.AjoutePointPopulation(0, p, n, v);
            g.AjoutePointPopulation(1, p, n, 100.0f - v);
        }
    }
    g.FixeAttendue(0, std::vector<float>(100, 50.0f));
    g.FixeAttendue(1, std::vector<float>(100, 50.0f));
    f.graphEffectif->FixeBande(Bande{40, 59, 1000.0});
}

}  // namespace

TEST_F(Exporte, UnePageNoirSurBlanc)
{
    // Lines, frames and texts in black and greys on the white page, in either display: a
    // page printed in black and white shows what the preview shows; the counts at the right
    // end and the legend boxes too, which kept their series' colours.
    TousLesTraits(f);
    for (const bool contraste : {false, true}) {
        SCOPED_TRACE(contraste ? "high contrast" : "normal");
        ChoisitContraste(contraste);
        GraphPrintout page("test", f.graphFrequences, f.graphEffectif, kLegende);
        bool imprimee = false;
        const wxBitmap bitmap = PageImprimee(page, imprimee);
        ASSERT_TRUE(imprimee);
        Capture(bitmap, contraste ? "page-noir-sur-blanc-contraste" : "page-noir-sur-blanc");
        const wxImage i = bitmap.ConvertToImage();
        int couleurs = 0;
        int encre = 0;
        for (int y = 0; y < i.GetHeight(); ++y) {
            for (int x = 0; x < i.GetWidth(); ++x) {
                const int r = i.GetRed(x, y);
                couleurs += r != i.GetGreen(x, y) || r != i.GetBlue(x, y);
                encre += r < 90;
            }
        }
        EXPECT_EQ(couleurs, 0);
        EXPECT_GT(encre, 5000);
    }
    ChoisitContraste(false);
    f.graphEffectif->FixeBande(std::nullopt);
}

TEST_F(Exporte, SurPapierDesTiretsEtNonDesPoints)
{
    // A printer draws the dashes of its own pens in its own pixels, a few hundredths of an
    // inch long on paper where the preview shows dashes of several times the line's width:
    // every line is dashed by the drawing itself, as long as on the preview, on any device.
    TousLesTraits(f);
    GraphPrintout page("test", f.graphFrequences, f.graphEffectif, kLegende);
    const std::vector<TraitPostScript> traits = TraitsDuPostScript(PageImprimeeEnPostScript(page));
    ASSERT_GT(traits.size(), 50u);
    for (const TraitPostScript& t : traits) {
        for (const double tiret : t.tirets) {
            EXPECT_GE(tiret, 2.0 * t.largeur) << "a dash of a line " << t.largeur << " wide";
        }
    }
    f.graphEffectif->FixeBande(std::nullopt);
}
