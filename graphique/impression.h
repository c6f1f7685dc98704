#pragma once
#include <wx/print.h>

#include "exporte.h"

class Graphe;

// A printout whose logical unit is one screen pixel, on the preview's bitmap as on paper.
class BasePrintout : public wxPrintout {
public:
    explicit BasePrintout(const wxString& titre);

    void OnPreparePrinting() override;
};

// One page in print colours over the full width: the allele-frequency graph, the headcount
// graph below it, a caption line and the summary of the run; without a headcount graph, the
// frequency graph alone on the top half.
class GraphPrintout : public BasePrintout {
public:
    GraphPrintout(const wxString& titre, const Graphe* graphique, const Graphe* effectif = nullptr,
                  const TexteSousGraphes& texte = TexteSousGraphes());

    bool HasPage(int page) override;
    bool OnPrintPage(int page) override;
    void GetPageInfo(int* minPage, int* maxPage, int* pageDe, int* pageA) override;

    const Graphe* graphique;  // borrowed from the main window
    const Graphe* effectif;   // the same
    TexteSousGraphes texte;
};
