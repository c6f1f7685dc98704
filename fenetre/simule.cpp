#include <algorithm>
#include <chrono>
#include <optional>

#include <wx/app.h>
#include <wx/utils.h>

#include "graphique/tgraphique.h"
#include "mainframe.h"
#include "panneau.h"
#include "vues.h"
#include "partage/controleur.h"
#include "modele/replicats.h"
#include "partage/configuration.h"

void MainFrame::Simule()
{
    const Replicats& mesure = *controleur->Mesure();
    if (mesure.NbGenerations() > 0) {
        // The last run continued.
        AccordeAxeDesGenerations();
        // The curves of theory go on as far.
        AccordeCourbesAttendues();
        vues->Remplit();
    } else {
        PrepareGraphiques();
    }
    EcritGraine();
    EcritBilan();
    MontreGenerationsDeLaMesure();
    affichageDuRun = AffichageDuRun{Horloge::now() - delaiAffichage, false, false};
    prochaineGeneration = Horloge::now();
    for (std::uint32_t g = mesure.NbGenerations(); !controleur->Fini(); ++g) {
        // The only moments of a run when the user's commands, Stop and Escape among them, and
        // the deferred repaints are handled: every tenth generation, every generation at a
        // steady pace, and while the run waits; they reach the run through the controller.
        // Not when this run was itself started from inside an event-processing pass, which
        // the toolkit does not nest.
        if (g % 10 == 0 || (rythme != 0 && affichageDuRun.jaugeChangee)) {
            DemandeAffichage(affichageDuRun.jaugeChangee);
        }
        if (g % 10 == 0 || rythme != 0) {
            DessineLesNouveautes();
            wxTheApp->Yield(true);
        }
        if (!AttendSonTour()) {
            break;
        }
        controleur->Avance();
        if (!controleur->EnMarche()) {
            break;  // this generation was the last
        }
    }
    EcritGenerationsCalculees();
    DessineLesNouveautes();  // the last generations, which the end of the run shows
}

void MainFrame::GenerationEnregistree(std::uint32_t generation)
{
    const bool aucuneVivante = !TraceGeneration(static_cast<int>(generation));
    // What changed is marked at every generation and shown at once, but not more often
    // than the screen can show it: when generations come faster, the next repaint draws
    // all of them. Both graphs are marked before either is updated: this toolkit
    // repaints all that is invalid in the window at the first update, in one pass.
    graphEffectif->RafraichitNouveautes();
    graphFrequences->RafraichitNouveautes();
    if (Horloge::now() - affichageDuRun.dernier >= delaiAffichage) {
        EcritGenerationsCalculees();
        DessineLesNouveautes();
        graphEffectif->Update();
        graphFrequences->Update();
        vues->GrapheDuBas()->Update();
        affichageDuRun.dernier = Horloge::now();
    }
    // The gauge reads every 11 generations; when the last population dies out, it says so
    // at once.
    if (compteurJauge.TousLesN(10) || (aucuneVivante && !affichageDuRun.tiretAffiche)) {
        panneau->AfficheJauge(aucuneVivante ? std::nullopt
                                            : std::optional<int>(controleur->Mesure()->PanmixieMoyenne()));
        affichageDuRun.tiretAffiche = aucuneVivante;
        affichageDuRun.jaugeChangee = true;
    }
}

