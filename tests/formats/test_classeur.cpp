// Workbooks, read back by a reader apart from the library that writes them (openpyxl): their
// numbers are numbers whatever the locale, their texts UTF-8; and one is written whole or not
// at all, like every file: a workbook that cannot be written, or that its writer gives up,
// leaves nothing behind, and the file it was to replace as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>

#include "formats/classeur.h"
#include "formats/classeurdesruns.h"
#include "modele/atelier.h"
#include "modele/replicats.h"
#include "lecture.h"
#include "localetemporaire.h"
#include "petitdisque.h"

namespace {

// What the reader finds in the workbook, one line per sheet and cell ("sheet NAME",
// "ROW COLUMN n|t VALUE") and per chart's curve; empty when it is no workbook.
std::string CeQuOnLit(const std::string& chemin)
{
    const std::string sortie = chemin + ".lu";
    const std::string commande = std::string(MORVANE_PYTHON " " MORVANE_LIT_CLASSEUR " '") + chemin + "' > '" +
                                 sortie + "' 2>/dev/null";
    const int statut = std::system(commande.c_str());
    const std::string lu = statut == 0 ? Lit(sortie) : std::string();
    std::remove(sortie.c_str());
    return lu;
}

// The number that the reader wrote, as a double: the same bits as written. Read by a stream,
// which keeps the C locale's point whatever the C library's locale.
double Double(const std::string& texte)
{
    double x = 0.0;
    std::istringstream(texte) >> x;
    return x;
}

const std::vector<double> kNombres = {0.0, 0.5, 12.3457, 99.9999, 100.0, 1e-05, 33.3333321, 123456789.0, 2.5e-300,
                                      -7.25};

// A workbook of one sheet: a row of headers, then one row per number, the number and its
// text.
int EcritLesNombres(const std::string& chemin)
{
    Classeur classeur(chemin);
    Feuille& feuille = classeur.AjouteFeuille("génération");
    feuille.EnTetes({"nombre", "χ² texte"});
    for (const double x : kNombres) {
        feuille.Nombre(0, x, Presentation::QuatreDecimales);
        feuille.Texte(1, std::to_string(x));
        feuille.LigneSuivante();
    }
    return classeur.Termine();
}

}  // namespace

TEST(Classeur, LesNombresSontDesNombresDansToutesLesLocales)
{
    // The locales whose decimal separator is a comma are made for the tests (LOCPATH).
    const std::string dossier = ::testing::TempDir();
    for (const char* nom : {"C", "fr_FR.UTF-8", "es_ES.UTF-8"}) {
        SCOPED_TRACE(nom);
        const Locale locale(LC_ALL, nom);
        ASSERT_TRUE(locale.Ok()) << "no locale " << nom;
        const std::string chemin = dossier + "/nombres-" + std::to_string(::getpid()) + ".xlsx";
        ASSERT_EQ(EcritLesNombres(chemin), 0);
        std::istringstream lu(CeQuOnLit(chemin));
        std::remove(chemin.c_str());
        std::string ligne;
        ASSERT_TRUE(std::getline(lu, ligne));
        EXPECT_EQ(ligne, "sheet génération");
        ASSERT_TRUE(std::getline(lu, ligne));
        EXPECT_EQ(ligne, "0 0 t nombre");
        ASSERT_TRUE(std::getline(lu, ligne));
        EXPECT_EQ(ligne, "0 1 t χ² texte");
        for (std::size_t i = 0; i < kNombres.size(); ++i) {
            std::size_t rang = 0, colonne = 0;
            std::string genre, valeur, texte;
            lu >> rang >> colonne >> genre >> valeur;
            EXPECT_EQ(rang, i + 1);
            EXPECT_EQ(colonne, 0u);
            EXPECT_EQ(genre, "n");
            EXPECT_EQ(Double(valeur), kNombres[i]) << valeur;
            std::getline(lu, ligne);
            std::getline(lu, ligne);  // the text of the number, in the C locale's digits or not
            EXPECT_NE(ligne.find(" t "), std::string::npos) << ligne;
        }
    }
}

namespace {

// A case of a workbook that cannot be written, on a small disk of its own.
struct Refus {
    const char* nom;
    std::function<std::string(PetitDisque&)> prepare;  // the target
    std::function<void(Classeur&)> ecrit;
    int erreur;
};

// More rows than a sheet holds.
void TropDeLignes(Classeur& classeur)
{
    Feuille& feuille = classeur.AjouteFeuille("a");
    for (std::uint32_t l = 0; l <= kLignesParFeuille; ++l) {
        feuille.LigneSuivante();
    }
    feuille.Nombre(0, 1.0);
}

// Enough numbers to fill the small disk's 64 KB, compressed as they are.
void BeaucoupDeNombres(Classeur& classeur)
{
    Feuille& feuille = classeur.AjouteFeuille("a");
    std::uint64_t x = 88172645463325252ULL;
    for (int l = 0; l < 20000; ++l) {
        for (unsigned c = 0; c < 4; ++c) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            feuille.Nombre(c, static_cast<double>(x % 1000000007) / 7.0);
        }
        feuille.LigneSuivante();
    }
}

}  // namespace

