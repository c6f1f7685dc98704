/*
 * Turns the generations of the runs into the lines of one view, in two ways. For the genotypes
 * each run's part builds its own text, and parts share nothing. For the means each part only
 * stores its records while the run is computed, and adds them to the totals held by the output
 * object when Texte is called. Those calls come in run order, outside the threads' work, so that
 * the totals need no lock; Fin must come after the last of them.
 */
#include "ecritvues.h"

#include <vector>

#include "formats/csvvues.h"
#include "modele/diversite.h"

namespace {

// Each run's genotypes, a line per generation.
class SortieGenotypes : public SortieDesRuns {
public:
    explicit SortieGenotypes(unsigned nbAlleles) : nbAlleles(nbAlleles) {}

    Garde AGarder() const override { return Garde{true, true, false}; }
    std::string EnTete() const override { return EnTeteGenotypes(nbAlleles); }
    std::unique_ptr<Part> PartDuRun(std::uint64_t run, std::uint32_t graine) override
    {
        return std::make_unique<Lignes>(nbAlleles, run, graine);
    }

private:
    class Lignes : public Part {
    public:
        Lignes(unsigned nbAlleles, std::uint64_t run, std::uint32_t graine)
            : nbAlleles(nbAlleles), run(run), graine(graine)
        {
        }

        void Generation(std::uint32_t generation, const Releve& releve) override
        {
            AjouteLigneGenotypes(texte, run, graine, generation, releve, nbAlleles);
        }
        std::string Suite() override { return std::move(texte); }
        std::string Texte(const Devenir&) override { return std::move(texte); }

    private:
        unsigned nbAlleles;
        std::uint64_t run;
        std::uint32_t graine;
        std::string texte;
    };

    unsigned nbAlleles;
};

// The heterozygosity's or the distribution's line of each generation, over all the runs:
// each run's records are added to them once it has ended, in run order, and the lines
// written after the last one.
class SortieDesMoyennes : public SortieDesRuns {
public:
    // One slot per generation is made ahead, so that generation g of every run adds to slot g.
    explicit SortieDesMoyennes(const Options& o)
        : heterozygotie(o.vue == VueRunner::Heterozygotie),
          heterozygoties(o.parametres.nbGenerations),
          distributions(o.parametres.nbGenerations, Distribution(0, kClassesDeLaDistribution))
    {
    }

    // The last flag is raised for the heterozygosity alone; the distribution does without what it
    // asks to keep.
    Garde AGarder() const override { return Garde{true, false, heterozygotie}; }
    std::string EnTete() const override { return heterozygotie ? EnTeteHeterozygotie() : EnTeteDistribution(); }
    std::unique_ptr<Part> PartDuRun(std::uint64_t, std::uint32_t) override { return std::make_unique<Releves>(*this); }
    std::string Fin() const override
    {
        std::string texte;
        if (heterozygotie) {
            AjouteLignesHeterozygotie(texte, heterozygoties);
        } else {
            AjouteLignesDistribution(texte, distributions);
        }
        return texte;
    }

private:
    // The heterozygosity's means are over the runs alive at the last generation: a run is
    // added whole.
    class Releves : public Part {
    public:
        explicit Releves(SortieDesMoyennes& sortie) : sortie(sortie) {}

        // The generation's number is dropped because the place in the vector stands for it: the
        // calls must start at 0 and leave no gap.
        void Generation(std::uint32_t, const Releve& releve) override { releves.push_back(releve); }
        std::string Texte(const Devenir&) override
        {
            if (sortie.heterozygotie) {
                AjouteSiSurvivante(sortie.heterozygoties, releves);
                return std::string();
            }
            // Each generation counts by itself here, so that nothing about the end of the run is
            // needed.
            for (std::size_t g = 0; g < releves.size(); ++g) {
                sortie.distributions[g].Ajoute(releves[g]);
            }
            return std::string();
        }

    private:
        // The totals are reached through this reference: the output must outlive its parts.
        SortieDesMoyennes& sortie;
        std::vector<Releve> releves;
    };

    bool heterozygotie;
    std::vector<Heterozygotie> heterozygoties;
    std::vector<Distribution> distributions;
};

}  // namespace

std::unique_ptr<SortieDesRuns> SortieDeLaVue(const Options& o)
{
    // A runner without a view is dealt with by ExecuteRuns before this call. Here whatever is not
    // the genotypes goes to the means, and there whatever is not the heterozygosity is treated as
    // the distribution.
    if (o.vue == VueRunner::Genotypes) {
        return std::make_unique<SortieGenotypes>(o.parametres.nbAlleles);
    }
    return std::make_unique<SortieDesMoyennes>(o);
}
