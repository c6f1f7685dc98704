/*
 * Turns the command line into Options or into one error line, and builds the help from the same
 * rows that the values are read by. LitOptions walks the arguments and gives each option that
 * takes a table value or a path to a Lecteur, which keeps the settings of the options apart from
 * those of the file. Termine then lays the first over the second and checks them together, and
 * VerifieLesSorties rules on the outputs that exclude each other. A refusal on the way is a thrown
 * Refus, so that the first one found is the one reported.
 */
#include "options.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <sstream>

#include "formats/citation.h"
#include "partage/fichierreglages.h"
#include "partage/tablereglages.h"
#include "partage/valeurs.h"

namespace {

// Thrown by the readers below and caught once in LitOptions, which turns it into the
// error line.
struct Refus {
    // The whole line for the user, without the program's name, which main puts before it.
    std::string message;
};

// The runner's own options, read by the same rules as the settings: a row of the table of
// another option, in no file, with its own range and its own line in --help.
Reglage DuRunner(Cle comme, std::string_view option, Plage plage, const char* argument, const char* aide)
{
    // The row copied gives the kind of value and so the way it is read; what is set below replaces
    // only its names, its range and its help.
    Reglage reglage = LeReglage(comme);
    reglage.cle = "";
    reglage.option = option;
    reglage.plage = plage;
    reglage.argument = argument;
    reglage.aide = aide;
    return reglage;
}

// The runs are the program's populations (population p is run p): the same range.
const Reglage kRuns =
    DuRunner(Cle::Populations, "runs", kReglesDesReglages[Grandeur::Populations], "R", "number of runs, {range} [1]");
// The range starts at 1 because 0 in Options::fils is what makes NbFils take one thread per
// processor.
const Reglage kJobs = DuRunner(Cle::Populations, "jobs", {1, 256}, "J",
                               "threads computing the runs, {range}; the output is the same\n"
                               "for every J [one per processor]");
// The frequencies used as written, each one's single-precision value filling the founders'
// table as the model does, for checking the model against its literal form.
const Reglage kFrequencesBrutes =
    DuRunner(Cle::Frequences, "raw-freq", kReglesDesReglages[Grandeur::Frequence], "f1,...,fK",
             "starting frequencies used exactly as written, adding up to 1\n"
             "(within 1e-6), each one's single-precision value filling the\n"
             "founders' table: the model without the thousandths, for checking\n"
             "it against its literal form (the program never runs this way)");
// The kind and the range borrowed here read nothing: Applique takes the value as a path, and the
// help text has no {range} to fill.
const Reglage kSettings = DuRunner(Cle::Populations, "settings", {0, 0}, "FILE",
                                   "the settings of a .morvane file, as the program's Open settings\n"
                                   "reads them; the options given with it override it, wherever\n"
                                   "they stand, and the settings that neither gives take their\n"
                                   "defaults. Its populations are the runs (population p of the\n"
                                   "program is run p), its seed the seed; expected (the program's\n"
                                   "expected curve) and display (its high contrast) are read and\n"
                                   "ignored");
// The upper bound is the largest 32-bit number, the width that Entier narrows a value to.
const Reglage kPremierRun = DuRunner(Cle::Populations, "first-run", {1, 4294967295.0}, "F",
                                     "number of the first run, {range}: runs F to F+R-1,\n"
                                     "numbered and seeded as in the batch from run 1, so that a\n"
                                     "batch shared out among processes (a sweep) makes the same\n"
                                     "lines; not with --migration, whose runs are computed\n"
                                     "together [1]");
#ifdef MORVANE_XLSX
const Reglage kClasseur = DuRunner(Cle::Populations, "xlsx", {0, 0}, "FILE",
                                   "writes to FILE, instead of the CSV, a workbook (.xlsx) of the runs:\n"
                                   "the frequencies by run and allele, the headcounts, the panmixia,\n"
                                   "the lines of every view, the settings with the command that\n"
                                   "computes it again, and a chart of the frequencies; numbers as\n"
                                   "numbers, headers as the CSV's. A file of that name is left as it\n"
                                   "is unless --replace is given; the workbook is written whole or not\n"
                                   "at all");
#endif
// Decimal fractions seldom add up exactly in binary, hence a tolerance:
// 0.3333333,0.3333333,0.3333334 passes, while 0.333,0.333,0.333 is short by 0.001 and is refused.
constexpr double kEcartDeSommeBrute = 1e-6;

// What the error line says was expected, by the kind of the row and with the row's own range, so
// that the message follows a range that the runner has changed. The bottleneck has several parts,
// hence a text of its own.
std::string Attendu(const Reglage& reglage)
{
    const std::string plage = PlageEnTexte(reglage, reglage.plage);
    switch (reglage.sorte) {
    case Sorte::Entier: return "expected a whole number from " + plage;
    case Sorte::Decimal: return "expected a number from " + plage;
    case Sorte::ParAllele:
    case Sorte::ParPaire: return "expected numbers from " + plage + " separated by commas";
    case Sorte::Goulot: return "expected " + TexteDuGoulot();
    case Sorte::OuiNon: return "expected yes or no";
    case Sorte::Affichage: return "expected normal or contrast";
    }
    return {};
}

// The value of an option by its row's rules.
Valeur Lit(const Reglage& reglage, const std::string& texte)
{
    // Filled in by LitValeur and read only when no value comes back.
    ValeurRefusee refus;
    const std::optional<Valeur> valeur = LitValeur(reglage, texte, refus);
    if (!valeur) {
        // A number outside the range is shown as typed, anything else quoted.
        throw Refus{"--" + std::string(reglage.option) + ": " + Attendu(reglage) + ", got " +
                    (refus.horsPlage ? refus.morceau : Cite(refus.morceau))};
    }
    return *valeur;
}

// For rows whose value is a whole number, since std::get throws on another kind and LitOptions
// catches only Refus. The range of the row must end within 32 bits, or the cast would drop the
// high ones.
std::uint32_t Entier(const Reglage& reglage, const std::string& texte)
{
    return static_cast<std::uint32_t>(std::get<std::uint64_t>(Lit(reglage, texte)));
}

// "1 value", "3 values".
std::string NombreDeValeurs(std::size_t n)
{
    return std::to_string(n) + (n == 1 ? " value" : " values");
}

// The stream's default format keeps six significant digits and no trailing zeros: 0.3 + 0.6 reads
// 0.9, where std::to_string would give 0.900000.
std::string Somme(double somme)
{
    std::ostringstream texte;
    texte << somme;
    return texte.str();
}

// The command line read: the values of the options and of the last settings file, and
// where each comes from, for the messages.
// The key of a setting, which the values given are found by.
std::string CleDe(Cle id)
{
    return std::string(LeReglage(id).cle);
}

// Applique is called for each option in the order typed, then Termine once. The settings wait in
// two maps until then, because an option wins over the file even when the file is named after it.
// The number of runs and the raw frequencies wait apart as well, since they replace part of what
// Assemble produces.
class Lecteur {
public:
    explicit Lecteur(Options& o) : o_(o) {}

