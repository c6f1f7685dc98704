/*
 * Computes every generation of the runs in memory, then hands them, with the settings and the
 * command that replays them, to the workbook writer. The steps go from cheap to costly: the look
 * for an existing file, the opening of the target, then the runs, so that a bad target costs no
 * computation. The seed must already be set, since it is read here without a test.
 */
#include "ecritclasseur.h"

#include <cerrno>
#include <cstring>

#include <sys/stat.h>

#include "execution.h"
#include "formats/citation.h"
#include "formats/classeur.h"
#include "formats/classeurdesruns.h"
#include "modele/replicats.h"
#include "partage/commande.h"
#include "partage/fichierreglages.h"

namespace {

// A file that writing the workbook would replace: anything of that name but a folder (writing
// over a folder fails, and says so).
bool Existe(const std::string& chemin)
{
    struct stat etat {};
    // lstat looks at a link itself, so that a link counts as a file even when what it points to is
    // gone. When lstat fails the answer is no, and it is left to the opening of the workbook to
    // report the trouble.
    return ::lstat(chemin.c_str(), &etat) == 0 && !S_ISDIR(etat.st_mode);
}

std::string Raison(const std::string& chemin, int erreur)
{
    const std::string debut = "--xlsx: cannot write " + Cite(chemin) + ": ";
    // The system's own text for EFBIG would speak of a file's size, where the limit met is the
    // sheet's.
    if (erreur == EFBIG) {
        return debut + "more rows or columns than a sheet holds";
    }
    return debut + std::strerror(erreur);
}

// What computes the workbook again: the runs' command, writing the workbook under its name.
std::string Commande(const Options& o)
{
    // Only what follows the last slash is kept: out/a.xlsx becomes a.xlsx, which the command then
    // writes in the folder where it is run.
    const std::size_t barre = o.classeur.rfind('/');
    return CommandeDuRunner(o.parametres, *o.lot.graine, o.lot.nbPopulations) +
           (o.precision == Precision::Exacte ? " --exact" : "") + " --xlsx " +
           PourLeShell(barre == std::string::npos ? o.classeur : o.classeur.substr(barre + 1));
}

}  // namespace

bool EcritLeClasseur(const Options& o, std::string& erreur)
{
    if (!o.remplace && Existe(o.classeur)) {
        erreur = "--xlsx: " + Cite(o.classeur) + " exists; --replace replaces it";
        return false;
    }
    Classeur classeur(o.classeur);
    if (classeur.Erreur() != 0) {
        erreur = Raison(o.classeur, classeur.Erreur());
        return false;
    }
    Replicats runs(o.parametres, o.lot.nbPopulations, *o.lot.graine);
    Atelier atelier(NbFils(o));
    for (std::uint32_t g = 0; g < o.parametres.nbGenerations; ++g) {
        runs.Avance(atelier);
    }
    const ContenuDuClasseur contenu{runs, o.precision, TexteReglages(Configuration{o.parametres, o.lot, {}}),
                                    Commande(o), {}};
    if (const int echec = EcritClasseur(classeur, contenu, MotsDuRunner())) {
        erreur = Raison(o.classeur, echec);
        return false;
    }
    return true;
}
