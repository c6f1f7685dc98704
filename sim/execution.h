#pragma once
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

#include "modele/devenir.h"
#include "modele/historique.h"
#include "modele/releve.h"
#include "options.h"

// What the runner writes of its runs: its first lines, each run's share, then its last
// lines. A run's share is made generation after generation as the run is computed, on the
// run's thread, and is written in run order once the run has ended: the output is the same
// whatever the number of threads.
class SortieDesRuns {
public:
    class Part {
    public:
        virtual ~Part() = default;
        virtual void Generation(std::uint32_t generation, const Releve& releve) = 0;
        // The text it has ready so far, which may be written before the run ends: the first
        // of several runs computed together writes its lines as its generations come.
        virtual std::string Suite() { return std::string(); }
        // Its text, with what became of the run; taken in run order.
        virtual std::string Texte(const Devenir& devenir) = 0;
    };

    virtual ~SortieDesRuns() = default;
    // What runs computed together (islands) keep of each generation until they are written.
    virtual Garde AGarder() const = 0;
    virtual std::string EnTete() const = 0;
    virtual std::unique_ptr<Part> PartDuRun(std::uint64_t run, std::uint32_t graine) = 0;
    virtual std::string Fin() const { return std::string(); }
};

// Runs every run of the options, their seeds derived from options.lot.graine (which
// must be set), on options.fils threads, and writes the CSV to `sortie` in run order as the
// runs are done: the runs' lines, their summary, or what the view of options.vue shows of
// them (ecritvues.h). Stops at the first write that fails and returns false with the reason
// in `erreur`.
bool ExecuteRuns(const Options& options, std::FILE* sortie, std::string& erreur);

// The threads that compute the runs: options.fils, or one per processor.
unsigned NbFils(const Options& options);

// Writes the text and pushes it out at once; false, with the reason in `erreur`, when it
// did not all reach its destination.
bool Ecrit(std::FILE* sortie, const std::string& texte, std::string& erreur);
