/*
 * Turns the outcomes of a run into translated lines of text, and adds up runs made with the same
 * settings. Cumul::Compte first decides whether a run belongs to the current tally, then whether
 * its seed is already in it, and adds only a new one to the sums. LignesDuCumul words the count
 * and the repetition flag that this leaves. ParagraphesDuBilan joins both sets of lines and relies
 * on the tally's heading being its first line.
 */
#include "bilan.h"

#include <algorithm>

#include "formats/nombres.h"
#include "legende.h"
#include "tablereglages.h"

namespace {

// The mean fixation's line, when there was a fixation to take the mean of.
void AjouteFixationMoyenne(std::vector<std::wstring>& lignes, const Bilan& bilan, const Ecriture& e)
{
    // The call fills `moyenne` and tells by its result whether there is a mean; without one, no
    // line is added.
    double moyenne = 0.0;
    if (bilan.GenerationMoyenneDeFixation(moyenne)) {
        lignes.push_back(Remplit(e.traduit(L"fixation moyenne : gén. %s"),
                                 {AvecSeparateur(EnDecimalesFixes(moyenne, 1), e.separateur)}));
    }
}

}  // namespace

std::vector<std::wstring> LignesDuBilan(const Bilan& bilan, unsigned nbPopulations, const Ecriture& e)
{
    std::vector<std::wstring> lignes{Remplit(e.traduit(L"Populations : %u"), {std::to_wstring(nbPopulations)})};
    for (unsigned a = 0; a < bilan.fixations.size(); ++a) {
        // Alleles are stored from 0 and shown from 1.
        const std::wstring allele = std::to_wstring(a + 1);
        lignes.push_back(Remplit(e.traduit(L"allèle %u fixé : %u"), {allele, std::to_wstring(bilan.fixations[a])}));
    }
    lignes.push_back(Remplit(e.traduit(L"polymorphes : %u, éteintes : %u"),
                             {std::to_wstring(bilan.polymorphes), std::to_wstring(bilan.eteintes)}));
    AjouteFixationMoyenne(lignes, bilan, e);
    return lignes;
}

void Cumul::Compte(const Bilan& bilanDuRun, const Parametres& parametresDuRun, const Lot& lotDuRun,
                   std::uint32_t graine)
{
    const bool memeMesure = parametresDuRun == parametres && lotDuRun == lot;
    // Starting afresh also empties the list of seeds, so a seed already used with other settings
    // counts as new. A tally without runs has no allele counts yet and takes their number from its
    // first run.
    if (mesures == 0 || !memeMesure || bilanDuRun.fixations.size() != bilan.fixations.size()) {
        *this = Cumul{0, 0, Bilan(static_cast<unsigned>(bilanDuRun.fixations.size())), parametresDuRun, lotDuRun, {},
                      false};
    }
    // Set at every call, so a new seed clears the flag of an earlier repetition. Seeds 5, 7, 5
    // leave two runs counted and the flag on.
    repetee = std::find(graines.begin(), graines.end(), graine) != graines.end();
    if (repetee) {
        return;
    }
    graines.push_back(graine);
    ++mesures;
    // By now `lot` equals the batch of this run, whether kept or just replaced: three runs of 20
    // populations make 60.
    populations += lot.nbPopulations;
    bilan.Ajoute(bilanDuRun);
}

std::vector<std::wstring> LignesDuCumul(const Cumul& cumul, const Ecriture& e)
{
    std::vector<std::wstring> repetition;
    if (cumul.repetee) {
        repetition.push_back(
            e.traduit(L"La même mesure qu'une mesure déjà comptée (même graine) : pas comptée deux fois."));
    }
    // A single run made twice still counts as one, so the repetition line then comes back alone,
    // without a heading.
    if (cumul.mesures < 2) {
        return repetition;
    }
    std::vector<std::wstring> lignes{Remplit(e.traduit(L"Sur %u mesures, %s populations :"),
                                             {std::to_wstring(cumul.mesures), std::to_wstring(cumul.populations)})};
    for (unsigned a = 0; a < cumul.bilan.fixations.size(); ++a) {
        // "1 fois" has no number to fill in: its words differ from those of "%u fois".
        const unsigned n = cumul.bilan.fixations[a];
        const std::wstring fois = n == 1 ? e.traduit(L"1 fois") : Remplit(e.traduit(L"%u fois"), {std::to_wstring(n)});
        lignes.push_back(Remplit(e.traduit(L"allèle %u fixé %s"), {std::to_wstring(a + 1), fois}));
    }
    lignes.push_back(Remplit(e.traduit(L"polymorphes : %u, éteintes : %u"),
                             {std::to_wstring(cumul.bilan.polymorphes), std::to_wstring(cumul.bilan.eteintes)}));
    AjouteFixationMoyenne(lignes, cumul.bilan, e);
    lignes.insert(lignes.end(), repetition.begin(), repetition.end());
    return lignes;
}

std::vector<std::vector<std::wstring>> ParagraphesDuBilan(const Bilan& bilan, unsigned nbPopulations,
                                                          const Cumul& cumul, const Ecriture& e)
{
    std::vector<std::vector<std::wstring>> paragraphes{LignesDuBilan(bilan, nbPopulations, e)};
    std::vector<std::wstring> tally = LignesDuCumul(cumul, e);
    // From two runs on there is a heading and at least the line of polymorphic populations, so
    // index 1 exists. Below two, the tally holds at most the repetition line, which has no heading
    // to merge.
    if (cumul.mesures >= 2) {
        // Joined before the heading is erased, giving for example "Sur 3 mesures, 60 populations :
        // allèle 1 fixé 4 fois".
        tally[1] = tally[0] + L" " + tally[1];
        tally.erase(tally.begin());
    }
    if (!tally.empty()) {
        paragraphes.push_back(tally);
    }
    return paragraphes;
}
