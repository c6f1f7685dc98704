// The numbered axes of the main window's two graphs, at the default size, larger and at
// the minimum, in the three languages: every number stands at its mark, and no text
// covers another text, a mark or an axis.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include <wx/dcmemory.h>

#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "partage/controleur.h"
#include "graphique/exporte.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/parametres.h"
#include "modele/replicats.h"

namespace {

class Graduations : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        f.SetSize(taille);
        Retablit();
    }

    // The window at a size, in a language, with a number of generations, a cap and alleles;
    // with `cle`, several populations and the expected curves, which the key names.
    void Regle(wxSize fenetre, int langue, int generations, int maximum, int alleles, bool cle = false)
    {
        Configuration& config = Configuration::Instance();
        Parametres& p = config.parametres;
        p.FixeNbAlleles(static_cast<std::uint32_t>(alleles));
        p.nbGenerations = static_cast<std::uint32_t>(generations);
        p.effectifMaxi = static_cast<std::uint32_t>(maximum);
        config.affichage.courbeAttendue = cle;
        for (Tgraphique* g : {f.graphFrequences, f.graphEffectif}) {
            g->FixeNbPopulations(cle ? 20 : 1);
        }
        IndiceLangue() = langue;
        f.aRetraduire = true;
        f.parametresModifies = true;
        f.SetSize(fenetre);
        Pompe();
        f.Refresh();
        f.Update();
        Principale();
    }

    // The graph drawn as on screen, with the plan it followed.
    wxImage Dessine(Graphe* g, Plan& plan)
    {
        const wxSize t = g->GetClientSize();
        wxBitmap bitmap(t);
        wxMemoryDC dc(bitmap);
        g->Dessine(dc, 1.0f);
        plan = g->CalculePlan(dc, wxRect(t), 1.0f);
        dc.SelectObject(wxNullBitmap);
        return bitmap.ConvertToImage();
    }

    MainFrame& f = Principale();
    const wxSize taille = f.GetSize();
};

// What of a generation axis two graphs share: its ends from the drawing's left side, its
// marks (value and x from that side) and the marks numbered.
using AxeDesGenerations = std::tuple<int, int, std::vector<std::pair<int, int>>, std::vector<std::string>>;

AxeDesGenerations AxeDe(const Plan& plan)
{
    std::vector<std::pair<int, int>> marques;
    for (const Plan::Graduation& m : plan.marquesX) {
        marques.emplace_back(m.valeur, m.position - plan.zone.x);
    }
    std::vector<std::string> nombres;
    for (const Plan::Texte& n : plan.nombresX) {
        nombres.push_back(n.texte.ToStdString());
    }
    return {plan.origine.x - plan.zone.x, plan.finAxeX.x - plan.zone.x, marques, nombres};
}

// Whether some pixel inside the rectangle is darker than the graph's silver, as text is,
// even in the smallest font, whose strokes are thinner than a pixel.
bool Ecrit(const wxImage& image, const wxRect& r)
{
    for (int y = std::max(r.y, 0); y <= r.GetBottom() && y < image.GetHeight(); ++y) {
        for (int x = std::max(r.x, 0); x <= r.GetRight() && x < image.GetWidth(); ++x) {
            if (image.GetRed(x, y) < 150 && image.GetGreen(x, y) < 150 && image.GetBlue(x, y) < 150) {
                return true;
            }
        }
    }
    return false;
}

bool Serie125(int pas)
{
    while (pas % 10 == 0) {
        pas /= 10;
    }
    return pas == 1 || pas == 2 || pas == 5;
}

// The marks of one axis: the step and its spacing, and the numbers on them.
void VerifieAxe(const Plan& plan, bool horizontal, int max, const wxImage& image)
{
    const std::vector<Plan::Graduation>& marques = horizontal ? plan.marquesX : plan.marquesY;
    const std::vector<Plan::Texte>& nombres = horizontal ? plan.nombresX : plan.nombresY;
    const int pas = horizontal ? plan.pasX : plan.pasY;
    ASSERT_GE(marques.size(), 2u);
    EXPECT_GE(pas, 10);
    EXPECT_TRUE(Serie125(pas)) << pas;
    EXPECT_EQ(marques.front().valeur, 0);
    EXPECT_LE(marques.back().valeur, max);
    EXPECT_GT(marques.back().valeur + pas, max);
    for (std::size_t k = 1; k < marques.size(); ++k) {
        EXPECT_EQ(marques[k].valeur - marques[k - 1].valeur, pas);
        EXPECT_GE(std::abs(marques[k].position - marques[k - 1].position), 6 * plan.unite) << pas;
    }
    // 0 and the last mark always numbered; each number is its mark's value, centred on it.
    ASSERT_GE(nombres.size(), 2u);
    EXPECT_EQ(nombres.front().texte, "0");
    EXPECT_EQ(nombres.back().texte, wxString::Format("%d", marques.back().valeur));
    for (const Plan::Texte& n : nombres) {
        long valeur = -1;
        ASSERT_TRUE(n.texte.ToLong(&valeur)) << n.texte;
        const auto m = std::find_if(marques.begin(), marques.end(), [valeur](const Plan::Graduation& g) { return g.valeur == valeur; });
        ASSERT_NE(m, marques.end()) << n.texte;
        const int centre = horizontal ? n.rect.x + n.rect.width / 2 : n.rect.y + n.rect.height / 2;
        EXPECT_LE(std::abs(centre - m->position), 1) << n.texte;
        if (horizontal) {
            EXPECT_GT(n.rect.y, plan.origine.y + plan.longueurMarque);
        } else {
            EXPECT_LT(n.rect.GetRight(), plan.origine.x - plan.longueurMarque);
        }
        EXPECT_TRUE(Ecrit(image, n.rect)) << n.texte;
    }
}