bool MainFrame::AttendSonTour()
{
    // While it waits, the run shows its last generation, once, and lets the toolkit process
    // events without taking a processor.
    if (!controleur->EnMarche()) {
        return true;  // stopped in the last processing of events: this generation is the last
    }
    bool montre = false;
    while (controleur->EnMarche()) {
        const Horloge::time_point maintenant = Horloge::now();
        const bool enPause = controleur->Etat() == EtatDuRun::EnPause;
        if (enPause ? controleur->PasDemandes() > 0 : maintenant >= prochaineGeneration) {
            break;
        }
        if (!montre) {
            // A pause shows the whole window as it stands; a steady pace has shown the rest
            // with the other events.
            if (enPause) {
                bool jaugeChangee = true;
                DemandeAffichage(jaugeChangee);
            }
            EcritGenerationsCalculees();
            DessineLesNouveautes();
            graphEffectif->Update();
            graphFrequences->Update();
            vues->GrapheDuBas()->Update();
            montre = true;
        }
        wxTheApp->Yield(true);
        const auto reste = std::chrono::duration_cast<std::chrono::milliseconds>(prochaineGeneration - maintenant);
        wxMilliSleep(enPause ? 10 : static_cast<unsigned long>(std::clamp<long long>(reste.count(), 1, 10)));
    }
    // The next generation is due one period after this one; a run that fell behind does not
    // hurry to catch up.
    const Horloge::time_point maintenant = Horloge::now();
    if (rythme != 0) {
        const auto periode = std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(1.0 / rythme));
        prochaineGeneration = std::max(prochaineGeneration, maintenant - periode) + periode;
    } else {
        prochaineGeneration = maintenant;
    }
    return controleur->EnMarche();
}

void MainFrame::DemandeAffichage(bool& jaugeChangee)
{
    // The main window is repainted with the other events: the strip under the graphs, and
    // the whole window after a new gauge value. This toolkit repaints a parent whenever a
    // child is updated, so asking at every generation would repaint the whole main window
    // at every generation.
    const wxPoint coin = graphFrequences->GetPosition();
    RefreshRect(wxRect(coin.x, coin.y, graphFrequences->GetSize().x, GetSize().y), true);
    if (jaugeChangee) {
        Refresh(true);
        jaugeChangee = false;
    }
}

void MainFrame::DessineLesNouveautes()
{
    // A repaint asked by the toolkit would otherwise draw them itself, however many
    // generations came since the last one.
    graphEffectif->PrepareImage();
    graphFrequences->PrepareImage();
}

void MainFrame::PrepareGraphiques()
{
    const Replicats& mesure = *controleur->Mesure();
    for (Tgraphique* graphe : {graphFrequences, graphEffectif}) {
        graphe->FixeNbPopulations(mesure.NbPopulations());
        graphe->PrevoitGenerations(mesure.ParametresDuRun().nbGenerations);
    }
    reglagesAffiches = Configuration::Instance();
    // The settings' generations again after a run continued, and the populations to follow
    // the run's.
    AccordeAxeDesGenerations();
    AccordeSuivie();
    AccordeCourbesAttendues();
    vues->Remplit();
}

bool MainFrame::TraceGeneration(int generation)
{
    const Replicats& mesure = *controleur->Mesure();
    const unsigned series = graphFrequences->NbCourbes();
    for (unsigned population = 0; population < mesure.NbPopulations(); ++population) {
        // A population that died out has no more points: its headcount ends at 0 where it
        // died, its frequencies at the last generation it had any.
        const Historique& releves = mesure.Releves(population);
        const std::size_t n = releves.size();
        const Releve& releve = releves.back();
        const bool videAvant = n >= 2 && releves.Effectif(n - 2) == 0;
        if (videAvant && releve.effectif == 0) {
            continue;
        }
        const int p = static_cast<int>(population);
        if (videAvant) {
            // Founded again by migrants: its headcount rises from 0 where it had none, its
            // frequencies start again apart from those it had before.
            if (n >= 3 && releves.Effectif(n - 3) == 0) {
                graphEffectif->AjoutePointPopulation(0, p, generation - 1, 0.0f);
            }
            for (unsigned s = 0; s < series; ++s) {
                graphFrequences->CoupePopulation(static_cast<int>(s), p, generation);
            }
        }
        graphEffectif->AjoutePointPopulation(0, p, generation, static_cast<float>(releve.effectif));
        for (unsigned s = 0; s < series && s < releve.NbAlleles() && releve.effectif > 0; ++s) {
            graphFrequences->AjoutePointPopulation(static_cast<int>(s), p, generation, releve.Frequence(s));
        }
    }
    // The legend boxes give the mean of the populations still alive.
    const std::vector<bool> vivantes = mesure.Vivantes();
    graphFrequences->FixeVivantes(vivantes);
    graphEffectif->FixeVivantes(vivantes);
    vues->Suit(generation);
    return std::any_of(vivantes.begin(), vivantes.end(), [](bool v) { return v; });
}
