#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <wx/frame.h>

#include "jauge.h"
#include "partage/bilan.h"
#include "modele/rythme.h"
#include "partage/configuration.h"
#include "partage/observateur.h"

class APropos;
class Controleur;
struct ContexteDeVue;
struct Exercice;
class Graphe;
class Reglages;
struct TexteSousGraphes;
class Tgraphique;
class Vue;
class wxChoice;
class wxComboBox;
class wxSpinCtrl;
class wxHtmlLinkEvent;
class wxMenu;
class wxHtmlHelpController;
class wxPrintData;
class wxStaticText;

// The main window: menus, toolbar, a read-only panel of the parameters with the panmixia
// gauge on the left, and the allele-frequency and headcount graphs on the right. Its
// children are placed, labelled and filled by MiseAJour at every paint. Its run is the
// controller's, which it drives from a loop of its own and which tells it of each generation
// recorded and of the run's end.
class MainFrame : public wxFrame, private ObservateurDuRun {
public:
    MainFrame();
    ~MainFrame() override;

    // Brings the window in line with the program's state: relabels it when aRetraduire is
    // set, places its children, writes the values when parametresModifies is set, and keeps
    // one frequency series per allele.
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
    void OnExporteDonnees(wxCommandEvent& evenement);
    void OnEnregistreImage(wxCommandEvent& evenement);
    void OnCopieImage(wxCommandEvent& evenement);

    // The caption of the graphs, on paper and in pictures: the settings of the last run and
    // its seed (before any run, the settings).
    wxString LegendeActuelle() const;
    // What pictures and pages write under the graphs: that caption, then the summary of the
    // last run once it has ended (nothing before).
    TexteSousGraphes TexteSousLesGraphes() const;
    // Writes the data of the last run to `chemin`, and beside it (`chemin` + ".txt") a note:
    // the morvane-sim command that computes them again, and what each column holds. Both
    // files or neither: false, after a message that names the file that failed and why.
    bool ExporteDonnees(const wxString& chemin);
    // Writes both graphs as a picture, SVG when `chemin` ends in .svg (any case), PNG
    // otherwise; false, after a message, when it could not be written whole.
    bool EnregistreImage(const wxString& chemin);

    void OnOuvreReglages(wxCommandEvent& evenement);
    void OnEnregistreReglages(wxCommandEvent& evenement);
    void OnExercice(wxCommandEvent& evenement);
    // Puts an exercise's settings in place, every allele shown; false, after a message, as
    // ChargeReglages.
    bool ChargeExercice(const Exercice& exercice);
    void OnLienAide(wxHtmlLinkEvent& evenement);

    // Puts the settings of a .morvane file in place, as the settings window would: false,
    // after a message that says why, when the file is refused or a run is in progress, and
    // then no setting has changed.
    bool ChargeReglages(const wxString& chemin);
    // The same for the file named on the command line, by the bytes of its name as the
    // system gave them: the message, if any, waits until the window is on screen.
    void ChargeAuDemarrage(const std::string& fichier);
    // Writes the current settings to a .morvane file; false, after a message, when it
    // could not be written whole (an existing file is then left as it was).
    bool EnregistreReglages(const wxString& chemin);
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
    // The lower graph's views, in the order of the table of views, chosen in the panel: the
    // headcount graph, the heterozygosity, the distribution of an allele's frequency, a
    // population's genotypes; each has its graph, the first the headcount graph.
    std::vector<std::unique_ptr<Vue>> vues;
    wxComboBox* choixVue = nullptr;
    wxComboBox* choixAllele = nullptr;       // the distribution's allele
    wxSpinCtrl* choixPopulation = nullptr;   // the population of the genotype table, from 1
    wxStaticText* textePopulation = nullptr;
    // The generation that the distribution and the genotypes show: the last one recorded
    // while the field stands at its maximum, which then follows the run.
    wxSpinCtrl* choixGeneration = nullptr;
    wxStaticText* texteGeneration = nullptr;
    // The population followed on both graphs, from 1; 0: none. Shown with several.
    wxSpinCtrl* choixSuivie = nullptr;
    wxStaticText* texteSuivie = nullptr;
    // The lower graph as shown, on screen, on paper and in pictures.
    Graphe* GrapheDuBas() const;
    // Shows view 0 headcount, 1 heterozygosity, 2 distribution or 3 genotypes.
    void ChoisitVue(int vue);
    Jauge* jauge = nullptr;
    wxString repertoire;  // data directory: help books and disclaimer pictures
    wxStaticText* textePanmixie = nullptr;
    wxStaticText* texteEchap = nullptr;
    wxStaticText* texteEffectifMini = nullptr;
    wxStaticText* valeurEffectifMini = nullptr;
    wxStaticText* texteEffectifMaxi = nullptr;
    wxStaticText* valeurEffectifMaxi = nullptr;
    wxStaticText* texteGenerations = nullptr;
    wxStaticText* valeurGenerations = nullptr;
    // Under the settings' generations, those of the run shown when it went past them: a
    // run continued, which then has more than the settings give a run.
    wxStaticText* texteGenerationsMesure = nullptr;
    wxStaticText* valeurGenerationsMesure = nullptr;
    wxStaticText* texteFecondite = nullptr;
    wxStaticText* valeurFecondite = nullptr;
    wxStaticText* valeurJauge = nullptr;  // the gauge's value as a number, beside it
    wxStaticText* texteGraine = nullptr;  // the seed of the current or last run
    wxStaticText* valeurGraine = nullptr;
    wxStaticText* texteBilan = nullptr;   // the summary of the last run, a line per item
    wxStaticText* texteForces = nullptr;  // the forces that are on, none shown when none is
    APropos* aPropos = nullptr;
    Reglages* reglages = nullptr;
    wxPrintData* donneesImpression = nullptr;

