#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bilan.h"
#include "configuration.h"
#include "observateur.h"
#include "tablereglages.h"

class Atelier;
class Replicats;

// Where a run stands. A front-end's loop drives it generation by generation: between two
// generations it hands the user's commands to the controller, which only changes the state;
// the loop reads the state to know whether to compute the next one.
enum class EtatDuRun {
    Repos,      // no run under way: the last one, if any, has ended
    EnCours,    // its generations come one after another
    EnPause,    // held between two generations; each step asked lets one more come
    Arret,      // asked to stop: the generation under way, if any, is its last
    // Asked to stop because its front-end closes: as Arret, and nothing starts again,
    // whether the run has ended or not, so that no command that comes after the close
    // starts a run in a front-end that is going.
    Fermeture,
};

// What is asked of the run: the front-end's commands, and its loop's end of the run.
enum class Ordre {
    Lance,     // a new run from its founders
    Pas,       // at rest, a new run that stops after its first generation; paused, a step
    Continue,  // the last run goes on
    Pause,     // held, or taken up again
    Arrete,    // Stop
    Ferme,     // the front-end closes
    Termine,   // the loop has computed the run's last generation
};

// The state that `ordre` leads to from `etat`: `etat` itself when the order does nothing
// there (Stop at rest, Run during a run).
EtatDuRun Transition(EtatDuRun etat, Ordre ordre);

// The settings that a run was made with: its parameters, and its populations with its seed.
Configuration ConfigurationDuRun(const Replicats& run);

// The run outside any window: the populations of the current or last run and the threads
// they advance on, the run's state, the tally of the runs made with the same settings and
// the summary's lines. Its commands only change what it holds, and return at once: the
// front-end's own loop computes the generations (Avance), lets its user's commands in
// between as it likes, and ends the run (Termine). Nothing here waits but for the
// populations' own computing: the generation asked for, or those computed ahead of a run
// that a new one replaces.
class Controleur {
public:
    // The populations advance on `nbFils` threads (at least 1), the caller's included; the
    // front-end hears of them through `observateur`.
    Controleur(ObservateurDuRun& observateur, unsigned nbFils);
    ~Controleur();
    Controleur(const Controleur&) = delete;
    Controleur& operator=(const Controleur&) = delete;

    EtatDuRun Etat() const { return etat_; }
    // A run whose generations are still to come: running or paused, not asked to stop.
    bool EnMarche() const { return etat_ == EtatDuRun::EnCours || etat_ == EtatDuRun::EnPause; }
    // The generations asked one at a time during the pause and not computed yet.
    unsigned PasDemandes() const { return pasDemandes_; }

    // The commands: Lance, Pas and Continue are true when they started a run, which the
    // front-end's loop then drives; at rest only. A new run takes the settings' parameters
    // and batch, and the batch's seed, or a seed drawn anew when it has none.
    bool Lance(const Configuration& reglages);
    // At rest, a new run that waits after its first generation; paused, one generation more
    // (false: no run started).
    bool Pas(const Configuration& reglages);
    // The last run goes on for `generations` more, when it can (Prolongeable).
    bool Continue(std::uint32_t generations);
    void Pause();
    void Arrete();
    void Ferme();

    // Whether the last run can be continued by `generations`: at rest, it is there, it has
    // a generation, and so many more keep it within the most that a run can have.
    bool Prolongeable(std::uint32_t generations) const;

    // The loop's part. Computes the next generation of every population and tells the
    // observer: while a run is under way and not at its end, and during a pause for a step
    // asked, which it takes.
    void Avance();
    // The run has computed its last generation.
    bool Fini() const;
    // The run ends where it is: tallied when it went whole from its founders to its end
    // (a run stopped or continued is not), at rest again (Fermeture stays), and the
    // observer told. Only while a run is under way.
    void Termine();

    // The populations of the current or last run, with every generation they recorded;
    // none before any.
    const Replicats* Mesure() const { return mesure_.get(); }
    // The last run goes, and its tally with it (its settings are no longer those shown).
    // At rest only.
    void Oublie();

    const Cumul& LeCumul() const { return cumul_; }
    // The tally starts again from the next run.
    void RemetLeCumulAZero();

    // What the summary says of the last run once it has ended; nothing before a run has
    // ended, nor while one is under way.
    ResumeDuRun LeResume(const Ecriture& ecriture) const;
    // The same as pictures and pages write it under the graphs (ParagraphesDuBilan); nothing
    // before a run has ended, nor while one is under way.
    std::vector<std::vector<std::wstring>> ParagraphesDuResume(const Ecriture& ecriture) const;

private:
    // The run ended and nothing under way: there is a summary to give.
    bool Resumable() const;
    void Demarre(const Configuration& reglages);

    ObservateurDuRun& observateur_;
    EtatDuRun etat_ = EtatDuRun::Repos;
    unsigned pasDemandes_ = 0;
    // The threads first: the populations wait for what they compute ahead as they go.
    std::unique_ptr<Atelier> atelier_;
    std::unique_ptr<Replicats> mesure_;
    Lot lot_;  // the batch of the settings that the run was started with
    // The generations the run had when it was started or continued: a run is tallied when it
    // started from its founders.
    std::uint32_t debut_ = 0;
    Cumul cumul_;
};
