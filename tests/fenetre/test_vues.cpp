// The lower graph's views after a run of several populations: each against what is counted
// again here from the populations themselves, replayed with their seeds, individual by
// individual; and each drawn on screen, in pictures and on paper in the three languages.
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "ecran/harnais.h"
#include "ecran/lecturex.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/fichiers.h"
#include "partage/controleur.h"
#include "fenetre/vue.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "graphique/vues.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "modele/diversite.h"
#include "modele/graine.h"
#include "modele/replicats.h"
#include "modele/simulation.h"

namespace {

// Twelve populations, few enough that the distribution test below can expect a count axis that
// ends at 20 or lower and is numbered in steps below ten.
constexpr unsigned kPopulations = 12;
// Generations are indexed from 0 to 59 throughout, so the last one is kGenerations - 1.
constexpr std::uint32_t kGenerations = 60;
constexpr std::uint32_t kGraine = 2026;

// One generation of a population, counted from its individuals.
struct Compte {
    double derive = 0.0;  // the expected heterozygosity that drift alone leaves it
    unsigned individus = 0;
    unsigned heterozygotes = 0;
    std::vector<unsigned> copies;
    std::map<std::pair<int, int>, unsigned> genotypes;
    Familles familles;  // as the model counted them
};

class Vues : public ::testing::Test {
protected:
    void SetUp() override
    {
        Retablit();
        Configuration& config = Configuration::Instance();
        Parametres& p = config.parametres;
        config.lot.nbPopulations = kPopulations;
        p.FixeNbAlleles(3);
        p.effectifMini = 40;
        p.effectifMaxi = 50;
        p.nbGenerations = kGenerations;
        p.fecondite = 2.5f;
        config.lot.graine = kGraine;
        f.parametresModifies = true;
        f.MiseAJour();
        Commande(idMesure);
        ASSERT_TRUE(Attend(
            [this] {
                return !f.controleur->EnMarche() && f.controleur->Mesure() &&
                       f.controleur->Mesure()->NbGenerations() == kGenerations;
            },
            60000));
        Rejoue();
    }
    void TearDown() override { Retablit(); }

    // Every population run again alone from its own seed, and counted at every generation.
    void Rejoue()
    {
        const Parametres p = f.controleur->Mesure()->ParametresDuRun();
        comptes.assign(kPopulations, {});
        for (unsigned population = 0; population < kPopulations; ++population) {
            Simulation s(p, GraineDuRun(kGraine, population + 1));
            s.CreePopulation();
            for (std::uint32_t g = 0; g < kGenerations; ++g) {
                s.Reproduit();
                Compte c;
                c.derive = s.Derive().Attendue();
                c.familles = s.FamillesDeLaGeneration();
                c.copies.assign(p.nbAlleles, 0);
                for (const Individu& i : s.population) {
                    ++c.individus;
                    c.heterozygotes += i.allele1 != i.allele2;
                    ++c.copies[static_cast<std::size_t>(i.allele1)];
                    ++c.copies[static_cast<std::size_t>(i.allele2)];
                    ++c.genotypes[std::minmax(i.allele1, i.allele2)];
                }
                comptes[population].push_back(c);
            }
        }
    }

    // The generation picked in the view's field, as a user would.
    void ChoisitGeneration(std::uint32_t generation)
    {
        f.vues->choixGeneration->SetValue(static_cast<int>(generation));
        wxSpinEvent choix(wxEVT_SPINCTRL, f.vues->choixGeneration->GetId());
        choix.SetEventObject(f.vues->choixGeneration);
        f.vues->choixGeneration->GetEventHandler()->ProcessEvent(choix);
    }

    // A reference to the shared window, which the fixture does not own: a size or language changed
    // by a test outlives it.
    MainFrame& f = Principale();
    std::vector<std::vector<Compte>> comptes;  // per population, per generation
};

// The graph of view `vue`, of its kind: 1 the heterozygosity's curves, 2 the distribution's
// histogram, 3 the genotypes' table.
template <typename G>
G& GrapheDeLaVue(MainFrame& f, int vue)
{
    return dynamic_cast<G&>(f.vues->vues[static_cast<std::size_t>(vue)]->LeGraphe());
}

}  // namespace