    bool Connu(const std::string& nom) const
    {
        // Names come without their two dashes, as the rows hold them.
        const auto estCelleCi = [&nom](const Reglage* r) { return nom == r->option; };
        return ReglageDOption(nom) != nullptr || std::any_of(std::begin(kPropres), std::end(kPropres), estCelleCi);
    }

    void Applique(const std::string& nom, const std::string& texte)
    {
        if (const Reglage* reglage = ReglageDOption(nom)) {
            // Stored under the key that a settings file uses, so that Termine can lay it over the
            // file's value. An option given twice keeps its last value.
            options_[std::string(reglage->cle)] = Lit(ReglageDuRunner(*reglage), texte);
        } else if (nom == kSettings.option) {
            LitLeFichier(texte);
        } else if (nom == kRuns.option) {
            // Not written to the options yet: Termine replaces the whole lot, its number of
            // populations included.
            runs_ = Entier(kRuns, texte);
        } else if (nom == kJobs.option) {
            o_.fils = Entier(kJobs, texte);
        } else if (nom == kPremierRun.option) {
            o_.premierRun = Entier(kPremierRun, texte);
#ifdef MORVANE_XLSX
        } else if (nom == kClasseur.option) {
            o_.classeur = texte;
#endif
        } else {
            // Whatever name is left is taken for --raw-freq. Connu must therefore have accepted
            // the name first, and a new entry in kPropres needs a branch of its own above, or its
            // value would be read as frequencies.
            frequencesBrutes_ = std::get<std::vector<double>>(Lit(kFrequencesBrutes, texte));
        }
    }

