#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "configuration.h"
#include "valeurs.h"

// Settings files (.morvane): the settings of the window, one "key = value" a line, in the
// units of morvane-sim, so that a teacher can read and write them by hand:
//
//   # Morvane settings
//   alleles = 2
//   frequencies = 0.2, 0.8
//   lethalities = 0, 0
//   founders = 100
//   cap = 100
//   generations = 1000
//   fertility = 2.5
//   populations = 1
//   seed = 1234
//   expected = no
//
// and, only when it is on, the high-contrast display: "display = contrast" (or "normal").
//
// and, only when they are on, the forces (left out, each is off):
//
//   heterozygote_lethalities = 0.1     # per pair of alleles: 1-2, 1-3, 1-4, 2-3, 2-4, 3-4
//   mutations = 0.001, 0.001           # per allele, 0 ... 0.01
//   migration = 0.02                   # 0 ... 0.5, among the populations
//   bottleneck = 50, 20, 5             # generation, headcount, number of generations
//
// Lines end in LF, CR LF or CR, as any editor writes them, mixed or not.
// A "#" starts a comment, to the end of the line, which may hold any bytes; what comes
// before it must be text (UTF-8). Every key may be left out: it keeps its default. The keys,
// their ranges and their rules are those of the table of settings (tablereglages.h):
// the values are read as the settings window takes them: a value outside its field's range
// is refused, the founders are held at the cap, the frequencies end in whole thousandths
// that add up to 1.

// The largest file read: far above any file of settings, far below what would take time.
constexpr std::size_t kTailleMaxReglages = 64 * 1024;

// Why a file was refused, and where.
struct ErreurReglages {
    enum Genre {
        Absent,        // no such file
        Illisible,     // it could not be read
        PasUnFichier,  // a folder, a device, a pipe: anything but a file
        TropGrand,     // more than kTailleMaxReglages bytes
        PasDuTexte,    // a control character: not a text file
        SansEgal,      // a line that is no "key = value"
        CleInconnue,
        CleRepetee,
        PasUnEntier,   // not a whole number in its range
        PasUnNombre,   // not a decimal number in its range
        PasUneListe,   // an item of a list that is no number from 0 to 1
        Longueur,      // a list that has not one value per allele
        Somme,         // frequencies that do not add up to 1
        PasOuiNon,
        LongueurDesPaires,  // a list that has not one value per pair of alleles in use
        PasUnGoulot,        // not three whole numbers G, C, D in their ranges
        GoulotTardif,       // a bottleneck that starts after the last generation
        GoulotTropGrand,    // a bottleneck's headcount above the cap
        PasUnAffichage,     // a display that is neither normal nor contrast
    };
    Genre genre = Absent;
    std::size_t ligne = 0;   // from 1; 0 for the file as a whole
    std::size_t premiere = 0;  // CleRepetee: the line where the key was given first
    std::string cle;
    std::string valeur;      // as written (shortened if long); for Longueur, the count given
    // The range; for Longueur and LongueurDesPaires, the count expected in `min`; for
    // GoulotTardif, the last generation in `max`; for GoulotTropGrand, the cap in `max`.
    std::string min, max;
};

// What a file gives: the settings (defaults where it says nothing), and the values it
// gives, by key, as written.
struct ReglagesLus {
    Configuration configuration;
    Valeurs valeurs;
};

// Reads the text of a settings file. False, with the reason in `erreur`, when anything in
// it is wrong; `lus` is then left as it was.
bool LitReglages(const std::string& texte, ReglagesLus& lus, ErreurReglages& erreur);

// The same from a file. Anything but a regular file (a folder, a device, a pipe that
// nobody writes to) is refused at once, without being read or waited on.
bool LitFichierReglages(const std::string& chemin, ReglagesLus& lus, ErreurReglages& erreur);

// The text of a file that gives back these settings exactly: every setting, each number as
// short as that allows, and the seed only when one is fixed.
std::string TexteReglages(const Configuration& configuration);

// The message of an error on one line, naming the file as `fichier` shows it. In English,
// unless `traduit` gives the sentence of each kind of error in another language: it
// receives the English sentence, with its fields in braces ("{file}, line {line}: ..."),
// and returns it translated with the same fields, which are then filled in.
using Traducteur = std::function<std::string(const std::string& phrase)>;
std::string Explique(const ErreurReglages& erreur, const std::string& fichier, const Traducteur& traduit = {});

// Every English sentence that Explique may pass to `traduit`: one for each kind of error,
// in the order of the kinds, then the singulars of counts that may be one.
const std::vector<std::string>& PhrasesReglages();
