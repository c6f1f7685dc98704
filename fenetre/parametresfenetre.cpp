#include "modele/parametres.h"

// The settings of the windowed program: the settings window edits them, the main window
// shows them and copies them into each run.
Parametres& Parametres::Instance()
{
    static Parametres parametres;
    return parametres;
}
