#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>

#include "ecran/harnais.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "graphique/vues.h"
#include "langue/dictionnaire.h"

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

    // The graph drawn on a bitmap of 400 x 300, with the plan it followed; `echelle` divides
    // its font's size, as on paper. With surPapier, a printed page: the top half of a white
    // page.
    wxImage Dessine(const char* capture = nullptr, wxSize taille = wxSize(400, 300), float echelle = 1.0f)
    {
        return DessineGraphe(*g, capture, taille, echelle);
    }
    wxImage DessineGraphe(const Graphe& graphe, const char* capture, wxSize taille, float echelle)
    {
        wxBitmap bitmap(taille);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(surPapier ? *wxWHITE_BRUSH : *wxBLACK_BRUSH);
            dc.Clear();
            if (surPapier) {
                const wxRect page(0, 0, taille.x, taille.y / 2);
                graphe.Dessine(dc, page, echelle, StyleDessin::Papier);
                plan = graphe.CalculePlan(dc, page, echelle);
            } else {
                graphe.Dessine(dc, echelle);
                plan = graphe.CalculePlan(dc, wxRect(0, 0, taille.x, taille.y), echelle);
            }
        }
        if (capture) {
            Capture(bitmap, capture);
        }
        return bitmap.ConvertToImage();
    }

    // The pixel row of a value on the vertical axis.
    int Ligne(double valeur) const
    {
        return static_cast<int>(plan.origine.y + static_cast<double>(plan.hautAxeY.y - plan.origine.y) / (g->axeY.max - g->axeY.min) * valeur);
    }

    wxFrame* cadre = nullptr;
    Tgraphique* g = nullptr;
    bool surPapier = false;
    Plan plan;
};

}  // namespace

TEST_F(Dessin, FondAxesEtOmbres)
{
    const wxImage i = Dessine("dessin-ecran");
    EXPECT_EQ(En(i, 398, 298), kArgent);
    EXPECT_EQ(En(i, 200, 150), kArgent);
    ASSERT_EQ(plan.unite, 1);
    const int y = plan.origine.y;
    // The horizontal axis in yellow, its grey shadow one pixel lower and to the right.
    for (int x = plan.origine.x + 5; x < plan.finAxeX.x; x += 37) {
        EXPECT_TRUE(Autour(i, x, y, kJaune, 0)) << x;
        EXPECT_TRUE(Autour(i, x, y + 2, kGris, 1)) << x;
        EXPECT_FALSE(Autour(i, x, y - 5, kJaune, 0)) << x;
    }
    for (int yy = plan.hautAxeY.y + 3; yy < y; yy += 23) {
        EXPECT_TRUE(Autour(i, plan.origine.x, yy, kJaune, 0)) << yy;
        EXPECT_TRUE(Autour(i, plan.origine.x + 2, yy, kGris, 1)) << yy;
    }
    // Eleven marks of 10 generations under the axis, none between them.
    ASSERT_EQ(plan.marquesX.size(), 11u);
    for (const Plan::Graduation& m : plan.marquesX) {
        EXPECT_TRUE(Autour(i, m.position, y + plan.longueurMarque - 1, kJaune, 0)) << m.valeur;
    }
    const int entre = (plan.marquesX[4].position + plan.marquesX[5].position) / 2;
    EXPECT_FALSE(Autour(i, entre, y + plan.longueurMarque - 1, kJaune, 1));
}

TEST_F(Dessin, CourbesEtBornes)
{
    // Series 0 at 50 % from generation 0 to 100: a red line half way up the axis.
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 100, 50.0f);
    // Series 1: 120 %, above the range, and -5 %, below it, are not drawn, not along the
    // top nor along the axis, where they would read as 100 and 0; the step from one to the
    // other crosses the axes. Generation 150, past the end, is drawn at the end.
    g->AjoutePoint(1, 0, 120.0f);
    g->AjoutePoint(1, 10, 120.0f);
    g->AjoutePoint(1, 20, -5.0f);
    g->AjoutePoint(1, 25, -5.0f);
    g->AjoutePoint(1, 35, 25.0f);
    g->AjoutePoint(1, 150, 25.0f);
    const wxImage i = Dessine("dessin-courbes");
    for (int x = plan.origine.x + 5; x < plan.finAxeX.x; x += 50) {
        EXPECT_TRUE(Autour(i, x, Ligne(50), kRouge, 0)) << x;
    }
    const auto x = [this](double generation) {
        return static_cast<int>(plan.origine.x + (plan.finAxeX.x - plan.origine.x) * generation / 100.0);
    };
    EXPECT_FALSE(Autour(i, x(5), plan.hautAxeY.y, kBleu, 3));
    EXPECT_FALSE(Autour(i, x(22.5), plan.origine.y, kBleu, 3));
    // Half way from 120 to -5, the steep step in a smoothed blue.
    int bleus = 0;
    for (int px = x(13); px <= x(17); ++px) {
        bleus += En(i, px, Ligne(57.5)).Blue() > 200 && En(i, px, Ligne(57.5)).Red() < 150;
    }
    EXPECT_GT(bleus, 0);
    EXPECT_TRUE(Autour(i, plan.finAxeX.x - 1, Ligne(25), kBleu));  // generation 150 at the right end
    EXPECT_FALSE(Autour(i, plan.finAxeX.x + 6, Ligne(25), kBleu, 2));
}

