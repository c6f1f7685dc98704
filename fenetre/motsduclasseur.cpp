/*
 * Gathers the words of the exported workbook, looked up through TexteDe and converted to UTF-8, in
 * one MotsDuClasseur. Fixed words are looked up when MotsDeLaFenetre runs, so a struct kept across
 * a change of language keeps its old ones. Names that carry a number are functions instead, which
 * look up their text at each call.
 */
#include "motsduclasseur.h"

#include <wx/string.h>

#include "formats/csvvues.h"
#include "langue/texte.h"

namespace {

std::string Utf8(const wxString& texte)
{
    // The conversion is named because the default one follows the C library's locale, which may be
    // unable to hold accents, χ² or Σ.
    return texte.ToStdString(wxConvUTF8);
}

std::string Mot(const wchar_t* cle)
{
    return Utf8(TexteDe(cle));
}

// A genotype as textbooks write it: A1A1, A1A2.
std::vector<std::string> Genotypes(unsigned nbAlleles, const wchar_t* precision)
{
    std::vector<std::string> noms;
    for (unsigned a = 1; a <= nbAlleles; ++a) {
        // Starting at a gives each unordered pair once: 3 alleles give A1A1, A1A2, A1A3, A2A2,
        // A2A3, A3A3, that is n(n+1)/2 names.
        for (unsigned b = a; b <= nbAlleles; ++b) {
            const wxString nom = wxString::Format("A%uA%u", a, b);
            // The pattern is looked up before the name goes into its %s, so one dictionary key
            // serves every genotype. Null leaves the bare name.
            noms.push_back(Utf8(precision ? wxString::Format(TexteDe(precision), nom) : nom));
        }
    }
    return noms;
}

// The three columns of a test, for one child of each couple or for all the individuals.
std::vector<std::string> Test(const wchar_t* precision)
{
    std::vector<std::string> noms;
    for (const wxString& colonne : {wxString(L"χ²"), TexteDe(L"ddl"), wxString("p")}) {
        noms.push_back(Utf8(wxString::Format(TexteDe(precision), colonne)));
    }
    return noms;
}

// The columns of the genotypes' sheet, those of morvane-sim's --view genotypes.
std::vector<std::string> ColonnesDesGenotypes(unsigned nbAlleles)
{
    const wchar_t* unParCouple = L"%s (un enfant par couple)";
    std::vector<std::string> noms = {Mot(L"Population"), Mot(L"Graine"), Mot(L"Génération"), Mot(L"Effectif")};
    // A vector of one, so that it has the same type as the other parts in the braced list below.
    const std::vector<std::string> couples = {Mot(L"Couples")};
    // The order here is the column order. With 2 alleles: 4 leading columns, then 3 + 3 + 1 + 3 +
    // 3, 17 in all.
    for (const auto& partie : {Genotypes(nbAlleles, nullptr), Test(unParCouple), couples,
                               Genotypes(nbAlleles, unParCouple), Test(L"%s (tous les individus)")}) {
        noms.insert(noms.end(), partie.begin(), partie.end());
    }
    return noms;
}

// The columns of the distribution's sheet: the populations that lost or fixed allele 1, and
// those that hold it in each class of 5 %.
std::vector<std::string> ColonnesDeLaDistribution()
{
    std::vector<std::string> noms = {Mot(L"Génération"), Mot(L"Populations vivantes"), Mot(L"Allèle 1 perdu"),
                                     Mot(L"Allèle 1 fixé")};
    for (unsigned c = 0; c < kClassesDeLaDistribution; ++c) {
        // Integer division: the classes reach 100 only if their number divides it. 20 classes run
        // from 0–5 % to 95–100 %.
        const unsigned largeur = 100 / kClassesDeLaDistribution;
        noms.push_back(Utf8(wxString::Format(L"%u\u2013%u %%", c * largeur, (c + 1) * largeur)));
    }
    return noms;
}

}  // namespace

MotsDuClasseur MotsDeLaFenetre()
{
    MotsDuClasseur mots;
    mots.frequences = Mot(L"Fréquences");
    mots.effectifs = Mot(L"Effectifs");
    mots.panmixie = Mot(L"Panmixie");
    mots.heterozygotie = Mot(L"Hétérozygotie");
    mots.distribution = Mot(L"Distribution");
    mots.genotypes = Mot(L"Génotypes");
    mots.reglages = Mot(L"Réglages");
    mots.graphe = Mot(L"Graphique");
    mots.generation = Mot(L"Génération");
    // Population first, then allele: a translation must keep its two %u in that order.
    mots.frequence = [](unsigned p, unsigned a) {
        return Utf8(wxString::Format(TexteDe(L"Population %u, allèle %u"), p, a));
    };
    mots.population = [](unsigned p) { return Utf8(wxString::Format(TexteDe(L"Population %u"), p)); };
    mots.enTeteHeterozygotie = {Mot(L"Génération"), Mot(L"Populations vivantes"), Mot(L"Observée"),
                                Mot(L"Attendue 1 − Σp²"), Mot(L"Dérive seule")};
    mots.enTeteDistribution = ColonnesDeLaDistribution();
    // The function itself, not its result: the headers depend on the number of alleles, which the
    // caller gives.
    mots.enTeteGenotypes = ColonnesDesGenotypes;
    mots.suiteDesGenotypes = [](unsigned n) { return Utf8(wxString::Format(TexteDe(L"Génotypes %u"), n)); };
    mots.reglage = Mot(L"Réglage");
    mots.valeur = Mot(L"Valeur");
    mots.commande = Mot(L"Commande");
    mots.titreDuGraphe = Mot(L"Fréquences des allèles");
    mots.axeDesGenerations = Mot(L"Génération");
    mots.axeDesFrequences = Mot(L"Fréquence (%)");
    mots.allele = [](unsigned a) { return Utf8(wxString::Format(TexteDe(L"Allèle %u"), a)); };
    mots.partieMontree = [](unsigned dernier, unsigned nombre) {
        return Utf8(wxString::Format(TexteDe(L"populations 1 à %u sur %u"), dernier, nombre));
    };
    return mots;
}
