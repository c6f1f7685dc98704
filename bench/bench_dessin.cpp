// Cost of one repaint of the allele-frequency graph during a run, at 700 x 300 pixels with
// four series of 20 populations each (and their means), after 10, 100 and 1000
// generations: a new point on each population's curve of each series, then the window
// repainted at once, as the run does after every generation; then the cost of one whole
// drawing after 1000 generations, as after a resize. The same again with each series'
// expected curve, drawn over the populations' curves at every repaint. Run on a display
// (xvfb-run -a bench_dessin).
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/log.h>

#include "graphique/palette.h"
#include "graphique/tgraphique.h"

namespace {

constexpr int kPopulations = 20;

void Generation(Tgraphique& g, int n)
{
    for (int s = 0; s < 4; ++s) {
        for (int p = 0; p < kPopulations; ++p) {
            g.AjoutePointPopulation(s, p, n, static_cast<float>(25 + 20 * std::sin(n * 0.05 + s + 0.3 * p)));
        }
    }
}

void Imprime(const char* quoi, std::vector<double>& ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%s: min %.3f ms  median %.3f ms  max %.3f ms\n", quoi, ms.front(), ms[ms.size() / 2], ms.back());
}

void Repeint(Tgraphique& g)
{
    g.RafraichitNouveautes();
    g.Update();
}

// One run on a new graph, with or without the expected curves.
void Mesure(bool attendues)
{
    auto* cadre = new wxFrame(nullptr, wxID_ANY, "bench", wxPoint(0, 0), wxSize(700, 300));
    const std::vector<wxColour> p = Palette();
    auto* g = new Tgraphique(cadre, wxID_ANY, wxPoint(0, 0), wxSize(700, 300), "", "graphe", p[3], p[6], p[0]);
    for (int i : {4, 9, 8, 0}) {
        wxString nom = wxString::Format("Allele %d", i);
        g->AjouteCourbe(nom, p[i]);
    }
    g->FixeNbPopulations(kPopulations);
    g->axeX.max = 1100;
    for (int s = 0; s < 4 && attendues; ++s) {
        g->FixeAttendue(s, std::vector<float>(1100, 25.0f));
    }
    cadre->Show();
    cadre->SetClientSize(700, 300);
    while (!g->ImageAffichee().IsOk()) {
        wxTheApp->Yield(true);
    }
    std::printf("%s\n", attendues ? "with the expected curves" : "without the expected curves");
    int n = 0;
    for (int palier : {10, 100, 1000}) {
        while (n < palier) {
            Generation(*g, n++);
            Repeint(*g);
        }
        std::vector<double> ms;
        for (int k = 0; k < 50; ++k) {
            Generation(*g, n++);
            const auto debut = std::chrono::steady_clock::now();
            Repeint(*g);
            ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
        }
        Imprime(wxString::Format("after %4d generations, repaint (%dx%d, %d x 4 curves)", palier, g->GetClientSize().x,
                                 g->GetClientSize().y, kPopulations)
                    .c_str(),
                ms);
    }
    std::vector<double> entiers;
    for (int k = 0; k < 5; ++k) {
        const auto debut = std::chrono::steady_clock::now();
        g->Refresh(false);
        g->axeX.max += k % 2 == 0 ? 1 : -1;  // a change that makes the picture be drawn whole
        g->Update();
        entiers.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - debut).count());
    }
    Imprime("whole drawing after 1050 generations", entiers);
    cadre->Destroy();
}

}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    Mesure(false);
    Mesure(true);
    wxEntryCleanup();
    return 0;
}
