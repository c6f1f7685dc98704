// The run outside any window: its states and their one transition function, the commands a
// front-end gives it, the loop that drives it generation by generation, the tally and the
// summary's lines.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "langue/dictionnaire.h"
#include "modele/atelier.h"
#include "modele/regles.h"
#include "modele/replicats.h"
#include "partage/controleur.h"

namespace {

using E = EtatDuRun;

// What the front-end hears.
struct Ecoute : ObservateurDuRun {
    void GenerationEnregistree(std::uint32_t generation) override { generations.push_back(generation); }
    void RunTermine() override { ++fins; }

    std::vector<std::uint32_t> generations;
    int fins = 0;
};

// Small populations over a few generations, three of them, with a fixed seed.
Configuration Reglages(std::uint32_t graine = 2024)
{
    Configuration c;
    c.parametres.effectifMini = 20;
    c.parametres.effectifMaxi = 20;
    c.parametres.fecondite = 2.5f;
    c.parametres.nbGenerations = 30;
    c.lot.nbPopulations = 3;
    c.lot.graine = graine;
    return c;
}

const Ecriture kFrancais{[](const wchar_t* cle) { return std::wstring(cle); }, L','};

class Controle : public ::testing::Test {
protected:
    // As a front-end's loop: every generation there is to compute, then the end.
    void JusquAuBout()
    {
        while (controleur.EnMarche() && !controleur.Fini()) {
            controleur.Avance();
        }
        controleur.Termine();
    }

    Ecoute ecoute;
    Controleur controleur{ecoute, 2};
};

}  // namespace

TEST(Transition, ChaqueOrdreDansChaqueEtat)
{
    // Rows: the state; columns: Lance, Pas, Continue, Pause, Arrete, Ferme, Termine.
    const Ordre ordres[] = {Ordre::Lance,  Ordre::Pas,   Ordre::Continue, Ordre::Pause,
                            Ordre::Arrete, Ordre::Ferme, Ordre::Termine};
    const std::vector<std::pair<E, std::vector<E>>> table = {
        {E::Repos, {E::EnCours, E::EnPause, E::EnCours, E::Repos, E::Repos, E::Fermeture, E::Repos}},
        {E::EnCours, {E::EnCours, E::EnCours, E::EnCours, E::EnPause, E::Arret, E::Fermeture, E::Repos}},
        {E::EnPause, {E::EnPause, E::EnPause, E::EnPause, E::EnCours, E::Arret, E::Fermeture, E::Repos}},
        {E::Arret, {E::Arret, E::Arret, E::Arret, E::Arret, E::Arret, E::Fermeture, E::Repos}},
        {E::Fermeture,
         {E::Fermeture, E::Fermeture, E::Fermeture, E::Fermeture, E::Fermeture, E::Fermeture, E::Fermeture}},
    };
    for (const auto& [etat, suivants] : table) {
        for (std::size_t o = 0; o < std::size(ordres); ++o) {
            EXPECT_EQ(Transition(etat, ordres[o]), suivants[o])
                << "state " << static_cast<int>(etat) << ", order " << o;
        }
    }
}

