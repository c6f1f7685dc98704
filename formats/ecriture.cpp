#include "ecriture.h"

#include <cerrno>
#include <random>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A name beside `cible` that no file has yet. It is short, so that a target whose name has
// the greatest length the file system allows still gets one, and hidden.
std::string NomVoisin(const std::string& cible)
{
    thread_local std::mt19937 alea{std::random_device{}()};
    static const char kLettres[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    const std::size_t barre = cible.rfind('/');
    std::string nom = (barre == std::string::npos ? std::string() : cible.substr(0, barre + 1)) + ".morvane-";
    for (int i = 0; i < 8; ++i) {
        nom += kLettres[alea() % (sizeof kLettres - 1)];
    }
    return nom;
}

// Tries `action` on new names beside `cible` until one is free: the name it took in `nom`,
// and 0 or the error.
template <typename Action>
int SurUnNomLibre(const std::string& cible, std::string& nom, Action action)
{
    for (int essai = 0; essai < 100; ++essai) {
        nom = NomVoisin(cible);
        if (action(nom)) {
            return 0;
        }
        if (errno != EEXIST) {
            return errno;
        }
    }
    return EEXIST;
}

// Opens for writing a new file beside `cible`: its descriptor, with its name in `provisoire`,
// or -1 with the error in `erreur`.
int OuvreACote(const std::string& cible, std::string& provisoire, int& erreur)
{
    int fd = -1;
    // Created as any new file is: its mode is 0666 less the umask.
    erreur = SurUnNomLibre(cible, provisoire, [&fd](const std::string& nom) {
        fd = ::open(nom.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        return fd >= 0;
    });
    return fd;
}

// On the disk before it takes the target's name: a crash then leaves either file whole.
// Closes `fd`: 0, or the first error of the two steps.
int EnregistreEtFerme(int fd)
{
    int erreur = ::fsync(fd) != 0 ? errno : 0;
    if (::close(fd) != 0 && erreur == 0) {
        erreur = errno;
    }
    return erreur;
}

// Writes every byte of `texte` to `fd`: 0, or the error.
int EcritTout(int fd, const std::string& texte)
{
    std::size_t ecrits = 0;
    while (ecrits < texte.size()) {
        const ssize_t n = ::write(fd, texte.data() + ecrits, texte.size() - ecrits);
        if (n >= 0) {
            ecrits += static_cast<std::size_t>(n);
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// Writes the file beside its target: 0, with its name in `provisoire`, or the error, and
// then nothing is left of it.
int EcritACote(const FichierAEcrire& fichier, std::string& provisoire)
{
    int erreur = 0;
    const int fd = OuvreACote(fichier.chemin, provisoire, erreur);
    if (fd < 0) {
        return erreur;
    }
    erreur = EcritTout(fd, fichier.contenu);
    std::string morceau;
    while (erreur == 0 && fichier.suite && fichier.suite(morceau)) {
        erreur = EcritTout(fd, morceau);
    }
    const int enregistre = EnregistreEtFerme(fd);
    if (erreur == 0) {
        erreur = enregistre;
    }
    if (erreur != 0) {
        ::unlink(provisoire.c_str());
    }
    return erreur;
}

// Keeps the file that `cible` names under a name of its own, to be put back: 0, with that
// name in `sauvegarde` (empty when there is no file to keep), or the error.
int Sauvegarde(const std::string& cible, std::string& sauvegarde)
{
    sauvegarde.clear();
    struct stat etat {};
    if (::lstat(cible.c_str(), &etat) != 0 || S_ISDIR(etat.st_mode)) {
        return 0;  // nothing to keep: the renaming that follows says what is wrong, if anything
    }
    // A second link leaves the target in place all along; where the file system has no
    // links (a memory stick's), the file moves aside instead.
    if (SurUnNomLibre(cible, sauvegarde, [&cible](const std::string& nom) {
            return ::link(cible.c_str(), nom.c_str()) == 0;
        }) == 0) {
        return 0;
    }
    return SurUnNomLibre(cible, sauvegarde, [&cible](const std::string& nom) {
        struct stat libre {};
        if (::lstat(nom.c_str(), &libre) == 0) {
            errno = EEXIST;
            return false;
        }
        return ::rename(cible.c_str(), nom.c_str()) == 0;
    });
}

// Puts the kept file back under its name. When it was kept as a second link and the
// target still is that file, the renaming does nothing: the second link goes then.
void Remet(const std::string& sauvegarde, const std::string& cible)
{
    ::rename(sauvegarde.c_str(), cible.c_str());
    ::unlink(sauvegarde.c_str());
}

}  // namespace

bool EcritFichiers(const std::vector<FichierAEcrire>& fichiers, EchecEcriture& echec)
{
    std::vector<std::string> provisoires;
    // The files from `premier` on are not in place: what was written of them goes.
    const auto echoue = [&](std::size_t premier, std::size_t fautif, int erreur) {
        for (std::size_t k = premier; k < provisoires.size(); ++k) {
            ::unlink(provisoires[k].c_str());
        }
        echec = {fautif, erreur};
        return false;
    };
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        std::string provisoire;
        if (const int erreur = EcritACote(fichiers[i], provisoire)) {
            return echoue(0, i, erreur);
        }
        provisoires.push_back(provisoire);
    }

    // Every file is whole: the targets are replaced one after the other. Those replaced
    // before a failure get their old file back, or go when there was none; the last one
    // needs no way back.
    std::vector<std::string> sauvegardes;
    for (std::size_t i = 0; i < fichiers.size(); ++i) {
        const std::string& cible = fichiers[i].chemin;
        std::string sauvegarde;
        int erreur = i + 1 < fichiers.size() ? Sauvegarde(cible, sauvegarde) : 0;
        if (erreur == 0 && ::rename(provisoires[i].c_str(), cible.c_str()) != 0) {
            erreur = errno;
            if (!sauvegarde.empty()) {
                Remet(sauvegarde, cible);
            }
        }
        if (erreur != 0) {
            for (std::size_t k = i; k-- > 0;) {
                if (sauvegardes[k].empty()) {
                    ::unlink(fichiers[k].chemin.c_str());
                } else {
                    Remet(sauvegardes[k], fichiers[k].chemin);
                }
            }
            return echoue(i, i, erreur);
        }
        sauvegardes.push_back(sauvegarde);
    }
    for (const std::string& sauvegarde : sauvegardes) {
        if (!sauvegarde.empty()) {
            ::unlink(sauvegarde.c_str());
        }
    }
    return true;
}

int PrendUnNomVoisin(const std::string& cible, std::string& provisoire)
{
    int erreur = 0;
    const int fd = OuvreACote(cible, provisoire, erreur);
    if (fd < 0) {
        return erreur;
    }
    ::close(fd);
    return 0;
}

int MetEnPlace(const std::string& provisoire, const std::string& cible)
{
    const int fd = ::open(provisoire.c_str(), O_RDONLY | O_CLOEXEC);
    int erreur = fd < 0 ? errno : EnregistreEtFerme(fd);
    if (erreur == 0 && ::rename(provisoire.c_str(), cible.c_str()) != 0) {
        erreur = errno;
    }
    if (erreur != 0) {
        ::unlink(provisoire.c_str());
    }
    return erreur;
}
