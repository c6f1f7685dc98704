/*
 * Reads a settings text of "key = value" lines into Parametres, writes Parametres back as such a
 * text, and turns a refusal into a sentence. LitFichierReglages loads a bounded number of bytes
 * and hands them to LitReglages, which passes each line to LitLigne; the key picks a reader from
 * Cles, and that reader stores its value in Valeurs. Only when all lines are in does Assemble
 * check the values against each other and lay them over the defaults. The first failure stops the
 * reading: each step fills its part of one ErreurReglages, which Explique puts into the phrase of
 * that kind. The caller's ReglagesLus changes only on full success.
 */
#include "fichierreglages.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "decimal.h"

namespace {

using Genre = ErreurReglages::Genre;

// What the lines give, each value read and checked against its own range; what depends
// on several (the lists' lengths, the founders against the cap) is settled once all are in.
struct Valeurs {
    // Empty as long as the file has not given the key, which is how Assemble tells a missing key,
    // where the default stays, from a value that happens to equal the default.
    std::optional<std::uint64_t> alleles, fondateurs, plafond, generations, populations, graine;
    std::optional<double> fecondite;
    std::optional<std::vector<double>> frequences, letalites;
    std::optional<bool> attendue;
    std::map<std::string, std::size_t> lignes;  // the line of each key given
};

// Sets the kind alone: the texts a phrase needs (valeur, min, max, cle) are filled by the caller.
// The constant false lets a reader end on this call.
bool Refuse(ErreurReglages& erreur, Genre genre)
{
    erreur.genre = genre;
    return false;
}

// A value in a message: between quotes, and cut short, so that the message stays one line
// of reasonable length whatever the file holds.
std::string Cite(std::string_view texte)
{
    constexpr std::size_t kLongueur = 40;
    if (texte.size() <= kLongueur) {
        return "'" + std::string(texte) + "'";
    }
    // The byte at the cut is the first one dropped. If it continues a character, the cut moves
    // back to that character's first byte: for a two-byte character at bytes 39 and 40, it goes
    // from 40 to 39 and the whole character is left out.
    std::size_t coupure = kLongueur;
    while (coupure > 0 && (static_cast<unsigned char>(texte[coupure]) & 0xc0) == 0x80) {
        --coupure;  // not inside a character of several bytes
    }
    return "'" + std::string(texte.substr(0, coupure)) + "\u2026'";
}

// Trims spaces and tabs at both ends, not inside. The result is a view into the argument's
// characters, so it must not outlive them; a text of blanks alone gives an empty view.
std::string_view SansBlancs(std::string_view texte)
{
    const std::size_t debut = texte.find_first_not_of(" \t");
    if (debut == std::string_view::npos) {
        return {};
    }
    return texte.substr(debut, texte.find_last_not_of(" \t") - debut + 1);
}

// Goes through to_chars, which ignores the locale, so that the decimal separator in a message is a
// point everywhere.
std::string EnTexte(double x, std::chars_format format, int precision)
{
    char tampon[64];
    const auto fin = std::to_chars(tampon, tampon + sizeof tampon, x, format, precision).ptr;
    return std::string(tampon, fin);
}

// Writes valeur only on success. A text that is no whole number and a number outside min to max
// get the same refusal, whose phrase names both bounds; the bounds themselves are accepted.
bool Entier(std::string_view texte, std::uint64_t min, std::uint64_t max, std::optional<std::uint64_t>& valeur,
            ErreurReglages& erreur)
{
    const std::optional<std::uint64_t> n = LitEntier(texte);
    if (!n || *n < min || *n > max) {
        erreur.valeur = Cite(texte);
        erreur.min = std::to_string(min);
        erreur.max = std::to_string(max);
        return Refuse(erreur, Genre::PasUnEntier);
    }
    valeur = *n;
    return true;
}

// Same contract as Entier for a decimal number, exponent allowed. The bounds are shown with one
// decimal, so that 2 reads "2.0" and the reader of the message sees that decimals are welcome.
bool Reel(std::string_view texte, double min, double max, std::optional<double>& valeur, ErreurReglages& erreur)
{
    const std::optional<double> x = LitDecimal(texte, Exposant::Permis);
    if (!x || *x < min || *x > max) {
        erreur.valeur = Cite(texte);
        erreur.min = EnTexte(min, std::chars_format::fixed, 1);
        erreur.max = EnTexte(max, std::chars_format::fixed, 1);
        return Refuse(erreur, Genre::PasUnNombre);
    }
    valeur = *x;
    return true;
}

// Numbers from 0 to 1 separated by commas, blanks allowed around each.
bool Liste(std::string_view texte, std::optional<std::vector<double>>& valeurs, ErreurReglages& erreur)
{
    std::vector<double> liste;
    std::size_t debut = 0;
    while (true) {
        const std::size_t virgule = texte.find(',', debut);
        // At the last item virgule is npos and the length is a huge number, which substr cuts to
        // what is left. In "0.5, 0.25" the first piece is bytes 0 to 2; the second starts at 4,
        // with a blank that SansBlancs removes.
        const std::string_view morceau = SansBlancs(texte.substr(debut, virgule - debut));
        const std::optional<double> x = LitDecimal(morceau, Exposant::Permis);
        // Written as a negated "inside" test because comparisons with a NaN are false: this form
        // refuses one, where "below 0 or above 1" would let it in.
        if (!x || !(*x >= 0.0 && *x <= 1.0)) {
            // An empty item (",,", a comma at the end) is shown with the whole list.
            erreur.valeur = Cite(morceau.empty() ? texte : morceau);
            return Refuse(erreur, Genre::PasUneListe);
        }
        liste.push_back(*x);
        if (virgule == std::string_view::npos) {
            break;
        }
        debut = virgule + 1;
    }
    // Handed over only once the whole list is read, so that a refusal halfway leaves no partial
    // list behind.
    valeurs = std::move(liste);
    return true;
}

// Exact, lower-case words only: "Yes" or "true" is refused. The text must come already trimmed, as
// LitLigne passes it.
bool OuiNon(std::string_view texte, std::optional<bool>& valeur, ErreurReglages& erreur)
{
    if (texte != "yes" && texte != "no") {
        erreur.valeur = Cite(texte);
        return Refuse(erreur, Genre::PasOuiNon);
    }
    valeur = texte == "yes";
    return true;
}

using Lecture = bool (*)(std::string_view texte, Valeurs& v, ErreurReglages& erreur);

// The keys, in the order in which the writer writes them, and how each value is read.
const std::vector<std::pair<std::string, Lecture>>& Cles()
{
    // Built once, at the first call, and shared by LitLigne for the lookup and by Explique for the
    // list of keys. A key added here must also be settled in Assemble and written in
    // TexteReglages, or its value is read and then lost. Each lambda captures nothing, which is
    // what lets it convert to the plain function pointer Lecture.
    static const std::vector<std::pair<std::string, Lecture>> cles = {
        {"alleles", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             return Entier(t, kAllelesMin, kAllelesMax, v.alleles, e);
         }},
        {"frequencies", [](std::string_view t, Valeurs& v, ErreurReglages& e) { return Liste(t, v.frequences, e); }},
        {"lethalities", [](std::string_view t, Valeurs& v, ErreurReglages& e) { return Liste(t, v.letalites, e); }},
        {"founders", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             return Entier(t, kEffectifMin, kEffectifMax, v.fondateurs, e);
         }},
        {"cap", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             return Entier(t, kEffectifMin, kEffectifMax, v.plafond, e);
         }},
        {"generations", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             return Entier(t, kGenerationsMin, kGenerationsMax, v.generations, e);
         }},
        {"fertility", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             return Reel(t, kFeconditeMin, kFeconditeMax, v.fecondite, e);
         }},
        {"populations", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             return Entier(t, kPopulationsMin, kPopulationsMax, v.populations, e);
         }},
        {"seed", [](std::string_view t, Valeurs& v, ErreurReglages& e) {
             // The upper bound is the largest 32-bit unsigned number, so the narrowing cast in
             // Assemble loses nothing. 0 is a seed like any other.
             return Entier(t, 0, 4294967295u, v.graine, e);
         }},
        {"expected", [](std::string_view t, Valeurs& v, ErreurReglages& e) { return OuiNon(t, v.attendue, e); }},
    };
    return cles;
}