    // Sets the settings from the file, the options over it, and checks what depends on
    // several of them.
    void Termine()
    {
        // Only --freq clashes. Frequencies that come from a settings file are simply replaced, as
        // by any other option.
        if (frequencesBrutes_ && options_.count(CleDe(Cle::Frequences)) != 0) {
            throw Refus{"--raw-freq: not with --freq, which sets the same frequencies by another rule"};
        }
        // Starts from the file's values and lets the options overwrite them: a cap of 500 in the
        // file with --cap 800 gives 800. A key that neither gives stays absent.
        Valeurs valeurs = fichier_.valeurs;
        for (const auto& [cle, valeur] : options_) {
            valeurs[cle] = valeur;
        }
        // Done on the merged values, before Assemble, while a missing key still tells a default
        // from a value that was given.
        VerifiePlafond(valeurs);
        Incoherence incoherence;
        Configuration configuration;
        if (!Assemble(valeurs, kReglesDuRunner, configuration, incoherence)) {
            // The message names what the user has to change, the option or the file. The key
            // reported must be one of the table's, as the row found is used without a test.
            const std::string origine = Origine(*ReglageDeCle(incoherence.cle));
            throw Incoherent(origine, incoherence);
        }
        // Nothing of the settings reaches the options before Assemble has accepted them together.
        // The raw frequencies and the number of runs must come after these two assignments, which
        // would otherwise wipe them out.
        o_.parametres = configuration.parametres;
        o_.lot = configuration.lot;
        if (frequencesBrutes_) {
            AppliqueFrequencesBrutes();
        }
        // Checked here and not with the other outputs, because the options keep only the resulting
        // table and no longer tell that the frequencies were raw.
        if (frequencesBrutes_ && !o_.classeur.empty()) {
            throw Refus{"--xlsx: not with --raw-freq, which the workbook's command could not give again"};
        }
        // With migration the runs are the populations of one run of the program, which
        // the range of --runs and of a file's populations keeps to the program's number;
        // among one run, as in the program with one population, migration does nothing.
        o_.lot.nbPopulations = runs_.value_or(o_.lot.nbPopulations);
    }

private:
    // Every setting of a settings file, read as the program reads it, in place of those of
    // a file given before it.
    void LitLeFichier(const std::string& chemin)
    {
        // A failure ends the reading of the whole command line, so that whatever fichier_ holds by
        // then is not used.
        ErreurReglages erreur;
        if (!LitFichierReglages(chemin, fichier_, erreur)) {
            throw Refus{"--settings: " + Explique(erreur, Cite(chemin))};
        }
        // Kept once the file has been read, so that later messages name the file whose values are
        // in use.
        cheminDuFichier_ = chemin;
    }

    // Where the value of a setting comes from: its option, or the file.
    std::string Origine(const Reglage& reglage) const
    {
        // The options are asked first, since their values are the ones in force when both give the
        // setting.
        if (options_.count(std::string(reglage.cle)) != 0) {
            return "--" + std::string(reglage.option);
        }
        return std::string(reglage.cle) + " of " + Cite(cheminDuFichier_);
    }