TEST_F(Vues, HeterozygotieMoyenneDesPopulationsVivantes)
{
    f.vues->ChoisitVue(1);
    Tgraphique& heterozygotie = GrapheDeLaVue<Tgraphique>(f, 1);
    ASSERT_TRUE(heterozygotie.IsShown());
    ASSERT_FALSE(f.graphEffectif->IsShown());
    ASSERT_EQ(f.vues->GrapheDuBas(), &heterozygotie);
    const std::vector<Courbe>& courbes = heterozygotie.Courbes();
    ASSERT_EQ(courbes.size(), 3u);
    // Every generation's mean is over the populations alive at the last one: two of the
    // twelve die out, and leave the whole curve, so that the means do not jump where they died.
    std::vector<const std::vector<Compte>*> survivantes;
    for (const std::vector<Compte>& population : comptes) {
        if (population.back().individus > 0) {
            survivantes.push_back(&population);
        }
    }
    ASSERT_EQ(survivantes.size(), kPopulations - 2);
    for (std::uint32_t g = 0; g < kGenerations; ++g) {
        double observee = 0.0;
        double attendue = 0.0;
        double derive = 0.0;
        for (const std::vector<Compte>* population : survivantes) {
            const Compte& c = (*population)[g];
            observee += static_cast<double>(c.heterozygotes) / c.individus;
            double somme = 0.0;
            for (unsigned copies : c.copies) {
                somme += std::pow(copies / (2.0 * c.individus), 2);
            }
            attendue += 1.0 - somme;
            derive += c.derive;
        }
        const double n = static_cast<double>(survivantes.size());
        EXPECT_NEAR(courbes[0].points.at(static_cast<int>(g)), 100.0 * observee / n, 1e-3) << g;
        EXPECT_NEAR(courbes[1].points.at(static_cast<int>(g)), 100.0 * attendue / n, 1e-3) << g;
        EXPECT_NEAR(courbes[2].points.at(static_cast<int>(g)), 100.0 * derive / n, 1e-3) << g;
    }
    // The populations counted, and the effective size of drift alone, are named.
    EXPECT_EQ(heterozygotie.axeY.nom, TexteDe(L"Hétérozygotie moyenne des 10 populations vivantes"));
    EXPECT_TRUE(courbes[2].nom.StartsWith(TexteDe(L"Dérive seule") + ", N")) << courbes[2].nom;
    EXPECT_TRUE(courbes[2].attendue.empty());
    EXPECT_EQ(heterozygotie.axeX, f.graphEffectif->axeX);  // the same generations
}