TEST(Classeur, UnClasseurQuiNeSEcritPasNeLaisseRien)
{
    const std::string ancien = "l'ancien fichier\n";
    const auto existant = [&ancien](PetitDisque& disque) {
        std::ofstream(disque.Chemin("donnees.xlsx")) << ancien;
        return disque.Chemin("donnees.xlsx");
    };
    const std::vector<Refus> cas = {
        {"a folder that does not exist", [](PetitDisque& d) { return d.Chemin("absent/donnees.xlsx"); },
         [](Classeur& c) { c.AjouteFeuille("a").Nombre(0, 1.0); }, ENOENT},
        {"a folder that takes no file", [](PetitDisque& d) { d.LectureSeule(); return d.Chemin("donnees.xlsx"); },
         [](Classeur& c) { c.AjouteFeuille("a").Nombre(0, 1.0); }, EROFS},
        {"a full disk, over an old file",
         [&existant](PetitDisque& d) {
             const std::string chemin = existant(d);
             d.Remplit(16 * 1024);
             return chemin;
         },
         BeaucoupDeNombres, ENOSPC},
        {"more rows than a sheet holds, over an old file", existant, TropDeLignes, EFBIG},
        {"a folder of the target's name",
         [](PetitDisque& d) {
             ::mkdir(d.Chemin("donnees.xlsx").c_str(), 0755);
             return d.Chemin("donnees.xlsx");
         },
         [](Classeur& c) { c.AjouteFeuille("a").Nombre(0, 1.0); }, EISDIR},
    };
    for (const Refus& c : cas) {
        SCOPED_TRACE(c.nom);
        PetitDisque disque;
        AVEC_PETIT_DISQUE(disque);
        const std::string chemin = c.prepare(disque);
        const std::vector<std::string> avant = disque.Noms();
        const std::string contenu = Lit(chemin);
        Classeur classeur(chemin);
        c.ecrit(classeur);
        EXPECT_EQ(classeur.Termine(), c.erreur);
        EXPECT_EQ(disque.Noms(), avant);
        EXPECT_EQ(Lit(chemin), contenu);
    }
}

TEST(Classeur, UnClasseurLaisseEnPlanNeLaisseRien)
{
    PetitDisque disque;
    AVEC_PETIT_DISQUE(disque);
    {
        Classeur classeur(disque.Chemin("donnees.xlsx"));
        classeur.AjouteFeuille("a").Nombre(0, 1.0);
    }
    EXPECT_TRUE(disque.Noms().empty());
}

TEST(Classeur, LAvanceDitLaPartEcriteEtPeutToutAbandonner)
{
    // The share written grows to 1, once per generation and once per run's genotypes; a
    // caller that gives the workbook up at any of them leaves nothing.
    PetitDisque disque;
    AVEC_PETIT_DISQUE(disque);
    Parametres parametres;
    parametres.effectifMini = parametres.effectifMaxi = 30;
    parametres.nbGenerations = 12;
    Replicats runs(parametres, 3, 5);
    Atelier atelier(1);
    for (std::uint32_t g = 0; g < parametres.nbGenerations; ++g) {
        runs.Avance(atelier);
    }
    ContenuDuClasseur contenu{runs, Precision::QuatreDecimales, "alleles = 2\n", "morvane-sim --seed 5", {}};
    std::vector<double> parts;
    contenu.avance = [&parts](double part) {
        parts.push_back(part);
        return true;
    };
    Classeur entier(disque.Chemin("entier.xlsx"));
    ASSERT_EQ(EcritClasseur(entier, contenu, MotsDuRunner()), 0);
    ASSERT_EQ(parts.size(), 12u + 3u);
    EXPECT_TRUE(std::is_sorted(parts.begin(), parts.end()));
    EXPECT_GT(parts.front(), 0.0);
    EXPECT_DOUBLE_EQ(parts.back(), 1.0);
    for (std::size_t abandon : {std::size_t{0}, std::size_t{11}, std::size_t{13}}) {
        SCOPED_TRACE(abandon);
        std::size_t appels = 0;
        contenu.avance = [&appels, abandon](double) { return appels++ < abandon; };
        Classeur classeur(disque.Chemin("abandonne.xlsx"));
        EXPECT_EQ(EcritClasseur(classeur, contenu, MotsDuRunner()), ECANCELED);
        EXPECT_EQ(appels, abandon + 1);
        EXPECT_EQ(disque.Noms(), std::vector<std::string>{"entier.xlsx"});
    }
}