    static Refus Incoherent(const std::string& origine, const Incoherence& incoherence)
    {
        const std::string donnes = std::to_string(incoherence.donnes);
        // The two numbers of an incoherence change meaning with its kind: counts of values for the
        // lengths, a generation and the number of generations for a late bottleneck, a headcount
        // and the cap for one too large. As generations are numbered from 0, a run of 200 ends at
        // generation 199, hence the minus one.
        switch (incoherence.genre) {
        case Incoherence::Somme:
            return Refus{origine + ": the frequencies must add up to 1 (within 0.001), they add up to " +
                         Somme(incoherence.somme)};
        case Incoherence::Longueur: return Longueur(origine, incoherence.attendus, incoherence.donnes);
        case Incoherence::LongueurDesPaires:
            return Refus{origine + ": expected " + NombreDeValeurs(incoherence.attendus) +
                         ", one per pair of alleles in use (1-2, 1-3, 1-4, 2-3, 2-4, 3-4 as far as there are "
                         "alleles), got " + donnes};
        case Incoherence::GoulotTardif:
            return Refus{origine + ": the bottleneck starts at generation " + donnes +
                         ", after the last generation of the run (" + std::to_string(incoherence.attendus - 1) + ")"};
        case Incoherence::GoulotTropGrand:
            return Refus{origine + ": the bottleneck's headcount " + donnes + " is above the cap (" +
                         std::to_string(incoherence.attendus) + ")"};
        }
        return Refus{origine};
    }

    // Shared by the lists that Assemble refuses and by --raw-freq, which Assemble does not see.
    static Refus Longueur(const std::string& origine, std::size_t attendus, std::size_t donnes)
    {
        return Refus{origine + ": expected " + NombreDeValeurs(attendus) + ", one per allele (--alleles " +
                     std::to_string(attendus) + "), got " + std::to_string(donnes)};
    }

    // A file holds its founders at its cap, as the window does; an option that sets either
    // against the other is refused.
    void VerifiePlafond(const Valeurs& valeurs) const
    {
        const std::string fondateursDonnes = CleDe(Cle::Fondateurs);
        const std::string plafondDonne = CleDe(Cle::Plafond);
        // With neither of the two typed, the file is taken at its word: 300 founders under a cap
        // of 200 are not refused here. One of them given as an option is enough for the pair to be
        // compared.
        if (options_.count(fondateursDonnes) == 0 && options_.count(plafondDonne) == 0) {
            return;
        }
        // Supplies the founders and the cap that neither the options nor the file give.
        const Parametres defauts;
        const auto valeur = [&](const std::string& cle, std::uint32_t parDefaut) {
            const auto v = valeurs.find(cle);
            return v == valeurs.end() ? parDefaut : static_cast<std::uint32_t>(std::get<std::uint64_t>(v->second));
        };
        const std::uint32_t fondateurs = valeur(fondateursDonnes, defauts.effectifMini);
        const std::uint32_t plafond = valeur(plafondDonne, defauts.effectifMaxi);
        // Equal numbers pass. With 300 founders in the file, --cap 300 is accepted and --cap 200
        // refused.
        if (plafond >= fondateurs) {
            return;
        }
        std::string origine;
        // The message speaks of --cap even when only the founders were typed. It then says where
        // the cap comes from, as the user would not recognise a number that is not on the command
        // line.
        if (options_.count(plafondDonne) == 0) {
            origine = valeurs.count(plafondDonne) != 0 ? " (the cap of " + Cite(cheminDuFichier_) + ")" : " (the default)";
        }
        const Reglage& cap = LeReglage(Cle::Plafond);
        throw Refus{"--cap: expected a whole number from the number of founders (" + std::to_string(fondateurs) +
                    ") to " + BorneEnTexte(cap, cap.plage.max) + ", got " + std::to_string(plafond) + origine};
    }

    void AppliqueFrequencesBrutes()
    {
        const std::vector<double>& f = *frequencesBrutes_;
        // Must come before the copy below, which trusts the length of the list and would otherwise
        // run past the end of the table.
        if (f.size() != o_.parametres.nbAlleles) {
            throw Longueur("--raw-freq", o_.parametres.nbAlleles, f.size());
        }
        // Added up in double precision, on the values as typed; they are rounded to single
        // precision only when copied into the table.
        double somme = 0.0;
        for (const double x : f) {
            somme += x;
        }
        if (std::fabs(somme - 1.0) > kEcartDeSommeBrute) {
            throw Refus{"--raw-freq: the frequencies must add up to 1 (within 1e-6), they add up to " + Somme(somme)};
        }
        // Cleared first so that entries past the alleles in use keep nothing of the frequencies
        // that Assemble put there.
        o_.parametres.frequences.fill(0.0f);
        std::copy(f.begin(), f.end(), o_.parametres.frequences.begin());
    }

