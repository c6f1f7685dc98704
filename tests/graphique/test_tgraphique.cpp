#include <gtest/gtest.h>

#include <map>
#include <random>
#include <stdexcept>
#include <utility>
#include <vector>

#include <wx/dcclient.h>
#include <wx/frame.h>

#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "ecran/harnais.h"

namespace {

class Donnees : public ::testing::Test {
protected:
    void SetUp() override
    {
        cadre = new wxFrame(nullptr, wxID_ANY, "test");
        g = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(100, 100), "bulle", "titre", *wxLIGHT_GREY,
                           *wxYELLOW, *wxBLACK);
    }
    // The graph is a child of the frame and goes with it, so it must not be deleted separately.
    // Destroy() lets wxWidgets delay the deletion until pending events are handled.
    void TearDown() override { cadre->Destroy(); }

    // Adds s0, s1 and so on; n is at most 4, the graph's limit. A failed ASSERT_TRUE leaves only
    // this helper: the calling test is marked failed but carries on.
    void Series(int n)
    {
        for (int i = 0; i < n; ++i) {
            wxString nom = wxString::Format("s%d", i);
            ASSERT_TRUE(g->AjouteCourbe(nom, *wxRED));
        }
    }

    wxFrame* cadre = nullptr;
    Tgraphique* g = nullptr;
};

}  // namespace

TEST_F(Donnees, EtatInitial)
{
    EXPECT_EQ(g->GetName(), "titre");
    EXPECT_EQ(g->GetHelpText(), "bulle");
    EXPECT_EQ(g->GetToolTip(), nullptr);
    EXPECT_TRUE(g->avecLegende);
    EXPECT_EQ(g->axeX.nom, "Abscisse");
    EXPECT_EQ(g->axeY.nom, wxString(L"Ordonnée"));
    EXPECT_EQ(g->axeX.unite, wxString(L"unité"));
    EXPECT_EQ(g->axeX.max, 100);
    EXPECT_EQ(g->axeY.min, 0);
    EXPECT_EQ(g->axeX.pas, 10);
    EXPECT_EQ(g->NbCourbes(), 0u);
}

// The generation is the key of a point: a second value at generation 5 replaces 12.5 by 30 instead
// of adding a point. Generation 9999 is the last accepted, and the series index must be 0 or 1
// here.
TEST_F(Donnees, PointsRemplacesEtRefuses)
{
    Series(2);
    EXPECT_TRUE(g->AjoutePoint(0, 5, 12.5f));
    EXPECT_TRUE(g->AjoutePoint(0, 5, 30.0f));
    ASSERT_EQ(g->Courbes()[0].points.size(), 1u);
    EXPECT_EQ(g->Courbes()[0].points.at(5), 30.0);
    EXPECT_TRUE(g->AjoutePoint(1, 9999, 1.0f));
    EXPECT_FALSE(g->AjoutePoint(1, 10000, 1.0f));
    EXPECT_EQ(g->Courbes()[1].points.count(10000), 0u);
    EXPECT_FALSE(g->AjoutePoint(-1, 0, 1.0f));
    EXPECT_FALSE(g->AjoutePoint(2, 0, 1.0f));
    EXPECT_TRUE(g->AjoutePoint(0, -3, 1.0f));  // kept; drawing clamps it onto the axis
    EXPECT_EQ(g->Courbes()[0].points.begin()->first, -3);
}

TEST(Points, DansLOrdreDesGenerationsQuelQueSoitLOrdreDAjout)
{
    // Against the plain ordered map the points are read as: new points at the end, before
    // the first, in between, and values replaced, in any order.
    Points points;
    std::map<int, double> attendus;
    for (const auto& [generation, valeur] : std::vector<std::pair<int, double>>{
             {0, 1.0}, {1, 2.0}, {2, 3.0}, {10, 4.0}, {5, 5.0}, {-2, 6.0}, {2, 7.0}, {10, 8.0}, {7, 9.0}, {11, 10.0}}) {
        points[generation] = valeur;
        attendus[generation] = valeur;
        using Liste = std::vector<std::pair<int, double>>;
        // Compared after each insertion, so a wrong order shows at the step that causes it. The
        // last state holds generations -2, 0, 1, 2, 5, 7, 10 and 11.
        ASSERT_EQ(Liste(points.begin(), points.end()), Liste(attendus.begin(), attendus.end()));
    }
    EXPECT_EQ(points.rbegin()->first, 11);
    EXPECT_EQ(points.at(2), 7.0);
    EXPECT_EQ(points.count(5), 1u);
    EXPECT_EQ(points.count(6), 0u);
    EXPECT_EQ(points.count(12), 0u);
    // Generation 3 falls in the gap between 2 and 5, and -5 before the first point: at() throws
    // for both and never returns a neighbour.
    EXPECT_THROW(points.at(3), std::out_of_range);
    EXPECT_THROW(points.at(-5), std::out_of_range);
    Points copie = points;
    EXPECT_EQ(copie, points);
    // Writing 9.5 over the copy's 9.0 must leave the original alone, or the two would still
    // compare equal.
    copie[7] = 9.5;
    EXPECT_NE(copie, points);
    points.clear();
    EXPECT_TRUE(points.empty());
    EXPECT_THROW(points.at(0), std::out_of_range);
}

