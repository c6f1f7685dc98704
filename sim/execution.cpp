#include "execution.h"

#include <string>

#include "modele/parametres.h"
#include "modele/population.h"
#include "modele/reproduction.h"
#include "modele/statistiques.h"

namespace {

// Collects the output and writes it in large blocks: a line per generation must not cost a
// system call.
class Tampon {
public:
    explicit Tampon(std::FILE* sortie) : sortie_(sortie) { texte_.reserve(kTaille + 256); }
    ~Tampon() { Vide(); }

    Tampon& operator<<(const char* s)
    {
        texte_ += s;
        return *this;
    }
    Tampon& operator<<(unsigned long long n) { return Format("%llu", n); }
    Tampon& operator<<(float f) { return Format("%.9g", static_cast<double>(f)); }

    void FinDeLigne()
    {
        texte_ += '\n';
        if (texte_.size() >= kTaille) {
            Vide();
        }
    }

private:
    static constexpr std::size_t kTaille = 1 << 16;

    template <typename T>
    Tampon& Format(const char* format, T valeur)
    {
        char morceau[32];
        const int n = std::snprintf(morceau, sizeof morceau, format, valeur);
        texte_.append(morceau, static_cast<std::size_t>(n));
        return *this;
    }

    void Vide()
    {
        std::fwrite(texte_.data(), 1, texte_.size(), sortie_);
        texte_.clear();
    }

    std::FILE* sortie_;
    std::string texte_;
};

void RegleParametres(const Options& o)
{
    Parametres& p = Parametres::Instance();
    p.nbAlleles = o.nbAlleles;
    p.Ajuste();
    if (!o.frequences.empty()) {
        p.frequences = o.frequences;  // as written: no rescaling
    }
    for (std::size_t i = 0; i < o.letalites.size(); ++i) {
        p.FixeLetalite(static_cast<unsigned>(i), o.letalites[i]);
    }
    p.effectifMini = o.fondateurs;
    p.effectifMaxi = o.plafond;
    p.nbGenerations = o.generations;
    p.fecondite = o.fecondite;
}

void EnTete(Tampon& t, const Options& o)
{
    t << (o.resume ? "run,generations,final_headcount" : "run,generation,headcount");
    for (std::uint32_t a = 1; a <= o.nbAlleles; ++a) {
        t << (o.resume ? ",final_freq_" : ",freq_") << static_cast<unsigned long long>(a);
    }
    t << (o.resume ? ",fixed_allele,fixation_generation,extinct" : ",panmixia");
    t.FinDeLigne();
}

void Frequences(Tampon& t, const Comptage& c, std::uint32_t nbAlleles)
{
    for (std::uint32_t a = 0; a < nbAlleles; ++a) {
        t << "," << c.Frequence(a) * 100.0f;
    }
}

// The allele that every individual carries twice, and since when.
struct Fixation {
    int allele = -1;
    std::uint32_t depuis = 0;

    void Observe(const Comptage& c, std::uint32_t nbAlleles, std::uint32_t generation)
    {
        int fixe = -1;
        for (std::uint32_t a = 0; a < nbAlleles; ++a) {
            if (c.Fixe(a)) {
                fixe = static_cast<int>(a);
            }
        }
        if (fixe != allele) {
            allele = fixe;
            depuis = generation;
        }
    }
};

void UnRun(Tampon& t, const Options& o, unsigned long long run)
{
    CreePopulation();
    Comptage dernier;
    Fixation fixation;
    for (std::uint32_t g = 0; g < o.generations; ++g) {
        Reproduit();
        dernier = CompteAlleles(o.nbAlleles);
        if (o.resume) {
            fixation.Observe(dernier, o.nbAlleles, g);
            continue;
        }
        t << run << "," << static_cast<unsigned long long>(g) << "," << static_cast<unsigned long long>(dernier.effectif);
        Frequences(t, dernier, o.nbAlleles);
        t << "," << static_cast<unsigned long long>(IndicePanmixie());
        t.FinDeLigne();
    }
    if (o.resume) {
        t << run << "," << static_cast<unsigned long long>(o.generations) << ","
          << static_cast<unsigned long long>(dernier.effectif);
        Frequences(t, dernier, o.nbAlleles);
        t << ",";
        if (fixation.allele >= 0) {
            t << static_cast<unsigned long long>(fixation.allele + 1) << ","
              << static_cast<unsigned long long>(fixation.depuis);
        } else {
            t << ",";
        }
        t << (dernier.effectif == 0 ? ",1" : ",0");
        t.FinDeLigne();
    }
}

}  // namespace

void ExecuteRuns(const Options& options, std::FILE* sortie)
{
    RegleParametres(options);
    Tampon tampon(sortie);
    EnTete(tampon, options);
    for (std::uint32_t run = 1; run <= options.runs; ++run) {
        UnRun(tampon, options, run);
    }
}