TEST_F(Dessin, LegendeAvecDerniereValeur)
{
    g->AjoutePoint(0, 0, 10.0f);
    g->AjoutePoint(0, 7, 57.3f);
    const wxImage i = Dessine("dessin-legende");
    const wxRect rouge = plan.legendes[0].caseValeur;
    const wxRect bleu = plan.legendes[1].caseValeur;
    const int x = rouge.x + rouge.width / 3;
    EXPECT_TRUE(Autour(i, x, rouge.y, kRouge, 0));
    EXPECT_TRUE(Autour(i, x, rouge.y + 1, kRouge, 0));  // doubled border: the series has a value
    EXPECT_EQ(En(i, rouge.x + 4, rouge.y + 4), kBlanc);
    EXPECT_TRUE(Autour(i, x, bleu.y, kBleu, 0));
    EXPECT_EQ(En(i, x, bleu.y + 1), kBlanc);  // no value, single border
    // "  57" sits in the bottom-right corner of the box, the name under it.
    bool texte = false;
    for (int xx = rouge.x + rouge.width / 2; xx < rouge.GetRight() - 1; ++xx) {
        for (int y = rouge.y + 2; y < rouge.GetBottom() - 1; ++y) {
            texte = texte || En(i, xx, y).Red() < 100;
        }
    }
    EXPECT_TRUE(texte);
    EXPECT_GT(plan.legendes[0].nom.rect.y, rouge.GetBottom());
    EXPECT_LT(plan.legendes[0].nom.rect.GetBottom(), bleu.y);
}

TEST_F(Dessin, ImpressionUnStyleParSerieMontreDansLaLegende)
{
    for (const char* nom : {"vert", "gris"}) {
        wxString n = nom;
        g->AjouteCourbe(n, kGris);
    }
    const float niveaux[] = {80.0f, 60.0f, 40.0f, 20.0f};
    for (int s = 0; s < 4; ++s) {
        g->AjoutePoint(s, 0, niveaux[s]);
        g->AjoutePoint(s, 100, niveaux[s]);
    }
    surPapier = true;
    // A page whose legend boxes are too low for a piece of line above their value, and one
    // in the font of a printed page, where they are not.
    for (const wxSize page : {wxSize(800, 600), wxSize(800, 1200)}) {
        SCOPED_TRACE(page.y);
        const bool haute = page.y > 600;
        const wxImage i = Dessine(haute ? "dessin-impression-haute" : "dessin-impression", page, haute ? 1.6f : 1.0f);
        // White page; the picture takes the top half.
        EXPECT_EQ(En(i, 790, 10), kBlanc);
        EXPECT_EQ(En(i, 400, page.y * 5 / 6), kBlanc);
        EXPECT_TRUE(Autour(i, 400, plan.origine.y, kNoir));  // the horizontal axis, black
        EXPECT_FALSE(Autour(i, 400, plan.origine.y, kJaune, 2));
        // Along each curve and along its sample in the legend box, the runs of black and white
        // pixels: one unbroken run for series 0, and a different rhythm for each series, the
        // sample's dashes those of its curve.
        const auto motif = [&i](int x0, int x1, int y) {
            std::vector<int> traits;
            bool noir = false;
            for (int x = x0; x < x1; ++x) {
                bool ici = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    ici = ici || En(i, x, y + dy).Red() < 100;
                }
                if (ici && !noir) {
                    traits.push_back(0);
                }
                if (ici) {
                    ++traits.back();
                }
                noir = ici;
            }
            return traits;
        };
        std::vector<std::vector<int>> motifs;
        for (int s = 0; s < 4; ++s) {
            const int y = Ligne(niveaux[s]);
            const std::vector<int> traits = motif(plan.origine.x + 10, plan.finAxeX.x - 10, y);
            EXPECT_EQ(traits.size() == 1, s == 0) << s;
            EXPECT_FALSE(Autour(i, 400, y, kRouge, 2)) << s;
            motifs.push_back(traits);
            // The legend box is black, as everything on paper, and holds a piece of its line:
            // the row inside its borders where black runs longest, left of the value's digits
            // (at the right, a third of the box wide at the most) where it is beside them.
            const wxRect boite = plan.legendes[s].caseValeur;
            EXPECT_TRUE(Autour(i, boite.x + 3, boite.y, kNoir, 0)) << s;
            std::vector<int> echantillon;
            int plusLong = 0;
            for (int yy = boite.y + 3 * plan.unite + 1; yy < boite.GetBottom() - 3 * plan.unite; ++yy) {
                const std::vector<int> rangee = motif(boite.x + 3 * plan.unite + 1, boite.GetRight() - boite.width / 3, yy);
                const int longueur = std::accumulate(rangee.begin(), rangee.end(), 0);
                if (longueur > plusLong) {
                    plusLong = longueur;
                    echantillon = rangee;
                }
            }
            EXPECT_GT(plusLong, boite.width / 4) << s;
            // Each of its dashes but the last, which the piece's end or the row's cuts short, is
            // as long as one of the curve's own but the first and the last.
            ASSERT_GE(echantillon.size(), s == 0 ? 1u : 2u) << s;
            for (std::size_t k = 0; k + 1 < echantillon.size(); ++k) {
                EXPECT_TRUE(std::any_of(traits.begin() + 1, traits.end() - 1,
                                        [&](int t) { return std::abs(t - echantillon[k]) <= 1; }))
                    << s << ": a dash of " << echantillon[k];
            }
        }
        for (int a = 1; a < 4; ++a) {
            for (int b = a + 1; b < 4; ++b) {
                const auto moyenne = [](const std::vector<int>& t) {
                    double somme = 0;
                    for (int n : t) {
                        somme += n;
                    }
                    return somme / static_cast<double>(t.size());
                };
                const bool memeRythme =
                    motifs[a].size() == motifs[b].size() && std::abs(moyenne(motifs[a]) - moyenne(motifs[b])) < 1.0;
                EXPECT_FALSE(memeRythme) << a << " " << b;
            }
        }
    }
    surPapier = false;
}