// A graph holds four series. The empty name is filled in even though the fifth is refused, which
// is why AjouteCourbe needs a variable it can write to.
TEST_F(Donnees, CinquiemeSerieRefuseeMaisNommee)
{
    Series(4);
    wxString nom;
    EXPECT_FALSE(g->AjouteCourbe(nom, *wxBLUE));
    EXPECT_EQ(nom, "sans titre");
    EXPECT_EQ(g->NbCourbes(), 4u);
    IndiceLangue() = 1;
    wxString autre;
    g->AjouteCourbe(autre, *wxBLUE);
    EXPECT_EQ(autre, "sans titre");  // "Sans titre" is the key; no translation applies
    IndiceLangue() = 0;
}

TEST_F(Donnees, EnleverEtModifier)
{
    EXPECT_FALSE(g->EnleveCourbes());
    Series(3);
    g->AjoutePoint(1, 0, 11.0f);
    g->AjoutePoint(2, 0, 22.0f);
    // Removing s0 moves the later series down one index with their points: s1 and its 11 go to 0,
    // s2 and its 22 to 1. Index 2 is then out of range.
    EXPECT_TRUE(g->EnleveCourbe(0));
    ASSERT_EQ(g->NbCourbes(), 2u);
    EXPECT_EQ(g->Courbes()[0].nom, "s1");
    EXPECT_EQ(g->Courbes()[0].points.at(0), 11.0);
    EXPECT_EQ(g->Courbes()[1].points.at(0), 22.0);
    EXPECT_FALSE(g->EnleveCourbe(2));
    EXPECT_TRUE(g->ModifieCourbe("neuf", *wxGREEN, 1));
    EXPECT_EQ(g->Courbes()[1].nom, "neuf");
    EXPECT_EQ(g->Courbes()[1].couleur, *wxGREEN);
    EXPECT_EQ(g->Courbes()[1].points.at(0), 22.0);
    EXPECT_FALSE(g->ModifieCourbe("rien", *wxGREEN, 2));
    g->EffacePoints();
    EXPECT_EQ(g->NbCourbes(), 2u);
    EXPECT_TRUE(g->Courbes()[1].points.empty());
    EXPECT_EQ(g->Courbes()[1].nom, "neuf");
    EXPECT_TRUE(g->EnleveCourbes());
    EXPECT_EQ(g->NbCourbes(), 0u);
}

TEST(Axes, GraduationsEtPasValide)
{
    struct Cas {
        int max, min, pas, graduations;
    };
    // The count is (max - min) / step, rounded down, with steps such as 3 and 7 counted as 10: 55
    // / 10 gives 5 and 1000 / 10 gives 100. A maximum below the minimum gives a negative count.
    for (const Cas& c : {Cas{55, 0, 10, 5}, Cas{55, 0, 3, 5}, Cas{9, 0, 10, 0}, Cas{1000, 0, 100, 10},
                         Cas{1000, 0, 7, 100}, Cas{0, 10, 10, -1}}) {
        Axe a;
        a.max = c.max;
        a.min = c.min;
        a.pas = c.pas;
        EXPECT_EQ(a.NbGraduations(), c.graduations) << c.max << " " << c.pas;
        EXPECT_EQ(a.pas, c.pas);  // counting never changes the stored step
    }
    Axe a;
    a.pas = 7;
    // Unlike the count, PasValide() writes the correction into the axis. It returns a reference to
    // the stored step, so assigning 200 to the result changes pas itself.
    EXPECT_EQ(a.PasValide(), 10);
    EXPECT_EQ(a.pas, 10);
    a.pas = 25;
    EXPECT_EQ(a.PasValide(), 25);
    a.PasValide() = 200;
    EXPECT_EQ(a.pas, 200);
}

