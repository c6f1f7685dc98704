// The part of the frequencies that the frequency graph's vertical axis shows: the whole of
// them, or its foot for rare alleles, where the curves above it leave through the top. A way
// of looking, kept for the session, in no settings file: it changes no number of a run.
#include <vector>

#include <wx/menu.h>

#include "graphique/tgraphique.h"
#include "identifiants.h"
#include "mainframe.h"

namespace {

struct Echelle {
    wxWindowID id;  // its item of the Tools menu
    int max;        // the top of the axis in its units
    int decimales;  // the decimals of its numbers, which its units count
};

// Built on first use: the identifiers are allocated by static initialisation.
const std::vector<Echelle>& Echelles()
{
    static const std::vector<Echelle> echelles = {{idEchelleCent, 100, 0}, {idEchelleDix, 10, 0}, {idEchelleUn, 10, 1}};
    return echelles;
}

}  // namespace

void MainFrame::OnEchelle(wxCommandEvent& evenement)
{
    for (unsigned e = 0; e < Echelles().size(); ++e) {
        if (Echelles()[e].id == evenement.GetId()) {
            echelleFrequences = e;
        }
    }
    AccordeEchelle();
    graphFrequences->Refresh(false);
}

void MainFrame::AccordeEchelle()
{
    const Echelle& e = Echelles()[echelleFrequences < Echelles().size() ? echelleFrequences : 0];
    Axe& axe = graphFrequences->axeY;
    axe.max = e.max;
    axe.decimales = e.decimales;
    axe.pasFins = e.max < 100;  // ten units: marks at every one of them, or every other
    GetMenuBar()->Check(e.id, true);
}
