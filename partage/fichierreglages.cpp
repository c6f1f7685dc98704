#include "fichierreglages.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "formats/citation.h"
#include "formats/nombres.h"
#include "tablereglages.h"
#include "valeurs.h"

namespace {

using Genre = ErreurReglages::Genre;

bool Refuse(ErreurReglages& erreur, Genre genre)
{
    erreur.genre = genre;
    return false;
}

// A value in a message, cut short, so that the message stays one line of reasonable length
// whatever the file holds.
std::string Cite(std::string_view texte)
{
    return ::Cite(texte, 40);
}

// What the lines give, and where.
struct Lignes {
    Valeurs valeurs;
    std::map<std::string, std::size_t> numeros;  // the line of each key given
};

// Why a value is refused, in the words of its kind.
bool RefuseLaValeur(const Reglage& reglage, const ValeurRefusee& refus, ErreurReglages& erreur)
{
    erreur.valeur = Cite(refus.morceau);
    erreur.min = BorneEnTexte(reglage, reglage.plage.min);
    erreur.max = BorneEnTexte(reglage, reglage.plage.max);
    switch (reglage.sorte) {
    case Sorte::Entier: return Refuse(erreur, Genre::PasUnEntier);
    case Sorte::Decimal: return Refuse(erreur, Genre::PasUnNombre);
    case Sorte::ParAllele:
    case Sorte::ParPaire: return Refuse(erreur, Genre::PasUneListe);
    case Sorte::Goulot:
        erreur.min = BorneEnTexte(reglage, reglage.PlageDe(1).min);
        return Refuse(erreur, Genre::PasUnGoulot);
    case Sorte::OuiNon: return Refuse(erreur, Genre::PasOuiNon);
    case Sorte::Affichage: return Refuse(erreur, Genre::PasUnAffichage);
    }
    return false;
}

// Text: UTF-8 without control characters (a tab aside), as every editor writes it. Binary
// data fails here at once, and a message that quotes a line of it stays readable.
bool EstDuTexte(std::string_view ligne)
{
    while (!ligne.empty()) {
        const auto c = static_cast<unsigned char>(ligne[0]);
        const std::size_t longueur = LongueurDuCaractere(ligne);
        if (longueur == 0 || (c < 0x20 && c != '\t') || c == 0x7f) {
            return false;
        }
        ligne.remove_prefix(longueur);
    }
    return true;
}

// The first line of `reste`, which then starts after its end. A line ends at LF (Unix),
// CR LF (Windows) or a lone CR (the old Macintosh, and some editors still): read at LF
// alone, a file of CRs would be one line, all of it behind its first "#".
std::string_view PremiereLigne(std::string_view& reste)
{
    const std::size_t fin = std::min(reste.find_first_of("\r\n"), reste.size());
    const std::string_view ligne = reste.substr(0, fin);
    const std::size_t saut = reste.compare(fin, 2, "\r\n") == 0 ? 2 : 1;
    reste.remove_prefix(std::min(fin + saut, reste.size()));
    return ligne;
}

bool LitLigne(std::string_view ligne, std::size_t numero, Lignes& lignes, ErreurReglages& erreur)
{
    // A comment may hold anything (an editor's other encoding, a stray byte); what comes
    // before it must be text. A "#" byte is never part of a character of several bytes.
    ligne = ligne.substr(0, ligne.find('#'));
    if (!EstDuTexte(ligne)) {
        return Refuse(erreur, Genre::PasDuTexte);
    }
    ligne = SansBlancs(ligne);
    if (ligne.empty()) {
        return true;
    }
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) {
        erreur.valeur = Cite(ligne);
        return Refuse(erreur, Genre::SansEgal);
    }
    const std::string cle(SansBlancs(ligne.substr(0, egal)));
    const Reglage* reglage = ReglageDeCle(cle);
    if (reglage == nullptr) {
        erreur.cle = Cite(cle);
        return Refuse(erreur, Genre::CleInconnue);
    }
    erreur.cle = cle;
    if (const auto deja = lignes.numeros.find(cle); deja != lignes.numeros.end()) {
        erreur.premiere = deja->second;
        return Refuse(erreur, Genre::CleRepetee);
    }
    lignes.numeros[cle] = numero;
    ValeurRefusee refus;
    const std::optional<Valeur> valeur = LitValeur(*reglage, SansBlancs(ligne.substr(egal + 1)), refus);
    if (!valeur) {
        return RefuseLaValeur(*reglage, refus, erreur);
    }
    lignes.valeurs[cle] = *valeur;
    return true;
}

