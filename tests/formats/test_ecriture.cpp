// Every file the program writes goes through one routine: whole or not at all, on a full disk,
// over a folder, with names as long as the file system allows; with the mode of a new file.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include <sys/stat.h>

#include "formats/ecriture.h"
#include "lecture.h"
#include "petitdisque.h"

namespace {

void Ecrit(const std::string& chemin, const std::string& texte)
{
    std::ofstream(chemin, std::ios::binary) << texte;
}

mode_t Mode(const std::string& chemin)
{
    struct stat etat {};
    ::stat(chemin.c_str(), &etat);
    return etat.st_mode & 07777;
}

class Ecriture : public ::testing::Test {
protected:
    void SetUp() override { AVEC_PETIT_DISQUE(disque); }

    PetitDisque disque;
    const std::string gros = std::string(40 * 1024, 'g');  // more than a nearly full disk takes
};

}  // namespace

TEST_F(Ecriture, UnFichierNeufOuRemplaceAvecLeModeDUnFichierNeuf)
{
    const std::string chemin = disque.Chemin("image.svg");
    for (const mode_t masque : {022, 027, 077}) {
        SCOPED_TRACE(masque);
        const mode_t avant = ::umask(masque);
        EchecEcriture echec;
        ASSERT_TRUE(EcritFichiers({{chemin, "<svg/>\n"}}, echec));
        ::umask(avant);
        EXPECT_EQ(Lit(chemin), "<svg/>\n");
        EXPECT_EQ(Mode(chemin), 0666 & ~masque);
        ::chmod(chemin.c_str(), 0600);  // the old file's mode is not the new one's
    }
    EXPECT_EQ(disque.Noms(), std::vector<std::string>{"image.svg"});
}

TEST_F(Ecriture, UnDisquePleinLaisseLAncienFichierEtLeDit)
{
    Ecrit(disque.Chemin("old.png"), "the old picture");
    Ecrit(disque.Chemin("data.csv"), "old data");
    disque.Remplit(4096);
    struct Cas {
        std::vector<FichierAEcrire> fichiers;
        std::size_t fautif;
    };
    const Cas cas[] = {
        {{{disque.Chemin("old.png"), gros}}, 0},
        // The first file fits, the second does not: neither is written.
        {{{disque.Chemin("data.csv.txt"), "a note"}, {disque.Chemin("data.csv"), gros}}, 1},
        {{{disque.Chemin("data.csv.txt"), gros}, {disque.Chemin("data.csv"), "new data"}}, 0},
    };
    for (const Cas& c : cas) {
        EchecEcriture echec;
        EXPECT_FALSE(EcritFichiers(c.fichiers, echec));
        EXPECT_EQ(echec.fichier, c.fautif);
        EXPECT_EQ(echec.erreur, ENOSPC);
        EXPECT_EQ(Lit(disque.Chemin("old.png")), "the old picture");
        EXPECT_EQ(Lit(disque.Chemin("data.csv")), "old data");
        EXPECT_EQ(disque.Noms(), (std::vector<std::string>{"data.csv", "old.png"}));
    }
}

TEST_F(Ecriture, UnFichierEnMorceaux)
{
    // A file written piece by piece, as the data of a very long run: whole, its pieces in
    // their order; on a disk that fills up in the middle of them, nothing of it, the old
    // file left as it was.
    const auto morceaux = [](int n, std::string piece) {
        return [n, piece, faits = 0](std::string& morceau) mutable {
            morceau = piece + std::to_string(faits);
            return faits++ < n;
        };
    };
    EchecEcriture echec;
    ASSERT_TRUE(EcritFichiers({{disque.Chemin("data.csv"), "head;", morceaux(3, "p")}}, echec));
    EXPECT_EQ(Lit(disque.Chemin("data.csv")), "head;p0p1p2");
    disque.Remplit(8192);
    EXPECT_FALSE(EcritFichiers({{disque.Chemin("data.csv"), "head;", morceaux(10, std::string(4000, 'x'))}}, echec));
    EXPECT_EQ(echec.erreur, ENOSPC);
    EXPECT_EQ(Lit(disque.Chemin("data.csv")), "head;p0p1p2");
    EXPECT_EQ(disque.Noms(), std::vector<std::string>{"data.csv"});
}