TEST_F(Controle, UnRunJusquAuBoutEstCeluiDesReplicatsDeSaGraine)
{
    EXPECT_EQ(controleur.Etat(), E::Repos);
    EXPECT_EQ(controleur.Mesure(), nullptr);
    ASSERT_TRUE(controleur.Lance(Reglages()));
    EXPECT_EQ(controleur.Etat(), E::EnCours);
    // A second run is refused while one is under way, and changes nothing.
    const Replicats* mesure = controleur.Mesure();
    EXPECT_FALSE(controleur.Lance(Reglages(7)));
    EXPECT_EQ(controleur.Mesure(), mesure);
    JusquAuBout();
    EXPECT_EQ(controleur.Etat(), E::Repos);
    EXPECT_EQ(ecoute.fins, 1);
    ASSERT_EQ(ecoute.generations.size(), 30u);
    for (std::uint32_t g = 0; g < 30; ++g) {
        EXPECT_EQ(ecoute.generations[g], g);
    }
    // Number for number the populations of the same settings and seed stepped alone.
    Atelier atelier(1);
    Replicats seuls(Reglages().parametres, 3, 2024);
    for (int g = 0; g < 30; ++g) {
        seuls.Avance(atelier);
    }
    ASSERT_EQ(mesure->Graine(), 2024u);
    for (unsigned p = 0; p < 3; ++p) {
        ASSERT_EQ(mesure->Releves(p).size(), 30u);
        for (std::size_t g = 0; g < 30; ++g) {
            EXPECT_EQ(mesure->Releves(p).Effectif(g), seuls.Releves(p).Effectif(g)) << p << " " << g;
            EXPECT_EQ(mesure->Releves(p)[g].Frequence(0), seuls.Releves(p)[g].Frequence(0)) << p << " " << g;
        }
    }
    EXPECT_EQ(controleur.LeCumul().mesures, 1u);
    // Nothing more comes once it has ended.
    controleur.Avance();
    EXPECT_EQ(ecoute.generations.size(), 30u);
}

TEST_F(Controle, SansGraineChaqueRunTireLaSienne)
{
    Configuration c = Reglages();
    c.lot.graine.reset();
    ASSERT_TRUE(controleur.Lance(c));
    const std::uint32_t premiere = controleur.Mesure()->Graine();
    controleur.Termine();
    ASSERT_TRUE(controleur.Lance(c));
    EXPECT_NE(controleur.Mesure()->Graine(), premiere);
    controleur.Termine();
}

TEST_F(Controle, PasAPas)
{
    // At rest, a new run that waits after its first generation.
    ASSERT_TRUE(controleur.Pas(Reglages()));
    EXPECT_EQ(controleur.Etat(), E::EnPause);
    EXPECT_EQ(controleur.PasDemandes(), 1u);
    controleur.Avance();
    EXPECT_EQ(controleur.Mesure()->NbGenerations(), 1u);
    EXPECT_EQ(controleur.PasDemandes(), 0u);
    // Paused, no generation comes without a step; each step asked lets one come.
    controleur.Avance();
    EXPECT_EQ(controleur.Mesure()->NbGenerations(), 1u);
    EXPECT_FALSE(controleur.Pas(Reglages()));  // no new run
    EXPECT_FALSE(controleur.Pas(Reglages()));
    EXPECT_EQ(controleur.PasDemandes(), 2u);
    controleur.Avance();
    controleur.Avance();
    controleur.Avance();
    EXPECT_EQ(controleur.Mesure()->NbGenerations(), 3u);
    // Pause takes the run up again, and forgets the steps; pressed again, it holds it.
    EXPECT_FALSE(controleur.Pas(Reglages()));
    controleur.Pause();
    EXPECT_EQ(controleur.Etat(), E::EnCours);
    EXPECT_EQ(controleur.PasDemandes(), 0u);
    EXPECT_FALSE(controleur.Pas(Reglages()));  // running: a step is of no use
    EXPECT_EQ(controleur.PasDemandes(), 0u);
    controleur.Avance();
    EXPECT_EQ(controleur.Mesure()->NbGenerations(), 4u);
    controleur.Pause();
    EXPECT_EQ(controleur.Etat(), E::EnPause);
    controleur.Avance();
    EXPECT_EQ(controleur.Mesure()->NbGenerations(), 4u);
    EXPECT_EQ(ecoute.generations, (std::vector<std::uint32_t>{0, 1, 2, 3}));
}

