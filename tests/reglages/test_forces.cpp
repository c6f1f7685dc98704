// The forces' page of the settings window: values typed or slid, clamped to the table of
// settings, the cells of the alleles in use only, migration of no use with one population,
// and a bottleneck turned on and off that stays within the run; and the genotypes' fitnesses.
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "fenetre/identifiants.h"
#include "fenetrereglages.h"
#include "langue/dictionnaire.h"
#include "partage/tablereglages.h"

using Forces = FenetreReglages;  // in French: decimal commas

TEST_F(Forces, ValeursTapeesEtBornees)
{
    p.FixeNbAlleles(4);
    config.lot.nbPopulations = 5;
    r.Synchronise();
    Coche(r.caseGoulot, true);
    struct Cas {
        Reglages::Champ* champ;
        const wchar_t* texte;
        const wchar_t* montre;
        std::function<float()> stocke;
        float attendu;
        const wchar_t* note;  // beside the field: a number held at a bound says which; none: hidden
    };
    const wchar_t* const maxi = L"bloqué au maxi";
    const wchar_t* const mini = L"bloqué au mini";
    const Cas cas[] = {
        // Per cent, to a tenth, as the homozygotes' lethalities; beyond 100 % held at 100 %.
        {&r.champsHeterozygotes[0], L"5", L"5,0", [this] { return p.LetaliteHeterozygote(0, 1); }, 0.05f, nullptr},
        {&r.champsHeterozygotes[5], L"12.34", L"12,3", [this] { return p.LetaliteHeterozygote(2, 3); }, 0.123f,
         nullptr},
        {&r.champsHeterozygotes[3], L"250", L"100,0", [this] { return p.LetaliteHeterozygote(1, 2); }, 1.0f, maxi},
        {&r.champsHeterozygotes[1], L"-0.04", L"0,0", [this] { return p.LetaliteHeterozygote(0, 2); }, 0.0f, nullptr},
        // Mutation to a hundredth of a per cent, at most 1 %: what rounds to 0 is no bound.
        {&r.champsMutation[0], L"0,1", L"0,10", [this] { return p.mutations[0]; }, 0.001f, nullptr},
        {&r.champsMutation[3], L"0.004", L"0,00", [this] { return p.mutations[3]; }, 0.0f, nullptr},
        {&r.champsMutation[1], L"7", L"1,00", [this] { return p.mutations[1]; }, 0.01f, maxi},
        {&r.champsMutation[2], L"-1", L"0,00", [this] { return p.mutations[2]; }, 0.0f, mini},
        // Migration to a tenth of a per cent, at most 50 %.
        {&r.champMigration, L"2,5", L"2,5", [this] { return p.migration; }, 0.025f, nullptr},
        {&r.champMigration, L"80", L"50,0", [this] { return p.migration; }, 0.5f, maxi},
        // The bottleneck: a generation of the run, a headcount up to the cap, a length from 1.
        {&r.champGoulotGeneration, L"30", L"30", [this] { return 1.0f * p.goulot->generation; }, 30.0f, nullptr},
        {&r.champGoulotGeneration, L"5000", L"99", [this] { return 1.0f * p.goulot->generation; }, 99.0f, maxi},
        {&r.champGoulotEffectif, L"1", L"2", [this] { return 1.0f * p.goulot->effectif; }, 2.0f, mini},
        {&r.champGoulotEffectif, L"5000", L"2000", [this] { return 1.0f * p.goulot->effectif; }, 2000.0f, maxi},
        {&r.champGoulotDuree, L"0", L"1", [this] { return 1.0f * p.goulot->duree; }, 1.0f, mini},
        {&r.champGoulotDuree, L"12", L"12", [this] { return 1.0f * p.goulot->duree; }, 12.0f, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.texte);
        Tape(c.champ->saisie, c.texte);
        EXPECT_EQ(c.champ->saisie->GetValue(), wxString(c.montre));
        EXPECT_FLOAT_EQ(c.stocke(), c.attendu);
        EXPECT_EQ(c.champ->note->IsShown(), c.note != nullptr);
        if (c.note != nullptr) {
            EXPECT_EQ(c.champ->note->GetLabel(), wxString(c.note));
        }
    }
    // Text that is no number changes nothing and says so.
    Tape(r.champMigration.saisie, "x");
    EXPECT_FLOAT_EQ(p.migration, 0.5f);
    EXPECT_TRUE(r.champMigration.note->IsShown());
}

