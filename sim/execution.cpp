#include "execution.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "formats/csv.h"
#include "modele/atelier.h"
#include "modele/devenir.h"
#include "modele/graine.h"
#include "modele/releve.h"
#include "modele/replicats.h"
#include "modele/simulation.h"

namespace {

// The CSV text of one run: a line per generation, or its summary line.
std::string UnRun(const Options& o, std::uint64_t run)
{
    const std::uint32_t graine = GraineDuRun(*o.lot.graine, run);
    Simulation simulation(o.parametres, graine);
    simulation.CreePopulation();
    std::string texte;
    Devenir devenir;
    Releve releve;
    for (std::uint32_t g = 0; g < o.parametres.nbGenerations; ++g) {
        releve = AvanceEtReleve(simulation, devenir, g);
        if (!o.resume) {
            AjouteLigneCsv(texte, run, graine, g, releve, o.precision);
        }
    }
    if (o.resume) {
        AjouteLigneResume(texte, run, graine, o.parametres.nbGenerations, releve, devenir, o.precision);
    }
    return texte;
}

unsigned NbFils(const Options& o)
{
    return o.fils != 0 ? o.fils : ProcesseursDisponibles();
}

// Runs that exchange migrants: computed together, generation by generation, as the
// populations of one run of the program, run r being population r, then written run after
// run.
bool ExecuteIles(const Options& o, std::FILE* sortie, std::string& erreur)
{
    const Parametres& parametres = o.parametres;
    Replicats iles(parametres, o.lot.nbPopulations, *o.lot.graine);
    Atelier atelier(NbFils(o));
    for (std::uint32_t g = 0; g < parametres.nbGenerations; ++g) {
        iles.Avance(atelier);
    }
    for (unsigned p = 0; p < iles.NbPopulations(); ++p) {
        const std::uint32_t graine = GraineDuRun(iles.Graine(), p + 1);
        std::string texte;
        if (o.resume) {
            AjouteLigneResume(texte, p + 1, graine, parametres.nbGenerations, iles.Dernier(p), iles.DevenirDe(p),
                              o.precision);
        } else {
            AjouteRunCsv(texte, p + 1, graine, iles.Releves(p), o.precision);
        }
        if (!Ecrit(sortie, texte, erreur)) {
            return false;
        }
    }
    return true;
}

}  // namespace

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
    const unsigned nbAlleles = o.parametres.nbAlleles;
    if (!Ecrit(sortie, o.resume ? EnTeteResume(nbAlleles) : EnTeteCsv(nbAlleles), erreur)) {
        return false;
    }
    if (o.parametres.migration > 0.0f) {
        return ExecuteIles(o, sortie, erreur);
    }
    Atelier atelier(NbFils(o));
    // The runs go by batches of a few per thread: enough to keep every thread busy, few
    // enough that the text waiting to be written stays small.
    const std::uint64_t parLot = 8ULL * atelier.NbFils();
    std::vector<std::string> textes;
    for (std::uint64_t premier = 1; premier <= o.lot.nbPopulations; premier += parLot) {
        textes.assign(static_cast<std::size_t>(std::min<std::uint64_t>(parLot, o.lot.nbPopulations - premier + 1)), {});
        atelier.Execute(textes.size(), [&](std::size_t i) { textes[i] = UnRun(o, premier + i); });
        for (const std::string& texte : textes) {
            if (!Ecrit(sortie, texte, erreur)) {
                return false;
            }
        }
    }
    return true;
}
