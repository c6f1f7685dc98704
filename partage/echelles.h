#pragma once

// A slider's scale: what each position means, and where a value stands. A position is
// read in the single-precision arithmetic of the sliders' handlers; a value is shown at the
// nearest position, so that the value read from a position comes back to that position
// (truncating would show 2.1, stored as 2.0999999, one step down).
struct Echelle {
    double (*valeur)(int position);
    int (*position)(double valeur);
};

extern const Echelle kEchelleFecondite;    // 2.0 ... 5.0 in steps of 0.005
extern const Echelle kEchelleEffectif;     // steps of 100 individuals
extern const Echelle kEchelleGenerations;  // steps of 10 generations
extern const Echelle kEchelleNombre;       // the position itself
extern const Echelle kEchelleFraction;     // steps of one per cent
extern const Echelle kEchelleMutation;     // 0 ... 1 % in steps of 0.01 %
extern const Echelle kEchelleMigration;    // 0 ... 50 % in steps of 0.5 %
