/*
 * Turns the outcome of a run, and the tally of several runs, into lines of text in the current
 * language. Compte adds a run to the tally or starts the tally afresh with it; ParagraphesDuBilan
 * then gives the run's own lines as one paragraph and the tally's as a second. Compte leaves in
 * repetee whether the latest run was a duplicate, and LignesDuCumul reads it from there.
 */
#include "bilan.h"

#include <algorithm>

#include "langue/texte.h"

std::vector<wxString> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations)
{
    std::vector<wxString> lignes{wxString::Format(TexteDe(L"Populations : %u"), nbPopulations)};
    for (unsigned a = 0; a < bilan.fixations.size(); ++a) {
        lignes.push_back(wxString::Format(TexteDe(L"allèle %u fixé : %u"), a + 1, bilan.fixations[a]));
    }
    lignes.push_back(wxString::Format(TexteDe(L"polymorphes : %u, éteintes : %u"), bilan.polymorphes, bilan.eteintes));
    double moyenne = 0.0;
    // Without an average the line is left out, rather than showing the initial 0.0.
    if (bilan.GenerationMoyenneDeFixation(moyenne)) {
        lignes.push_back(wxString::Format(TexteDe(L"fixation moyenne : gén. %s"), AvecDecimales(moyenne, 1)));
    }
    return lignes;
}

void Cumul::Compte(const Bilan& bilanDuRun, const Parametres& parametresDuRun, const Lot& lotDuRun,
                   std::uint32_t graine)
{
    const bool memeMesure = parametresDuRun == parametres && lotDuRun == lot;
    // Only runs with equal settings, lot and number of alleles add up. Any other run empties the
    // tally, seeds included, and becomes its first measure.
    if (mesures == 0 || !memeMesure || bilanDuRun.fixations.size() != bilan.fixations.size()) {
        *this = Cumul{0, 0, Bilan(static_cast<unsigned>(bilanDuRun.fixations.size())), parametresDuRun, lotDuRun, {},
                      false};
    }
    // The same seed under the same settings would count the same populations twice: after seeds 5,
    // 7, 5 the tally stays at two measures.
    repetee = std::find(graines.begin(), graines.end(), graine) != graines.end();
    if (repetee) {
        return;
    }
    graines.push_back(graine);
    ++mesures;
    populations += lot.nbPopulations;
    bilan.Ajoute(bilanDuRun);
}

std::vector<wxString> LignesDuCumul(const Cumul& cumul)
{
    std::vector<wxString> repetition;
    if (cumul.repetee) {
        repetition.push_back(TexteDe(L"La même mesure qu'une mesure déjà comptée (même graine) : pas comptée deux fois."));
    }
    if (cumul.mesures < 2) {
        return repetition;
    }
    const wxString populations = wxString::Format("%llu", static_cast<unsigned long long>(cumul.populations));
    std::vector<wxString> lignes{wxString::Format(TexteDe(L"Sur %u mesures, %s populations :"), cumul.mesures,
                                                  populations)};
    for (unsigned a = 0; a < cumul.bilan.fixations.size(); ++a) {
        lignes.push_back(wxString::Format(TexteDe(L"allèle %u fixé %s"), a + 1,
                                          CompteEnMots(cumul.bilan.fixations[a], L"1 fois", L"%u fois")));
    }
    lignes.push_back(
        wxString::Format(TexteDe(L"polymorphes : %u, éteintes : %u"), cumul.bilan.polymorphes, cumul.bilan.eteintes));
    double moyenne = 0.0;
    if (cumul.bilan.GenerationMoyenneDeFixation(moyenne)) {
        lignes.push_back(wxString::Format(TexteDe(L"fixation moyenne : gén. %s"), AvecDecimales(moyenne, 1)));
    }
    lignes.insert(lignes.end(), repetition.begin(), repetition.end());
    return lignes;
}

std::vector<std::vector<wxString>> ParagraphesDuBilan(const Bilan& bilan, unsigned nbPopulations, const Cumul& cumul)
{
    std::vector<std::vector<wxString>> paragraphes{LignesDuBilan(bilan, nbPopulations)};
    std::vector<wxString> tally = LignesDuCumul(cumul);
    if (cumul.mesures >= 2) {
        // The heading and the line after it become one. From two measures on, index 1 exists even
        // without alleles, since the polymorphic line is always written.
        tally[1] = tally[0] + " " + tally[1];
        tally.erase(tally.begin());
    }
    // Below two measures the tally holds at most the notice of a repeated seed.
    if (!tally.empty()) {
        paragraphes.push_back(tally);
    }
    return paragraphes;
}
