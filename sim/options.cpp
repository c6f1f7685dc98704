#include "options.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>

#include "formats/decimal.h"
#include "formats/fichierreglages.h"
#include "modele/parametres.h"

namespace {

// Thrown by the readers below and caught once in LitOptions, which turns it into the
// error line.
struct Refus {
    std::string message;
};

// The argument between quotes, its control characters escaped so that the message stays
// on one line and shows what was really typed.
std::string Cite(const std::string& texte)
{
    std::string cite = "'";
    for (const unsigned char c : texte) {
        switch (c) {
        case '\n': cite += "\\n"; break;
        case '\r': cite += "\\r"; break;
        case '\t': cite += "\\t"; break;
        case '\v': cite += "\\v"; break;
        case '\f': cite += "\\f"; break;
        case '\\': cite += "\\\\"; break;
        default:
            if (c < 0x20 || c == 0x7f) {
                char code[8];
                std::snprintf(code, sizeof code, "\\x%02x", c);
                cite += code;
            } else {
                cite += static_cast<char>(c);
            }
        }
    }
    return cite + "'";
}

std::uint32_t Entier(const std::string& option, const std::string& texte, std::uint64_t min, std::uint64_t max)
{
    const std::string attendu = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    const std::optional<std::uint64_t> v = LitEntier(texte);
    if (!v) {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
    }
    if (*v < min || *v > max) {
        throw Refus{option + ": " + attendu + ", got " + texte};
    }
    return static_cast<std::uint32_t>(*v);
}

// A decimal number in [min, max], compared in double precision before the caller narrows
// it, so that 2.50000001 is refused even though it would round to 2.5 in single precision.
double Reel(const std::string& option, const std::string& texte, const std::string& attendu, double min, double max)
{
    const std::optional<double> v = LitDecimal(texte, Exposant::Permis);
    if (!v) {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
    }
    if (*v < min || *v > max) {
        throw Refus{option + ": " + attendu + ", got " + texte};
    }
    return *v;
}

std::vector<double> Liste(const std::string& option, const std::string& texte)
{
    const std::string attendu = "expected numbers from 0 to 1 separated by commas";
    std::vector<double> valeurs;
    std::string morceau;
    std::istringstream flux(texte);
    while (std::getline(flux, morceau, ',')) {
        valeurs.push_back(Reel(option, morceau, attendu, 0.0, 1.0));
    }
    if (valeurs.empty() || texte.back() == ',') {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
    }
    return valeurs;
}

std::vector<float> EnFloats(const std::vector<double>& v)
{
    return std::vector<float>(v.begin(), v.end());
}

void VerifieLongueur(const std::string& origine, std::size_t n, std::uint32_t nbAlleles)
{
    if (n != nbAlleles) {
        throw Refus{origine + ": expected " + std::to_string(nbAlleles) + " values, one per allele (--alleles " +
                    std::to_string(nbAlleles) + "), got " + std::to_string(n)};
    }
}

// The options read so far, and what the checks of the whole need to know of them.
class Lecteur {
public:
    explicit Lecteur(Options& o) : o_(o) {}

    bool Connu(const std::string& nom) const { return reglages_.count(nom) != 0; }

    // Applies one setting by its name without dashes.
    void Applique(const std::string& nom, const std::string& valeur) { reglages_.at(nom)(valeur); }

    // Checks what depends on several settings, once all are in.
    void VerifieEnsemble() const
    {
        if (!o_.frequences.empty()) {
            VerifieLongueur(origineFrequences_, o_.frequences.size(), o_.nbAlleles);
            double somme = 0.0;
            for (double f : frequences_) {
                somme += f;
            }
            if (std::fabs(somme - 1.0) > 1e-6) {
                std::ostringstream texte;
                texte << "--freq: the frequencies must add up to 1 (within 1e-6), they add up to " << somme;
                throw Refus{texte.str()};
            }
        }
        if (!o_.letalites.empty()) {
            VerifieLongueur(origineLetalites_, o_.letalites.size(), o_.nbAlleles);
        }
        if (o_.plafond < o_.fondateurs) {
            throw Refus{"--cap: expected a whole number from the number of founders (" + std::to_string(o_.fondateurs) +
                        ") to 10000, got " + std::to_string(o_.plafond) + originePlafond_};
        }
    }

private:
    // Every setting of a settings file at once, read as the program reads it: those it
    // leaves out take their defaults.
    void AppliqueFichier(const std::string& chemin)
    {
        ReglagesLus lus;
        ErreurReglages erreur;
        if (!LitFichierReglages(chemin, lus, erreur)) {
            throw Refus{"--settings: " + Explique(erreur, Cite(chemin))};
        }
        const Parametres& p = lus.parametres;
        const std::string source = " of " + Cite(chemin);
        o_.graine = p.graine;
        o_.nbAlleles = p.nbAlleles;
        // A list that the file leaves out stays empty, for the default: a later --alleles
        // then gives equal frequencies and no lethality, as a new count does in the window.
        o_.frequences = lus.cles.count("frequencies") != 0 ? p.frequences : std::vector<float>{};
        frequences_.assign(o_.frequences.begin(), o_.frequences.end());
        origineFrequences_ = "frequencies" + source;
        o_.letalites = lus.cles.count("lethalities") != 0 ? p.letalites : std::vector<float>{};
        origineLetalites_ = "lethalities" + source;
        o_.fondateurs = p.effectifMini;
        o_.plafond = p.effectifMaxi;
        originePlafond_ = lus.cles.count("cap") != 0 ? " (the cap" + source + ")" : " (the default)";
        o_.generations = p.nbGenerations;
        o_.fecondite = p.fecondite;
        o_.runs = p.nbPopulations;
    }