// Text: UTF-8 without control characters (a tab aside), as every editor writes it. Binary
// data fails here at once, and a message that quotes a line of it stays readable.
bool EstDuTexte(std::string_view ligne)
{
    for (std::size_t i = 0; i < ligne.size(); ++i) {
        const auto c = static_cast<unsigned char>(ligne[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f) {
                return false;
            }
            continue;
        }
        // The length of the character and the range of its second byte, which rule out
        // the forms that are too long, the surrogates and what lies beyond U+10FFFF.
        int suite = 0;
        unsigned char bas = 0x80;
        unsigned char haut = 0xbf;
        // 0xc0 and 0xc1 could only start a form that is too long, so they fall to the refusal
        // below, together with stray continuation bytes (0x80 to 0xbf) and everything from 0xf5
        // up.
        if (c >= 0xc2 && c <= 0xdf) {
            suite = 1;
        } else if (c >= 0xe0 && c <= 0xef) {
            suite = 2;
            bas = c == 0xe0 ? 0xa0 : 0x80;
            haut = c == 0xed ? 0x9f : 0xbf;
        } else if (c >= 0xf0 && c <= 0xf4) {
            suite = 3;
            bas = c == 0xf0 ? 0x90 : 0x80;
            haut = c == 0xf4 ? 0x8f : 0xbf;
        } else {
            return false;
        }
        for (int k = 1; k <= suite; ++k) {
            // A byte missing at the end of the line counts as 0, which is under every lower bound:
            // a character cut short is refused without reading past the view.
            const auto o = i + k < ligne.size() ? static_cast<unsigned char>(ligne[i + k]) : 0;
            if (o < (k == 1 ? bas : 0x80) || o > (k == 1 ? haut : 0xbf)) {
                return false;
            }
        }
        // Skips the continuation bytes only; the loop's own step passes the first byte. For the
        // two bytes c3 a9, suite is 1 and the next turn starts right after them.
        i += suite;
    }
    return true;
}

