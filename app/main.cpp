#include <gtk/gtk.h>

#include <iostream>

#include "lignedecommande.h"
#include "projetdebaseapp.h"

wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

int main(int argc, char** argv)
{
    // The command line is the program's own: the toolkit, which would decode the file's name
    // in the locale's encoding (or drop it), sees none of it.
    const LigneDeCommande ligne = LitLigneDeCommande(argc, argv);
    switch (ligne.suite) {
    case LigneDeCommande::Suite::Aide:
        std::cout << kUsage << "\n";
        return 0;
    case LigneDeCommande::Suite::Refus:
        std::cerr << "morvane: " << ligne.erreur << "; " << kUsage << "\n";
        return 2;
    case LigneDeCommande::Suite::Demarre:
        break;
    }
    // Without a display the toolkit ends on a GTK error, a trap, after trying to show its
    // message in a window: say it in one line instead. GTK starts as the toolkit starts it,
    // leaving the locale to the program; the toolkit's own start then finds it started.
    gtk_disable_setlocale();
    if (!gtk_init_check(nullptr, nullptr)) {
        std::cerr << "morvane: no display to open the window on (is DISPLAY set?)\n";
        return 1;
    }
    wxApp::SetInstance(new ProjetdeBaseApp(ligne.fichier));
    int seul = 1;
    return wxEntry(seul, argv);
}