TEST_F(Controle, ArretLaGenerationEnCoursEstLaDerniere)
{
    for (const bool enPause : {false, true}) {
        SCOPED_TRACE(enPause ? "paused" : "running");
        ASSERT_TRUE(controleur.Lance(Reglages()));
        for (int g = 0; g < 5; ++g) {
            controleur.Avance();
        }
        if (enPause) {
            controleur.Pause();
        }
        controleur.Arrete();
        EXPECT_EQ(controleur.Etat(), E::Arret);
        EXPECT_FALSE(controleur.EnMarche());
        // Until its loop ends it, the run is still under way: no other starts, and neither
        // a pause nor a step holds its end.
        EXPECT_FALSE(controleur.Lance(Reglages()));
        EXPECT_FALSE(controleur.Pas(Reglages()));
        EXPECT_FALSE(controleur.Continue(10));
        controleur.Pause();
        EXPECT_EQ(controleur.Etat(), E::Arret);
        // The generation that the loop was about to compute may still come.
        controleur.Avance();
        EXPECT_EQ(controleur.Mesure()->NbGenerations(), 6u);
        controleur.Termine();
        EXPECT_EQ(controleur.Etat(), E::Repos);
        // A stopped run is no whole run: it is not tallied.
        EXPECT_EQ(controleur.LeCumul().mesures, 0u);
    }
    EXPECT_EQ(ecoute.fins, 2);
    // Stop at rest does nothing.
    controleur.Arrete();
    EXPECT_EQ(controleur.Etat(), E::Repos);
}

TEST_F(Controle, ContinueLeDernierRun)
{
    EXPECT_FALSE(controleur.Prolongeable(10));  // no run yet
    EXPECT_FALSE(controleur.Continue(10));
    ASSERT_TRUE(controleur.Lance(Reglages()));
    EXPECT_FALSE(controleur.Prolongeable(10));  // a run under way
    JusquAuBout();
    EXPECT_EQ(controleur.LeCumul().mesures, 1u);
    // Within the most that a run can have, and not beyond.
    EXPECT_TRUE(controleur.Prolongeable(kGenerationsMaxiDUnRun - 30));
    EXPECT_FALSE(controleur.Prolongeable(kGenerationsMaxiDUnRun - 29));
    EXPECT_FALSE(controleur.Continue(kGenerationsMaxiDUnRun - 29));
    EXPECT_EQ(controleur.Etat(), E::Repos);
    ASSERT_TRUE(controleur.Continue(20));
    EXPECT_EQ(controleur.Etat(), E::EnCours);
    JusquAuBout();
    // The run of the total, generation for generation; tallied once, when it first ended.
    ASSERT_EQ(controleur.Mesure()->NbGenerations(), 50u);
    EXPECT_EQ(ecoute.generations.size(), 50u);
    EXPECT_EQ(ecoute.generations.back(), 49u);
    EXPECT_EQ(controleur.LeCumul().mesures, 1u);
    Configuration total = Reglages();
    total.parametres.nbGenerations = 50;
    Atelier atelier(1);
    Replicats seuls(total.parametres, 3, 2024);
    for (int g = 0; g < 50; ++g) {
        seuls.Avance(atelier);
    }
    for (unsigned p = 0; p < 3; ++p) {
        EXPECT_EQ(controleur.Mesure()->Releves(p).Effectif(49), seuls.Releves(p).Effectif(49));
        EXPECT_EQ(controleur.Mesure()->Dernier(p).Frequence(0), seuls.Dernier(p).Frequence(0));
    }
}

TEST_F(Controle, LaFermetureEstDefinitive)
{
    ASSERT_TRUE(controleur.Lance(Reglages()));
    controleur.Avance();
    controleur.Ferme();
    EXPECT_EQ(controleur.Etat(), E::Fermeture);
    EXPECT_FALSE(controleur.EnMarche());
    controleur.Avance();  // the generation under way
    controleur.Termine();
    EXPECT_EQ(ecoute.fins, 1);
    // The run has ended, and nothing starts again.
    EXPECT_EQ(controleur.Etat(), E::Fermeture);
    EXPECT_FALSE(controleur.Lance(Reglages()));
    EXPECT_FALSE(controleur.Pas(Reglages()));
    EXPECT_FALSE(controleur.Prolongeable(10));
    EXPECT_EQ(controleur.Mesure()->NbGenerations(), 2u);
    // At rest too.
    Ecoute autre;
    Controleur auRepos(autre, 1);
    auRepos.Ferme();
    EXPECT_FALSE(auRepos.Lance(Reglages()));
    EXPECT_EQ(auRepos.Mesure(), nullptr);
}

