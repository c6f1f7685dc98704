// The view of the heterozygosity: observed and expected, averaged over the populations
// alive at the last generation recorded, beside its decay by drift alone.
#include "graphique/tgraphique.h"
#include "langue/texte.h"
#include "modele/diversite.h"
#include "modele/replicats.h"
#include "vue.h"

namespace {

class VueHeterozygotie : public VueAGraphe<Tgraphique> {
public:
    explicit VueHeterozygotie(wxWindow* parent) : VueAGraphe(parent) { graphe->valeursEnPourcents = true; }

    void Remplit(const ContexteDeVue& contexte) override;
    void Suit(const ContexteDeVue& contexte, int generation) override;
    void AccordeGenerations(const Axe& generations) override;

private:
    void Ajoute(int generation, const Heterozygotie& h);

    // The means are over the populations alive at the last generation recorded, so many.
    unsigned survivantes = 0;
};

void VueHeterozygotie::Remplit(const ContexteDeVue& contexte)
{
    const Replicats* mesure = contexte.mesure;
    graphe->note.clear();
    graphe->EnleveCourbes();
    graphe->EffacePoints();
    const std::vector<wxColour> palette = Palette();
    const unsigned populations = mesure ? mesure->NbPopulations() : 1;
    std::vector<Heterozygotie> moyennes(mesure ? mesure->NbGenerations() : 0);
    for (unsigned p = 0; mesure && p < populations; ++p) {
        AjouteSiSurvivante(moyennes, mesure->Releves(p));
    }
    // The decay by drift alone, from the run's own headcounts and families: its effective
    // size is what the legend quotes.
    wxString derive = TexteDe(L"Dérive seule");
    if (const double ne = EffectifEfficaceMoyen(moyennes); ne > 0.0) {
        derive += wxString::Format(TexteDe(L", Nₑ ≈ %s"), AvecDecimales(ne, 0));
        graphe->note = TexteDe(L"Nₑ < N : des familles de tailles inégales");
    }
    for (const auto& [nom, couleur] : {std::make_pair(TexteDe(L"Observée"), 4),
                                       std::make_pair(TexteDe(L"Attendue 1 − Σp²"), 9), std::make_pair(derive, 0)}) {
        wxString n = nom;
        graphe->AjouteCourbe(n, palette[couleur]);
    }
    graphe->FixeNbPopulations(1);
    graphe->axeX = *contexte.generations;
    survivantes = moyennes.empty() ? 0 : moyennes.back().vivantes;
    wxString titre = TexteDe(L"Hétérozygotie");
    if (!moyennes.empty() && survivantes == 0) {
        titre = TexteDe(populations == 1 ? L"Hétérozygotie : la population est éteinte"
                                         : L"Hétérozygotie : toutes les populations sont éteintes");
    } else if (populations > 1) {
        titre = CompteEnMots(survivantes, L"Hétérozygotie de la seule population vivante",
                             L"Hétérozygotie moyenne des %u populations vivantes");
    }
    graphe->axeY = Axe{10, titre, TexteDe(L"%"), 100, 0, false};
    for (std::size_t g = 0; g < moyennes.size(); ++g) {
        Ajoute(static_cast<int>(g), moyennes[g]);
    }
}

void VueHeterozygotie::Ajoute(int generation, const Heterozygotie& h)
{
    if (h.vivantes > 0) {
        graphe->AjoutePoint(0, generation, static_cast<float>(100.0 * h.Observee()));
        graphe->AjoutePoint(1, generation, static_cast<float>(100.0 * h.Attendue()));
        graphe->AjoutePoint(2, generation, static_cast<float>(100.0 * h.Derive()));
    }
}

void VueHeterozygotie::Suit(const ContexteDeVue& contexte, int generation)
{
    // The means are over the populations alive now: when one has died, every generation's
    // mean is made again without it.
    const Replicats& mesure = *contexte.mesure;
    Heterozygotie h;
    for (unsigned p = 0; p < mesure.NbPopulations(); ++p) {
        h.Ajoute(mesure.Releves(p)[static_cast<std::size_t>(generation)]);
    }
    if (h.vivantes != survivantes) {
        Remplit(contexte);
        graphe->Refresh(false);
        return;
    }
    Ajoute(generation, h);
    graphe->RafraichitNouveautes();
}

void VueHeterozygotie::AccordeGenerations(const Axe& generations)
{
    graphe->axeX = generations;
}

}  // namespace

std::unique_ptr<Vue> CreeVueHeterozygotie(wxWindow* parent, Tgraphique&)
{
    return std::make_unique<VueHeterozygotie>(parent);
}