// Returns true for a blank or comment line too, with nothing stored. The line number is not set on
// a refusal here, LitReglages adds it.
bool LitLigne(std::string_view ligne, std::size_t numero, Valeurs& v, ErreurReglages& erreur)
{
    if (!EstDuTexte(ligne)) {
        return Refuse(erreur, Genre::PasDuTexte);
    }
    // The text check comes before this cut, so a comment must be valid text as well. A "#" starts
    // a comment wherever it stands, even within a value; without one, find gives npos and the
    // whole line is kept.
    ligne = SansBlancs(ligne.substr(0, ligne.find('#')));
    if (ligne.empty()) {
        return true;
    }
    const std::size_t egal = ligne.find('=');
    if (egal == std::string_view::npos) {
        erreur.valeur = Cite(ligne);
        return Refuse(erreur, Genre::SansEgal);
    }
    // Splits at the first "=": a second one belongs to the value, where its reader refuses it.
    // Keys match exactly, case included, and a line such as "= 5" has an empty key, reported as
    // unknown.
    const std::string cle(SansBlancs(ligne.substr(0, egal)));
    const auto champ = std::find_if(Cles().begin(), Cles().end(), [&cle](const auto& c) { return c.first == cle; });
    if (champ == Cles().end()) {
        erreur.cle = Cite(cle);
        return Refuse(erreur, Genre::CleInconnue);
    }
    // Set before the value is read, since the readers know nothing of the key they serve. It
    // therefore stays filled after a good line: erreur means something only when false is
    // returned.
    erreur.cle = cle;
    if (const auto deja = v.lignes.find(cle); deja != v.lignes.end()) {
        erreur.premiere = deja->second;
        return Refuse(erreur, Genre::CleRepetee);
    }
    // Noted as soon as the key is accepted, so that each value present in Valeurs has its line
    // here; Assemble counts on that.
    v.lignes[cle] = numero;
    return champ->second(SansBlancs(ligne.substr(egal + 1)), v, erreur);
}