TEST_F(Ecriture, ToutOuRienQuandUnNomEstPrisParUnDossier)
{
    struct Cas {
        const char* dossier;       // the name a folder holds
        bool anciens;              // the other files exist before
        std::size_t fautif;
    };
    for (const Cas& c : {Cas{"data.csv.txt", true, 0}, Cas{"data.csv", true, 1}, Cas{"data.csv", false, 1}}) {
        SCOPED_TRACE(c.dossier + std::string(c.anciens ? ", old files" : ", no old file"));
        ASSERT_EQ(::mkdir(disque.Chemin(c.dossier).c_str(), 0755), 0);
        if (c.anciens) {
            for (const char* nom : {"data.csv.txt", "data.csv"}) {
                if (std::string(nom) != c.dossier) {
                    Ecrit(disque.Chemin(nom), std::string("old ") + nom);
                }
            }
        }
        const std::vector<std::string> avant = disque.Noms();
        EchecEcriture echec;
        // The note is put in place first: when the data then fail, it gets its old file back.
        const std::vector<FichierAEcrire> fichiers = {{disque.Chemin("data.csv.txt"), "note"},
                                                      {disque.Chemin("data.csv"), "data"}};
        EXPECT_FALSE(EcritFichiers(fichiers, echec));
        EXPECT_EQ(echec.fichier, c.fautif);
        EXPECT_EQ(echec.erreur, EISDIR);
        EXPECT_EQ(disque.Noms(), avant);
        for (const char* nom : {"data.csv.txt", "data.csv"}) {
            if (c.anciens && std::string(nom) != c.dossier) {
                EXPECT_EQ(Lit(disque.Chemin(nom)), std::string("old ") + nom);
            }
        }
        ::unlink(disque.Chemin("data.csv.txt").c_str());
        ::unlink(disque.Chemin("data.csv").c_str());
        ::rmdir(disque.Chemin(c.dossier).c_str());
    }
}

TEST_F(Ecriture, LesNomsLesPlusLongsQueLeDisqueAccepte)
{
    // 255 bytes, the longest name of this file system, two-byte letters and all.
    const std::string plusLong = std::string(247, 'a') + u8"éè" + ".csv";
    ASSERT_EQ(plusLong.size(), 255u);
    EchecEcriture echec;
    EXPECT_TRUE(EcritFichiers({{disque.Chemin(plusLong), "data"}}, echec));
    EXPECT_EQ(Lit(disque.Chemin(plusLong)), "data");
    ::unlink(disque.Chemin(plusLong).c_str());

    // A data file of 252 bytes has a note of 256: neither is written, and the note is named.
    const std::string donnees = std::string(248, 'd') + ".csv";
    EXPECT_FALSE(EcritFichiers({{disque.Chemin(donnees + ".txt"), "note"}, {disque.Chemin(donnees), "data"}}, echec));
    EXPECT_EQ(echec.fichier, 0u);
    EXPECT_EQ(echec.erreur, ENAMETOOLONG);
    EXPECT_EQ(disque.Noms(), std::vector<std::string>{});
}

TEST_F(Ecriture, UnDossierAbsent)
{
    EchecEcriture echec;
    EXPECT_FALSE(EcritFichiers({{disque.Chemin("a"), "x"}, {disque.Chemin("absent/b"), "y"}}, echec));
    EXPECT_EQ(echec.fichier, 1u);
    EXPECT_EQ(echec.erreur, ENOENT);
    EXPECT_EQ(disque.Noms(), std::vector<std::string>{});
}