TEST_F(Dessin, UnAxeResserreCoupeLesCourbesASonBord)
{
    // Series 0 at 0.5 % all along; series 1 rising from 0.5 % to the top of the axis at
    // generation 50, and on to 50 %. On a vertical axis of 0 to 10 %, and of 0 to 1 %
    // numbered by tenths, series 0 is drawn at its height, and series 1 leaves through the top
    // where it crosses it, then is seen no more: not along the top, where it would read as a
    // value at the top, nor above it. On screen, in a picture and on paper; the numbers in the
    // language's writing.
    g->AjoutePoint(0, 0, 0.5f);
    g->AjoutePoint(0, 100, 0.5f);
    const wxRect zone(0, 0, 400, 300);
    const struct {
        int max, decimales;
        double haut;  // the value at the top, in per cent
        const wchar_t* nombre;  // the top's number, in French
    } axes[] = {{10, 0, 10.0, L"10"}, {10, 1, 1.0, L"1,0"}};
    for (const auto& a : axes) {
        g->axeY = Axe{10, "y", "%", a.max, 0, false, true, a.decimales};
        const double facteur = a.max / a.haut;  // axis units per per cent
        g->AjoutePoint(1, 0, 0.5f);
        g->AjoutePoint(1, 50, static_cast<float>(a.haut));
        g->AjoutePoint(1, 55, static_cast<float>(2.0 * a.haut));
        g->AjoutePoint(1, 100, 50.0f);
        for (const StyleDessin style : {StyleDessin::Ecran, StyleDessin::Image, StyleDessin::Papier}) {
            SCOPED_TRACE(std::to_string(a.haut) + (style == StyleDessin::Papier ? " paper" : ""));
            for (const int langue : {0, 1}) {
                IndiceLangue() = langue;
                wxBitmap bitmap(zone.GetSize());
                {
                    wxMemoryDC dc(bitmap);
                    g->Dessine(dc, zone, 1.0f, style);
                    plan = g->CalculePlan(dc, zone, 1.0f, Voisin{});
                }
                wxString nombre = a.nombre;
                nombre.Replace(",", langue == 1 ? "." : ",");
                ASSERT_FALSE(plan.nombresY.empty());
                EXPECT_EQ(plan.nombresY.back().texte, nombre);
                if (langue == 1) {
                    continue;
                }
                Capture(bitmap, style == StyleDessin::Papier ? "dessin-resserre-papier" : "dessin-resserre");
                const wxImage i = bitmap.ConvertToImage();
                const bool papier = style == StyleDessin::Papier;
                const auto x = [this](double generation) {
                    return static_cast<int>(plan.origine.x + (plan.finAxeX.x - plan.origine.x) * generation / 100.0);
                };
                const auto encre = [&](int px, int py) {
                    const wxColour c = En(i, px, py);
                    return papier ? c.Red() < 200 : Proche(c, kBleu);
                };
                EXPECT_TRUE(Autour(i, x(50), Ligne(0.5 * facteur), papier ? kNoir : kRouge, 1));
                const double traverse = 50.0;  // where series 1 leaves
                EXPECT_TRUE(Autour(i, x(traverse), plan.hautAxeY.y, papier ? kNoir : kBleu, 1));
                // Nothing of it past that, from a little above the top to the top of the picture.
                int dehors = 0;
                for (int py = 0; py <= plan.hautAxeY.y + 2; ++py) {
                    for (int px = x(traverse + 3); px < plan.finAxeX.x; ++px) {
                        dehors += encre(px, py);
                    }
                }
                EXPECT_EQ(dehors, 0);
            }
        }
    }
    IndiceLangue() = 0;
}

TEST_F(Dessin, SurPapierLesComptesSoulignesDuTraitDeLeurSerie)
{
    // Three populations: series 0 fixed in the first and lost in the second, series 1 the
    // other way round. On paper, in black, each count at the right end is underlined with
    // its series' line: unbroken for series 0, dashed for 1.
    ASSERT_TRUE(g->FixeNbPopulations(3));
    const float fins[] = {100.0f, 0.0f, 40.0f};
    for (int p = 0; p < 3; ++p) {
        g->AjoutePointPopulation(0, p, 0, 50.0f);
        g->AjoutePointPopulation(0, p, 100, fins[p]);
        g->AjoutePointPopulation(1, p, 0, 50.0f);
        g->AjoutePointPopulation(1, p, 100, 100.0f - fins[p]);
    }
    g->comptesAuxBords = true;
    g->NommeBords(L"fixé", L"perdu");
    surPapier = true;
    const wxImage i = Dessine("dessin-comptes-papier", wxSize(800, 1200), 1.6f);
    wxBitmap mesure(1, 1);
    wxMemoryDC dc(mesure);
    const std::vector<Tgraphique::TexteAuBord> textes = g->TextesAuxBords(dc, plan);
    ASSERT_EQ(textes.size(), 4u);
    for (const Tgraphique::TexteAuBord& t : textes) {
        SCOPED_TRACE(t.texte.texte.utf8_string());
        // The runs of black along the row that runs longest in the bottom third of the text.
        int traits = 0;
        int noirs = 0;
        int rangee = 0;
        for (int y = t.texte.rect.GetBottom() - t.texte.rect.height / 3; y <= t.texte.rect.GetBottom(); ++y) {
            int n = 0;
            for (int x = t.texte.rect.x; x <= t.texte.rect.GetRight(); ++x) {
                n += En(i, x, y).Red() < 100;
            }
            if (n > noirs) {
                noirs = n;
                rangee = y;
            }
        }
        bool avant = false;
        for (int x = t.texte.rect.x; x <= t.texte.rect.GetRight(); ++x) {
            const bool ici = En(i, x, rangee).Red() < 100;
            traits += ici && !avant;
            avant = ici;
        }
        EXPECT_GT(noirs, t.texte.rect.width / 2);
        EXPECT_EQ(traits == 1, t.courbe == 0) << traits;
        for (int y = t.texte.rect.y; y <= t.texte.rect.GetBottom(); ++y) {
            for (int x = t.texte.rect.x; x <= t.texte.rect.GetRight(); ++x) {
                ASSERT_EQ(En(i, x, y).Red(), En(i, x, y).Blue()) << "a colour on paper";
            }
        }
    }
    surPapier = false;
}

