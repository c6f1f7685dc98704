/*
 * Builds the numbers of the heterozygosity, distribution and genotype views from the histories of
 * a slice. For the first two, rows of doubles in a buffer owned by the caller carry the totals: an
 * Ajoute function reads the rows, adds its slice's populations and writes them back, so several
 * slices can be summed in turn over the same rows. Heterozygoties and Distributions then turn the
 * filled rows into objects. The genotype functions need no such rows and return text straight from
 * one slice.
 */
#include "vues.h"

#include "formats/nombres.h"
#include "modele/hardyweinberg.h"

namespace {

// Each generation from debut to fin of a history, with its number: read in one walk from the
// first generation, each a step of drift alone, when the walk starts there; each read alone,
// in at most a few steps, when only the last few are asked for.
template <typename Fonction>
void ChaqueGeneration(const Historique& historique, std::size_t debut, std::size_t fin, Fonction fonction)
{
    // This branch also stops at the end of the history, whereas the indexed one below relies on
    // fin being a recorded generation.
    if (debut == 0) {
        std::size_t g = 0;
        for (auto r = historique.begin(); g <= fin && r != historique.end(); ++r, ++g) {
            fonction(g, *r);
        }
        return;
    }
    for (std::size_t g = debut; g <= fin; ++g) {
        fonction(g, historique[g]);
    }
}

std::vector<Heterozygotie> LitLesSommes(const double* sommes, std::size_t generations)
{
    std::vector<Heterozygotie> parGeneration(generations);
    for (std::size_t g = 0; g < generations; ++g) {
        const double* ligne = sommes + g * kColonnesHeterozygotie;
        Heterozygotie& h = parGeneration[g];
        // The column order here must match the array written back in AjouteHeterozygoties. Counts
        // travel as doubles, which hold every 32-bit whole number exactly, so the casts lose
        // nothing.
        h.vivantes = static_cast<unsigned>(ligne[0]);
        h.sommeObservee = ligne[1];
        h.sommeAttendue = ligne[2];
        h.sommeDerive = ligne[3];
        h.sommeGermains = ligne[4];
    }
    return parGeneration;
}

std::vector<Distribution> LitLesComptes(const double* comptes, unsigned allele, std::size_t generations)
{
    std::vector<Distribution> parGeneration(generations, Distribution(allele, kClassesDeLaDistribution));
    for (std::size_t g = 0; g < generations; ++g) {
        // A row is the lost count, the fixed count, then one count per class from column 2 on;
        // AjouteDistributions writes the same layout.
        const double* ligne = comptes + g * kColonnesDistribution;
        Distribution& d = parGeneration[g];
        d.perdues = static_cast<unsigned>(ligne[0]);
        d.fixees = static_cast<unsigned>(ligne[1]);
        for (std::size_t k = 0; k < kClassesDeLaDistribution; ++k) {
            d.classes[k] = static_cast<unsigned>(ligne[2 + k]);
        }
    }
    return parGeneration;
}

std::string Nombre(double x)
{
    // 17 significant digits are enough for a double to be read back as the same value.
    return EnChiffresSignificatifs(x, 17);
}

std::string TestEnJson(const TestHardyWeinberg& test)
{
    std::string genotypes;
    for (const TestHardyWeinberg::Genotype& g : test.genotypes) {
        // Each genotype becomes an array of its two alleles, the observed count and the expected
        // one. The comma goes in front of every entry but the first, so none trails at the end.
        genotypes += (genotypes.empty() ? "[" : ",[") + std::to_string(g.a) + "," + std::to_string(g.b) + "," +
                     std::to_string(g.observe) + "," + Nombre(g.attendu) + "]";
    }
    return "{\"genotypes\":[" + genotypes + "],\"khiDeux\":" + Nombre(test.khiDeux) +
           ",\"degres\":" + std::to_string(test.degres) + ",\"p\":" + Nombre(test.p) +
           ",\"suffisants\":" + (test.attendusSuffisants ? "true" : "false") +
           ",\"significatif\":" + (test.Significatif() ? "true" : "false") + "}";
}

}  // namespace