// These are the normal display's colours, so high contrast must be off when this runs.
TEST(Palette, DixCouleurs)
{
    const std::vector<wxColour> p = Palette();
    ASSERT_EQ(p.size(), 10u);
    EXPECT_EQ(p[3], wxColour(192, 192, 192));
    EXPECT_EQ(p[4], wxColour(255, 0, 0));
    EXPECT_EQ(p[6], wxColour(255, 255, 0));
    EXPECT_EQ(p[8], wxColour(0, 128, 0));
    EXPECT_EQ(p[9], wxColour(0, 0, 255));
    EXPECT_EQ(p[1], wxColour(255, 251, 240));
}

TEST_F(Donnees, PopulationsEtValeurDeLaLegende)
{
    Series(2);
    float v = 0.0f;
    EXPECT_FALSE(g->ValeurLegende(0, v));  // no point yet
    EXPECT_FALSE(g->AjoutePointPopulation(0, 1, 0, 10.0f));  // one population so far
    EXPECT_FALSE(g->FixeNbPopulations(0));
    EXPECT_FALSE(g->FixeNbPopulations(1001));
    EXPECT_TRUE(g->FixeNbPopulations(1000));
    ASSERT_TRUE(g->FixeNbPopulations(3));
    EXPECT_EQ(g->NbPopulations(), 3u);
    EXPECT_FALSE(g->AjoutePointPopulation(0, 3, 0, 10.0f));
    EXPECT_FALSE(g->AjoutePointPopulation(0, -1, 0, 10.0f));
    EXPECT_FALSE(g->AjoutePointPopulation(2, 0, 0, 10.0f));
    EXPECT_FALSE(g->AjoutePointPopulation(0, 1, 10000, 10.0f));
    // The last value of each population: 90 (generation 5), 60 and 0.
    EXPECT_TRUE(g->AjoutePoint(0, 4, 10.0f));
    EXPECT_TRUE(g->AjoutePointPopulation(0, 0, 5, 90.0f));
    EXPECT_TRUE(g->AjoutePointPopulation(0, 1, 5, 60.0f));
    EXPECT_TRUE(g->AjoutePointPopulation(0, 2, 5, 0.0f));
    // Population 0 is the series' own points: AjoutePoint at generation 4 and
    // AjoutePointPopulation at 5 fill the same container. The legend takes generation 5, the
    // latest, so the 10 does not count.
    EXPECT_EQ(g->Courbes()[0].points.size(), 2u);
    EXPECT_EQ(g->Courbes()[0].DePopulation(1).at(5), 60.0);
    ASSERT_TRUE(g->ValeurLegende(0, v));
    EXPECT_FLOAT_EQ(v, 50.0f);  // the mean of all three
    g->FixeVivantes({true, true, false});
    ASSERT_TRUE(g->ValeurLegende(0, v));
    // (90 + 60) / 2: the dead population leaves both the sum and the divisor.
    EXPECT_FLOAT_EQ(v, 75.0f);  // population 2 died out
    g->FixeVivantes({false});
    ASSERT_TRUE(g->ValeurLegende(0, v));
    EXPECT_FLOAT_EQ(v, 30.0f);  // populations without a flag are alive: (60 + 0) / 2
    g->FixeVivantes({false, false, false});
    EXPECT_FALSE(g->ValeurLegende(0, v));  // none alive: no value
    // A new series has as many populations; fewer populations drop the others' points.
    wxString nom = "s2";
    ASSERT_TRUE(g->AjouteCourbe(nom, *wxBLUE));
    EXPECT_TRUE(g->AjoutePointPopulation(2, 2, 0, 1.0f));
    ASSERT_TRUE(g->FixeNbPopulations(2));
    // autres holds the populations after the first, hence one entry for two populations.
    EXPECT_EQ(g->Courbes()[0].autres.size(), 1u);
    ASSERT_TRUE(g->FixeNbPopulations(3));
    EXPECT_TRUE(g->Courbes()[2].DePopulation(2).empty());
    EXPECT_EQ(g->Courbes()[0].DePopulation(1).at(5), 60.0);
    g->EffacePoints();
    EXPECT_TRUE(g->Courbes()[0].DePopulation(1).empty());
    EXPECT_EQ(g->NbPopulations(), 3u);
}

