#pragma once
// A small disk of its own for a test: a memory file system of 64 KB mounted on a new folder,
// that a test can fill up to the last few kilobytes. Mounting takes the rights of root, which
// the tests have on a build machine; elsewhere the test says so and is skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

// The names in a folder, sorted, the filler of a small disk left out.
inline std::vector<std::string> NomsDans(const std::string& dossier)
{
    std::vector<std::string> noms;
    DIR* d = ::opendir(dossier.c_str());
    for (const dirent* e; d != nullptr && (e = ::readdir(d)) != nullptr;) {
        const std::string nom = e->d_name;
        if (nom != "." && nom != ".." && nom != ".plein") {
            noms.push_back(nom);
        }
    }
    if (d != nullptr) {
        ::closedir(d);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

class PetitDisque {
public:
    PetitDisque()
    {
        char modele[] = "/tmp/morvane-disque-XXXXXX";
        if (::mkdtemp(modele) == nullptr) {
            raison_ = std::strerror(errno);
            return;
        }
        dossier_ = modele;
        if (::mount("tmpfs", dossier_.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) {
            raison_ = std::string("cannot mount a tmpfs (") + std::strerror(errno) + "): run the tests as root";
            ::rmdir(dossier_.c_str());
            dossier_.clear();
        }
    }
    ~PetitDisque()
    {
        if (!dossier_.empty()) {
            ::umount2(dossier_.c_str(), MNT_DETACH);
            ::rmdir(dossier_.c_str());
        }
    }
    PetitDisque(const PetitDisque&) = delete;
    PetitDisque& operator=(const PetitDisque&) = delete;

    // Empty when the disk could not be mounted; `Raison` says why.
    const std::string& Dossier() const { return dossier_; }
    const std::string& Raison() const { return raison_; }
    std::string Chemin(const std::string& nom) const { return dossier_ + "/" + nom; }

    // The names on the disk, as NomsDans gives them.
    std::vector<std::string> Noms() const { return NomsDans(dossier_); }

    // The disk from now on takes no new file, nor any change.
    void LectureSeule() { ASSERT_EQ(::mount(nullptr, dossier_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0); }

    // Fills the disk with a file of its own until no more than `libre` bytes are left (in
    // whole pages of 4 KB).
    void Remplit(std::size_t libre)
    {
        const std::string plein = Chemin(".plein");
        const int fd = ::open(plein.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(fd, 0);
        const std::vector<char> page(4096, 'x');
        off_t taille = 0;
        for (ssize_t n; (n = ::write(fd, page.data(), page.size())) > 0;) {
            taille += n;
        }
        ASSERT_EQ(errno, ENOSPC);
        ASSERT_EQ(::ftruncate(fd, taille - static_cast<off_t>(libre)), 0);
        ::close(fd);
    }

private:
    std::string dossier_;
    std::string raison_;
};

// The test goes on only on a disk of its own.
#define AVEC_PETIT_DISQUE(disque)                                 \
    if ((disque).Dossier().empty()) {                             \
        GTEST_SKIP() << "no small disk: " << (disque).Raison();   \
    }