// Reuses the fields of the other messages: min carries the number of values expected and valeur
// the number found, as the phrase for this kind expects them.
bool Longueur(const std::vector<double>& liste, std::uint32_t nbAlleles, ErreurReglages& erreur)
{
    if (liste.size() == nbAlleles) {
        return true;
    }
    erreur.min = std::to_string(nbAlleles);
    erreur.valeur = std::to_string(liste.size());
    return Refuse(erreur, Genre::Longueur);
}

// The settings from the defaults and what the file gives, with the settings window's rules.
bool Assemble(const Valeurs& v, Parametres& p, ErreurReglages& erreur)
{
    // The number of alleles comes first, whatever the order of the lines in the file: both lists
    // are measured against it, and Ajuste has to give the defaults for that number before any list
    // replaces them.
    p.nbAlleles = static_cast<std::uint32_t>(v.alleles.value_or(p.nbAlleles));
    p.Ajuste();
    // By now the whole file is read and erreur names the last key met. This points it back at the
    // list being checked; at() finds the key because LitLigne noted its line before reading the
    // value.
    const auto surLaLigneDe = [&v, &erreur](const char* cle) {
        erreur.cle = cle;
        erreur.ligne = v.lignes.at(cle);
    };
    if (v.frequences) {
        surLaLigneDe("frequencies");
        if (!Longueur(*v.frequences, p.nbAlleles, erreur)) {
            return false;
        }
        // Within a thousandth, and a little more for the sum of decimals in binary.
        const double somme = std::accumulate(v.frequences->begin(), v.frequences->end(), 0.0);
        // Three shares of 0.333 add up to 0.999 and pass, though the binary sum may miss 1 by a
        // hair more than 0.001; 0.333, 0.333 and 0.332 add up to 0.998 and are refused.
        if (std::fabs(somme - 1.0) > 0.001 + 1e-9) {
            erreur.valeur = EnTexte(somme, std::chars_format::general, 6);
            return Refuse(erreur, Genre::Somme);
        }
        p.FixeFrequences(*v.frequences);
    }
    if (v.letalites) {
        surLaLigneDe("lethalities");
        if (!Longueur(*v.letalites, p.nbAlleles, erreur)) {
            return false;
        }
        // Longueur has made sure that the list holds exactly nbAlleles values, so the index stays
        // inside it.
        for (unsigned i = 0; i < p.nbAlleles; ++i) {
            p.FixeLetalite(i, static_cast<float>((*v.letalites)[i]));
        }
    }
    // The cap must be settled before the founders, which are compared with it just below. With
    // founders = 500 and cap = 200, the founders become 200 without an error; a cap given alone
    // lowers the default founders in the same way.
    p.effectifMaxi = static_cast<std::uint32_t>(v.plafond.value_or(p.effectifMaxi));
    // The founders are held at the cap, as the settings window holds them.
    p.effectifMini = std::min(static_cast<std::uint32_t>(v.fondateurs.value_or(p.effectifMini)), p.effectifMaxi);
    p.nbGenerations = static_cast<std::uint32_t>(v.generations.value_or(p.nbGenerations));
    p.fecondite = v.fecondite ? static_cast<float>(*v.fecondite) : p.fecondite;
    p.nbPopulations = static_cast<std::uint32_t>(v.populations.value_or(p.nbPopulations));
    if (v.graine) {
        p.graine = static_cast<std::uint32_t>(*v.graine);
    }
    p.courbeAttendue = v.attendue.value_or(p.courbeAttendue);
    return true;
}

// Equal shares, as a new number of alleles gives them.
std::vector<float> PartsEgales(std::uint32_t nbAlleles)
{
    // Follows the same steps as Assemble for a file without the key, so that the comparison in
    // LigneFrequences is made with the very floats such a file gives.
    Parametres p;
    p.nbAlleles = nbAlleles;
    return p.Ajuste().frequences;
}