TEST_F(Forces, LesCurseursSuiventLesChamps)
{
    config.lot.nbPopulations = 2;
    r.Synchronise();
    Bouge(r.curseursMutation[1], 25);  // a hundredth of a per cent a step
    EXPECT_FLOAT_EQ(p.mutations[1], 0.0025f);
    EXPECT_EQ(r.champsMutation[1].saisie->GetValue(), "0,25");
    Bouge(r.curseurMigration, 3);  // half a per cent a step
    EXPECT_FLOAT_EQ(p.migration, 0.015f);
    EXPECT_EQ(r.champMigration.saisie->GetValue(), "1,5");
    Bouge(r.curseursHeterozygotes[0], 40);
    EXPECT_FLOAT_EQ(p.LetaliteHeterozygote(0, 1), 0.4f);
    Tape(r.champsMutation[0].saisie, "0,37");
    EXPECT_EQ(r.curseursMutation[0]->GetValue(), 37);
}

TEST_F(Forces, SeulesLesCellulesDesAllelesEnJeu)
{
    // The pairs 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 and the alleles they need.
    const unsigned besoin[] = {2, 3, 4, 3, 4, 4};
    for (unsigned n = 2; n <= 4; ++n) {
        Tape(r.champAlleles.saisie, wxString::Format("%u", n));
        ASSERT_EQ(p.nbAlleles, n);
        for (unsigned k = 0; k < 6; ++k) {
            EXPECT_EQ(r.champsHeterozygotes[k].saisie->IsShown(), besoin[k] <= n) << n << " alleles, pair " << k;
            EXPECT_EQ(r.curseursHeterozygotes[k]->IsShown(), besoin[k] <= n) << n << " alleles, pair " << k;
        }
        for (unsigned a = 0; a < 4; ++a) {
            EXPECT_EQ(r.champsMutation[a].saisie->IsShown(), a < n) << n << " alleles, allele " << a + 1;
        }
    }
    // A new count of alleles starts the forces per allele and per pair again from 0.
    Tape(r.champsHeterozygotes[5].saisie, "10");
    Tape(r.champsMutation[3].saisie, "0,5");
    Tape(r.champAlleles.saisie, "3");
    EXPECT_FALSE(p.SelectionDesHeterozygotes());
    EXPECT_FALSE(p.AvecMutation());
    EXPECT_EQ(r.champsHeterozygotes[1].saisie->GetValue(), "0,0");
}

TEST_F(Forces, LaMigrationVeutPlusieursPopulations)
{
    EXPECT_FALSE(r.champMigration.saisie->IsEnabled());
    EXPECT_FALSE(r.curseurMigration->IsEnabled());
    Tape(r.champPopulations.saisie, "3");
    EXPECT_TRUE(r.champMigration.saisie->IsEnabled());
    EXPECT_TRUE(r.curseurMigration->IsEnabled());
    // Locked during a run, and as the settings say after it.
    r.Verrouille(true);
    EXPECT_FALSE(r.champMigration.saisie->IsEnabled());
    r.Verrouille(false);
    EXPECT_TRUE(r.champMigration.saisie->IsEnabled());
    Tape(r.champPopulations.saisie, "1");
    r.Verrouille(true);
    r.Verrouille(false);
    EXPECT_FALSE(r.champMigration.saisie->IsEnabled());
}

