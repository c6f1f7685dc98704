#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <wx/frame.h>

#include "modele/rythme.h"
#include "partage/configuration.h"
#include "partage/observateur.h"

class APropos;
class Controleur;
struct Exercice;
class CommandesDesFichiers;
class PanneauGauche;
class Reglages;
class Suivie;
class Tgraphique;
class VuesDuBas;
class wxChoice;
class wxHtmlLinkEvent;
class wxMenu;
class wxHtmlHelpController;
class wxPrintData;

// The main window: menus, toolbar, a read-only panel of the parameters with the panmixia
// gauge on the left (PanneauGauche), the allele-frequency graph on the right and under it the
// lower graph's views (VuesDuBas); the files' commands are CommandesDesFichiers'. Its run is
// the controller's, which it drives from a loop of its own and which tells it of each
// generation recorded and of the run's end.
class MainFrame : public wxFrame, private ObservateurDuRun {
public:
    MainFrame();
    ~MainFrame() override;

    // Brings the window in line with what its callers changed: relabels it when aRetraduire
    // is set (a new language), shows the settings when parametresModifies is set (the
    // settings window's callback, a settings file), and places its children then, or when
    // the window's size has changed since they were placed. The commands and the run show
    // what else they change themselves.
    void MiseAJour();

    void OnPaint(wxPaintEvent& evenement);
    void OnClose(wxCloseEvent& evenement);
    void OnQuitter(wxCommandEvent& evenement);
    void OnPrevisualisation(wxCommandEvent& evenement);
    void OnParametres(wxCommandEvent& evenement);
    void OnLanceMesure(wxCommandEvent& evenement);
    void OnAvertissement(wxCommandEvent& evenement);
    void OnAPropos(wxCommandEvent& evenement);
    void OnAide(wxCommandEvent& evenement);
    void OnArret(wxCommandEvent& evenement);
    // Pause holds a run between two generations, and takes it up again; at rest there is
    // nothing to pause. Step, during a pause, computes one more generation; at rest it
    // starts a new run, paused after its first generation. Continue alone continues the
    // last run, by the settings' number of generations.
    void OnPause(wxCommandEvent& evenement);
    void OnPas(wxCommandEvent& evenement);
    void OnContinue(wxCommandEvent& evenement);
    // Space, the Pause command's key, wherever the focus is in this window but in a field
    // or control that takes it for itself.
    void OnCrochetClavier(wxKeyEvent& evenement);
    void OnRythme(wxCommandEvent& evenement);
    // The tally starts again from the next run.
    void OnRemiseACumul(wxCommandEvent& evenement);
    void OnContraste(wxCommandEvent& evenement);
    // With two alleles, the frequency graph draws allele 1 alone, or allele 2 alone, or both
    // again: a way of looking, which changes no number and keeps the run.
    void OnAlleleSeul(wxCommandEvent& evenement);
    // The frequency graph's vertical axis from 0 to 100 %, 10 % or 1 %, as the item chosen.
    void OnEchelle(wxCommandEvent& evenement);
    void OnFrancais(wxCommandEvent& evenement);
    void OnEnglish(wxCommandEvent& evenement);
    void OnCastellano(wxCommandEvent& evenement);

    void OnExercice(wxCommandEvent& evenement);
    // Puts an exercise's settings in place, every allele shown; false, after a message, as
    // CommandesDesFichiers::ChargeReglages.
    bool ChargeExercice(const Exercice& exercice);
    void OnLienAide(wxHtmlLinkEvent& evenement);

    // The parameters changed: the values and the graphs' scales are shown anew, at once.
    void SignaleModification();

    bool parametresModifies = true;  // rewrite the values at the next refresh
    bool aRetraduire = true;         // relabel at the next refresh
    // The run: its populations, the threads they advance on, its state, the tally of the
    // runs with its settings and its summary.
    std::unique_ptr<Controleur> controleur;
    // The pace of runs: generations per second, 0 for as fast as possible. It changes no
    // number of a run, only when each is shown.
    unsigned rythme = 0;
    wxChoice* choixRythme = nullptr;
    // The room that the list of paces takes around its names (arrow, borders), measured
    // before its width is set: the list's own best width grows with the width set.
    int margeRythmes = -1;
    wxHtmlHelpController* aide = nullptr;
    Tgraphique* graphFrequences = nullptr;
    Tgraphique* graphEffectif = nullptr;
    // The parts of the window: the population followed on both graphs, the lower graph's
    // views, the panel that places both with its own texts, and the files' commands.
    std::unique_ptr<Suivie> suivie;
    std::unique_ptr<VuesDuBas> vues;
    std::unique_ptr<PanneauGauche> panneau;
    std::unique_ptr<CommandesDesFichiers> fichiers;
    wxString repertoire;  // data directory: help books and disclaimer pictures
    APropos* aPropos = nullptr;
    Reglages* reglages = nullptr;
    wxPrintData* donneesImpression = nullptr;