std::string LigneFrequences(const Parametres& p)
{
    std::vector<double> milliemes;
    std::string liste;
    for (const float f : p.frequences) {
        // To the nearest thousandth: 0.25 gives 250, then 0.25 again, while a third gives 333.33,
        // cut to 333, then 0.333.
        milliemes.push_back(static_cast<double>(std::llround(f * 1000.0f)) / 1000.0);
        liste += (liste.empty() ? "" : ", ") + EcritDouble(milliemes.back());
    }
    Parametres relu;
    relu.nbAlleles = p.nbAlleles;
    // Tries the rounded list on a fresh Parametres, by the same FixeFrequences that reading uses,
    // and asks for the same floats back, with no tolerance.
    const bool exactes = relu.FixeFrequences(milliemes) && relu.frequences == p.frequences;
    // Three equal shares are no whole thousandths; left out, the key gives them back.
    if (!exactes && p.frequences == PartsEgales(p.nbAlleles)) {
        return "# frequencies: equal shares, the default\n";
    }
    return "frequencies = " + liste + "\n";
}

// The phrase with each {field} replaced by its text, in one pass: a file name that holds
// braces is not taken for a field.
std::string Remplit(const std::string& phrase, const std::map<std::string, std::string>& champs)
{
    std::string texte;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
        const std::size_t fin = phrase.find('}', i);
        // In "{file}, line", i is 0 and fin 5, so the name looked up is "file"; i then jumps to
        // the closing brace and the loop steps past it. A name that is not in champs is not an
        // error: its brace is copied like any other character.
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

}  // namespace

bool LitReglages(const std::string& texte, ReglagesLus& lus, ErreurReglages& erreur)
{
    erreur = {};
    std::string_view reste = texte;
    if (reste.rfind("\xef\xbb\xbf", 0) == 0) {
        reste.remove_prefix(3);  // the byte-order mark of some editors
    }
    Valeurs v;
    // Blank and comment lines count too, so that the number is the one an editor shows. A line
    // break at the end of the text leaves reste empty and adds no line.
    for (std::size_t numero = 1; !reste.empty(); ++numero) {
        const std::size_t fin = reste.find('\n');
        std::string_view ligne = reste.substr(0, fin);
        reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
        // Must go before the text check, which refuses "\r" as a control character.
        if (!ligne.empty() && ligne.back() == '\r') {
            ligne.remove_suffix(1);  // written on Windows
        }
        if (!LitLigne(ligne, numero, v, erreur)) {
            erreur.ligne = numero;
            return false;
        }
    }
    // Built apart and moved into lus at the end: a refusal in Assemble leaves the caller's
    // settings as they were. Assemble sets the line of its own refusals.
    ReglagesLus resultat;
    if (!Assemble(v, resultat.parametres, erreur)) {
        return false;
    }
    // Tells the caller which settings the file gave, as opposed to those left at their default.
    for (const auto& [cle, ligne] : v.lignes) {
        resultat.cles.insert(cle);
    }
    lus = std::move(resultat);
    return true;
}

bool LitFichierReglages(const std::string& chemin, ReglagesLus& lus, ErreurReglages& erreur)
{
    erreur = {};
    // Cleared so that an ENOENT left by an earlier call is not taken for this one's.
    errno = 0;
    // Binary mode keeps the bytes as they are, line ends included, for the size check and for
    // LitReglages. The pointer closes the file at every return below, and does not call fclose
    // when the opening failed.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> fichier(std::fopen(chemin.c_str(), "rb"), std::fclose);
    if (!fichier) {
        return Refuse(erreur, errno == ENOENT ? Genre::Absent : Genre::Illisible);
    }
    // One byte more than the largest file allowed says whether it is larger, without
    // reading a file of any size (or a device that never ends) to the end.
    std::string texte(kTailleMaxReglages + 1, '\0');
    // fread returns a short count both at the end of the file and on an error; only ferror, asked
    // next, tells them apart.
    texte.resize(std::fread(texte.data(), 1, texte.size(), fichier.get()));
    if (std::ferror(fichier.get()) != 0) {
        return Refuse(erreur, Genre::Illisible);  // a folder, for one
    }
    // A file of exactly kTailleMaxReglages bytes is accepted.
    if (texte.size() > kTailleMaxReglages) {
        erreur.max = std::to_string(kTailleMaxReglages);
        return Refuse(erreur, Genre::TropGrand);
    }
    return LitReglages(texte, lus, erreur);
}