TEST_F(Donnees, LaLegendeDonneLesDecimalesQuiFontLaLecon)
{
    // Per cents with a decimal, two within 10 of an end, where a whole number would hide a
    // plateau of 3 % or a lethal allele at 1.2 %; the ends themselves whole, and a value that
    // two decimals would round to an end said to be short of it. In the language's writing
    // of decimals; counts stay whole.
    Series(1);
    g->valeursEnPourcents = true;
    const struct {
        float valeur;
        const wchar_t* texte;  // in French and Spanish; in English with a point
    } cas[] = {{12.8f, L"12,8"},  {3.03f, L"3,03"},    {1.2f, L"1,20"},   {50.0f, L"50,0"},   {89.96f, L"90,0"},
               {96.97f, L"96,97"}, {99.4f, L"99,40"},  {0.0f, L"0"},      {100.0f, L"100"},   {0.006f, L"0,01"},
               {0.004f, L"< 0,01"}, {99.996f, L"> 99,99"}, {99.994f, L"99,99"}, {9.99f, L"9,99"}};
    for (const int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        for (const auto& c : cas) {
            g->AjoutePoint(0, 0, c.valeur);
            wxString attendu = c.texte;
            if (langue == 1) {
                attendu.Replace(",", ".");
            }
            EXPECT_EQ(g->Etiquette(0), attendu) << c.valeur << " in language " << langue;
        }
        // The box holds the widest of them, in a graph so narrow that its width is the text's.
        g->SetClientSize(300, 300);
        wxClientDC dc(g);
        const Plan plan = g->CalculePlan(dc, wxRect(g->GetClientSize()), 1.0f);
        dc.SetFont(plan.police);
        const wxRect interieur = wxRect(plan.legendes[0].caseValeur).Deflate(2 * plan.unite);
        for (const auto& c : cas) {
            g->AjoutePoint(0, 0, c.valeur);
            EXPECT_LE(dc.GetTextExtent(g->Etiquette(0)).x, interieur.width) << g->Etiquette(0);
        }
    }
    IndiceLangue() = 0;
    g->valeursEnPourcents = false;
    for (const auto& [valeur, texte] : {std::pair{12.8f, "13"}, std::pair{1290.4f, "1290"}, std::pair{0.0f, "0"}}) {
        g->AjoutePoint(0, 0, valeur);
        EXPECT_EQ(g->Etiquette(0).Strip(wxString::both), texte);
    }
}

TEST_F(Donnees, CourbeAttendue)
{
    Series(2);
    EXPECT_FALSE(g->FixeAttendue(2, {1.0f}));
    EXPECT_FALSE(g->FixeAttendue(-1, {1.0f}));
    ASSERT_TRUE(g->FixeAttendue(1, {50.0f, 40.0f, 32.5f}));
    // This reference is read again after later calls; adding or removing a series in between could
    // invalidate it.
    const Points& attendue = g->Courbes()[1].attendue;
    ASSERT_EQ(attendue.size(), 3u);
    EXPECT_EQ(attendue.at(2), 32.5);
    // A value's position is its generation. A longer list is accepted but cut, and replaces the
    // earlier three values.
    ASSERT_TRUE(g->FixeAttendue(1, std::vector<float>(12000, 1.0f)));
    EXPECT_EQ(attendue.size(), 10000u);  // generations below 10000, as for the points
    float v = 0.0f;
    EXPECT_FALSE(g->ValeurLegende(1, v));  // the legend shows the populations, not the expectation
    g->EffacePoints();
    EXPECT_TRUE(attendue.empty());
}

TEST_F(Donnees, LaMoyenneDesPopulationsEstLaMoyenneLitterale)
{
    // Points as a run brings them, a generation at a time for every population, one that
    // died out and one that came late among them; then out of order: a point replaced in
    // the past, one before all the others, one after a gap. Asked for between the changes,
    // the mean worked out again from where they were is the literal one, bit for bit.
    Series(3);
    ASSERT_TRUE(g->FixeNbPopulations(7));
    std::mt19937 alea(2026);
    std::uniform_real_distribution<float> valeur(0.0f, 100.0f);
    const auto verifie = [this](const char* quand) {
        for (unsigned s = 0; s < g->NbCourbes(); ++s) {
            EXPECT_EQ(ListeDe(g->Moyenne(s)), MoyenneLitteraleDe(*g, s)) << quand << ", series " << s;
        }
    };
    for (int n = 0; n < 60; ++n) {
        for (int s = 0; s < 3; ++s) {
            for (int p = 0; p < 7; ++p) {
                if ((p == 3 && n > 20) || (p == 5 && n < 30)) {
                    continue;
                }
                g->AjoutePointPopulation(s, p, n, valeur(alea));
            }
        }
        if (n % 7 == 0) {
            verifie("during the run");
        }
    }
    verifie("at its end");
    g->AjoutePointPopulation(1, 2, 10, 99.5f);
    verifie("a point replaced");
    g->AjoutePointPopulation(0, 6, -4, 3.0f);
    verifie("a point before the others");
    g->AjoutePointPopulation(2, 0, 75, 12.0f);
    verifie("a point after a gap");
    // A series gone: the others keep their own means.
    ASSERT_TRUE(g->EnleveCourbe(0));
    verifie("a series gone");
    g->EffacePoints();
    verifie("points erased");
    EXPECT_TRUE(g->Moyenne(0).empty());
}