    // The runner's own options that take a value.
    static constexpr const Reglage* kPropres[] = {&kSettings, &kRuns, &kJobs, &kFrequencesBrutes, &kPremierRun,
#ifdef MORVANE_XLSX
                                                  &kClasseur
#endif
    };

    // The caller's record. --jobs, --first-run and --xlsx write to it as soon as they are read,
    // the settings only in Termine.
    Options& o_;
    Valeurs options_;           // the settings that options give, by key
    ReglagesLus fichier_;       // the last settings file, or nothing
    std::string cheminDuFichier_;
    // Empty unless --runs is given; the populations of the file or their default then stand.
    std::optional<std::uint32_t> runs_;
    std::optional<std::vector<double>> frequencesBrutes_;
};

// What the outputs asked for leave out of each other.
void VerifieLesSorties(const Options& o)
{
    // These checks look at the finished options, so that the order in which they were typed does
    // not matter.
    if (o.vue != VueRunner::Aucune && o.resume) {
        throw Refus{"--view: not with --summary, which writes the runs' outcomes instead"};
    }
    // The migration may come from the settings file as well as from an option, which is why this
    // waits for Termine. --first-run 1 passes, being the same as not giving it.
    if (o.premierRun != 1 && o.parametres.migration > 0.0f) {
        throw Refus{"--first-run: not with --migration, whose runs are computed together from run 1"};
    }
    // From here on, past this block, a workbook is asked for.
    if (o.classeur.empty()) {
        if (o.remplace) {
            throw Refus{"--replace: only with --xlsx, whose file it replaces"};
        }
        return;
    }
    if (o.resume || o.vue != VueRunner::Aucune) {
        throw Refus{std::string("--xlsx: not with ") + (o.resume ? "--summary" : "--view") +
                    ", the workbook holds every run's lines and every view"};
    }
    if (o.premierRun != 1) {
        throw Refus{"--xlsx: not with --first-run, the workbook's runs are those from run 1"};
    }
}

}  // namespace

Demande LitOptions(const std::vector<std::string>& arguments, Options& o, std::string& erreur)
{
    // After an error the options may be partly filled, since some values are written as they are
    // read: the caller must then use only the message.
    Lecteur lecteur(o);
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            std::string nom = arguments[i];
            std::optional<std::string> valeur;
            // Splits --name=value at the first equals sign, so that a value may hold others:
            // --xlsx=a=b.xlsx gives --xlsx and a=b.xlsx. The value is copied out before the name
            // is cut. Arguments without the two dashes are left whole.
            if (const auto egal = nom.find('='); nom.rfind("--", 0) == 0 && egal != std::string::npos) {
                valeur = nom.substr(egal + 1);
                nom.resize(egal);
            }
            // Help ends the reading at once: what follows is not looked at and nothing is checked
            // across options, but a bad argument before it has already been refused.
            if (nom == "--help" || nom == "-h") {
                return Demande::Aide;
            }
            // A switch written with a value, such as --summary=yes, is not taken here and goes on
            // to the search for a known name below.
            if (nom == "--summary" && !valeur) {
                o.resume = true;
                continue;
            }
            if (nom == "--exact" && !valeur) {
                o.precision = Precision::Exacte;
                continue;
            }
#ifdef MORVANE_XLSX
            if (nom == "--replace" && !valeur) {
                o.remplace = true;
                continue;
            }
#endif
            // Handled apart from the rows because its value is one word out of three. The next
            // argument is taken whatever it looks like: in --view --exact, --exact is the value
            // and is refused as such.
            if (nom == "--view") {
                if (!valeur && i + 1 < arguments.size()) {
                    valeur = arguments[++i];
                }
                const std::map<std::string, VueRunner> vues = {{"heterozygosity", VueRunner::Heterozygotie},
                                                               {"distribution", VueRunner::Distribution},
                                                               {"genotypes", VueRunner::Genotypes}};
                // A missing value and an unknown word end in the same message, which adds what was
                // got only when there was something.
                const auto vue = valeur ? vues.find(*valeur) : vues.end();
                if (vue == vues.end()) {
                    throw Refus{"--view: expected heterozygosity, distribution or genotypes" +
                                (valeur ? ", got " + Cite(*valeur) : std::string())};
                }
                o.vue = vue->second;
                continue;
            }
            // The dashes are tested first, and the order matters: substr(2) throws on a string of
            // fewer than two characters. The argument is quoted as typed, with its value if it had
            // one.
            if (nom.rfind("--", 0) != 0 || !lecteur.Connu(nom.substr(2))) {
                throw Refus{"unknown option " + Cite(arguments[i]) + " (see --help)"};
            }
            if (!valeur) {
                if (i + 1 >= arguments.size()) {
                    throw Refus{nom + ": missing value (see --help)"};
                }
                // The next argument is the value even when it starts with a dash, so that a
                // negative number reaches the range check. Moving the index on keeps it from being
                // read as an option.
                valeur = arguments[++i];
            }
            lecteur.Applique(nom.substr(2), *valeur);
        }
        // Both calls stay inside the try, since they refuse by throwing as the readers do.
        lecteur.Termine();
        VerifieLesSorties(o);
    } catch (const Refus& refus) {
        erreur = refus.message;
        return Demande::Erreur;
    }
    return Demande::Runs;
}

