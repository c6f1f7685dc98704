#include <chrono>

#include <wx/app.h>
#include <wx/gauge.h>

#include "graphique/tgraphique.h"
#include "mainframe.h"
#include "modele/parametres.h"
#include "modele/population.h"
#include "modele/reproduction.h"
#include "modele/simulation.h"
#include "modele/statistiques.h"

void MainFrame::Simule()
{
    Parametres& p = Parametres::Instance();
    CreePopulation();
    bool jaugeChangee = false;
    auto dernierAffichage = Horloge::now() - delaiAffichage;
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        // The only moment of a run when the user's commands, Stop and Escape among them, and
        // the deferred repaints are handled. Not when this run was itself started from
        // inside an event-processing pass, which the toolkit does not nest.
        if (g % 10 == 0) {
            // The main window is repainted here, with the other events: the strip under the
            // graphs, and the whole window after a new gauge value. This toolkit repaints a
            // parent whenever a child is updated, so asking at every generation would
            // repaint the whole main window at every generation.
            const wxPoint coin = graphFrequences->GetPosition();
            RefreshRect(wxRect(coin.x, coin.y, graphFrequences->GetSize().x, GetSize().y), true);
            if (jaugeChangee) {
                Refresh(true);
                jaugeChangee = false;
            }
            wxTheApp->Yield(true);
        }
        Reproduit();
        const int generation = static_cast<int>(g);
        graphEffectif->AjoutePoint(0, generation, static_cast<float>(Population().size()));
        const unsigned series = graphFrequences->NbCourbes();
        const Comptage comptage = CompteAlleles(series);
        for (unsigned s = 0; s < series; ++s) {
            graphFrequences->AjoutePoint(static_cast<int>(s), generation, comptage.Frequence(s) * 100.0f);
        }
        // What changed is marked at every generation and shown at once, but not more often
        // than the screen can show it: when generations come faster, the next repaint draws
        // all of them. Both graphs are marked before either is updated: this toolkit
        // repaints all that is invalid in the window at the first update, in one pass.
        graphEffectif->RafraichitNouveautes();
        graphFrequences->RafraichitNouveautes();
        if (Horloge::now() - dernierAffichage >= delaiAffichage) {
            graphEffectif->Update();
            graphFrequences->Update();
            dernierAffichage = Horloge::now();
        }
        if (TousLesN(10)) {
            AfficheJauge(static_cast<int>(IndicePanmixie()));
            jaugeChangee = true;
        }
        if (!enCours) {
            g = p.nbGenerations;  // this generation was the last
        }
    }
}
