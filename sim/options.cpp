#include "options.h"

#include <cerrno>
#include <cmath>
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

std::string Cite(const std::string& texte)
{
    return "'" + texte + "'";
}

std::uint32_t Entier(const std::string& option, const std::string& texte, std::uint64_t min, std::uint64_t max)
{
    const std::string attendu = "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    if (texte.empty() || texte.size() > 10 || texte.find_first_not_of("0123456789") != std::string::npos) {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
    }
    const std::uint64_t v = std::stoull(texte);
    if (v < min || v > max) {
        throw Refus{option + ": " + attendu + ", got " + texte};
    }
    return static_cast<std::uint32_t>(v);
}

double Reel(const std::string& option, const std::string& texte, const std::string& attendu)
{
    const char* debut = texte.c_str();
    char* fin = nullptr;
    errno = 0;
    const double v = std::strtod(debut, &fin);
    if (texte.empty() || *fin != '\0' || errno == ERANGE || !std::isfinite(v) ||
        texte.find_first_of(" \t\n") != std::string::npos) {
        throw Refus{option + ": " + attendu + ", got " + Cite(texte)};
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
        const double v = Reel(option, morceau, attendu);
        if (v < 0.0 || v > 1.0) {
            throw Refus{option + ": " + attendu + ", got " + morceau};
        }
        valeurs.push_back(v);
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

// Checks what depends on several options, once all are read.
void VerifieEnsemble(const Options& o, const std::vector<double>& frequences, bool plafondDonne)
{
    if (!o.frequences.empty()) {
        VerifieLongueur("--freq", o.frequences.size(), o.nbAlleles);
        double somme = 0.0;
        for (double f : frequences) {
            somme += f;
        }
        if (std::fabs(somme - 1.0) > 1e-6) {
            std::ostringstream texte;
            texte << "--freq: the frequencies must add up to 1 (within 1e-6), they add up to " << somme;
            throw Refus{texte.str()};
        }
    }
    if (!o.letalites.empty()) {
        VerifieLongueur("--lethal", o.letalites.size(), o.nbAlleles);
    }
    if (o.plafond < o.fondateurs) {
        throw Refus{"--cap: expected a whole number from the number of founders (" + std::to_string(o.fondateurs) +
                    ") to 10000, got " + std::to_string(o.plafond) + (plafondDonne ? "" : " (the default)")};
    }
}

}  // namespace

Lecture LitOptions(const std::vector<std::string>& arguments, Options& o, std::string& erreur)
{
    std::vector<double> frequences;
    bool plafondDonne = false;
    using Lecteur = std::function<void(const std::string&)>;
    const std::map<std::string, Lecteur> lecteurs = {
        {"--seed", [&](const std::string& v) { o.graine = Entier("--seed", v, 0, 4294967295u); }},
        {"--alleles", [&](const std::string& v) { o.nbAlleles = Entier("--alleles", v, 2, 4); }},
        {"--freq",
         [&](const std::string& v) {
             frequences = Liste("--freq", v);
             o.frequences = EnFloats(frequences);
         }},
        {"--lethal", [&](const std::string& v) { o.letalites = EnFloats(Liste("--lethal", v)); }},
        {"--founders", [&](const std::string& v) { o.fondateurs = Entier("--founders", v, 2, kEffectifMax); }},
        {"--cap",
         [&](const std::string& v) {
             o.plafond = Entier("--cap", v, 2, kEffectifMax);
             plafondDonne = true;
         }},
        {"--generations", [&](const std::string& v) { o.generations = Entier("--generations", v, 10, 1000); }},
        {"--fertility",
         [&](const std::string& v) {
             const std::string attendu = "expected a number from 2.0 to 2.5";
             const auto f = static_cast<float>(Reel("--fertility", v, attendu));
             if (!(f >= 2.0f && f <= 2.5f)) {
                 throw Refus{"--fertility: " + attendu + ", got " + v};
             }
             o.fecondite = f;
         }},
        {"--runs", [&](const std::string& v) { o.runs = Entier("--runs", v, 1, 100000); }},
    };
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
            const auto lecteur = lecteurs.find(nom);
            if (lecteur == lecteurs.end()) {
                throw Refus{"unknown option " + Cite(arguments[i]) + " (see --help)"};
            }
            if (!valeur) {
                if (i + 1 >= arguments.size()) {
                    throw Refus{nom + ": missing value (see --help)"};
                }
                valeur = arguments[++i];
            }
            lecteur->second(*valeur);
        }
        VerifieEnsemble(o, frequences, plafondDonne);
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
  --seed S            initial state of the random source, 0 to 4294967295
                      [from the clock; the seed used is written on stderr]
  --alleles K         number of alleles, 2 to 4 [2]
  --freq f1,...,fK    starting frequency of each allele, 0 to 1, adding up to 1
                      [equal frequencies]
  --lethal l1,...,lK  lethality of each allele's homozygote, 0 to 1 [all 0]
  --founders N        headcount of the first generation, 2 to 10000 [300]
  --cap N             upper bound of the headcount, founders to 10000 [2000]
  --generations G     generations per run, 10 to 1000 [100]
  --fertility F       mean number of children per couple, 2.0 to 2.5 [2.1]
  --runs R            runs one after the other, 1 to 100000 [1]
  --summary           one line per run instead of one per generation
  --help              this text

Output, one line per generation of each run:
  run,generation,headcount,freq_1,...,freq_K,panmixia
frequencies in per cent; panmixia is the index of the gauge, 0 to 100.
With --summary, one line per run:
  run,generations,final_headcount,final_freq_1,...,final_freq_K,fixed_allele,fixation_generation,extinct
fixed_allele is the allele that every individual carries twice at the end (empty when
none), fixation_generation the first generation from which it was so, and extinct is 1
when the population died out.

Bad arguments give one line on stderr and exit status 2.
)";
}
