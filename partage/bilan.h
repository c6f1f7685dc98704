#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "modele/devenir.h"
#include "modele/parametres.h"

struct Ecriture;

// The summary of a run of several populations, one line each: how many populations, how
// many fixed each allele, how many are still polymorphic and how many died out, and when
// the fixations happened on average; in the words and with the decimal separator that
// `ecriture` gives.
std::vector<std::wstring> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations, const Ecriture& ecriture);

// The tally of the runs made one after another with the same settings: how many, how many
// populations in all, and their outcomes added up.
struct Cumul {
    unsigned mesures = 0;
    std::uint64_t populations = 0;
    Bilan bilan{0};
    Parametres parametres;  // the settings of the runs tallied: their model's parameters
    Lot lot;                // and their batch
    std::vector<std::uint32_t> graines;  // the seeds of the runs tallied
    // The last run had the settings and the seed of a run tallied: it was that run again,
    // number for number, and was not counted twice.
    bool repetee = false;

    // A run that went to its end, with these settings and this seed: counted with the
    // others, or the first of a new tally when it is not the same run as theirs (other
    // parameters, another batch), or not counted when it repeats one of them.
    void Compte(const Bilan& bilanDuRun, const Parametres& parametresDuRun, const Lot& lotDuRun, std::uint32_t graine);
};

// The tally, a line each, as LignesDuBilan writes: nothing until it holds two runs, but
// that the last run repeated one tallied.
std::vector<std::wstring> LignesDuCumul(const Cumul& cumul, const Ecriture& ecriture);

// What the summary says of a run once it has ended, a line each: the forces that were on,
// then its populations' outcome (LignesDuBilan), then the tally (LignesDuCumul) from
// `debutDuCumul` on.
struct ResumeDuRun {
    std::vector<std::wstring> forces;
    std::vector<std::wstring> lignes;
    std::size_t debutDuCumul = 0;
};

// The summary of a finished run as a picture or a page writes it under the graphs, a
// paragraph of short texts each: the run's outcomes, then the tally when it holds two runs,
// its heading leading its first item.
std::vector<std::vector<std::wstring>> ParagraphesDuBilan(const Bilan& bilan, unsigned nbPopulations,
                                                          const Cumul& cumul, const Ecriture& ecriture);