TEST_F(Dessin, AxeSansEtendueNeFaitPasTomber)
{
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 10, 60.0f);
    g->axeX.max = 0;
    g->axeY.max = -5;
    const wxImage i = Dessine();
    EXPECT_TRUE(plan.marquesX.empty());
    EXPECT_TRUE(plan.nombresY.empty());
    EXPECT_EQ(En(i, (plan.origine.x + plan.finAxeX.x) / 2, (plan.origine.y + plan.hautAxeY.y) / 2), kArgent);  // no curve
    EXPECT_TRUE(Autour(i, (plan.origine.x + plan.finAxeX.x) / 2, plan.origine.y, kJaune));  // the axes still are
}

TEST_F(Dessin, PopulationsEtCourbeAttendue)
{
    // Three populations of series 0 at 20, 60 and 80 %, their mean at 53.3, the expected
    // curve at 35 %.
    ASSERT_TRUE(g->FixeNbPopulations(3));
    const float valeurs[] = {20.0f, 60.0f, 80.0f};
    for (int p = 0; p < 3; ++p) {
        g->AjoutePointPopulation(0, p, 0, valeurs[p]);
        g->AjoutePointPopulation(0, p, 100, valeurs[p]);
    }
    const double moyenne = (20.0 + 60.0 + 80.0) / 3.0;
    ASSERT_TRUE(g->FixeAttendue(0, std::vector<float>(101, 35.0f)));
    wxImage i = Dessine("dessin-populations");
    const int milieu = (plan.origine.x + plan.finAxeX.x) / 2;
    for (float v : valeurs) {
        EXPECT_TRUE(Autour(i, milieu, Ligne(v), kRouge, 0)) << v;
    }
    // How many columns along the axis have a colour at a value, and beside it.
    const auto colonnes = [&](const wxImage& image, double valeur, const wxColour& couleur, int decalage = 0) {
        int n = 0;
        for (int x = plan.origine.x + 10; x < plan.finAxeX.x - 10; ++x) {
            n += Proche(En(image, x, Ligne(valeur) + decalage), couleur);
        }
        return n;
    };
    const int longueur = plan.finAxeX.x - plan.origine.x - 20;
    // The mean, unbroken, in a darker red than the populations'.
    const wxColour rougeFonce(127, 0, 0);
    EXPECT_EQ(colonnes(i, moyenne, rougeFonce), longueur);
    // The expected curve dashed, in a red halfway to the silver background.
    const wxColour rougeClair((255 + 192) / 2, 192 / 2, 192 / 2);
    EXPECT_GT(colonnes(i, 35.0, rougeClair), longueur / 2);
    EXPECT_LT(colonnes(i, 35.0, rougeClair), longueur * 5 / 6);
    // On the mean, under it: its dashes still show above and below it.
    ASSERT_TRUE(g->FixeAttendue(0, std::vector<float>(101, static_cast<float>(moyenne))));
    i = Dessine();
    EXPECT_EQ(colonnes(i, moyenne, rougeFonce), longueur);
    for (const int decalage : {-2, 2}) {
        EXPECT_GT(colonnes(i, moyenne, rougeClair, decalage), longueur / 2) << decalage;
    }
}

TEST_F(Dessin, DesCourbesPlusLonguesQueLAxeNeSontQueCeQuElles_Couvrent)
{
    // Forty random walks of 3000 generations on an axis of some 300 pixels: drawn column by
    // column, every point of every curve is under the series' colour (or their mean's, drawn
    // over them), and the colour is nowhere that a segment between two points does not pass
    // near.
    g->MontreCourbe(1, false);
    ASSERT_TRUE(g->FixeNbPopulations(40));
    g->axeX.max = 3000;
    std::uint32_t etat = 12345;
    const auto hasard = [&etat] {
        etat = etat * 1664525u + 1013904223u;
        return static_cast<int>((etat >> 28) % 3) - 1;  // -1, 0 or 1
    };
    for (unsigned p = 0; p < 40; ++p) {
        int valeur = 50;
        for (int generation = 0; generation <= 3000; ++generation) {
            valeur = std::clamp(valeur + hasard(), 0, 100);
            g->AjoutePointPopulation(0, static_cast<int>(p), generation, static_cast<float>(valeur));
        }
    }
    const wxImage i = Dessine("dessin-colonnes");
    ASSERT_TRUE(g->EnColonnes(plan));
    std::vector<wxRect> boites;  // of each segment, a pixel wider on every side
    for (unsigned p = 0; p < 40; ++p) {
        const Points& points = g->Courbes()[0].DePopulation(p);
        for (auto b = std::next(points.begin()); b != points.end(); ++b) {
            const auto a = std::prev(b);
            const wxPoint pa = g->VersPixel(plan, a->first, a->second);
            const wxPoint pb = g->VersPixel(plan, b->first, b->second);
            boites.push_back(wxRect(pa, pb).Inflate(1));
            if (b->first % 7 == 0) {
                EXPECT_TRUE(Autour(i, pb.x, pb.y, kRouge) || Autour(i, pb.x, pb.y, wxColour(127, 0, 0)))
                    << "population " << p << ", generation " << b->first;
            }
        }
    }
    int rouges = 0;
    for (int y = plan.hautAxeY.y; y < plan.origine.y - 1; ++y) {
        for (int x = plan.origine.x + 2; x < plan.finAxeX.x; ++x) {
            if (En(i, x, y) != kRouge) {
                continue;
            }
            ++rouges;
            EXPECT_TRUE(std::any_of(boites.begin(), boites.end(), [x, y](const wxRect& r) { return r.Contains(x, y); }))
                << x << ", " << y;
        }
    }
    EXPECT_GT(rouges, 1000);
}

