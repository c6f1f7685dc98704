// The table of the lower graph's views. A view is a row here and a file of its own, which
// makes it from the run's record; its name has its words in the dictionary.
#include "vue.h"

#include "graphique/tgraphique.h"

// Each made in its own file.
std::unique_ptr<Vue> CreeVueEffectif(wxWindow* parent, Tgraphique& effectif);
std::unique_ptr<Vue> CreeVueHeterozygotie(wxWindow* parent, Tgraphique& effectif);
std::unique_ptr<Vue> CreeVueDistribution(wxWindow* parent, Tgraphique& effectif);
std::unique_ptr<Vue> CreeVueGenotypes(wxWindow* parent, Tgraphique& effectif);

const std::vector<DescriptionDeVue>& TableDesVues()
{
    // The headcount, the heterozygosity averaged over the living populations, the spread of
    // an allele's frequency over the populations, and one population's genotype table with
    // its χ² test.
    static const std::vector<DescriptionDeVue> table = {
        {L"Effectif", false, false, false, CreeVueEffectif},
        {L"Hétérozygotie", false, false, false, CreeVueHeterozygotie},
        {L"Distribution", true, false, true, CreeVueDistribution},
        {L"Génotypes", false, true, true, CreeVueGenotypes},
    };
    return table;
}

void Vue::Suit(const ContexteDeVue& contexte, int)
{
    Remplit(contexte);
    LeGraphe().RafraichitNouveautes();
}

void Vue::AccordeGenerations(const Axe&) {}

namespace {

// The headcount graph itself, which the run draws.
class VueEffectif : public Vue {
public:
    explicit VueEffectif(Tgraphique& graphe) : graphe(graphe) {}

    Graphe& LeGraphe() override { return graphe; }
    void Remplit(const ContexteDeVue&) override {}
    void Suit(const ContexteDeVue&, int) override {}

private:
    Tgraphique& graphe;
};

}  // namespace

std::unique_ptr<Vue> CreeVueEffectif(wxWindow*, Tgraphique& effectif)
{
    return std::make_unique<VueEffectif>(effectif);
}
