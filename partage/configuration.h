#pragma once
#include "modele/parametres.h"

// What the window shows of a run without changing any of its numbers.
struct Affichage {
    bool courbeAttendue = false;  // the expectation of an infinite population, under the curves
    bool contraste = false;       // the high-contrast display, for a projector
    // Of two alleles, the one drawn alone (0 or 1), the other mirroring it; -1: both. For the
    // session only: no settings file holds it.
    int alleleSeul = -1;
};

// Every setting of the program: what a run depends on, the model's parameters and the batch
// of populations with its seed, and what it does not, the display. Two runs are the same run
// when their parameters and their batches are equal.
struct Configuration {
    Parametres parametres;
    Lot lot;
    Affichage affichage;

    // The settings that the windowed program edits: one record for the whole program,
    // created with the defaults on first use and never saved. The settings window edits it,
    // the main window shows it and copies it into each run; morvane-sim does not use it.
    static Configuration& Instance();
};