// Writes what LitReglages reads, with one line for each key of Cles, in that order, except where a
// line is left out or replaced by a comment. It works on a copy, so Ajuste does not touch the
// caller's settings.
std::string TexteReglages(const Parametres& parametres)
{
    Parametres p = parametres;
    p.Ajuste();
    const auto liste = [](const std::vector<float>& valeurs) {
        std::string texte;
        for (const float x : valeurs) {
            texte += (texte.empty() ? "" : ", ") + EcritFloat(x);
        }
        return texte;
    };
    std::string texte = "# Morvane settings: one \"key = value\" a line; a key left out keeps its default\n";
    texte += "alleles = " + std::to_string(p.nbAlleles) + "\n";
    texte += LigneFrequences(p);
    texte += "lethalities = " + liste(p.letalites) + "\n";
    texte += "founders = " + std::to_string(p.effectifMini) + "\n";
    texte += "cap = " + std::to_string(p.effectifMaxi) + "\n";
    texte += "generations = " + std::to_string(p.nbGenerations) + "\n";
    texte += "fertility = " + EcritFloat(p.fecondite) + "\n";
    texte += "populations = " + std::to_string(p.nbPopulations) + "\n";
    // No seed is a state of its own and 0 is a valid seed, so nothing is written here rather than
    // a number that would be read back as a choice.
    if (p.graine) {
        texte += "seed = " + std::to_string(*p.graine) + "\n";
    }
    texte += std::string("expected = ") + (p.courbeAttendue ? "yes" : "no") + "\n";
    return texte;
}

const std::vector<std::string>& PhrasesReglages()
{
    // Explique uses the kind as an index, so the order here must follow the values of
    // ErreurReglages::Genre: a phrase moved or inserted alone would shift the messages after it.
    static const std::vector<std::string> phrases = {
        "{file} does not exist",
        "{file} cannot be read",
        "{file} is too large for a settings file (more than {max} bytes)",
        "{file}, line {line}: this is not a line of text; is it a settings file?",
        "{file}, line {line}: expected key = value, got {value}",
        "{file}, line {line}: unknown key {key} (the keys are {keys})",
        "{file}, line {line}: {key} is given a second time (first on line {first})",
        "{file}, line {line}: {key}: expected a whole number from {min} to {max}, got {value}",
        "{file}, line {line}: {key}: expected a number from {min} to {max}, got {value}",
        "{file}, line {line}: {key}: expected numbers from 0 to 1 separated by commas, got {value}",
        "{file}, line {line}: {key}: expected {min} values, one per allele (alleles = {min}), got {value}",
        "{file}, line {line}: the frequencies add up to {value}, not 1 (within 0.001)",
        "{file}, line {line}: {key}: expected yes or no, got {value}",
    };
    return phrases;
}

std::string Explique(const ErreurReglages& erreur, const std::string& fichier, const Traducteur& traduit)
{
    std::string cles;
    // Listed from the table the reader uses, so a new key shows up in the message by itself.
    for (const auto& [cle, lecture] : Cles()) {
        cles += (cles.empty() ? "" : ", ") + cle;
    }
    const std::string& phrase = PhrasesReglages().at(erreur.genre);
    // Translation comes before the fields are filled: the translator sees the fixed phrase, and
    // its version may reorder the {field} names but must keep them as they are. Without a
    // translator the phrase is used as it stands.
    return Remplit(traduit ? traduit(phrase) : phrase, {{"file", fichier},
                                                         {"line", std::to_string(erreur.ligne)},
                                                         {"first", std::to_string(erreur.premiere)},
                                                         {"key", erreur.cle},
                                                         {"keys", cles},
                                                         {"value", erreur.valeur},
                                                         {"min", erreur.min},
                                                         {"max", erreur.max}});
}