void AjouteHeterozygoties(const Tranche& tranche, std::uint32_t debut, std::uint32_t derniere, double* sommes)
{
    // Both bounds are included, so debut must not exceed derniere: 5 to 7 makes 7 + 1 - 5 = 3
    // rows, and generation 6 goes to row 6 - 5 = 1.
    std::vector<Heterozygotie> parGeneration = LitLesSommes(sommes, derniere + 1 - debut);
    for (unsigned i = 0; i < tranche.NbPopulations(); ++i) {
        const Historique& releves = tranche.Releves(i);
        // A population extinct at the last generation is left out of every row, even those of
        // generations when it was alive, so that all the rows cover the same populations of the
        // slice.
        if (releves.Effectif(derniere) == 0) {
            continue;
        }
        ChaqueGeneration(releves, debut, derniere,
                         [&](std::size_t g, const Releve& releve) { parGeneration[g - debut].Ajoute(releve); });
    }
    for (std::size_t g = 0; g < parGeneration.size(); ++g) {
        const Heterozygotie& h = parGeneration[g];
        const double ligne[kColonnesHeterozygotie] = {static_cast<double>(h.vivantes), h.sommeObservee,
                                                      h.sommeAttendue, h.sommeDerive, h.sommeGermains};
        std::copy(ligne, ligne + kColonnesHeterozygotie, sommes + g * kColonnesHeterozygotie);
    }
}

void AjouteDistributions(const Tranche& tranche, unsigned allele, std::uint32_t debut, std::uint32_t derniere,
                         double* comptes)
{
    std::vector<Distribution> parGeneration = LitLesComptes(comptes, allele, derniere + 1 - debut);
    for (unsigned i = 0; i < tranche.NbPopulations(); ++i) {
        // Unlike the heterozygosity sums, no population is skipped here; each record is handed to
        // Distribution, extinct or not.
        ChaqueGeneration(tranche.Releves(i), debut, derniere,
                         [&](std::size_t g, const Releve& releve) { parGeneration[g - debut].Ajoute(releve); });
    }
    for (std::size_t g = 0; g < parGeneration.size(); ++g) {
        const Distribution& d = parGeneration[g];
        double* ligne = comptes + g * kColonnesDistribution;
        ligne[0] = d.perdues;
        ligne[1] = d.fixees;
        std::copy(d.classes.begin(), d.classes.end(), ligne + 2);
    }
}

std::vector<Heterozygotie> Heterozygoties(const double* sommes, std::size_t generations)
{
    return LitLesSommes(sommes, generations);
}

std::vector<Distribution> Distributions(const double* comptes, std::size_t generations)
{
    // The rows do not carry an allele number, so the objects returned are built with allele 0
    // whatever allele was counted. Only their counts are meaningful.
    return LitLesComptes(comptes, 0, generations);
}

std::string LignesGenotypes(const Tranche& tranche)
{
    std::string lignes;
    for (unsigned i = 0; i < tranche.NbPopulations(); ++i) {
        const Historique& releves = tranche.Releves(i);
        ChaqueGeneration(releves, 0, releves.size() - 1, [&](std::size_t g, const Releve& releve) {
            // Runs are numbered from 1 across the whole run, so the slice's offset is added:
            // population 0 of a slice that starts at 4 is written as run 5.
            AjouteLigneGenotypes(lignes, tranche.Premiere() + i + 1, tranche.GraineDe(i), static_cast<std::uint32_t>(g),
                                 releve, tranche.NbAlleles());
        });
    }
    return lignes;
}

std::string GenotypesEnJson(const Tranche& tranche, unsigned population, std::uint32_t generation)
{
    // The subtraction is unsigned and wraps round when population lies before the slice; the first
    // test below rejects that case before i is used as an index. An empty text means that the
    // slice does not hold this population or has not recorded this generation.
    const unsigned i = population - tranche.Premiere();
    if (population < tranche.Premiere() || i >= tranche.NbPopulations() || generation >= tranche.Releves(i).size()) {
        return std::string();
    }
    const Releve releve = tranche.Releves(i)[generation];
    std::string ligne;
    AjouteLigneGenotypes(ligne, population + 1, tranche.GraineDe(i), generation, releve, tranche.NbAlleles());
    // A raw line break is not allowed inside a JSON string, and the line is put between quotes
    // just below.
    ligne.pop_back();  // its end of line
    return "{\"ligne\":\"" + ligne + "\",\"tous\":" + TestEnJson(TesteHardyWeinberg(releve)) +
           ",\"familles\":" + TestEnJson(TesteDesFamilles(releve)) + "}";
}