TEST_F(Dessin, LePointeurLitLaCourbeLaPlusProche)
{
    // Three populations of series 0 at 20, 60 and 80 from generation 0 to 100, series 1
    // from 50 on only.
    ASSERT_TRUE(g->FixeNbPopulations(3));
    const float valeurs[] = {20.0f, 60.0f, 80.0f};
    for (int p = 0; p < 3; ++p) {
        for (int generation = 0; generation <= 100; generation += 10) {
            g->AjoutePointPopulation(0, p, generation, valeurs[p]);
        }
    }
    g->AjoutePoint(1, 50, 5.5f);
    Dessine();
    const auto pixel = [this](int generation, double valeur) { return g->VersPixel(plan, generation, valeur); };
    std::optional<Tgraphique::Lecture> l = g->LectureEn(plan, pixel(40, 65));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->generation, 40);
    ASSERT_TRUE(l->courbe);
    EXPECT_EQ(*l->courbe, 0u);
    EXPECT_EQ(l->population, 1u);
    EXPECT_EQ(l->valeur, 60.0);
    EXPECT_EQ(g->TexteDeLecture(*l), L"gén. 40 · pop. 2 · rouge : 60");
    // The other series where it is nearer; nothing but the generation where no curve has a
    // point; nothing off the axes.
    l = g->LectureEn(plan, pixel(50, 8));
    ASSERT_TRUE(l && l->courbe);
    EXPECT_EQ(*l->courbe, 1u);
    EXPECT_EQ(l->valeur, 5.5);
    l = g->LectureEn(plan, pixel(45, 20));
    ASSERT_TRUE(l);
    EXPECT_FALSE(l->courbe);
    EXPECT_EQ(g->TexteDeLecture(*l), L"gén. 45");
    EXPECT_FALSE(g->LectureEn(plan, wxPoint(2, 2)));
    // Per cents to a tenth, below one to a hundredth.
    g->axeY.unite = "%";
    l = g->LectureEn(plan, pixel(50, 6));
    ASSERT_TRUE(l);
    EXPECT_EQ(g->TexteDeLecture(*l), L"gén. 50 · pop. 1 · bleu : 5,5 %");
}

TEST_F(Dessin, BandeDerriereLesCourbes)
{
    // Generations 40 to 59 shaded, a level of 30 across them, a curve at 50 over the band.
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 100, 50.0f);
    g->FixeBande(Bande{40, 59, 30.0});
    const wxImage i = Dessine("dessin-bande");
    const auto x = [this](double generation) {
        return static_cast<int>(plan.origine.x + (plan.finAxeX.x - plan.origine.x) * generation / 100.0);
    };
    const wxColour bande = En(i, x(50), Ligne(70));
    EXPECT_NE(bande, kArgent);  // shaded
    EXPECT_EQ(En(i, x(30), Ligne(70)), kArgent);
    EXPECT_EQ(En(i, x(70), Ligne(70)), kArgent);
    EXPECT_EQ(En(i, x(45), Ligne(80)), bande);
    EXPECT_TRUE(Autour(i, x(50), Ligne(50), kRouge, 0));  // the curve over it
    // The level across the band only, dashed: some of its pixels are not the band's colour.
    int marques = 0;
    for (int px = x(41); px < x(58); ++px) {
        marques += En(i, px, Ligne(30)) != bande ? 1 : 0;
    }
    EXPECT_GT(marques, 0);
    EXPECT_EQ(En(i, x(30), Ligne(30)), kArgent);
    // A band of one generation is seen; none is drawn once it is taken away.
    g->FixeBande(Bande{50, 50, 30.0});
    EXPECT_NE(En(Dessine(), x(50), Ligne(70)), kArgent);
    g->FixeBande(std::nullopt);
    EXPECT_EQ(En(Dessine(), x(50), Ligne(70)), kArgent);
}

TEST_F(Dessin, LaBandeSeVoitDansChaqueAffichage)
{
    // On the silver of the normal display, the white of the high-contrast one and of paper,
    // the band's shade stands out from the background around it.
    g->FixeBande(Bande{40, 59, 30.0});
    const wxRect zone(0, 0, 400, 300);
    const struct {
        const char* nom;
        bool contraste;
        StyleDessin style;
    } cas[] = {{"normal", false, StyleDessin::Ecran}, {"high contrast", true, StyleDessin::Ecran},
               {"high contrast picture", true, StyleDessin::Image}, {"paper", false, StyleDessin::Papier}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        ChoisitContraste(c.contraste);
        const std::vector<wxColour> p = Palette();
        g->Colore(p[kCouleurFond], p[kCouleurAxes], p[c.contraste ? kCouleurAxes : kCouleurOmbre]);
        wxBitmap bitmap(zone.GetSize());
        {
            wxMemoryDC dc(bitmap);
            g->Dessine(dc, zone, 1.0f, c.style);
            plan = g->CalculePlan(dc, zone, 1.0f, Voisin{});
        }
        const wxImage i = bitmap.ConvertToImage();
        const wxColour fond = En(i, g->VersPixel(plan, 20, 70.0).x, Ligne(70));
        const wxColour bande = En(i, g->VersPixel(plan, 50, 70.0).x, Ligne(70));
        EXPECT_EQ(fond, g->Fond(c.style));
        EXPECT_GE(std::abs(bande.Red() - fond.Red()) + std::abs(bande.Green() - fond.Green()) +
                      std::abs(bande.Blue() - fond.Blue()),
                  30)
            << bande.GetAsString().utf8_string() << " on " << fond.GetAsString().utf8_string();
    }
    ChoisitContraste(false);
}

