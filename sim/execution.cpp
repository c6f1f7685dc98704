#include "execution.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "ecritvues.h"
#include "formats/csv.h"
#include "modele/atelier.h"
#include "modele/graine.h"
#include "modele/replicats.h"
#include "modele/simulation.h"

namespace {

// The runs' own lines: a line per generation, or a summary line per run.
class SortieCsv : public SortieDesRuns {
public:
    explicit SortieCsv(const Options& o) : o(o) {}

    // The counts give the lines; the summary needs only the last generation.
    Garde AGarder() const override { return Garde{!o.resume, false, false}; }
    std::string EnTete() const override
    {
        return o.resume ? EnTeteResume(o.parametres.nbAlleles) : EnTeteCsv(o.parametres.nbAlleles);
    }
    std::unique_ptr<Part> PartDuRun(std::uint64_t run, std::uint32_t graine) override
    {
        return std::make_unique<Lignes>(o, run, graine);
    }

private:
    class Lignes : public Part {
    public:
        Lignes(const Options& o, std::uint64_t run, std::uint32_t graine) : o(o), run(run), graine(graine) {}

        void Generation(std::uint32_t generation, const Releve& releve) override
        {
            if (o.resume) {
                derniere = releve;
            } else {
                AjouteLigneCsv(texte, run, graine, generation, releve, o.precision);
            }
        }
        std::string Suite() override { return std::move(texte); }
        std::string Texte(const Devenir& devenir) override
        {
            if (o.resume) {
                AjouteLigneResume(texte, run, graine, o.parametres.nbGenerations, derniere, devenir, o.precision);
            }
            return std::move(texte);
        }

    private:
        const Options& o;
        std::uint64_t run;
        std::uint32_t graine;
        std::string texte;
        Releve derniere;  // the summary's
    };

    const Options& o;
};

// One run alone, from its founders, its share made as it goes.
Devenir UnRun(const Options& o, std::uint32_t graine, SortieDesRuns::Part& part)
{
    Simulation simulation(o.parametres, graine);
    simulation.CreePopulation();
    Devenir devenir;
    for (std::uint32_t g = 0; g < o.parametres.nbGenerations; ++g) {
        part.Generation(g, AvanceEtReleve(simulation, devenir, g));
    }
    return devenir;
}

// Runs that exchange migrants: computed together, generation by generation, as the
// populations of one run of the program, run r being population r, keeping of each
// generation only what the output needs; the first run's share written as its generations
// come, so that a reader that goes away stops the runs at once, the others' after the last.
bool ExecuteIles(const Options& o, SortieDesRuns& sortieDesRuns, std::FILE* sortie, std::string& erreur)
{
    const Parametres& parametres = o.parametres;
    const Garde garde = sortieDesRuns.AGarder();
    Replicats iles(parametres, o.lot.nbPopulations, *o.lot.graine, garde);
    Atelier atelier(NbFils(o));
    const std::unique_ptr<SortieDesRuns::Part> premiere = sortieDesRuns.PartDuRun(1, GraineDuRun(iles.Graine(), 1));
    for (std::uint32_t g = 0; g < parametres.nbGenerations; ++g) {
        iles.Avance(atelier);
        premiere->Generation(g, iles.Dernier(0));
        if (!Ecrit(sortie, premiere->Suite(), erreur)) {
            return false;
        }
    }
    if (!Ecrit(sortie, premiere->Texte(iles.DevenirDe(0)), erreur)) {
        return false;
    }
    for (unsigned p = 1; p < iles.NbPopulations(); ++p) {
        const std::unique_ptr<SortieDesRuns::Part> part = sortieDesRuns.PartDuRun(p + 1, GraineDuRun(iles.Graine(), p + 1));
        // An output that keeps no generation (the summary) reads the last one alone.
        std::uint32_t g = garde.genotypes ? 0 : parametres.nbGenerations - 1;
        if (garde.genotypes) {
            for (const Releve& releve : iles.Releves(p)) {
                part->Generation(g++, releve);
            }
        } else {
            part->Generation(g, iles.Dernier(p));
        }
        if (!Ecrit(sortie, part->Texte(iles.DevenirDe(p)), erreur)) {
            return false;
        }
    }
    return true;
}

// Runs apart, by batches of a few per thread: enough to keep every thread busy, few enough
// that what waits to be written stays small.
bool ExecuteSepares(const Options& o, SortieDesRuns& sortieDesRuns, std::FILE* sortie, std::string& erreur)
{
    Atelier atelier(NbFils(o));
    const std::uint64_t parLot = 8ULL * atelier.NbFils();
    std::vector<std::unique_ptr<SortieDesRuns::Part>> parts;
    std::vector<Devenir> devenirs;
    const std::uint64_t fin = o.premierRun + o.lot.nbPopulations;  // after the last run
    for (std::uint64_t premier = o.premierRun; premier < fin; premier += parLot) {
        const auto nombre = static_cast<std::size_t>(std::min<std::uint64_t>(parLot, fin - premier));
        parts.clear();
        for (std::size_t i = 0; i < nombre; ++i) {
            parts.push_back(sortieDesRuns.PartDuRun(premier + i, GraineDuRun(*o.lot.graine, premier + i)));
        }
        devenirs.assign(nombre, Devenir());
        atelier.Execute(nombre, [&](std::size_t i) {
            devenirs[i] = UnRun(o, GraineDuRun(*o.lot.graine, premier + i), *parts[i]);
        });
        for (std::size_t i = 0; i < nombre; ++i) {
            if (!Ecrit(sortie, parts[i]->Texte(devenirs[i]), erreur)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace

unsigned NbFils(const Options& o)
{
    return o.fils != 0 ? o.fils : ProcesseursDisponibles();
}

bool Ecrit(std::FILE* sortie, const std::string& texte, std::string& erreur)
{
    // Pushed out at once, so that a failure is seen before more runs are computed for
    // nothing.
    errno = 0;
    if (std::fwrite(texte.data(), 1, texte.size(), sortie) == texte.size() && std::fflush(sortie) == 0) {
        return true;
    }
    erreur = std::string("cannot write the output: ") + (errno != 0 ? std::strerror(errno) : "write error");
    return false;
}

bool ExecuteRuns(const Options& o, std::FILE* sortie, std::string& erreur)
{
    const std::unique_ptr<SortieDesRuns> sortieDesRuns =
        o.vue == VueRunner::Aucune ? std::make_unique<SortieCsv>(o) : SortieDeLaVue(o);
    if (!Ecrit(sortie, sortieDesRuns->EnTete(), erreur)) {
        return false;
    }
    const bool ecrits = o.parametres.migration > 0.0f ? ExecuteIles(o, *sortieDesRuns, sortie, erreur)
                                                      : ExecuteSepares(o, *sortieDesRuns, sortie, erreur);
    return ecrits && Ecrit(sortie, sortieDesRuns->Fin(), erreur);
}