// The rectangles that texts must stay off: the two axes with their marks, as wide as
// their pens, which are plan.unite + 1 wide with round ends.
std::vector<wxRect> Traits(const Plan& plan)
{
    const int e = plan.unite + 1;
    std::vector<wxRect> traits = {wxRect(plan.origine, plan.finAxeX).Inflate(e), wxRect(plan.hautAxeY, plan.origine).Inflate(e)};
    for (const Plan::Graduation& m : plan.marquesX) {
        traits.push_back(wxRect(wxPoint(m.position, plan.origine.y), wxPoint(m.position, plan.origine.y + plan.longueurMarque)).Inflate(e));
    }
    for (const Plan::Graduation& m : plan.marquesY) {
        traits.push_back(wxRect(wxPoint(plan.origine.x - plan.longueurMarque, m.position), wxPoint(plan.origine.x, m.position)).Inflate(e));
    }
    return traits;
}

}  // namespace

TEST_F(Graduations, NombresAuxMarquesSansRienCouvrir)
{
    struct Echelle {
        int generations, maximum, alleles;
        bool cle;
    };
    const wxSize tailles[] = {taille, wxSize(1600, 1000), wxSize(300, 200)};
    for (const wxSize& fenetre : tailles) {
        for (int langue : {0, 1, 2}) {
            for (const Echelle& e : {Echelle{100, 2000, 2, true}, Echelle{1000, 10000, 4, false}, Echelle{10, 2000, 3, false},
                                     Echelle{537, 1234, 4, true}}) {
                Regle(fenetre, langue, e.generations, e.maximum, e.alleles, e.cle);
                for (Tgraphique* g : {f.graphFrequences, f.graphEffectif}) {
                    SCOPED_TRACE(::testing::Message() << g->titre << " in a window of " << f.GetSize().x << " x "
                                                      << f.GetSize().y << ", language " << langue << ", "
                                                      << e.generations << " generations, cap " << e.maximum << ", "
                                                      << e.alleles << " alleles" << (e.cle ? ", with the key" : ""));
                    Plan plan;
                    const wxImage image = Dessine(g, plan);
                    // The key wherever there is room for it: at the window's own size and larger.
                    EXPECT_TRUE(!e.cle || fenetre == tailles[2] || plan.cle.size() == (g == f.graphFrequences ? 2u : 1u));
                    VerifieAxe(plan, true, e.generations, image);
                    VerifieAxe(plan, false, g == f.graphFrequences ? 100 : e.maximum, image);
                    // The title states the step drawn.
                    EXPECT_NE(plan.titreX.texte.Find(wxString::Format("(%d", plan.pasX) + g->axeX.unite + ")"), wxNOT_FOUND)
                        << plan.titreX.texte;
                    const std::vector<Plan::Texte> textes = plan.Textes();
                    std::vector<wxRect> traits = Traits(plan);
                    for (const Plan::Cle& c : plan.cle) {
                        traits.push_back(c.trait);
                    }
                    for (std::size_t a = 0; a < textes.size(); ++a) {
                        EXPECT_TRUE(plan.zone.Contains(textes[a].rect)) << textes[a].texte;
                        for (std::size_t b = a + 1; b < textes.size(); ++b) {
                            EXPECT_FALSE(textes[a].rect.Intersects(textes[b].rect)) << textes[a].texte << " / " << textes[b].texte;
                        }
                        for (const wxRect& trait : traits) {
                            EXPECT_FALSE(textes[a].rect.Intersects(trait)) << textes[a].texte;
                        }
                        for (const Plan::Legende& l : plan.legendes) {
                            EXPECT_FALSE(textes[a].rect.Intersects(l.caseValeur)) << textes[a].texte;
                        }
                    }
                }
                if (fenetre == tailles[0] && (e.generations == 1000 || e.generations == 537)) {
                    Capture(f.graphFrequences->ImageAffichee(),
                            wxString::Format("graduations-%d%s", langue, e.cle ? "-cle" : "").c_str());
                }
            }
        }
    }
}