TEST_F(Dessin, PopulationSuivieTraceeParDessusLesAutres)
{
    // Population 0 rises from 20 to 80 %, population 1 falls from 80 to 20: they cross at 50
    // in the middle. Populations 2 and 3 stay at 30 and 90; their mean, at 55, clear of them.
    ASSERT_TRUE(g->FixeNbPopulations(4));
    const float valeurs[4][2] = {{20.0f, 80.0f}, {80.0f, 20.0f}, {30.0f, 30.0f}, {90.0f, 90.0f}};
    for (int p = 0; p < 4; ++p) {
        g->AjoutePointPopulation(0, p, 0, valeurs[p][0]);
        g->AjoutePointPopulation(0, p, 100, valeurs[p][1]);
    }
    const auto x = [this](double generation) {
        return static_cast<int>(plan.origine.x + (plan.finAxeX.x - plan.origine.x) * generation / 100.0);
    };
    // How many pixels of a colour the level line of population 2 or 3 has across it.
    const auto epaisseur = [&](const wxImage& i, int p, const wxColour& couleur) {
        int n = 0;
        for (int y = Ligne(valeurs[p][0]) - 6; y <= Ligne(valeurs[p][0]) + 6; ++y) {
            n += Proche(En(i, x(25), y), couleur);
        }
        return n;
    };
    const auto croisement = [&](const wxImage& i) { return En(i, x(50), Ligne(50)); };
    // None followed: all alike.
    wxImage i = Dessine();
    const int normale = epaisseur(i, 2, kRouge);
    EXPECT_GT(normale, 0);
    EXPECT_EQ(epaisseur(i, 3, kRouge), normale);
    EXPECT_TRUE(Proche(croisement(i), kRouge));
    // Population 0 followed, then population 1: where the two cross, the one followed lies
    // over the other, in full colour; the others are paler and no thicker.
    const wxColour pale((255 + 2 * 192) / 3, 192 * 2 / 3, 192 * 2 / 3);  // a third of red over silver
    for (const unsigned suivie : {0u, 1u}) {
        g->ChoisitPopulation(suivie);
        ASSERT_EQ(g->PopulationChoisie(), std::optional<unsigned>(suivie));
        i = Dessine(suivie == 0 ? "dessin-suivie" : nullptr);
        EXPECT_TRUE(Proche(croisement(i), kRouge)) << suivie;
        for (int p : {2, 3}) {
            EXPECT_FALSE(Autour(i, x(25), Ligne(valeurs[p][0]), kRouge, 1)) << p;
            EXPECT_TRUE(Autour(i, x(25), Ligne(valeurs[p][0]), pale, 0)) << p;
            EXPECT_LE(epaisseur(i, p, pale), normale) << p;
        }
    }
    // Population 2 followed: thicker than before; the two that cross are both pale.
    g->ChoisitPopulation(2u);
    i = Dessine();
    EXPECT_GT(epaisseur(i, 2, kRouge), normale);
    EXPECT_EQ(epaisseur(i, 3, kRouge), 0);
    EXPECT_TRUE(Proche(croisement(i), pale));
    // On paper, the population followed is printed black among the grey bundle.
    surPapier = true;
    i = Dessine("dessin-suivie-papier");
    EXPECT_GT(epaisseur(i, 2, kNoir), 0);
    EXPECT_EQ(epaisseur(i, 3, kNoir), 0);
    g->ChoisitPopulation(3u);
    i = Dessine();
    EXPECT_EQ(epaisseur(i, 2, kNoir), 0);
    EXPECT_GT(epaisseur(i, 3, kNoir), 0);
    // Let go, or beyond the populations: all alike again.
    surPapier = false;
    for (const std::optional<unsigned> aucune : {std::optional<unsigned>(), std::optional<unsigned>(9u)}) {
        g->ChoisitPopulation(aucune);
        i = Dessine();
        EXPECT_EQ(epaisseur(i, 2, kRouge), normale);
        EXPECT_EQ(epaisseur(i, 3, kRouge), normale);
    }
}