TEST_F(Controle, LeCumulDesMemesRuns)
{
    // Whole runs of the same parameters and batch add up, whatever the display.
    Configuration c = Reglages();
    c.lot.graine.reset();
    Bilan somme(2);
    for (int run = 0; run < 3; ++run) {
        c.affichage.contraste = run == 1;
        c.affichage.courbeAttendue = run == 2;
        ASSERT_TRUE(controleur.Lance(c));
        JusquAuBout();
        somme.Ajoute(controleur.Mesure()->Etat());
    }
    const Cumul& cumul = controleur.LeCumul();
    EXPECT_EQ(cumul.mesures, 3u);
    EXPECT_EQ(cumul.populations, 9u);
    EXPECT_EQ(cumul.bilan.fixations, somme.fixations);
    EXPECT_EQ(cumul.bilan.polymorphes, somme.polymorphes);
    EXPECT_EQ(cumul.bilan.eteintes, somme.eteintes);
    EXPECT_EQ(cumul.graines.size(), 3u);
    // Another parameter, or another batch: the tally starts again from that run.
    c.parametres.nbGenerations = 20;
    ASSERT_TRUE(controleur.Lance(c));
    JusquAuBout();
    EXPECT_EQ(cumul.mesures, 1u);
    c.lot.nbPopulations = 2;
    ASSERT_TRUE(controleur.Lance(c));
    JusquAuBout();
    EXPECT_EQ(cumul.mesures, 1u);
    EXPECT_EQ(cumul.populations, 2u);
    // A fixed seed run again is the same run: counted once, and said so.
    c.lot.graine = 5;
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(controleur.Lance(c));
        JusquAuBout();
    }
    EXPECT_EQ(cumul.mesures, 1u);
    EXPECT_TRUE(cumul.repetee);
    controleur.RemetLeCumulAZero();
    EXPECT_EQ(cumul.mesures, 0u);
    EXPECT_NE(controleur.Mesure(), nullptr);
    // Forgetting the run forgets its tally.
    ASSERT_TRUE(controleur.Lance(c));
    JusquAuBout();
    EXPECT_EQ(cumul.mesures, 1u);
    controleur.Oublie();
    EXPECT_EQ(controleur.Mesure(), nullptr);
    EXPECT_EQ(cumul.mesures, 0u);
}

TEST_F(Controle, LeResumeUneFoisLeRunTermine)
{
    EXPECT_TRUE(controleur.LeResume(kFrancais).lignes.empty());
    Configuration c = Reglages();
    c.lot.graine.reset();
    c.parametres.migration = 0.02f;
    ASSERT_TRUE(controleur.Lance(c));
    controleur.Avance();
    // Nothing while the run is under way.
    EXPECT_TRUE(controleur.LeResume(kFrancais).lignes.empty());
    EXPECT_TRUE(controleur.ParagraphesDuResume(kFrancais).empty());
    JusquAuBout();
    ASSERT_TRUE(controleur.Lance(c));
    JusquAuBout();
    const ResumeDuRun resume = controleur.LeResume(kFrancais);
    const Replicats& mesure = *controleur.Mesure();
    const std::vector<std::wstring> duRun = LignesDuBilan(mesure.Etat(), 3, kFrancais);
    const std::vector<std::wstring> cumul = LignesDuCumul(controleur.LeCumul(), kFrancais);
    ASSERT_EQ(cumul.size(),
              4u + (controleur.LeCumul().bilan.fixations[0] + controleur.LeCumul().bilan.fixations[1] > 0));
    EXPECT_EQ(cumul[0], L"Sur 2 mesures, 6 populations :");
    EXPECT_EQ(resume.forces, (std::vector<std::wstring>{L"Migration 2 %"}));
    EXPECT_EQ(resume.debutDuCumul, duRun.size());
    std::vector<std::wstring> lignes = duRun;
    lignes.insert(lignes.end(), cumul.begin(), cumul.end());
    EXPECT_EQ(resume.lignes, lignes);
    EXPECT_EQ(controleur.ParagraphesDuResume(kFrancais),
              ParagraphesDuBilan(mesure.Etat(), 3, controleur.LeCumul(), kFrancais));
}