TEST_F(Vues, DistributionDeChaqueAlleleALaGenerationChoisie)
{
    f.vues->ChoisitVue(2);
    const GrapheHistogramme& distribution = GrapheDeLaVue<GrapheHistogramme>(f, 2);
    ASSERT_EQ(f.vues->GrapheDuBas(), &distribution);
    ASSERT_TRUE(f.vues->choixAllele->IsShown());
    ASSERT_TRUE(f.vues->choixGeneration->IsShown());
    ASSERT_EQ(f.vues->choixAllele->GetCount(), 3u);
    // The last generation by default, then generations picked in the field.
    EXPECT_EQ(f.vues->choixGeneration->GetValue(), static_cast<int>(kGenerations - 1));
    EXPECT_EQ(f.vues->choixGeneration->GetMax(), static_cast<int>(kGenerations - 1));
    // One count axis for the run, whatever the generation and the allele: every population
    // fits in a bar.
    const int hauteur = distribution.axeY.max;
    EXPECT_GE(hauteur, static_cast<int>(kPopulations));
    for (std::uint32_t generation : {kGenerations - 1, 20u, 0u}) {
        ChoisitGeneration(generation);
        for (unsigned allele = 0; allele < 3; ++allele) {
            SCOPED_TRACE(::testing::Message() << "allele " << allele + 1 << " at generation " << generation);
            f.vues->choixAllele->SetSelection(static_cast<int>(allele));
            wxCommandEvent choix(wxEVT_COMBOBOX, f.vues->choixAllele->GetId());
            choix.SetEventObject(f.vues->choixAllele);
            f.vues->choixAllele->GetEventHandler()->ProcessEvent(choix);
            std::vector<unsigned> classes(20, 0);
            unsigned perdues = 0;
            unsigned fixees = 0;
            unsigned vivantes = 0;
            for (const std::vector<Compte>& population : comptes) {
                const Compte& c = population[generation];
                if (c.individus == 0) {
                    continue;
                }
                ++vivantes;
                const double p = c.copies[allele] / (2.0 * c.individus);
                if (p == 0.0) {
                    ++perdues;
                } else if (p == 1.0) {
                    ++fixees;
                } else {
                    ++classes[static_cast<std::size_t>(std::floor(p * 20.0 + 1e-12))];
                }
            }
            const Histogramme& h = distribution.Donnees();
            EXPECT_EQ(h.classes, classes);
            EXPECT_EQ(h.gauche, perdues);
            EXPECT_EQ(h.droite, fixees);
            EXPECT_EQ(std::accumulate(h.classes.begin(), h.classes.end(), h.gauche + h.droite), vivantes);
            EXPECT_EQ(distribution.axeY.max, hauteur);
            EXPECT_TRUE(distribution.axeX.nom.Contains(wxString::Format("%u", allele + 1)));
            EXPECT_TRUE(distribution.axeX.nom.EndsWith(wxString::Format(" %u", generation))) << distribution.axeX.nom;
        }
    }
    // A dozen populations: the count axis is numbered in steps below ten, not 0 and 10 alone.
    {
        const wxSize taille = distribution.GetClientSize();
        wxBitmap bitmap(taille);
        wxMemoryDC dc(bitmap);
        const Plan plan = distribution.CalculePlan(dc, wxRect(taille), 1.0f);
        EXPECT_LE(distribution.axeY.max, 20);
        EXPECT_LT(plan.pasY, 10);
        EXPECT_GE(plan.nombresY.size(), 3u);
    }
    // Back at its maximum, the field follows the next run.
    ChoisitGeneration(kGenerations - 1);
    Configuration::Instance().parametres.nbGenerations = 30;
    f.SignaleModification();
    Commande(idMesure);
    ASSERT_EQ(f.controleur->Mesure()->NbGenerations(), 30u);
    EXPECT_EQ(f.vues->choixGeneration->GetValue(), 29);
    EXPECT_TRUE(distribution.axeX.nom.EndsWith(" 29")) << distribution.axeX.nom;
}

TEST(VuesAuSingulier, UneSeulePopulationVivanteEtUnSeulCouple)
{
    // Two small populations: the second dies out, and the first is down to two individuals,
    // one couple, at the last generation.
    Retablit();
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 2;
    p.effectifMini = p.effectifMaxi = 14;
    p.nbGenerations = 30;
    p.fecondite = 2.5f;
    config.lot.graine = 29u;
    MainFrame& f = Principale();
    f.parametresModifies = true;
    Commande(idMesure);
    ASSERT_TRUE(Attend([&f] {
        return !f.controleur->EnMarche() && f.controleur->Mesure() && f.controleur->Mesure()->NbGenerations() == 30;
    }));
    ASSERT_EQ(f.controleur->Mesure()->Vivantes(), (std::vector<bool>{true, false}));
    ASSERT_EQ(f.controleur->Mesure()->Dernier(0).effectif, 2u);
    struct Cas {
        int langue;
        const wchar_t* heterozygotie;
        const wchar_t* genotypes;
    };
    const Cas cas[] = {
        {0, L"Hétérozygotie de la seule population vivante", L"Population 1 à la génération 29 : 2 individus, 1 couple"},
        {1, L"Heterozygosity of the one living population", L"Population 1 at generation 29: 2 individuals, 1 couple"},
        {2, L"Heterocigosidad de la única población viva", L"Población 1 en la generación 29: 2 individuos, 1 pareja"},
    };
    for (const Cas& c : cas) {
        IndiceLangue() = c.langue;
        f.vues->ChoisitVue(1);
        EXPECT_EQ(GrapheDeLaVue<Tgraphique>(f, 1).axeY.nom, wxString(c.heterozygotie));
        f.vues->ChoisitVue(3);
        f.vues->choixGeneration->SetValue(29);
        wxSpinEvent choix(wxEVT_SPINCTRL, f.vues->choixGeneration->GetId());
        choix.SetEventObject(f.vues->choixGeneration);
        f.vues->choixGeneration->GetEventHandler()->ProcessEvent(choix);
        EXPECT_EQ(GrapheDeLaVue<GrapheTableau>(f, 3).Donnees().titre, wxString(c.genotypes));
    }
    Retablit();
}