// What does not hold between the values, on the line of the key at fault.
bool RefuseLEnsemble(const Incoherence& incoherence, const Lignes& lignes, ErreurReglages& erreur)
{
    erreur.cle = incoherence.cle;
    erreur.ligne = lignes.numeros.at(incoherence.cle);
    erreur.valeur = std::to_string(incoherence.donnes);
    switch (incoherence.genre) {
    case Incoherence::Somme:
        erreur.valeur = EnChiffresSignificatifs(incoherence.somme, 6);
        return Refuse(erreur, Genre::Somme);
    case Incoherence::Longueur:
    case Incoherence::LongueurDesPaires:
        erreur.min = std::to_string(incoherence.attendus);
        return Refuse(erreur, incoherence.genre == Incoherence::Longueur ? Genre::Longueur : Genre::LongueurDesPaires);
    case Incoherence::GoulotTardif:
        erreur.max = std::to_string(incoherence.attendus - 1);
        return Refuse(erreur, Genre::GoulotTardif);
    case Incoherence::GoulotTropGrand:
        erreur.max = std::to_string(incoherence.attendus);
        return Refuse(erreur, Genre::GoulotTropGrand);
    }
    return false;
}

// The phrase with each {field} replaced by its text, in one pass: a file name that holds
// braces is not taken for a field.
std::string Remplit(const std::string& phrase, const std::map<std::string, std::string>& champs)
{
    std::string texte;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const std::size_t fin = phrase.find('}', i);
        const auto champ = phrase[i] == '{' && fin != std::string::npos ? champs.find(phrase.substr(i + 1, fin - i - 1))
                                                                         : champs.end();
        if (champ != champs.end()) {
            texte += champ->second;
            i = fin;
        } else {
            texte += phrase[i];
        }
    }
    return texte;
}

const char* const kUnePaire =
    "{file}, line {line}: {key}: expected 1 value, for the one pair of alleles in use (1-2), got {value}";

}  // namespace

bool LitReglages(const std::string& texte, ReglagesLus& lus, ErreurReglages& erreur)
{
    erreur = {};
    std::string_view reste = texte;
    if (reste.rfind("\xef\xbb\xbf", 0) == 0) {
        reste.remove_prefix(3);  // the byte-order mark of some editors
    }
    Lignes lignes;
    for (std::size_t numero = 1; !reste.empty(); ++numero) {
        const std::string_view ligne = PremiereLigne(reste);
        if (!LitLigne(ligne, numero, lignes, erreur)) {
            erreur.ligne = numero;
            return false;
        }
    }
    ReglagesLus resultat;
    Incoherence incoherence;
    if (!Assemble(lignes.valeurs, kReglesDesReglages, resultat.configuration, incoherence)) {
        return RefuseLEnsemble(incoherence, lignes, erreur);
    }
    resultat.valeurs = std::move(lignes.valeurs);
    lus = std::move(resultat);
    return true;
}

bool LitFichierReglages(const std::string& chemin, ReglagesLus& lus, ErreurReglages& erreur)
{
    erreur = {};
    // Opened without waiting, so that a pipe that nobody writes to does not hold the
    // program; then whatever is not a file (a pipe, a device, a folder) is refused before
    // anything is read from it.
    const int descripteur = open(chemin.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descripteur < 0) {
        return Refuse(erreur, errno == ENOENT ? Genre::Absent : Genre::Illisible);
    }
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(fdopen(descripteur, "rb"), std::fclose);
    struct stat etat {};
    if (!fichier) {
        close(descripteur);
        return Refuse(erreur, Genre::Illisible);
    }
    if (fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        return Refuse(erreur, Genre::PasUnFichier);
    }
    // One byte more than the largest file allowed says whether it is larger, without
    // reading a file of any size to the end.
    std::string texte(kTailleMaxReglages + 1, '\0');
    texte.resize(std::fread(texte.data(), 1, texte.size(), fichier.get()));
    if (std::ferror(fichier.get()) != 0) {
        return Refuse(erreur, Genre::Illisible);
    }
    if (texte.size() > kTailleMaxReglages) {
        erreur.max = std::to_string(kTailleMaxReglages);
        return Refuse(erreur, Genre::TropGrand);
    }
    return LitReglages(texte, lus, erreur);
}