namespace {

std::string Remplace(std::string texte, const std::string& champ, const std::string& valeur)
{
    // Replaces the first occurrence only, so that a help text can use a field once. A text without
    // the field comes back unchanged.
    const std::size_t position = texte.find(champ);
    return position == std::string::npos ? texte : texte.replace(position, champ.size(), valeur);
}

// One option in --help: what follows its name, and what it does, line by line, from its row.
// {range}, {max} and {default} are filled in from the row: its range, and the value of a
// record left at its defaults.
std::string Option(const Reglage& r)
{
    std::string texte = Remplace(r.aide, "{range}", PlageEnTexte(r, r.plage));
    texte = Remplace(texte, "{max}", BorneEnTexte(r, r.plage.max));
    // The bottleneck's value has three parts, each with its own range: 0 is the starting
    // generation, 1 the headcount and 2 the length. The fields are looked for in every row and
    // change nothing where they are absent.
    const Reglage& goulot = LeReglage(Cle::Goulot);
    texte = Remplace(texte, "{generation}", PlageEnTexte(goulot, goulot.PlageDe(0)));
    texte = Remplace(texte, "{headcount}", PlageEnTexte(goulot, goulot.PlageDe(1)));
    texte = Remplace(texte, "{length}", PlageEnTexte(goulot, goulot.PlageDe(2)));
    // The default is read only for a text that shows it. A row made by DuRunner still reads the
    // setting it was copied from, so that {default} in the help of --jobs would show the default
    // number of populations.
    if (texte.find("{default}") != std::string::npos) {
        texte = Remplace(texte, "{default}", TexteDeValeur(*r.lit(Configuration()), ","));
    }
    // The description in its column, under the option when the option does not leave room.
    constexpr std::size_t kColonne = 22;
    std::string debut = "  --" + std::string(r.option) + " " + r.argument;
    // A heading must be shorter than the column, so that a space is left before the description. "
    // --jobs J" takes 10 characters and gets 12 spaces; "  --raw-freq f1,...,fK" takes exactly 22,
    // and its description starts on the next line.
    debut = debut.size() < kColonne ? debut + std::string(kColonne - debut.size(), ' ')
                                    : debut + "\n" + std::string(kColonne, ' ');
    std::string option;
    std::istringstream lignes(texte);
    for (std::string morceau; std::getline(lignes, morceau);) {
        // While nothing has been added yet the line gets the heading, and the later ones the same
        // width in spaces. A row with an empty description would thus not appear, not even by its
        // name.
        option += (option.empty() ? debut : std::string(kColonne, ' ')) + morceau + "\n";
    }
    return option;
}

// The line of --replace in --help, in a build that writes workbooks.
const char* Remplacer()
{
#ifdef MORVANE_XLSX
    // Typed out because a switch without a value has no row; its spaces bring the text to the
    // column that Option uses.
    return "  --replace           with --xlsx, replaces a file of that name\n";
#else
    return "";
#endif
}

}  // namespace