TEST_F(Dessin, UneCourbeCoupeeNeJointPasSesMorceaux)
{
    // A population that died out at generation 40 and was founded again at 60: its curve at
    // 20 % up to 40, at 80 % from 60, nothing between, on screen and on paper, and a click
    // there finds no curve; a curve broken where it has no point is drawn whole.
    g->SetClientSize(400, 300);
    for (int n = 0; n <= 100; n += 10) {
        if (n == 60) {
            ASSERT_TRUE(g->CoupePopulation(0, 0, n));
        }
        if (n <= 40 || n >= 60) {
            g->AjoutePoint(0, n, n <= 40 ? 20.0f : 80.0f);
        }
        g->AjoutePoint(1, n, 50.0f);
    }
    ASSERT_TRUE(g->CoupePopulation(1, 0, 200));
    EXPECT_FALSE(g->CoupePopulation(2, 0, 10));
    for (const bool papier : {false, true}) {
        surPapier = papier;
        const wxImage i = Dessine(papier ? "courbe-coupee-papier" : "courbe-coupee", wxSize(400, papier ? 600 : 300));
        const wxColour trait = papier ? kNoir : kRouge;
        SCOPED_TRACE(papier ? "on paper" : "on screen");
        const auto point = [this](int generation, double valeur) { return g->VersPixel(plan, generation, valeur); };
        EXPECT_TRUE(Autour(i, point(20, 20).x, point(20, 20).y, trait));
        EXPECT_TRUE(Autour(i, point(80, 80).x, point(80, 80).y, trait));
        for (const int generation : {45, 50, 55}) {
            const wxPoint diagonale = point(generation, 20 + (generation - 40) * 3.0);
            EXPECT_FALSE(Autour(i, diagonale.x, diagonale.y, trait, 2)) << generation;
        }
        // Series 1 across the gap: dashed on paper, one of its dashes there.
        bool serie1 = false;
        for (int x = point(45, 50).x; x <= point(55, 50).x; ++x) {
            serie1 = serie1 || Autour(i, x, point(50, 50).y, papier ? kNoir : kBleu, 0);
        }
        EXPECT_TRUE(serie1);
    }
    surPapier = false;
    {
        wxClientDC dc(g);
        plan = g->CalculePlan(dc, wxRect(g->GetClientSize()), 1.0f);
    }
    ASSERT_TRUE(g->MontreCourbe(1, false));
    EXPECT_EQ(g->PopulationPres(g->VersPixel(plan, 20, 20)), std::optional<unsigned>(0u));
    EXPECT_EQ(g->PopulationPres(g->VersPixel(plan, 50, 50)), std::nullopt);
}

TEST_F(Dessin, UnClicChoisitLaCourbeLaPlusProche)
{
    // Three populations of series 0 at 20, 50 and 80 %, and series 1's only population at
    // 65 % from generation 50 on; population 1 of series 1 has no points.
    g->SetClientSize(400, 300);
    ASSERT_TRUE(g->FixeNbPopulations(3));
    for (int p = 0; p < 3; ++p) {
        g->AjoutePointPopulation(0, p, 0, 20.0f + 30.0f * p);
        g->AjoutePointPopulation(0, p, 100, 20.0f + 30.0f * p);
    }
    g->AjoutePointPopulation(1, 2, 50, 65.0f);
    g->AjoutePointPopulation(1, 2, 100, 65.0f);
    {
        wxClientDC dc(g);
        plan = g->CalculePlan(dc, wxRect(g->GetClientSize()), 1.0f);
    }
    const auto x = [this](double generation) {
        return static_cast<int>(plan.origine.x + (plan.finAxeX.x - plan.origine.x) * generation / 100.0);
    };
    const std::optional<unsigned> aucune;
    const struct {
        double generation, valeur;
        int decalage;  // pixels below the value
        std::optional<unsigned> attendue;
    } clics[] = {
        {50, 50, 0, 1u},   {50, 20, 2, 0u},   {50, 80, -3, 2u}, {10, 50, 4, 1u},
        {0, 20, 0, 0u},    {100, 80, 0, 2u},  {75, 65, 1, 2u},  // series 1's curve belongs to population 2
        {25, 65, 0, aucune},                                    // where series 1 has no point yet
        {50, 35, 0, aucune},                                    // half way between two curves
        {50, 95, 0, aucune},
    };
    for (const auto& c : clics) {
        const wxPoint pixel(x(c.generation), Ligne(c.valeur) + c.decalage);
        EXPECT_EQ(g->PopulationPres(pixel), c.attendue) << c.generation << " " << c.valeur << " " << c.decalage;
    }
    // A series hidden is not picked.
    ASSERT_TRUE(g->MontreCourbe(0, false));
    EXPECT_EQ(g->PopulationPres(wxPoint(x(50), Ligne(50))), aucune);
    EXPECT_EQ(g->PopulationPres(wxPoint(x(75), Ligne(65))), std::optional<unsigned>(2u));
}

TEST_F(Dessin, LesComptesDesBoutsDuHistogrammeRestentLisibles)
{
    // Lost and fixed populations as many as the axis holds, and as the top of the axis less
    // a little: their counts, with no room above their bars, lie on a patch of the background
    // over them, black on silver, where the bars would be black alone.
    const std::vector<wxColour> p = Palette();
    auto* graphe = new GrapheHistogramme(cadre, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), "", "histogramme", p[3],
                                         p[6], p[0]);
    Histogramme h;
    h.classes = std::vector<unsigned>(20, 0);
    h.classes[10] = 3;
    h.texteGauche = "perdu";
    h.texteDroite = L"fixé";
    h.couleur = kRouge;
    h.couleurBords = kNoir;
    graphe->axeX = Axe{10, "x", "%", 105, -5, false};
    for (const unsigned compte : {300u, 296u}) {
        SCOPED_TRACE(compte);
        h.gauche = h.droite = compte;
        graphe->axeY = Axe{10, "y", "n", 300, 0, false, true};
        graphe->Montre(h);
        const wxImage i = DessineGraphe(*graphe, "dessin-histogramme", wxSize(400, 300), 1.0f);
        for (const int bout : {-5, 100}) {
            const int gauche = graphe->VersPixel(plan, bout, 0.0).x;
            const int droite = graphe->VersPixel(plan, bout + 5, 0.0).x;
            int argent = 0;
            int noir = 0;
            for (int y = plan.hautAxeY.y; y < plan.hautAxeY.y + 8; ++y) {
                for (int x = gauche + 1; x < droite; ++x) {
                    argent += En(i, x, y) == kArgent;
                    noir += Proche(En(i, x, y), kNoir);
                }
            }
            EXPECT_GT(argent, 0) << bout;
            EXPECT_GT(noir, 0) << bout;
        }
    }
}

