#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// The one way the program writes a file: whole or not at all. Each file is first written
// beside its target, under a short temporary name, with every write, the flush to the disk
// and the close checked; only then are the targets replaced, by renaming. Paths are bytes,
// as the file system names the files.

struct FichierAEcrire {
    std::string chemin;
    std::string contenu;
    // After `contenu`, the pieces that `suite` puts in its argument one after another, each
    // written and dropped before the next, until it returns false: a file too large to be
    // held whole in memory. None: `contenu` alone.
    std::function<bool(std::string& morceau)> suite = {};
};

// What stopped a write: which of the files, and the system's error number (errno).
struct EchecEcriture {
    std::size_t fichier = 0;
    int erreur = 0;
};

// Writes every file whole, or none of them: when one cannot be written or put in place,
// every target is left as it was (those already replaced get their old file back) and the
// first failure is returned in `echec`. The files get the mode of a newly created file
// (the umask's), whether or not they replace one.
bool EcritFichiers(const std::vector<FichierAEcrire>& fichiers, EchecEcriture& echec);

// For a file that another writes (the toolkit's printing to a file), the same two steps:
// an empty file made beside `cible` under a short temporary name, which no file had (0, with
// its name in `provisoire`, or the error), then, once written, that file put in the target's
// place (0, or the error; the file written goes then, and the target is left as it was).
int PrendUnNomVoisin(const std::string& cible, std::string& provisoire);
int MetEnPlace(const std::string& provisoire, const std::string& cible);