TEST_F(Forces, LeGoulotSAllumeEtResteDansLaMesure)
{
    EXPECT_FALSE(r.caseGoulot->GetValue());
    EXPECT_FALSE(r.champGoulotGeneration.saisie->IsEnabled());
    // Off, the fields propose what turning it on sets: mid-run, a tenth of the cap, 5 generations.
    EXPECT_EQ(r.champGoulotGeneration.saisie->GetValue(), "50");
    EXPECT_EQ(r.champGoulotEffectif.saisie->GetValue(), "200");
    EXPECT_EQ(r.champGoulotDuree.saisie->GetValue(), "5");
    Coche(r.caseGoulot, true);
    ASSERT_TRUE(p.goulot);
    EXPECT_EQ(*p.goulot, (Goulot{50, 200, 5}));
    EXPECT_TRUE(r.champGoulotGeneration.saisie->IsEnabled());
    // Fewer generations or a lower cap bring it back within the run, as a settings file must.
    Tape(r.champGenerations.saisie, "40");
    Tape(r.champEffectifMini.saisie, "100");
    Tape(r.champEffectifMaxi.saisie, "150");
    EXPECT_EQ(*p.goulot, (Goulot{39, 150, 5}));
    EXPECT_EQ(r.champGoulotGeneration.saisie->GetValue(), "39");
    EXPECT_EQ(r.champGoulotEffectif.saisie->GetValue(), "150");
    Coche(r.caseGoulot, false);
    EXPECT_FALSE(p.goulot);
    EXPECT_FALSE(r.champGoulotEffectif.saisie->IsEnabled());
    // Loaded from elsewhere (a settings file), the box follows.
    p.goulot = Goulot{10, 20, 3};
    r.Recharge();
    EXPECT_TRUE(r.caseGoulot->GetValue());
    EXPECT_EQ(r.champGoulotDuree.saisie->GetValue(), "3");
}

TEST_F(Forces, LaValeurSelectiveDeChaqueGenotypeSuitSaLetalite)
{
    // Beside each lethality, w = 1 - L as textbooks write it, to the thousandth that the
    // lethalities are set to, with the language's decimal separator: the homozygotes' on
    // the population page, the heterozygotes' on this one; moved with a slider, typed, or
    // brought back to 0 by a new count of alleles. Only the genotypes in use show theirs.
    p.FixeNbAlleles(4);
    r.Synchronise();
    const wxString w11 = L"w\u2081\u2081 = ";
    const wxString w34 = L"w\u2083\u2084 = ";
    EXPECT_EQ(r.valeursSelectives[0]->GetLabel(), w11 + "1,000");
    Bouge(r.curseursLetalite[0], 30);
    EXPECT_EQ(r.valeursSelectives[0]->GetLabel(), w11 + "0,700");
    Tape(r.champsLetalite[3].saisie, L"12,3");
    EXPECT_EQ(r.valeursSelectives[3]->GetLabel(), wxString(L"w\u2084\u2084 = 0,877"));
    Tape(r.champsHeterozygotes[5].saisie, L"100");
    EXPECT_EQ(r.valeursSelectivesHeterozygotes[5]->GetLabel(), w34 + "0,000");
    Bouge(r.curseursHeterozygotes[0], 10);
    EXPECT_EQ(r.valeursSelectivesHeterozygotes[0]->GetLabel(), wxString(L"w\u2081\u2082 = 0,900"));
    const std::pair<wxWindowID, const char*> langues[] = {{idEnglish, "en"}, {idCastellano, "es"}, {idFrancais, "fr"}};
    for (const auto& [commande, nom] : langues) {
        ChoisitLangue(commande);
        const wxString separateur = commande == idEnglish ? "." : ",";
        EXPECT_EQ(r.valeursSelectives[0]->GetLabel(), w11 + "0" + separateur + "700") << nom;
        EXPECT_EQ(r.valeursSelectivesHeterozygotes[5]->GetLabel(), w34 + "0" + separateur + "000") << nom;
        EXPECT_EQ(r.valeursSelectives[0]->GetToolTipText(),
                  Traduit(L"Valeur sélective du génotype : w = 1 \u2212 létalité"))
            << nom;
        for (wxWindow* page : {r.pagePopulation, r.pageForces}) {
            r.onglets->ChangeSelection(r.onglets->FindPage(page));
            page->Refresh();
            page->Update();
            LaisseAuRepos(40, 400);
            CaptureEcran(&r, wxString::Format("valeurs-selectives-%d-%s", r.onglets->FindPage(page), nom).c_str());
        }
    }
    Tape(r.champAlleles.saisie, L"3");
    EXPECT_EQ(r.valeursSelectives[0]->GetLabel(), w11 + "1,000");
    EXPECT_FALSE(r.valeursSelectives[3]->IsShown());
    EXPECT_TRUE(r.valeursSelectivesHeterozygotes[3]->IsShown());   // 2-3
    EXPECT_FALSE(r.valeursSelectivesHeterozygotes[5]->IsShown());  // 3-4
}
