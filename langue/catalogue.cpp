#include "catalogue.h"

#include <wx/intl.h>
#include <wx/translation.h>

#include "dictionnaire.h"

void ChoisitCatalogueDuToolkit()
{
    static const wxLanguage langues[] = {wxLANGUAGE_FRENCH, wxLANGUAGE_ENGLISH, wxLANGUAGE_SPANISH};
    static int choisie = -1;
    const int indice = IndiceLangue();
    if (indice == choisie) {
        return;
    }
    choisie = indice;
    // English is the toolkit's own language: no catalogue.
    auto* traductions = new wxTranslations;
    traductions->SetLanguage(langues[indice]);
    if (indice != 1) {
        traductions->AddStdCatalog();
    }
    wxTranslations::Set(traductions);  // the previous one is deleted
}