TEST_F(Vues, GenotypesEtKhiDeuxDUnePopulation)
{
    f.vues->ChoisitVue(3);
    ASSERT_TRUE(f.vues->choixPopulation->IsShown());
    EXPECT_EQ(f.vues->choixPopulation->GetMax(), static_cast<int>(kPopulations));
    struct Cas {
        unsigned population;
        std::uint32_t generation;
    };
    for (const Cas& cas : {Cas{0, kGenerations - 1}, Cas{7, kGenerations - 1}, Cas{7, 12}, Cas{3, 0}}) {
        const unsigned population = cas.population;
        SCOPED_TRACE(::testing::Message() << "population " << population + 1 << " at generation " << cas.generation);
        ChoisitGeneration(cas.generation);
        f.vues->choixPopulation->SetValue(static_cast<int>(population + 1));
        wxSpinEvent choix(wxEVT_SPINCTRL, f.vues->choixPopulation->GetId());
        choix.SetEventObject(f.vues->choixPopulation);
        f.vues->choixPopulation->GetEventHandler()->ProcessEvent(choix);
        const Compte& c = comptes[population][cas.generation];
        if (c.individus == 0) {
            continue;
        }
        const Tableau& t = GrapheDeLaVue<GrapheTableau>(f, 3).Donnees();
        EXPECT_TRUE(t.titre.StartsWith(wxString::Format("Population %u ", population + 1))) << t.titre;
        EXPECT_NE(t.titre.Find(wxString::Format(L"génération %u :", cas.generation)), wxNOT_FOUND) << t.titre;
        // The whole population's counts, and one child per couple beside them.
        const auto aines = [&c](int a, int b) {
            return c.familles.aines[static_cast<std::size_t>(a * 4 + b)] + (a == b ? 0 : c.familles.aines[static_cast<std::size_t>(b * 4 + a)]);
        };
        unsigned couples = 0;
        for (const std::uint32_t n : c.familles.aines) {
            couples += n;
        }
        EXPECT_TRUE(t.titre.EndsWith(wxString::Format(L"%u individus, %u couples", c.individus, couples))) << t.titre;
        double khiDeux = 0.0;
        unsigned presents = 0;
        std::size_t ligne = 1;
        for (int a = 0; a < 3; ++a) {
            presents += c.copies[static_cast<std::size_t>(a)] > 0;
            for (int b = a; b < 3; ++b) {
                const double pa = c.copies[static_cast<std::size_t>(a)] / (2.0 * c.individus);
                const double pb = c.copies[static_cast<std::size_t>(b)] / (2.0 * c.individus);
                if (pa == 0.0 || pb == 0.0) {
                    continue;
                }
                const double attendu = (a == b ? 1.0 : 2.0) * c.individus * pa * pb;
                const unsigned observe = c.genotypes.count({a, b}) ? c.genotypes.at({a, b}) : 0;
                khiDeux += (observe - attendu) * (observe - attendu) / attendu;
                ASSERT_LT(ligne, t.lignes.size());
                EXPECT_EQ(t.lignes[ligne][0], wxString::Format("A%dA%d", a + 1, b + 1));
                EXPECT_EQ(t.lignes[ligne][1], wxString::Format("%u", observe));
                wxString texteAttendu = wxString::FromCDouble(attendu, 1);
                texteAttendu.Replace(".", ",");
                EXPECT_EQ(t.lignes[ligne][2], texteAttendu);
                EXPECT_EQ(t.lignes[ligne][3], wxString::Format("%u", aines(a, b)));
                ++ligne;
            }
        }
        EXPECT_EQ(ligne, t.lignes.size());
        ASSERT_FALSE(t.notes.empty());
        if (presents >= 2) {
            // The verdict is the families' test; the test of all individuals is shown after it.
            EXPECT_TRUE(t.notes[0].StartsWith(L"Un enfant par couple : χ² = ")) << t.notes[0];
            wxString k = wxString::FromCDouble(khiDeux, 2);
            k.Replace(".", ",");
            const unsigned degres = presents * (presents - 1) / 2;
            const wxString tous = L"Tous les individus : χ² = " + k + " ; " +
                                  (degres == 1 ? wxString(L"1 degré de liberté ; ")
                                               : wxString::Format(L"%u degrés de liberté ; ", degres));
            EXPECT_TRUE(std::any_of(t.notes.begin(), t.notes.end(), [&](const wxString& n) { return n.StartsWith(tous); }))
                << tous;
        }
    }
}

