#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// A workbook (.xlsx) of sheets of numbers and texts, with a chart of curves on a sheet of its
// own, written with libxlsxwriter whole or not at all, as every file of the program
// (ecriture.h): beside its target under a short temporary name, which takes the target's
// name only once the library has closed it without an error and it is on the disk. The
// numbers are written as numbers, with a decimal point whatever the locale (the library
// would write them in the locale's), to 16 significant digits: a number of 15 digits or
// fewer (every number of the CSV) reads back as itself. The texts are UTF-8.
//
// Each sheet's rows are written in order, one after the other: the library keeps the row
// being written and puts the others in temporary files of its own, beside the target, on its
// disk, so that a sheet of millions of cells is never held in memory, and that a disk that
// fills up makes the workbook fail rather than come out short.
//
// Every call is made on the thread that made the workbook, which uses the C locale for its
// numbers until the workbook is gone.

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

// The largest sheet that spreadsheets open, and the most curves of one chart.
constexpr std::uint32_t kLignesParFeuille = 1048576;
constexpr unsigned kColonnesParFeuille = 16384;
constexpr unsigned kCourbesParGraphe = 255;

// How a number is shown (it is stored whole): as it is, or with four decimals.
enum class Presentation { Telle, QuatreDecimales };

class Classeur;

class Feuille {
public:
    // The next cells of the row being written, in any order of columns; a cell left out is
    // empty. Texts are UTF-8.
    void Texte(unsigned colonne, const std::string& texte);
    void Nombre(unsigned colonne, double valeur, Presentation presentation = Presentation::Telle);
    // The row of headers, in bold and kept in view when the sheet scrolls: before any other.
    void EnTetes(const std::vector<std::string>& textes);
    // The next row.
    void LigneSuivante() { ++ligne_; }

    const std::string& Nom() const { return nom_; }
    std::uint32_t Ligne() const { return ligne_; }

private:
    friend class Classeur;
    Feuille(Classeur& classeur, lxw_worksheet* feuille, std::string nom)
        : classeur_(classeur), feuille_(feuille), nom_(std::move(nom))
    {
    }

    Classeur& classeur_;
    lxw_worksheet* feuille_;  // none when the library could not make it: the workbook fails
    std::string nom_;
    std::uint32_t ligne_ = 0;
};

// A chart of curves drawn from columns of a sheet against one of them, rows `premiere` to
// `derniere`.
struct GrapheDuClasseur {
    struct Courbe {
        std::string nom;
        unsigned colonne;
        std::uint32_t couleur;  // 0xRRGGBB
        bool dansLaLegende;
    };
    std::string titre, axeX, axeY;
    const Feuille* donnees = nullptr;
    unsigned colonneX = 0;
    std::uint32_t premiere = 0, derniere = 0;
    double minY = 0.0, maxY = 0.0;
    std::vector<Courbe> courbes;  // at most kCourbesParGraphe
};

class Classeur {
public:
    // A workbook that is to take `chemin`'s place; nothing is written there until Termine.
    explicit Classeur(const std::string& chemin);
    // Unless Termine has put it in place, nothing is left of the workbook.
    ~Classeur();
    Classeur(const Classeur&) = delete;
    Classeur& operator=(const Classeur&) = delete;

    // A new sheet, after those made before; `nom` holds at most 31 characters, none of
    // []:*?/\ and is not another sheet's.
    Feuille& AjouteFeuille(const std::string& nom);
    // A chart on a sheet of its own, after those made before.
    void AjouteGraphe(const std::string& nom, const GrapheDuClasseur& graphe);

    // Gives the workbook up: Termine then writes nothing and says ECANCELED.
    void Abandonne();

    // The first failure so far (0: none), as Termine says it: a target that cannot be
    // written is known at once, before anything is computed for it.
    int Erreur() const { return erreur_; }

    // Closes the workbook and puts it in `chemin`'s place: 0, or the error (an errno): the
    // system's, ENOMEM, or EFBIG for more rows or columns than a sheet holds or a text
    // longer than a cell holds. Nothing is then left of the workbook, and the target is as it
    // was.
    int Termine();

private:
    friend class Feuille;
    // The first failure of the library's calls, as an errno.
    void Echec(int codeDeLaBibliotheque);
    lxw_format* Format(Presentation presentation) const;

    std::string chemin_;
    std::string provisoire_;
    std::string dossier_;  // the library's temporary files
    struct Locale;
    std::unique_ptr<Locale> locale_;
    lxw_workbook* classeur_ = nullptr;
    lxw_format* gras_ = nullptr;
    lxw_format* quatreDecimales_ = nullptr;
    std::vector<std::unique_ptr<Feuille>> feuilles_;
    int erreur_ = 0;
    bool termine_ = false;
};