    // The panmixia gauge's rhythm, kept for the whole process: it carries over from one run
    // to the next.
    CompteurTousLesN compteurJauge;
    // The part of the frequencies that the frequency graph's vertical axis shows: 0 all of
    // them, 1 from 0 to 10 %, 2 from 0 to 1 %, for rare alleles. Kept for the session, in no
    // settings file.
    unsigned echelleFrequences = 0;

    // During a run, the graphs are repainted at most once in this time: about the rate of a
    // screen. 0 repaints them after every generation.
    using Horloge = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kDelaiAffichage{16};
    Horloge::duration delaiAffichage = kDelaiAffichage;

private:
    void CreeGraphiques();
    void CreeMenus();
    void CreeBarreOutils();
    void Relabelle();
    // Menu titles and items in the current language, with mnemonics and shortcuts.
    void RelabelleMenus();
    // The graphs at their thousandths of the client area, and the panel left of them.
    void Place();
    // The window's size and its client area's, and those it was last placed at.
    std::pair<wxSize, wxSize> TaillesDeLaFenetre() const;
    std::pair<wxSize, wxSize> taillesPlacees;
    // The settings shown: the display, the values, the alleles' series, the graphs' settings
    // (which forget the last run when it is no run of these), the population followed and
    // the generations of the axes.
    void AppliqueLesReglages();
    void EcritValeurs();
    void AccordeSeries();
    // The frequency graph's vertical axis and the menu's mark as echelleFrequences says.
    void AccordeEchelle();
    wxString LegendeGraduation();
    // The Exercises submenu, and its items in the current language.
    wxMenu* CreeMenuExercices();
    void RelabelleExercices();

    // The run that the controller has just started, or the last one that it continues: what
    // the window shows meanwhile, and the run itself.
    void Deroule();
    // The generations of the run, fed to the graphs and gauge: the loop that drives the
    // controller, which lets the toolkit process events now and then.
    void Simule();
    // Holds the run before its next generation while it is paused, or until that
    // generation's time has come at a steady pace; false when the run was stopped while it
    // waited (a run stopped before computes this generation, and ends with it).
    bool AttendSonTour();
    // What the controller tells: each generation is drawn, and the run's end shown.
    void GenerationEnregistree(std::uint32_t generation) override;
    void RunTermine() override;
    // What the run being drawn has shown so far: when the graphs were last updated on
    // screen, whether the gauge has a new reading to repaint, and whether it shows that no
    // population is alive.
    struct AffichageDuRun {
        Horloge::time_point dernier;
        bool jaugeChangee = false;
        bool tiretAffiche = false;
    };
    AffichageDuRun affichageDuRun;
    Horloge::time_point prochaineGeneration;  // at a steady pace, when the next one is due
    // Asks for the repaint of the strip under the graphs, and of the whole window after a
    // new gauge reading.
    void DemandeAffichage(bool& jaugeChangee);
    // Draws the generations traced since the last time into the graphs' kept pictures, so
    // that a repaint only copies them: before every processing of events during a run and at
    // each update shown.
    void DessineLesNouveautes();
    // The commands that the state of the run allows, and the pause's check marks.
    void AccordeCommandes();
    // The pace's choice in the current language.
    void RelabelleRythmes();
    // The generations of the axes and of the curves of theory: the settings', or the last
    // run's when it went on past them.
    std::uint32_t GenerationsDesAxes() const;
    void AccordeAxeDesGenerations();
    // The graphs made ready for the run's populations and expected curves.
    void PrepareGraphiques();
    // The last generation of every population on the graphs, at `generation`; whether any
    // population is still alive.
    bool TraceGeneration(int generation);
    // The expected curve of every allele from the settings, when it is asked for.
    void AccordeCourbesAttendues();
    // Brings the graphs in line with the settings when they changed since they were drawn.
    void SuitLesReglages();
    // The graphs' colours and pens follow the settings' display, normal or high contrast.
    void AccordeAffichage();
    // The last run goes from the window: its curves, seed, summary and gauge reading.
    void OublieMesure();
    // The settings that the graphs show: those of the last run, until a setting changes.
    std::optional<Configuration> reglagesAffiches;
    // The seed of the current or last run, the generations it has computed and its summary
    // in the panel, from the controller.
    void EcritGraine();
    void EcritGenerationsCalculees();
    void EcritBilan();
    // The generations that the run has computed, written in their row, and the panel placed
    // again: they show at once when a run starts or is continued.
    void MontreGenerationsDeLaMesure();
    // The populations whose number the field of the population followed follows: the last
    // run's, or the settings' before any; true when the panel is to be placed again.
    bool AccordeSuivie();
    // Closes what must be closed first, then the window.
    void Ferme();

    wxDECLARE_EVENT_TABLE();
};

// The one main window of the process.
MainFrame*& FenetrePrincipale();