TEST_F(Graduations, LesDeuxGraphesPartagentLAxeDesGenerations)
{
    // The headcount and the heterozygosity against the allele frequencies above them, whose
    // own layouts differ (the numbers of the vertical axes, the legends, the fonts of two
    // heights): on screen, in the kept picture and in a saved picture, at every size, and
    // as the generations grow.
    struct Echelle {
        int generations, maximum, alleles;
    };
    for (const wxSize& fenetre : {taille, wxSize(1600, 1000), wxSize(1024, 768), wxSize(300, 200)}) {
        for (const Echelle& e : {Echelle{100, 2000, 2}, Echelle{1000, 10000, 4}, Echelle{10, 50, 3}, Echelle{537, 1234, 4},
                                 Echelle{2000, 1234, 4}}) {
            for (int vue : {0, 1}) {
                Regle(fenetre, 1, e.generations, e.maximum, e.alleles);
                f.vues->ChoisitVue(vue);
                f.MiseAJour();
                f.Refresh();
                f.Update();
                Graphe* haut = f.graphFrequences;
                Graphe* bas = f.vues->GrapheDuBas();
                SCOPED_TRACE(::testing::Message() << "view " << vue << " in a window of " << f.GetSize().x << " x "
                                                  << f.GetSize().y << ", " << e.generations << " generations, cap "
                                                  << e.maximum);
                ASSERT_EQ(haut->GetScreenPosition().x, bas->GetScreenPosition().x);
                ASSERT_EQ(haut->GetClientSize().x, bas->GetClientSize().x);
                Plan planHaut;
                Plan planBas;
                const wxImage imageHaut = Dessine(haut, planHaut);
                const wxImage imageBas = Dessine(bas, planBas);
                EXPECT_EQ(AxeDe(planHaut), AxeDe(planBas));
                EXPECT_EQ(planHaut.pasX, planBas.pasX);
                EXPECT_EQ(planHaut.marquesX.back().valeur + planHaut.pasX > e.generations, true);
                // The window shows that drawing, not a picture kept from before the other
                // graph changed, once the repaint that the change asked for has come (the
                // toolkit may hold it until its next frame).
                for (const auto& [g, image] : {std::make_pair(haut, &imageHaut), std::make_pair(bas, &imageBas)}) {
                    const auto montre = [g = g, image = image] {
                        const wxBitmap affichee = g->ImageAffichee();
                        if (!affichee.IsOk() || affichee.GetSize() != image->GetSize()) {
                            return false;
                        }
                        const wxImage pixels = affichee.ConvertToImage();
                        return std::equal(pixels.GetData(), pixels.GetData() + 3 * pixels.GetWidth() * pixels.GetHeight(),
                                          image->GetData());
                    };
                    EXPECT_TRUE(Attend(montre)) << g->titre;
                }
                // A saved picture lines them up in its own layout.
                wxBitmap bitmap(800, 700);
                wxMemoryDC dc(bitmap);
                const DispositionImage d = DisposeGraphiques(dc, wxRect(0, 0, 800, 700), *haut, wxString("legende"), 1.0f);
                EXPECT_EQ(AxeDe(haut->CalculePlan(dc, d.frequences, 1.0f, VoisinDansLImage(*haut, *bas, d.effectif))),
                          AxeDe(bas->CalculePlan(dc, d.effectif, 1.0f, VoisinDansLImage(*bas, *haut, d.frequences))));
            }
        }
    }
    f.vues->ChoisitVue(0);
}

TEST_F(Graduations, UneMesureContinueeEtendLAxeDesDeuxGraphes)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.nbGenerations = 40;
    p.effectifMini = 20;
    p.effectifMaxi = 3000;
    p.fecondite = 2.5f;  // the populations grow, and their heterozygosity has a mean to show
    config.lot.graine = 3;  // one whose populations all live
    config.lot.nbPopulations = 5;
    config.affichage.courbeAttendue = true;
    f.SignaleModification();
    for (int vue : {0, 1}) {
        f.vues->ChoisitVue(vue);
        Commande(idMesure);
        Commande(idContinue);
        Commande(idContinue);
        ASSERT_EQ(f.controleur->Mesure()->NbGenerations(), 120u);
        // The curves of theory as far: each allele's expected curve, and the heterozygosity
        // of drift alone.
        for (const Courbe& c : f.graphFrequences->Courbes()) {
            EXPECT_EQ(c.attendue.size(), 120u) << c.nom;
        }
        if (vue == 1) {
            const Tgraphique& heterozygotie = dynamic_cast<const Tgraphique&>(*f.vues->GrapheDuBas());
            ASSERT_EQ(heterozygotie.Courbes().size(), 3u);
            EXPECT_EQ(heterozygotie.Courbes()[2].points.size(), 120u);
        }
        f.Refresh();
        f.Update();
        Graphe* bas = f.vues->GrapheDuBas();
        ASSERT_EQ(bas->axeX.max, 120);
        Plan planHaut;
        Plan planBas;
        Dessine(f.graphFrequences, planHaut);
        Dessine(bas, planBas);
        EXPECT_EQ(AxeDe(planHaut), AxeDe(planBas)) << "view " << vue;
        EXPECT_EQ(planBas.nombresX.back().texte, "120");
    }
    f.vues->ChoisitVue(0);
}