    // The panmixia gauge's rhythm, kept for the whole process: it carries over from one run
    // to the next.
    CompteurTousLesN compteurJauge;
    // The summary of the last run, and the tally of the runs with its settings, a line each,
    // after the forces that were on in it: the panel shows as many as there is room for.
    ResumeDuRun bilan;
    // The part of the frequencies that the frequency graph's vertical axis shows: 0 all of
    // them, 1 from 0 to 10 %, 2 from 0 to 1 %, for rare alleles. Kept for the session, in no
    // settings file.
    unsigned echelleFrequences = 0;

    // During a run, the graphs are repainted at most once in this time: about the rate of a
    // screen. 0 repaints them after every generation.
    using Horloge = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kDelaiAffichage{16};
    Horloge::duration delaiAffichage = kDelaiAffichage;

    // The settings file last opened or saved, which the file dialogs propose; not an
    // exercise's, which a save would overwrite.
    wxString fichierReglages;

private:
    void CreeGraphiques();
    void CreeMenus();
    void CreeBarreOutils();
    void CreePanneau();
    void Relabelle();
    // Menu titles and items in the current language, with mnemonics and shortcuts.
    void RelabelleMenus();
    void Place();
    // The gauge in its row of thousandths, no lower than the label below it begins.
    void PlaceJauge(const wxRect& rangee, int basDisponible);
    void EcritValeurs();
    void AccordeSeries();
    // The frequency graph's vertical axis and the menu's mark as echelleFrequences says.
    void AccordeEchelle();
    wxString LegendeGraduation();
    // The Exercises submenu, and its items in the current language.
    wxMenu* CreeMenuExercices();
    void RelabelleExercices();
    // Reads and puts in place a settings file, `fichier` by the bytes of its name, `nom` as
    // the message names it; false, with the message, if it is refused.
    bool AppliqueReglages(const std::string& fichier, const wxString& nom, wxString& message);

    // The population followed (suivie.cpp).
    void CreeSuivie();
    void RelabelleSuivie();
    // The field's range and whether it is of use follow the run, or the settings; true when
    // that changes, and the panel is to be placed again.
    bool AccordeSuivie();
    // The field at the foot of `place`, a little apart from what is above and below it,
    // when it is of use and there is room for it.
    void PlaceSuivie(const wxRect& place);
    bool suivieUtile = false;  // several populations: one can be followed
    // Both graphs draw the population of the field over the others.
    void AppliqueSuivie();
    // The population whose curve passes nearest to a click on `graphe`, or none.
    void SuitLaCourbe(const Tgraphique& graphe, wxPoint clic);

    // The views of the lower graph (vues.cpp).
    void CreeVues();
    // Places the view's controls along the foot of the panel between the two edges, those
    // of what the view is of only where they stay below `plafond`; gives back their top.
    int PlaceVues(int gauche, int droite, int plafond);
    void RelabelleVues();
    void MontreVue();
    void LieAxeDesGenerations();
    std::uint32_t GenerationDeLaVue();
    void AccordeChoixDeVue();
    Vue& VueChoisie() const;
    // What the views are made from: the last run, the settings shown, the panel's fields.
    ContexteDeVue ContexteDeLaVue();
    // The view made again whole from the last run's record (or from the settings alone).
    void RemplitVue();
    // The view brought to the generation just recorded.
    void SuitLaVue(int generation);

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
    void EcritGraine();
    // The generations that the run has computed, written in their row, and the panel placed
    // again: they show at once when a run starts or is continued.
    void MontreGenerationsDeLaMesure();
    // The generations the run has computed so far, in the panel, at each update shown.
    void EcritGenerationsCalculees();
    void EcritBilan();
    // The summary's lines that fit from the top of `place`, which ends at the window's foot.
    void PlaceBilan(wxRect place);
    // The height that the forces, the seed and the summary need under the panel's rows, at
    // this width.
    int HauteurDuBas(int largeur) const;
    // The panel's texts in a size that grows with the window.
    void AccordePoliceDuPanneau();
    static constexpr int kPointsDuPanneau = 8;  // at the window's default size
    // The forces that are on, on as many lines as they need from the top of `place`, as
    // many as fit; the bottom of the last one shown (`place`'s top less one when none is).
    int PlaceForces(wxRect place);
    // Sets the gauge and the number beside it; none: no population alive.
    void AfficheJauge(std::optional<int> valeur);
    // Closes what must be closed first, then the window.
    void Ferme();

    wxDECLARE_EVENT_TABLE();
};

// The one main window of the process.
MainFrame*& FenetrePrincipale();

// A field with its name on its left, whole (up to half the row), and the field in the rest
// of the row; the name as wide as `largeurNom` where that is wider than it, to line the
// field up with others.
void PlaceChampNomme(wxStaticText* nom, wxWindow* champ, const wxRect& rangee, int largeurNom = 0);

// The file a picture goes to, from the path and the filter (0 PNG, 1 SVG) chosen: the
// path's own extension when it is one of the two, else the filter's.
wxString CheminDImage(const wxString& chemin, int filtre);

// The note written beside exported data (data.csv): the same name followed by .txt
// (data.csv.txt), which a file of the user's (data.txt) never is; for a name too long for
// the disk to take four bytes more, .txt in place of .csv, a name as long as the data file's,
// which the disk takes whenever it takes that one.
wxString CheminDeLaNote(const wxString& donnees);