TEST_F(Dessin, UnePopulationSeVoitSurSaCourbeAttendueDansChaqueStyle)
{
    // One population of series 0 lying on its expected curve: on screen, in a picture and on
    // paper its curve is seen at every generation, the expected curve beside it, under it
    // and wider: a lighter red on screen, grey on paper.
    std::vector<float> valeurs;
    for (int n = 0; n <= 100; ++n) {
        valeurs.push_back(static_cast<float>(50.0 + 30.0 * std::sin(n * 0.07)));
        g->AjoutePoint(0, n, valeurs.back());
    }
    ASSERT_TRUE(g->FixeAttendue(0, valeurs));
    const wxRect zone(0, 0, 400, 300);
    for (const StyleDessin style : {StyleDessin::Ecran, StyleDessin::Image, StyleDessin::Papier}) {
        const bool papier = style == StyleDessin::Papier;
        SCOPED_TRACE(papier ? "paper" : style == StyleDessin::Image ? "picture" : "screen");
        wxBitmap bitmap(zone.GetSize());
        {
            wxMemoryDC dc(bitmap);
            g->Dessine(dc, zone, 1.0f, style);
            plan = g->CalculePlan(dc, zone, 1.0f, Voisin{});
        }
        Capture(bitmap, papier ? "dessin-attendue-papier" : "dessin-attendue");
        const wxImage i = bitmap.ConvertToImage();
        const wxColour echantillon = papier ? kNoir : kRouge;
        const wxColour attendue = papier ? kGris : wxColour((255 + 192) / 2, 192 / 2, 192 / 2);
        int vus = 0;
        int cotes = 0;
        for (int n = 0; n <= 100; ++n) {
            const wxPoint p = g->VersPixel(plan, n, valeurs[static_cast<std::size_t>(n)]);
            vus += Autour(i, p.x, p.y, echantillon, 1);
            cotes += Autour(i, p.x, p.y, attendue, 2);
        }
        EXPECT_GE(vus, 98);
        EXPECT_GE(cotes, 50);
    }
}

TEST_F(Dessin, LaCleACoteDuTitreOuSousLui)
{
    // The key names the lines that have a name: beside the vertical axis's title where the
    // graph is wide enough, else under it, lowering the axes; each entry whole and clear of
    // every other text; none without a name, or without the line.
    g->AjoutePoint(0, 0, 50.0f);
    g->AjoutePoint(0, 100, 50.0f);
    const auto planDe = [this](wxSize taille) {
        wxBitmap bitmap(taille);
        wxMemoryDC dc(bitmap);
        return g->CalculePlan(dc, wxRect(taille), 1.0f, Voisin{});
    };
    const Plan sansCle = planDe(wxSize(800, 300));
    EXPECT_TRUE(sansCle.cle.empty());
    g->NommeCle(L"attendue, population infinie", L"moyenne des populations vivantes");
    EXPECT_TRUE(planDe(wxSize(800, 300)).cle.empty());  // no expected curve, one population
    ASSERT_TRUE(g->FixeAttendue(0, std::vector<float>(101, 40.0f)));
    const Plan large = planDe(wxSize(800, 300));
    ASSERT_EQ(large.cle.size(), 1u);
    EXPECT_FALSE(large.cle[0].moyenne);
    EXPECT_EQ(large.cle[0].nom.texte, wxString(L"attendue, population infinie"));
    EXPECT_EQ(large.hautAxeY.y, sansCle.hautAxeY.y);
    EXPECT_GT(large.cle[0].trait.x, large.titreY.rect.GetRight());
    EXPECT_LT(large.cle[0].nom.rect.y, large.hautAxeY.y);
    // Several populations: the mean too, before the expected curve; in a narrow graph both
    // go under the title, one a row.
    ASSERT_TRUE(g->FixeNbPopulations(3));
    ASSERT_TRUE(g->FixeAttendue(0, std::vector<float>(101, 40.0f)));
    const Plan etroit = planDe(wxSize(330, 300));
    ASSERT_EQ(etroit.cle.size(), 2u);
    EXPECT_TRUE(etroit.cle[0].moyenne);
    EXPECT_FALSE(etroit.cle[1].moyenne);
    EXPECT_GT(etroit.hautAxeY.y, sansCle.hautAxeY.y);
    EXPECT_GT(etroit.cle[0].nom.rect.y, etroit.titreY.rect.GetBottom());
    EXPECT_GT(etroit.cle[1].nom.rect.y, etroit.cle[0].nom.rect.GetBottom());
    EXPECT_LT(etroit.cle[1].nom.rect.GetBottom(), etroit.hautAxeY.y - etroit.nombresY.back().rect.height / 2);
    const std::vector<Plan::Texte> textes = etroit.Textes();
    for (const Plan::Cle& c : etroit.cle) {
        EXPECT_TRUE(etroit.zone.Contains(c.nom.rect)) << c.nom.texte;
        for (const Plan::Texte& t : textes) {
            EXPECT_TRUE(t.texte == c.nom.texte || !t.rect.Intersects(c.nom.rect)) << t.texte;
            EXPECT_FALSE(t.rect.Intersects(c.trait)) << t.texte;
        }
        for (const Plan::Legende& l : etroit.legendes) {
            EXPECT_FALSE(l.caseValeur.Intersects(c.nom.rect));
        }
    }
    // A hidden series has no expected curve in the key; without names, no key.
    ASSERT_TRUE(g->MontreCourbe(0, false));
    const Plan cache = planDe(wxSize(330, 300));
    ASSERT_EQ(cache.cle.size(), 1u);
    EXPECT_TRUE(cache.cle[0].moyenne);
    g->NommeCle(wxString(), wxString());
    EXPECT_TRUE(planDe(wxSize(330, 300)).cle.empty());
}