    Options& o_;
    std::vector<double> frequences_;  // as written, for the check of their total
    // Where the lists and the cap come from, for the checks of the whole.
    std::string origineFrequences_ = "--freq";
    std::string origineLetalites_ = "--lethal";
    std::string originePlafond_ = " (the default)";
    const std::map<std::string, std::function<void(const std::string&)>> reglages_ = {
        {"seed", [this](const std::string& v) { o_.graine = Entier("--seed", v, 0, 4294967295u); }},
        {"alleles", [this](const std::string& v) { o_.nbAlleles = Entier("--alleles", v, kAllelesMin, kAllelesMax); }},
        {"freq",
         [this](const std::string& v) {
             frequences_ = Liste("--freq", v);
             o_.frequences = EnFloats(frequences_);
             origineFrequences_ = "--freq";
         }},
        {"lethal",
         [this](const std::string& v) {
             o_.letalites = EnFloats(Liste("--lethal", v));
             origineLetalites_ = "--lethal";
         }},
        {"founders",
         [this](const std::string& v) { o_.fondateurs = Entier("--founders", v, kEffectifMin, kEffectifMax); }},
        {"cap",
         [this](const std::string& v) {
             o_.plafond = Entier("--cap", v, kEffectifMin, kEffectifMax);
             originePlafond_.clear();
         }},
        {"generations",
         [this](const std::string& v) {
             o_.generations = Entier("--generations", v, kGenerationsMin, kGenerationsMax);
         }},
        {"fertility",
         [this](const std::string& v) {
             o_.fecondite = static_cast<float>(
                 Reel("--fertility", v, "expected a number from 2.0 to 2.5", kFeconditeMin, kFeconditeMax));
         }},
        {"settings", [this](const std::string& v) { AppliqueFichier(v); }},
        {"runs", [this](const std::string& v) { o_.runs = Entier("--runs", v, 1, 100000); }},
        {"jobs", [this](const std::string& v) { o_.fils = Entier("--jobs", v, 1, 256); }},
    };
};

}  // namespace

Demande LitOptions(const std::vector<std::string>& arguments, Options& o, std::string& erreur)
{
    Lecteur lecteur(o);
    try {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            std::string nom = arguments[i];
            std::optional<std::string> valeur;
            if (const auto egal = nom.find('='); nom.rfind("--", 0) == 0 && egal != std::string::npos) {
                valeur = nom.substr(egal + 1);
                nom.resize(egal);
            }
            if (nom == "--help" || nom == "-h") {
                return Demande::Aide;
            }
            if (nom == "--summary" && !valeur) {
                o.resume = true;
                continue;
            }
            if (nom == "--exact" && !valeur) {
                o.precision = Precision::Exacte;
                continue;
            }
            if (nom.rfind("--", 0) != 0 || !lecteur.Connu(nom.substr(2))) {
                throw Refus{"unknown option " + Cite(arguments[i]) + " (see --help)"};
            }
            if (!valeur) {
                if (i + 1 >= arguments.size()) {
                    throw Refus{nom + ": missing value (see --help)"};
                }
                valeur = arguments[++i];
            }
            lecteur.Applique(nom.substr(2), *valeur);
        }
        lecteur.VerifieEnsemble();
    } catch (const Refus& refus) {
        erreur = refus.message;
        return Demande::Erreur;
    }
    return Demande::Runs;
}

std::string TexteAide()
{
    return R"(Usage: morvane-sim [options]

Runs the population model without windows and writes what the program plots, as CSV.

Options (defaults in brackets):
  --seed S            seed of run 1, 0 to 4294967295; run r >= 2 gets its own seed,
                      derived from S and r (see the seed column)
                      [a new one each time; it is written on stderr]
  --alleles K         number of alleles, 2 to 4 [2]
  --freq f1,...,fK    starting frequency of each allele, 0 to 1, adding up to 1
                      [equal frequencies]
  --lethal l1,...,lK  lethality of each allele's homozygote, 0 to 1 [all 0]
  --founders N        headcount of the first generation, 2 to 10000 [300]
  --cap N             upper bound of the headcount, founders to 10000 [2000]
  --generations G     generations per run, 10 to 1000 [100]
  --fertility F       mean number of children per couple, 2.0 to 2.5 [2.1]
  --runs R            number of runs, 1 to 100000 [1]
  --jobs J            threads computing the runs, 1 to 256; the output is the same
                      for every J [one per processor]
  --settings FILE     the settings of a .morvane file, as the program's Open settings
                      reads them: every setting that the file gives, and the default
                      of every one it leaves out, in place of the options before it;
                      the options after it override it. Its populations are the runs
                      (population p of the program is run p), its seed the seed;
                      expected (the program's expected curve) is read and ignored
  --summary           one line per run instead of one per generation
  --exact             frequencies with the 9 significant digits of the model's
                      single-precision value instead of 4 decimals
  --help              this text

Output, one line per generation of each run:
  run,seed,generation,headcount,freq_1,...,freq_K,panmixia
seed is the run's seed: --seed with that value (and the same other options) replays
the run alone. Frequencies in per cent, with 4 decimals, rounded from the values that
the program plots (a fixed allele reads 100.0000 from 100 individuals up, a little less
below); panmixia is the index of the gauge, 0 to 100.
With --summary, one line per run:
  run,seed,generations,final_headcount,final_freq_1,...,final_freq_K,fixed_allele,fixation_generation,extinct
fixed_allele is the allele that every individual carries twice at the end (empty when
none), fixation_generation the first generation from which it was so, and extinct is 1
when the population died out.

Bad arguments give one line on stderr and exit status 2; output that cannot be
written, one line on stderr and exit status 1.
)";
}
