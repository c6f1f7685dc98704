// The view of the spread of an allele's frequency over the populations, at the generation
// chosen: a histogram of classes of 5 %, the populations that lost the allele and those that
// fixed it beside its ends.
#include <algorithm>

#include "graphique/vues.h"
#include "langue/texte.h"
#include "modele/diversite.h"
#include "modele/replicats.h"
#include "partage/configuration.h"
#include "vue.h"

namespace {

constexpr unsigned kClasses = 20;  // of 5 % each

class VueDistribution : public VueAGraphe<GrapheHistogramme> {
public:
    using VueAGraphe::VueAGraphe;

    void Remplit(const ContexteDeVue& contexte) override;
};

void VueDistribution::Remplit(const ContexteDeVue& contexte)
{
    const Replicats* mesure = contexte.mesure;
    const unsigned allele = contexte.allele;
    Distribution d(allele, kClasses);
    const bool avecMesure = mesure && mesure->NbGenerations() > 0;
    const std::uint32_t generation = contexte.generation();
    for (unsigned p = 0; avecMesure && p < mesure->NbPopulations(); ++p) {
        d.Ajoute(mesure->Releves(p)[generation]);
    }
    const int pas = 100 / static_cast<int>(kClasses);
    graphe->axeX = Axe{10, avecMesure ? wxString::Format(TexteDe(L"Fréquence de l'allèle %u à la génération %u"), allele + 1, generation)
                                      : wxString::Format(TexteDe(L"Fréquence de l'allèle %u"), allele + 1),
                       TexteDe(L"%"), 100 + pas, -pas, false};
    // One scale for the whole run, whatever the generation shown, as high as a bar can be (every
    // population in it), in whole tens, and a fifth more: room for the counts above the bars
    // at the ends.
    const int populations = static_cast<int>(avecMesure ? mesure->NbPopulations() : contexte.reglages->lot.nbPopulations);
    const int haut = populations + populations / 5;
    graphe->axeY = Axe{10, TexteDe(L"Populations"), TexteDe(L"nombre"), std::max(10, (haut + 9) / 10 * 10), 0, false, true};
    const std::vector<wxColour> palette = Palette();
    Histogramme h;
    h.debut = 0;
    h.largeur = pas;
    h.classes = d.classes;
    h.gauche = d.perdues;
    h.droite = d.fixees;
    h.texteGauche = TexteDe(L"perdu");
    h.texteDroite = TexteDe(L"fixé");
    const wxColour couleurs[] = {palette[4], palette[9], palette[8], palette[0]};
    h.couleur = couleurs[allele % 4];
    h.couleurBords = palette[5];
    graphe->Montre(h);
}

}  // namespace

std::unique_ptr<Vue> CreeVueDistribution(wxWindow* parent, Tgraphique&)
{
    return std::make_unique<VueDistribution>(parent);
}
