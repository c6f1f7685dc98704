// The settings' ranges and the rules between numbers, written once for the settings window,
// settings files, the runner and the model.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "modele/parametres.h"
#include "modele/regles.h"

namespace {

struct Regle {
    const char* nom;
    const Regles* regles;
};
const Regle kReglages{"settings", &kReglesDesReglages};
const Regle kRunner{"runner", &kReglesDuRunner};
const Regle kModele{"model", &kReglesDuModele};

}  // namespace

TEST(Regles, ChaqueRecordEstVerifieSelonSesRegles)
{
    // What each set of rules refuses (the first number outside its range, or the sum), and
    // what it takes; the defaults break none of them.
    struct Cas {
        const char* nom;
        std::function<void(Parametres&)> fixe;
        std::optional<Grandeur> reglages, runner, modele;  // the number refused; none: taken
    };
    const auto somme = Grandeur::Frequence;
    const Cas cas[] = {
        {"the defaults", [](Parametres&) {}, std::nullopt, std::nullopt, std::nullopt},
        {"five alleles", [](Parametres& p) { p.FixeNbAlleles(5); }, Grandeur::Alleles, Grandeur::Alleles,
         Grandeur::Alleles},
        {"a frequency above 1", [](Parametres& p) { p.frequences = {1.5f, -0.5f}; }, Grandeur::Frequence,
         Grandeur::Frequence, Grandeur::Frequence},
        {"frequencies adding up to 0.8", [](Parametres& p) { p.frequences = {0.3f, 0.5f}; }, somme, somme, somme},
        {"a lethality that is no number",
         [](Parametres& p) { p.letalites[1] = std::numeric_limits<float>::quiet_NaN(); }, Grandeur::Letalite,
         Grandeur::Letalite, Grandeur::Letalite},
        {"one founder", [](Parametres& p) { p.effectifMini = 1; }, Grandeur::Fondateurs, Grandeur::Fondateurs,
         std::nullopt},
        // Every user holds the founders at the cap (Accorde): they are not refused for it.
        {"founders above the cap", [](Parametres& p) { p.effectifMini = 3000; }, std::nullopt, std::nullopt,
         std::nullopt},
        {"a cap of 20000", [](Parametres& p) { p.effectifMaxi = 20000; }, Grandeur::Plafond, Grandeur::Plafond,
         std::nullopt},
        {"5 generations", [](Parametres& p) { p.nbGenerations = 5; }, Grandeur::Generations, Grandeur::Generations,
         std::nullopt},
        // A run that the window continued.
        {"10000 generations", [](Parametres& p) { p.nbGenerations = 10000; }, Grandeur::Generations, std::nullopt,
         std::nullopt},
        {"no child", [](Parametres& p) { p.fecondite = 0.0f; }, Grandeur::Fecondite, Grandeur::Fecondite,
         std::nullopt},
        {"an infinite fertility", [](Parametres& p) { p.fecondite = std::numeric_limits<float>::infinity(); },
         Grandeur::Fecondite, Grandeur::Fecondite, Grandeur::Fecondite},
        {"a heterozygote above 1", [](Parametres& p) { p.letalitesHeterozygotes[0] = 1.5f; }, Grandeur::Heterozygote,
         Grandeur::Heterozygote, Grandeur::Heterozygote},
        // The pairs and alleles beyond those in use are not read.
        {"a pair not in use", [](Parametres& p) { p.letalitesHeterozygotes[3] = 1.5f; }, std::nullopt,
         std::nullopt, std::nullopt},
        {"a mutation rate of 2 %", [](Parametres& p) { p.mutations[0] = 0.02f; }, Grandeur::Mutation,
         Grandeur::Mutation, Grandeur::Mutation},
        {"migration of 0.6", [](Parametres& p) { p.migration = 0.6f; }, Grandeur::Migration, Grandeur::Migration,
         Grandeur::Migration},
        {"a bottleneck after the last generation", [](Parametres& p) { p.goulot = Goulot{100, 20, 5}; },
         Grandeur::GoulotGeneration, Grandeur::GoulotGeneration, std::nullopt},
        {"a bottleneck wider than the cap", [](Parametres& p) { p.goulot = Goulot{10, 3000, 5}; },
         Grandeur::GoulotEffectif, Grandeur::GoulotEffectif, std::nullopt},
        {"a bottleneck of no headcount", [](Parametres& p) { p.goulot = Goulot{10, 0, 5}; }, Grandeur::GoulotEffectif,
         Grandeur::GoulotEffectif, Grandeur::GoulotEffectif},
        {"a bottleneck of no length", [](Parametres& p) { p.goulot = Goulot{10, 20, 0}; }, Grandeur::GoulotDuree,
         Grandeur::GoulotDuree, Grandeur::GoulotDuree},
        {"a bottleneck from the first generation past the last", [](Parametres& p) { p.goulot = Goulot{0, 2, 1000}; },
         std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Cas& c : cas) {
        Parametres p;
        c.fixe(p);
        for (const auto& [regle, attendue] : {std::pair{kReglages, c.reglages}, std::pair{kRunner, c.runner},
                                              std::pair{kModele, c.modele}}) {
            const std::optional<Ecart> ecart = Verifie(p, *regle.regles);
            EXPECT_EQ(ecart.has_value(), attendue.has_value()) << c.nom << ", " << regle.nom;
            if (ecart && attendue) {
                EXPECT_EQ(ecart->grandeur, *attendue) << c.nom << ", " << regle.nom << ": " << Decrit(*ecart);
                EXPECT_EQ(ecart->genre == Ecart::Somme, std::string(c.nom).find("adding up") != std::string::npos)
                    << c.nom;
            }
        }
    }
}

TEST(Regles, LesReglagesSontDansCeQueLeRunnerEtLeModelePrennent)
{
    // Whatever the settings take, the runner takes and the model runs.
    for (std::size_t g = 0; g < kNbGrandeurs; ++g) {
        const Plage reglages = kReglesDesReglages.plages[g];
        for (const Regles* autres : {&kReglesDuRunner, &kReglesDuModele}) {
            EXPECT_LE(autres->plages[g].min, reglages.min) << g;
            EXPECT_GE(autres->plages[g].max, reglages.max) << g;
        }
    }
    EXPECT_EQ(kReglesDuRunner[Grandeur::Generations].max, kGenerationsMaxiDUnRun);
    EXPECT_TRUE(kReglesDesReglages.entreNombres && kReglesDuRunner.entreNombres);
    EXPECT_FALSE(kReglesDuModele.entreNombres);
}

TEST(Regles, LaPlageDUnNombreSelonLesAutres)
{
    // The founders and a bottleneck's headcount at most the cap, a bottleneck's generation
    // before the last one; by the model's rules, none of that.
    Parametres p;
    p.effectifMaxi = 150;
    p.nbGenerations = 40;
    struct Cas {
        Grandeur grandeur;
        double reglages, modele;  // the largest value
    };
    const double tout = std::numeric_limits<std::uint32_t>::max();
    for (const Cas& c : {Cas{Grandeur::Fondateurs, 150, tout}, Cas{Grandeur::GoulotEffectif, 150, tout},
                         Cas{Grandeur::GoulotGeneration, 39, tout}, Cas{Grandeur::Plafond, 10000, tout},
                         Cas{Grandeur::GoulotDuree, 1000, tout}}) {
        EXPECT_EQ(PlageDe(c.grandeur, p, kReglesDesReglages).max, c.reglages) << static_cast<int>(c.grandeur);
        EXPECT_EQ(PlageDe(c.grandeur, p, kReglesDuModele).max, c.modele) << static_cast<int>(c.grandeur);
    }
    p.effectifMaxi = 20000;  // beyond the settings: the founders' own range still holds
    EXPECT_EQ(PlageDe(Grandeur::Fondateurs, p, kReglesDesReglages).max, 10000);
}

TEST(Regles, AccordeTientLesFondateursEtLeGoulot)
{
    Parametres p;
    p.effectifMini = 900;
    p.effectifMaxi = 100;
    p.nbGenerations = 30;
    p.goulot = Goulot{50, 500, 5};
    Accorde(p, kReglesDesReglages);
    EXPECT_EQ(p.effectifMini, 100u);
    EXPECT_EQ(p.goulot, (Goulot{29, 100, 5}));
    EXPECT_FALSE(Verifie(p, kReglesDesReglages));
    // Within the rules, nothing moves; by the model's, nothing is held.
    const Parametres tenus = p;
    Accorde(p, kReglesDesReglages);
    EXPECT_EQ(p, tenus);
    Parametres large;
    large.effectifMini = 900;
    large.effectifMaxi = 100;
    Accorde(large, kReglesDuModele);
    EXPECT_EQ(large.effectifMini, 900u);
}

TEST(Regles, ChaqueNombreADesMotsPourLeDire)
{
    // The model's message names the number at fault, whichever it is.
    for (std::size_t g = 0; g < kNbGrandeurs; ++g) {
        const Ecart ecart{Ecart::HorsPlage, static_cast<Grandeur>(g), 1, 7.0, {0, 1}};
        const std::string texte = Decrit(ecart);
        EXPECT_NE(texte.find(" 7"), std::string::npos) << texte;
        EXPECT_GT(texte.find(" 7"), 0u) << texte;  // a name before the number
    }
    EXPECT_EQ(Decrit({Ecart::HorsPlage, Grandeur::Frequence, 1, 1.5, {0, 1}}), "allele 2: frequency 1.5 outside 0 ... 1");
    EXPECT_EQ(Decrit({Ecart::Somme, Grandeur::Frequence, 0, 0.8, {1, 1}}), "frequencies adding up to 0.8, not 1");
}