std::string TexteReglages(const Configuration& configuration)
{
    std::string texte = "# Morvane settings: one \"key = value\" a line; a key left out keeps its default\n";
    for (const Reglage& reglage : TableDesReglages()) {
        if (const std::optional<Valeur> valeur = reglage.lit(configuration)) {
            const std::string ecrite = reglage.sorte == Sorte::Affichage ? "contrast" : TexteDeValeur(*valeur, ", ");
            texte += std::string(reglage.cle) + " = " + ecrite + "\n";
        } else if (reglage.id == Cle::Frequences) {
            // Three equal shares are no whole thousandths; left out, the key gives them back.
            texte += "# frequencies: equal shares, the default\n";
        }
    }
    return texte;
}

const std::vector<std::string>& PhrasesReglages()
{
    static const std::vector<std::string> phrases = {
        "{file} does not exist",
        "{file} cannot be read",
        "{file} is not a file (a folder, a device or a pipe)",
        "{file} is too large for a settings file (more than {max} bytes)",
        "{file}, line {line}: this is not a line of text; is it a settings file?",
        "{file}, line {line}: expected key = value, got {value}",
        "{file}, line {line}: unknown key {key} (the keys are {keys})",
        "{file}, line {line}: {key} is given a second time (first on line {first})",
        "{file}, line {line}: {key}: expected a whole number from {min} to {max}, got {value}",
        "{file}, line {line}: {key}: expected a number from {min} to {max}, got {value}",
        "{file}, line {line}: {key}: expected numbers from {min} to {max} separated by commas, got {value}",
        "{file}, line {line}: {key}: expected {min} values, one per allele (alleles = {min}), got {value}",
        "{file}, line {line}: the frequencies add up to {value}, not 1 (within 0.001)",
        "{file}, line {line}: {key}: expected yes or no, got {value}",
        "{file}, line {line}: {key}: expected {min} values, one per pair of alleles in use (1-2, 1-3, 1-4, 2-3, "
        "2-4, 3-4 as far as there are alleles), got {value}",
        "{file}, line {line}: {key}: expected three whole numbers G, C, D (the first generation, from 0; the "
        "headcount, from {min} to the cap; the number of generations, from 1), got {value}",
        "{file}, line {line}: the bottleneck starts at generation {value}, after the last generation of the run "
        "({max})",
        "{file}, line {line}: the bottleneck's headcount {value} is above the cap ({max})",
        "{file}, line {line}: {key}: expected normal or contrast, got {value}",
        // The singular of a count that may be one: two alleles make one pair.
        kUnePaire,
    };
    return phrases;
}

std::string Explique(const ErreurReglages& erreur, const std::string& fichier, const Traducteur& traduit)
{
    std::string cles;
    for (const Reglage& reglage : TableDesReglages()) {
        cles += (cles.empty() ? "" : ", ") + std::string(reglage.cle);
    }
    const bool une = erreur.genre == Genre::LongueurDesPaires && erreur.min == "1";
    const std::string phrase = une ? kUnePaire : PhrasesReglages().at(erreur.genre);
    return Remplit(traduit ? traduit(phrase) : phrase, {{"file", fichier},
                                                         {"line", std::to_string(erreur.ligne)},
                                                         {"first", std::to_string(erreur.premiere)},
                                                         {"key", erreur.cle},
                                                         {"keys", cles},
                                                         {"value", erreur.valeur},
                                                         {"min", erreur.min},
                                                         {"max", erreur.max}});
}