TEST(Bilan_, LignesDansLesTroisLangues)
{
    // Five populations: allele 1 fixed at generations 10 and 40, allele 2 at 25, one still
    // polymorphic, one extinct.
    Bilan bilan(2);
    for (const auto& [allele, depuis, eteinte] :
         {std::tuple{0, 10u, false}, {1, 25u, false}, {0, 40u, false}, {-1, 0u, false}, {-1, 0u, true}}) {
        Devenir devenir;
        devenir.alleleFixe = allele;
        devenir.fixeDepuis = depuis;
        devenir.eteinte = eteinte;
        bilan.Ajoute(devenir);
    }
    const std::vector<std::vector<std::wstring>> attendues = {
        {L"Populations : 5", L"allèle 1 fixé : 2", L"allèle 2 fixé : 1", L"polymorphes : 1, éteintes : 1",
         L"fixation moyenne : gén. 25,0"},
        {L"Populations: 5", L"allele 1 fixed: 2", L"allele 2 fixed: 1", L"polymorphic: 1, died out: 1",
         L"mean fixation: gen. 25.0"},
        {L"Poblaciones: 5", L"alelo 1 fijado: 2", L"alelo 2 fijado: 1", L"polimórficas: 1, extinguidas: 1",
         L"fijación media: gen. 25,0"},
    };
    const Ecriture ecriture{[](const wchar_t* cle) { return Traduit(cle); }, L','};
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        EXPECT_EQ(LignesDuBilan(bilan, 5, Ecriture{ecriture.traduit, SeparateurDecimal()}), attendues[langue]);
    }
    IndiceLangue() = 0;
    // Without any fixation there is no mean to give.
    EXPECT_EQ(LignesDuBilan(Bilan(2), 0, kFrancais).size(), 4u);
}

TEST(Bilan_, LeCumulDansLesTroisLangues)
{
    // Two runs of five populations: allele 1 fixed once, allele 2 three times.
    Cumul cumul;
    Bilan bilan(2);
    for (const auto& [allele, depuis] : {std::pair{0, 10u}, {1, 20u}, {1, 30u}, {1, 40u}, {-1, 0u}}) {
        Devenir devenir;
        devenir.alleleFixe = allele;
        devenir.fixeDepuis = depuis;
        bilan.Ajoute(devenir);
    }
    const Parametres p;
    cumul.Compte(bilan, p, Lot{5, std::nullopt}, 1);
    cumul.Compte(Bilan(2), p, Lot{5, std::nullopt}, 2);
    const std::vector<std::vector<std::wstring>> attendues = {
        {L"Sur 2 mesures, 10 populations :", L"allèle 1 fixé 1 fois", L"allèle 2 fixé 3 fois",
         L"polymorphes : 1, éteintes : 0", L"fixation moyenne : gén. 25,0"},
        {L"Over 2 runs, 10 populations:", L"allele 1 fixed once", L"allele 2 fixed 3 times",
         L"polymorphic: 1, died out: 0", L"mean fixation: gen. 25.0"},
    };
    for (int langue : {0, 1}) {
        IndiceLangue() = langue;
        EXPECT_EQ(LignesDuCumul(cumul, Ecriture{[](const wchar_t* cle) { return Traduit(cle); }, SeparateurDecimal()}),
                  attendues[langue]);
    }
    IndiceLangue() = 0;
    // On paper, the heading leads the first item.
    const auto paragraphes = ParagraphesDuBilan(bilan, 5, cumul, kFrancais);
    ASSERT_EQ(paragraphes.size(), 2u);
    EXPECT_EQ(paragraphes[1][0], L"Sur 2 mesures, 10 populations : allèle 1 fixé 1 fois");
}
