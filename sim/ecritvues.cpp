#include "ecritvues.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "execution.h"
#include "modele/atelier.h"
#include "modele/devenir.h"
#include "modele/diversite.h"
#include "modele/graine.h"
#include "modele/hardyweinberg.h"
#include "modele/releve.h"
#include "modele/replicats.h"
#include "modele/simulation.h"

namespace {

constexpr unsigned kClasses = 20;

std::string Nombre(double valeur)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.4f", valeur);
    return texte;
}

std::vector<Releve> Run(const Options& o, std::uint64_t run)
{
    Simulation simulation(o.parametres, GraineDuRun(*o.lot.graine, run));
    simulation.CreePopulation();
    Devenir devenir;
    std::vector<Releve> releves;
    for (std::uint32_t g = 0; g < o.parametres.nbGenerations; ++g) {
        releves.push_back(AvanceEtReleve(simulation, devenir, g));
    }
    return releves;
}

// A test's columns: chi2, df and p, p empty when an expected count is under 5.
std::string ColonnesDuTest(const TestHardyWeinberg& test)
{
    return "," + Nombre(test.khiDeux) + "," + std::to_string(test.degres) + "," +
           (test.Concluant() ? Nombre(test.p) : std::string());
}

template <typename Comptes>
std::string ColonnesDesGenotypes(const Comptes& comptes, unsigned nbAlleles)
{
    std::string texte;
    for (unsigned k = 0; k < nbAlleles * (nbAlleles + 1) / 2; ++k) {
        texte += "," + std::to_string(comptes[k]);
    }
    return texte;
}

std::string LignesGenotypes(const Options& o, std::uint64_t run, const std::vector<Releve>& releves)
{
    std::string texte;
    const unsigned n = o.parametres.nbAlleles;
    for (std::uint32_t g = 0; g < releves.size(); ++g) {
        const Releve& r = releves[g];
        const TestHardyWeinberg familles = TesteDesFamilles(r);
        unsigned couples = 0;
        for (const std::uint16_t aines : r.aines) {
            couples += aines;
        }
        texte += std::to_string(run) + "," + std::to_string(GraineDuRun(*o.lot.graine, run)) + "," +
                 std::to_string(g) + "," + std::to_string(r.effectif) + ColonnesDesGenotypes(r.genotypes, n) +
                 ColonnesDuTest(familles) + "," + std::to_string(couples) + ColonnesDesGenotypes(r.aines, n) +
                 ColonnesDuTest(TesteHardyWeinberg(r)) + "\n";
    }
    return texte;
}

std::string EnTete(const Options& o)
{
    switch (o.vue) {
    case VueRunner::Heterozygotie:
        return "generation,alive,observed,expected,drift_alone\n";
    case VueRunner::Distribution: {
        std::string texte = "generation,alive,lost,fixed";
        for (unsigned k = 0; k < kClasses; ++k) {
            char classe[8];
            std::snprintf(classe, sizeof classe, ",c%02u", k * 100 / kClasses);
            texte += classe;
        }
        return texte + "\n";
    }
    default: {
        // The whole population's counts, the verdict of the test of one child per couple, that
        // sample, and the test of the whole population, which sibs make too liberal.
        const unsigned n = o.parametres.nbAlleles;
        const auto noms = [n](const char* lettre) {
            std::string texte;
            for (unsigned a = 1; a <= n; ++a) {
                for (unsigned b = a; b <= n; ++b) {
                    texte += "," + std::string(lettre) + std::to_string(a) + std::to_string(b);
                }
            }
            return texte;
        };
        return "run,seed,generation,headcount" + noms("g") + ",chi2,df,p,families" + noms("f") + ",chi2_all,df_all,p_all\n";
    }
    }
}

// Gives every run's record to `suite` in run order; stops at its first false. Runs that
// exchange migrants are computed together, as the populations of one run of the program.
bool ParcourtLesRuns(const Options& o, const std::function<bool(std::uint64_t, const std::vector<Releve>&)>& suite)
{
    Atelier atelier(o.fils != 0 ? o.fils : ProcesseursDisponibles());
    if (o.parametres.migration > 0.0f) {
        const Parametres& parametres = o.parametres;
        Replicats iles(parametres, o.lot.nbPopulations, *o.lot.graine);
        for (std::uint32_t g = 0; g < parametres.nbGenerations; ++g) {
            iles.Avance(atelier);
        }
        for (unsigned p = 0; p < iles.NbPopulations(); ++p) {
            if (!suite(p + 1, iles.Releves(p))) {
                return false;
            }
        }
        return true;
    }
    // By batches, in run order: the output does not depend on the threads.
    const std::uint64_t parLot = 8ULL * atelier.NbFils();
    std::vector<std::vector<Releve>> lot;
    for (std::uint64_t premier = 1; premier <= o.lot.nbPopulations; premier += parLot) {
        lot.assign(static_cast<std::size_t>(std::min<std::uint64_t>(parLot, o.lot.nbPopulations - premier + 1)), {});
        atelier.Execute(lot.size(), [&](std::size_t i) { lot[i] = Run(o, premier + i); });
        for (std::size_t i = 0; i < lot.size(); ++i) {
            if (!suite(premier + i, lot[i])) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

bool EcritVue(const Options& o, std::FILE* sortie, std::string& erreur)
{
    if (!Ecrit(sortie, EnTete(o), erreur)) {
        return false;
    }
    const std::uint32_t generations = o.parametres.nbGenerations;
    std::vector<Heterozygotie> heterozygoties(generations);
    std::vector<Distribution> distributions(generations, Distribution(0, kClasses));
    const bool ecrit = ParcourtLesRuns(o, [&](std::uint64_t run, const std::vector<Releve>& releves) {
        if (o.vue == VueRunner::Genotypes) {
            return Ecrit(sortie, LignesGenotypes(o, run, releves), erreur);
        }
        AjouteSiSurvivante(heterozygoties, releves);
        for (std::uint32_t g = 0; g < generations; ++g) {
            distributions[g].Ajoute(releves[g]);
        }
        return true;
    });
    if (!ecrit || o.vue == VueRunner::Genotypes) {
        return ecrit;
    }
    std::string texte;
    for (std::uint32_t g = 0; g < generations; ++g) {
        texte += std::to_string(g);
        if (o.vue == VueRunner::Heterozygotie) {
            const Heterozygotie& h = heterozygoties[g];
            texte += "," + std::to_string(h.vivantes) + "," + Nombre(h.Observee()) + "," + Nombre(h.Attendue()) + "," +
                     Nombre(h.Derive());
        } else {
            const Distribution& d = distributions[g];
            texte += "," + std::to_string(d.Vivantes()) + "," + std::to_string(d.perdues) + "," + std::to_string(d.fixees);
            for (unsigned c : d.classes) {
                texte += "," + std::to_string(c);
            }
        }
        texte += "\n";
    }
    return Ecrit(sortie, texte, erreur);
}
