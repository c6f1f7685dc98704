#include "options.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <sstream>

namespace {

constexpr std::uint32_t kEffectifMax = 10000;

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

bool Chiffres(const std::string& texte, std::size_t& i)
{
    const std::size_t debut = i;
    while (i < texte.size() && texte[i] >= '0' && texte[i] <= '9') {
        ++i;
    }
    return i > debut;
}

// A plain decimal number: an optional sign, digits with an optional decimal point, an
// optional exponent. Nothing else (no blank, no hexadecimal, no infinity or NaN).
bool Decimal(const std::string& texte)
{
    std::size_t i = 0;
    if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
        ++i;
    }
    bool mantisse = Chiffres(texte, i);
    if (i < texte.size() && texte[i] == '.') {
        ++i;
        mantisse = Chiffres(texte, i) || mantisse;
    }
    if (!mantisse) {
        return false;
    }
    if (i < texte.size() && (texte[i] == 'e' || texte[i] == 'E')) {
        ++i;
        if (i < texte.size() && (texte[i] == '+' || texte[i] == '-')) {
            ++i;
        }
        if (!Chiffres(texte, i)) {
            return false;
        }
    }
    return i == texte.size();
}

std::uint32_t Entier(const std::string& option, const std::string& texte, std::uint64_t min, std::uint64_t max)
{
    const std::string attendu = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    std::size_t fin = 0;
    if (!Chiffres(texte, fin) || fin != texte.size()) {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
    }
    // Leading zeros are allowed; a value past the maximum stops the reading before it
    // could overflow.
    std::uint64_t v = 0;
    for (const char c : texte) {
        v = v * 10 + static_cast<std::uint64_t>(c - '0');
        if (v > max) {
            break;
        }
    }
    if (v < min || v > max) {
        throw Refus{option + ": " + attendu + ", got " + texte};
    }
    return static_cast<std::uint32_t>(v);
}

// A decimal number in [min, max], compared in double precision before the caller narrows
// it, so that 2.50000001 is refused even though it would round to 2.5 in single precision.
double Reel(const std::string& option, const std::string& texte, const std::string& attendu, double min, double max)
{
    errno = 0;
    const double v = Decimal(texte) ? std::strtod(texte.c_str(), nullptr) : std::nan("");
    if (std::isnan(v) || errno == ERANGE) {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
    }
    if (v < min || v > max) {
        throw Refus{option + ": " + attendu + ", got " + texte};
    }
    return v;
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

void VerifieLongueur(const std::string& option, std::size_t n, std::uint32_t nbAlleles)
{
    if (n != nbAlleles) {
        throw Refus{option + ": expected " + std::to_string(nbAlleles) + " values, one per allele (--alleles " +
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
            VerifieLongueur("--freq", o_.frequences.size(), o_.nbAlleles);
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
            VerifieLongueur("--lethal", o_.letalites.size(), o_.nbAlleles);
        }
        if (o_.plafond < o_.fondateurs) {
            throw Refus{"--cap: expected a whole number from the number of founders (" + std::to_string(o_.fondateurs) +
                        ") to 10000, got " + std::to_string(o_.plafond) + (plafondDonne_ ? "" : " (the default)")};
        }
    }

private:
    Options& o_;
    std::vector<double> frequences_;  // as written, for the check of their total
    bool plafondDonne_ = false;
    const std::map<std::string, std::function<void(const std::string&)>> reglages_ = {
        {"seed", [this](const std::string& v) { o_.graine = Entier("--seed", v, 0, 4294967295u); }},
        {"alleles", [this](const std::string& v) { o_.nbAlleles = Entier("--alleles", v, 2, 4); }},
        {"freq",
         [this](const std::string& v) {
             frequences_ = Liste("--freq", v);
             o_.frequences = EnFloats(frequences_);
         }},
        {"lethal", [this](const std::string& v) { o_.letalites = EnFloats(Liste("--lethal", v)); }},
        {"founders", [this](const std::string& v) { o_.fondateurs = Entier("--founders", v, 2, kEffectifMax); }},
        {"cap",
         [this](const std::string& v) {
             o_.plafond = Entier("--cap", v, 2, kEffectifMax);
             plafondDonne_ = true;
         }},
        {"generations", [this](const std::string& v) { o_.generations = Entier("--generations", v, 10, 1000); }},
        {"fertility",
         [this](const std::string& v) {
             o_.fecondite = static_cast<float>(Reel("--fertility", v, "expected a number from 2.0 to 2.5", 2.0, 2.5));
         }},
        {"runs", [this](const std::string& v) { o_.runs = Entier("--runs", v, 1, 100000); }},
        {"jobs", [this](const std::string& v) { o_.fils = Entier("--jobs", v, 1, 256); }},
    };
};

}  // namespace

Lecture LitOptions(const std::vector<std::string>& arguments, Options& o, std::string& erreur)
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
                return Lecture::Aide;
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
        return Lecture::Erreur;
    }
    return Lecture::Ok;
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
