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
    wxApp::SetInstance(new ProjetdeBaseApp(ligne.fichier));
    int seul = 1;
    return wxEntry(seul, argv);
}