TEST_F(Vues, LesGenotypesDeQuatreAllelesEnBarres)
{
    // Ten genotypes: beside their table, bars a room can read, the whole population's counts
    // filled in blue, the counts expected outlined.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 1;
    p.FixeNbAlleles(4);
    p.effectifMini = p.effectifMaxi = 1000;
    f.SignaleModification();
    Commande(idMesure);
    f.vues->ChoisitVue(3);
    const Barres& b = GrapheDeLaVue<GrapheTableau>(f, 3).Donnees().barres;
    ASSERT_EQ(b.noms.size(), 10u);
    EXPECT_EQ(b.noms[1], "A1A2");
    for (int langue = 0; langue < 3; ++langue) {
        IndiceLangue() = langue;
        f.aRetraduire = true;
        f.MiseAJour();
        const wxBitmap image =
            ImageDesGraphiques(*f.graphFrequences, *f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
        const char* noms[] = {"fra", "eng", "esp"};
        Capture(image, (std::string("vue-genotypes-quatre-alleles-") + noms[langue]).c_str());
        EXPECT_GT(Pixels(image.ConvertToImage(), Palette()[9]), 1000);
    }
}

TEST_F(Vues, ChaqueVueALEcranEstSonDessinEntier)
{
    // Every view has a graph of its own, the only one shown in the lower graph's place while
    // it is chosen, which keeps its picture as the curves do: what the window shows is the
    // whole drawing of the view, once its repaint has come.
    ASSERT_EQ(f.vues->vues.size(), TableDesVues().size());
    ASSERT_EQ(f.vues->choixVue->GetCount(), TableDesVues().size());
    ASSERT_EQ(&f.vues->vues[0]->LeGraphe(), f.graphEffectif);
    for (int vue = 0; vue < static_cast<int>(f.vues->vues.size()); ++vue) {
        SCOPED_TRACE(vue);
        f.vues->ChoisitVue(vue);
        Graphe& g = *f.vues->GrapheDuBas();
        EXPECT_EQ(&g, &f.vues->vues[static_cast<std::size_t>(vue)]->LeGraphe());
        for (const std::unique_ptr<Vue>& autre : f.vues->vues) {
            EXPECT_EQ(autre->LeGraphe().IsShown(), &autre->LeGraphe() == &g);
        }
        EXPECT_EQ(f.vues->choixAllele->IsShown(), TableDesVues()[static_cast<std::size_t>(vue)].allele);
        EXPECT_EQ(f.vues->choixPopulation->IsShown(), TableDesVues()[static_cast<std::size_t>(vue)].population);
        g.Refresh(false);
        g.Update();
        wxBitmap entier(g.GetClientSize());
        {
            wxMemoryDC dc(entier);
            g.Dessine(dc, 1.0f);
        }
        const wxImage attendue = entier.ConvertToImage();
        const auto montre = [&g, &attendue] {
            const wxBitmap affichee = g.ImageAffichee();
            if (!affichee.IsOk() || affichee.GetSize() != attendue.GetSize()) {
                return false;
            }
            const wxImage pixels = affichee.ConvertToImage();
            return std::equal(pixels.GetData(), pixels.GetData() + 3 * pixels.GetWidth() * pixels.GetHeight(),
                              attendue.GetData());
        };
        EXPECT_TRUE(Attend(montre));
    }
    f.vues->ChoisitVue(0);
}

TEST_F(Vues, LaListeDesVuesSOuvreAuPiedDeLEcran)
{
    // The window at the foot of the screen, the list of views at its foot: its choices open
    // above it, where they can be read, instead of in a menu off the screen.
    const wxRect avant = f.GetRect();
    const wxSize ecran = wxGetDisplaySize();
    f.SetSize(0, ecran.y - 768, 1024, 768);
    LaisseAuRepos();
    const wxRect champ = f.vues->choixVue->GetScreenRect();
    ASSERT_GE(champ.GetBottom(), ecran.y - 40);
    // Three choices above the field: a list's white, with the dark pixels of their names.
    const auto lisible = [&champ] {
        const std::vector<unsigned char> p = PixelsDeLEcran(champ.x, champ.y - 3 * champ.height, champ.width, 3 * champ.height);
        std::size_t blancs = 0;
        int sombres = 0;
        for (std::size_t i = 0; i + 2 < p.size(); i += 3) {
            blancs += p[i] == 255 && p[i + 1] == 255 && p[i + 2] == 255;
            sombres += p[i] < 100 && p[i + 1] < 100 && p[i + 2] < 100;
        }
        return 2 * blancs > p.size() / 3 && sombres > 100;
    };
    ASSERT_FALSE(lisible());
    f.vues->choixVue->Popup();
    EXPECT_TRUE(Attend(lisible));
    CaptureEcran(&f, "liste-des-vues");
    f.vues->choixVue->Dismiss();
    LaisseAuRepos();
    f.SetSize(avant);
}

TEST_F(Vues, FixeesEtPerduesAuBordDuGraphiqueDesFrequences)
{
    // By the 100 line, as many populations as the summary counts fixed for each allele; by
    // the 0 line, as many as the distribution counts lost it at the last generation.
    Tgraphique& g = *f.graphFrequences;
    const Bilan bilan = f.controleur->Mesure()->Etat();
    unsigned fixees = 0;
    unsigned perdues = 0;
    for (unsigned a = 0; a < 3; ++a) {
        Distribution d(a, 20);
        for (unsigned p = 0; p < kPopulations; ++p) {
            d.Ajoute(f.controleur->Mesure()->Releves(p).back());
        }
        EXPECT_EQ(g.CompteAuxBords(a).haut, bilan.fixations[a]) << a;
        EXPECT_EQ(g.CompteAuxBords(a).bas, d.perdues) << a;
        fixees += bilan.fixations[a];
        perdues += d.perdues;
    }
    ASSERT_GT(fixees, 0u);  // this run has some of both
    ASSERT_GT(perdues, 0u);
    // Written in the allele's colour right of the axis's end, each named ("fixé 3", "perdu
    // 5"): with several alleles they stack towards mid-height, where a bare number would read
    // as a frequency. Each inside the window, the top ones below the 100 line and the bottom
    // ones above the 0 line, none over another or over any other text of the graph, in each
    // language.
    const wxRect defaut = f.GetRect();
    const wchar_t* const noms[3][2] = {{L"fixé", L"perdu"}, {L"fixed", L"lost"}, {L"fijado", L"perdido"}};
    for (const int langue : {0, 1, 2}) {
        for (const wxSize taille : {wxSize(1024, 768), defaut.GetSize()}) {
            SCOPED_TRACE(std::to_string(langue) + " " + std::to_string(taille.x));
            IndiceLangue() = langue;
            f.aRetraduire = true;
            f.SetSize(taille);
            f.Refresh(true);
            f.Update();
            wxClientDC dc(&g);
            const Plan plan = g.CalculePlan(dc, wxRect(g.GetClientSize()), 1.0f);
            const std::vector<Tgraphique::TexteAuBord> textes = g.TextesAuxBords(dc, plan);
            unsigned ecrits = 0;
            for (const Tgraphique::TexteAuBord& t : textes) {
                const Tgraphique::Bords b = g.CompteAuxBords(t.courbe);
                EXPECT_EQ(t.texte.texte, wxString::Format("%s %u", noms[langue][t.enHaut ? 0 : 1], t.enHaut ? b.haut : b.bas));
                EXPECT_GT(t.texte.rect.x, plan.finAxeX.x);
                EXPECT_LE(t.texte.rect.GetRight(), plan.zone.GetRight());
                EXPECT_GE(t.texte.rect.y, plan.hautAxeY.y);
                EXPECT_LE(t.texte.rect.GetBottom(), plan.origine.y);
                for (const Tgraphique::TexteAuBord& u : textes) {
                    EXPECT_TRUE(&t == &u || !t.texte.rect.Intersects(u.texte.rect));
                }
                for (const Plan::Texte& u : plan.Textes()) {
                    EXPECT_FALSE(t.texte.rect.Intersects(u.rect)) << t.texte.texte << " / " << u.texte;
                }
                for (const Plan::Cle& c : plan.cle) {
                    EXPECT_FALSE(t.texte.rect.Intersects(c.trait)) << t.texte.texte;
                }
                ++ecrits;
            }
            unsigned attendus = 0;
            for (unsigned a = 0; a < 3; ++a) {
                attendus += (g.CompteAuxBords(a).haut > 0) + (g.CompteAuxBords(a).bas > 0);
            }
            EXPECT_EQ(ecrits, attendus);
            // On screen: the first one is there, in its allele's colour.
            LaisseAuRepos(10, 100);
            const wxImage ecran = g.ImageAffichee().ConvertToImage();
            ASSERT_TRUE(ecran.IsOk());
            const wxColour couleur = g.Courbes()[textes.front().courbe].couleur;
            bool vu = false;
            const wxRect r = textes.front().texte.rect;
            for (int y = r.y; y <= r.GetBottom(); ++y) {
                for (int x = r.x; x <= r.GetRight(); ++x) {
                    vu = vu || wxColour(ecran.GetRed(x, y), ecran.GetGreen(x, y), ecran.GetBlue(x, y)) == couleur;
                }
            }
            EXPECT_TRUE(vu);
            CaptureEcran(&f, ("fixees-perdues-" + std::to_string(langue) + "-" + std::to_string(taille.x)).c_str());
        }
    }
    IndiceLangue() = 0;
    f.aRetraduire = true;
    f.SetSize(defaut);
}

TEST_F(Vues, ChaqueVueALEcranEnImageEtSurPapierDansLesTroisLangues)
{
    // The window at 1024 x 768 and at its default size, for every view in every language:
    // the view's controls in the panel, and the picture and the printed page, kept for a
    // person to look at.
    const char* langues[] = {"fra", "eng", "esp"};
    const char* vues[] = {"effectif", "heterozygotie", "distribution", "genotypes"};
    const wxRect defaut = f.GetRect();
    for (const wxSize taille : {wxSize(1024, 768), defaut.GetSize()}) {
        f.SetSize(taille);
        for (int langue = 0; langue < 3; ++langue) {
            IndiceLangue() = langue;
            f.aRetraduire = true;
            f.MiseAJour();
            for (int vue = 0; vue < 4; ++vue) {
                f.vues->ChoisitVue(vue);
                f.Refresh(true);
                f.Update();
                Graphe* bas = f.vues->GrapheDuBas();
                ASSERT_TRUE(bas->IsShown());
                EXPECT_EQ(f.vues->choixVue->GetValue(), f.vues->choixVue->GetString(static_cast<unsigned>(vue)));
                // Nothing of the panel runs into the view's controls, which stay in the panel.
                EXPECT_LT(f.vues->choixVue->GetRect().GetRight(), f.graphFrequences->GetRect().GetLeft());
                EXPECT_LE(f.vues->choixVue->GetRect().GetBottom(), f.GetClientSize().y);
                EXPECT_EQ(f.vues->choixGeneration->IsShown(), vue >= 2);
                EXPECT_EQ(f.vues->texteGeneration->IsShown(), vue >= 2);
                const wxWindow* controles[] = {f.vues->choixVue, f.vues->choixAllele, f.vues->choixPopulation,
                                               f.vues->choixGeneration, f.vues->texteGeneration};
                for (const wxWindow* a : controles) {
                    if (!a->IsShown()) {
                        continue;
                    }
                    EXPECT_LT(a->GetRect().GetRight(), f.graphFrequences->GetRect().GetLeft()) << a->GetName();
                    EXPECT_GE(a->GetRect().GetLeft(), 0) << a->GetName();
                    for (const wxWindow* b : controles) {
                        EXPECT_TRUE(a == b || !b->IsShown() || !a->GetRect().Intersects(b->GetRect())) << a->GetName() << " / " << b->GetName();
                    }
                }
                if (vue >= 2) {
                    EXPECT_GE(f.vues->texteGeneration->GetRect().width, LargeurEntiere(f.vues->texteGeneration))
                        << "cut";
                }
                const std::string nom = std::string(vues[vue]) + "-" + langues[langue] + "-" + std::to_string(taille.x);
                const wxBitmap image = ImageDesGraphiques(*f.graphFrequences, *bas, f.fichiers->TexteSousLesGraphes());
                ASSERT_TRUE(image.IsOk());
                Capture(image, ("vue-image-" + nom).c_str());
                if (taille == defaut.GetSize()) {
                    GraphPrintout page("test", f.graphFrequences, bas, f.fichiers->TexteSousLesGraphes());
                    bool imprimee = false;
                    const wxBitmap papier = PageImprimee(page, imprimee);
                    EXPECT_TRUE(imprimee);
                    Capture(papier, ("vue-papier-" + nom).c_str());
                }
            }
        }
    }
    f.SetSize(defaut);
}