std::string TexteAide()
{
    // The seed first, which names a run; then every setting of an option, in the order of
    // the table; then the runner's own.
    std::vector<Reglage> options = {LeReglage(Cle::Graine)};
    // The rows pass through ReglageDuRunner as they do in Applique, so that the help shows the
    // ranges that are enforced. Rows without an option name are left out, and so is the seed,
    // already first in the list.
    for (const Reglage& reglage : TableDesReglages()) {
        if (!reglage.option.empty() && reglage.id != Cle::Graine) {
            options.push_back(ReglageDuRunner(reglage));
        }
    }
    // This list is separate from kPropres, which decides what is accepted: a new option of the
    // runner has to be added to both, or it would work without being shown, or be shown and
    // refused.
    options.insert(options.end(), {kRuns, kPremierRun, kJobs, kSettings, kFrequencesBrutes});
#ifdef MORVANE_XLSX
    options.push_back(kClasseur);
#endif
    std::string texte = "Usage: morvane-sim [options]\n\n"
                        "Runs the population model without windows and writes what the program plots, as CSV.\n\n"
                        "Options (defaults in brackets):\n";
    for (const Reglage& option : options) {
        texte += Option(option);
    }
    // The rest is printed as it stands, with no field filled in. The switches and --view, which
    // LitOptions handles by name, are described here by hand, as are the columns of the output, so
    // that a change to either must be repeated in this text.
    return texte + R"(  --summary           one line per run instead of one per generation
  --exact             frequencies with the 9 significant digits of the model's
                      single-precision value instead of 4 decimals
  --view V            what a view of the program's lower graph shows of the runs,
                      one line per generation, instead of the runs' lines: V is
                      heterozygosity, distribution or genotypes (see below)
)" + std::string(Remplacer()) + R"(  --help              this text

Output, one line per generation of each run:
  run,seed,generation,headcount,freq_1,...,freq_K,panmixia
seed is the run's seed: --seed with that value (and the same other options) replays
the run alone; with --migration, the runs are replayed together only, from --seed
(migration draws from a generator of its own, started at the upper 32 bits of
splitmix64's output function applied to --seed). Frequencies in per cent, with 4 decimals, rounded from the values that
the program plots: an allele's copies over the population's 2N copies (a fixed allele
reads 100.0000); panmixia is the index of the gauge, 0 to 100.
With --summary, one line per run:
  run,seed,generations,final_headcount,final_freq_1,...,final_freq_K,fixed_allele,fixation_generation,extinct
fixed_allele is the allele that every individual carries twice at the end (empty when
none), fixation_generation the first generation from which it was so, and extinct is 1
when the population died out.
With --view heterozygosity, averaged over the runs alive at the last generation, the
same runs at every generation (shares, 0 to 1):
  generation,alive,observed,expected,drift_alone
observed is the share of heterozygotes, expected 1 - sum of p^2, drift_alone what drift
alone would leave of expected from the founders on, worked out from each run's own
headcounts and families: a generation whose individuals are sibs with chance S keeps
about 1 - S/4 of it, as a population of effective size Ne = 2/S (about 0.8 N at the
cap N with fertility 2.5).
With --view distribution, allele 1 over the runs alive:
  generation,alive,lost,fixed,c00,c05,...,c95
c00 counts the runs where 0 < p < 0.05, c05 those where 0.05 <= p < 0.10, and so on.
With --view genotypes, one line per generation of each run:
  run,seed,generation,headcount,g11,...,gKK,chi2,df,p,families,f11,...,fKK,chi2_all,df_all,p_all
the individuals of each genotype; the chi-square test of Hardy-Weinberg proportions on
one child of each couple (families of them, f11 ... fKK by genotype), whose p is the
verdict of the window's genotype view; and the same test on all the individuals, too
liberal because sibs are no independent draws. Each test is over the alleles present:
df = n(n-1)/2 for n of them (0: no test), p left empty when an expected count is under 5.

Bad arguments give one line on stderr and exit status 2; output that cannot be
written, one line on stderr and exit status 1.
)";
}
