#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Controleur;
class Graphe;
class Tgraphique;
class Vue;
class wxColour;
class wxComboBox;
class wxSpinCtrl;
class wxStaticText;
class wxWindow;
struct Configuration;
struct ContexteDeVue;

// The lower graph's views in the panel: the list that chooses one, the fields of what it is
// of, and the view shown in place of the headcount graph, made from the run's record.
class VuesDuBas {
public:
    // Their graphs and controls are children of `fenetre`; the first view is the headcount
    // graph `effectif`, whose generations the upper graph `frequences` lines up with. They are
    // made from the controller's run and from the settings that the graphs show
    // (`reglagesAffiches`, or else the settings); `replace` places the window again once
    // another view is shown.
    VuesDuBas(wxWindow* fenetre, Tgraphique& effectif, Tgraphique& frequences, const Controleur& controleur,
              const std::optional<Configuration>& reglagesAffiches, std::function<void()> replace);
    ~VuesDuBas();
    VuesDuBas(const VuesDuBas&) = delete;
    VuesDuBas& operator=(const VuesDuBas&) = delete;

    // The lower graph as shown, on screen, on paper and in pictures.
    Graphe* GrapheDuBas() const;
    // Shows view 0 headcount, 1 heterozygosity, 2 distribution or 3 genotypes.
    void ChoisitVue(int vue);
    // Whether `fenetre` is the graph of one of the views.
    bool EstUnGraphe(const wxWindow* fenetre) const;

    // Places the view's graph over the headcount graph, and its controls along the foot of
    // the panel between the two edges, those of what the view is of only where they stay
    // below `plafond`; gives back their top.
    int Place(int gauche, int droite, int plafond);
    void Relabelle();
    // Every view's graph in these colours of its background, axes and axes' shadow.
    void Colore(const wxColour& fond, const wxColour& axes, const wxColour& ombre);
    // The view made again whole from the last run's record (or from the settings alone).
    void Remplit();
    // The view brought to the generation just recorded.
    void Suit(int generation);
    // The headcount graph's generations changed: a view that has them on its axis follows.
    void AccordeGenerations();

    // In the order of the table of views: the headcount graph, the heterozygosity, the
    // distribution of an allele's frequency, a population's genotypes; each has its graph,
    // the first the headcount graph.
    std::vector<std::unique_ptr<Vue>> vues;
    wxComboBox* choixVue = nullptr;
    wxComboBox* choixAllele = nullptr;      // the distribution's allele
    wxSpinCtrl* choixPopulation = nullptr;  // the population of the genotype table, from 1
    wxStaticText* textePopulation = nullptr;
    // The generation that the distribution and the genotypes show: the last one recorded
    // while the field stands at its maximum, which then follows the run.
    wxSpinCtrl* choixGeneration = nullptr;
    wxStaticText* texteGeneration = nullptr;

private:
    Vue& VueChoisie() const;
    void Montre();
    void LieAxeDesGenerations();
    std::uint32_t GenerationDeLaVue();
    void AccordeChoix();
    // What the views are made from: the last run, the settings shown, the panel's fields.
    ContexteDeVue Contexte();

    Tgraphique& effectif;
    Tgraphique& frequences;
    const Controleur& controleur;
    const std::optional<Configuration>& reglagesAffiches;
    std::function<void()> replace;
};
