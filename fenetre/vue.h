#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "graphique/graphe.h"
#include "graphique/palette.h"

class Replicats;
class Tgraphique;
struct Configuration;
class wxWindow;

// What a view of the lower graph is made from: the last run's record, the settings that the
// graphs show, the headcount graph's generations, and what the panel's fields choose.
struct ContexteDeVue {
    const Replicats* mesure = nullptr;  // none before any run
    const Configuration* reglages = nullptr;
    const Axe* generations = nullptr;
    unsigned allele = 0;      // the distribution's, from 0
    unsigned population = 0;  // the genotypes', from 0
    // The generation shown, which its field follows while it stands at the last one; asked
    // for only by the views that show one generation.
    std::function<std::uint32_t()> generation;
};

// One view of the lower graph, in its own graph window: each is computed from the run's
// record at every generation, so that it can be shown at any time, during the run or after it.
class Vue {
public:
    virtual ~Vue() = default;

    // Its graph, a child of the main window, shown while the view is chosen.
    virtual Graphe& LeGraphe() = 0;
    // Made again whole from the record, or from the settings alone before any run.
    virtual void Remplit(const ContexteDeVue& contexte) = 0;
    // Brought to the generation just recorded, and the part of its window that changed asked
    // to be repainted: by default, made again whole.
    virtual void Suit(const ContexteDeVue& contexte, int generation);
    // The headcount graph's generations changed: a view that has them on its axis follows.
    virtual void AccordeGenerations(const Axe& generations);
};

// A view with a graph of its own, of kind G, hidden until the view is chosen.
template <typename G>
class VueAGraphe : public Vue {
public:
    explicit VueAGraphe(wxWindow* parent)
    {
        const std::vector<wxColour> palette = Palette();
        graphe = new G(parent, wxID_ANY, wxPoint(100, 100), wxSize(100, 100), wxEmptyString, L"Vue", palette[3],
                       palette[6], palette[0]);
        graphe->Hide();
    }

    Graphe& LeGraphe() override { return *graphe; }

protected:
    G* graphe;  // the window's child
};

// A row of the table of the views, in the order of their list: the view's name there (a key
// of the dictionary), the fields of the panel that it reads, and how it is made, with the
// headcount graph, which the first view shows.
struct DescriptionDeVue {
    const wchar_t* nom;
    bool allele, population, generation;
    std::unique_ptr<Vue> (*cree)(wxWindow* parent, Tgraphique& effectif);
};
const std::vector<DescriptionDeVue>& TableDesVues();
