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
    for (std::uint32_t g = 0; g < p.nbGenerations; ++g) {
        // The only moment of a run when the user's commands, Stop and Escape among them, and
        // the deferred repaints are handled. Not when this run was itself started from
        // inside an event-processing pass, which the toolkit does not nest.
        if (g % 10 == 0) {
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
        graphEffectif->Refresh(false);
        graphEffectif->Update();
        graphFrequences->Refresh(false);
        graphFrequences->Update();
        const wxPoint coin = graphFrequences->GetPosition();
        RefreshRect(wxRect(coin.x, coin.y, graphFrequences->GetSize().x, GetSize().y), true);
        if (TousLesN(10)) {
            jauge->SetValue(static_cast<int>(IndicePanmixie()));
            Refresh(true);
        }
        if (!enCours) {
            g = p.nbGenerations;  // this generation was the last
        }
    }
}
