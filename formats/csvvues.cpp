/*
 * Formats as CSV the heterozygosity, distribution and genotype views. The first two take one entry
 * per generation and write all their lines in one call, while the genotype line is written for one
 * record at a time, with both Hardy-Weinberg tests computed on the spot. Decimal values have four
 * decimals, with no exact form. Each header must match the order of the columns that its line
 * writer appends.
 */
#include "csvvues.h"

#include <cstdio>

#include "modele/diversite.h"
#include "modele/hardyweinberg.h"
#include "modele/releve.h"

namespace {

std::string Nombre(double valeur)
{
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.4f", valeur);
    return texte;
}

// A test's columns: chi2, df and p, p empty when an expected count is under 5.
std::string ColonnesDuTest(const TestHardyWeinberg& test)
{
    return "," + Nombre(test.khiDeux) + "," + std::to_string(test.degres) + "," +
           (test.Concluant() ? Nombre(test.p) : std::string());
}

template <typename Comptes>
std::string ColonnesDesGenotypes(const Comptes& comptes, unsigned nbAlleles)
{
    std::string texte;
    // K alleles make K(K+1)/2 unordered pairs, so 3 alleles give 6 columns. The counts are written
    // in their stored order, which has to be that of the header's names: 11, 12, 13, 22, 23, 33.
    for (unsigned k = 0; k < nbAlleles * (nbAlleles + 1) / 2; ++k) {
        texte += "," + std::to_string(comptes[k]);
    }
    return texte;
}

}  // namespace

std::string EnTeteHeterozygotie()
{
    return "generation,alive,observed,expected,drift_alone\n";
}

std::string EnTeteDistribution()
{
    std::string texte = "generation,alive,lost,fixed";
    for (unsigned k = 0; k < kClassesDeLaDistribution; ++k) {
        char classe[8];
        // Multiplying before dividing keeps the lower bound in whole per cent: class 1 of 20 gives
        // 5, written c05, and class 19 gives c95.
        std::snprintf(classe, sizeof classe, ",c%02u", k * 100 / kClassesDeLaDistribution);
        texte += classe;
    }
    return texte + "\n";
}

std::string EnTeteGenotypes(unsigned nbAlleles)
{
    // The whole population's counts, the verdict of the test of one child per couple, that
    // sample, and the test of the whole population, which sibs make too liberal.
    const auto noms = [nbAlleles](const char* lettre) {
        std::string texte;
        for (unsigned a = 1; a <= nbAlleles; ++a) {
            // Starting b at a names each pair once, the smaller allele first: two alleles give
            // g11, g12, g22.
            for (unsigned b = a; b <= nbAlleles; ++b) {
                texte += "," + std::string(lettre) + std::to_string(a) + std::to_string(b);
            }
        }
        return texte;
    };
    return "run,seed,generation,headcount" + noms("g") + ",chi2,df,p,families" + noms("f") + ",chi2_all,df_all,p_all\n";
}

void AjouteLignesHeterozygotie(std::string& texte, const std::vector<Heterozygotie>& parGeneration)
{
    for (std::size_t g = 0; g < parGeneration.size(); ++g) {
        // The index in the vector is the generation number, so the entries must start at
        // generation 0 without gaps.
        const Heterozygotie& h = parGeneration[g];
        texte += std::to_string(g) + "," + std::to_string(h.vivantes) + "," + Nombre(h.Observee()) + "," +
                 Nombre(h.Attendue()) + "," + Nombre(h.Derive()) + "\n";
    }
}

void AjouteLignesDistribution(std::string& texte, const std::vector<Distribution>& parGeneration)
{
    for (std::size_t g = 0; g < parGeneration.size(); ++g) {
        const Distribution& d = parGeneration[g];
        texte += std::to_string(g) + "," + std::to_string(d.Vivantes()) + "," + std::to_string(d.perdues) + "," +
                 std::to_string(d.fixees);
        for (unsigned c : d.classes) {
            texte += "," + std::to_string(c);
        }
        texte += "\n";
    }
}

void AjouteLigneGenotypes(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generation,
                          const Releve& releve, unsigned nbAlleles)
{
    const TestHardyWeinberg familles = TesteDesFamilles(releve);
    // The sum of the sample's genotype counts fills the families column, as each couple counts for
    // one child in it.
    unsigned couples = 0;
    for (const std::uint16_t aines : releve.aines) {
        couples += aines;
    }
    texte += std::to_string(run) + "," + std::to_string(graine) + "," + std::to_string(generation) + "," +
             std::to_string(releve.effectif) + ColonnesDesGenotypes(releve.genotypes, nbAlleles) +
             ColonnesDuTest(familles) + "," + std::to_string(couples) + ColonnesDesGenotypes(releve.aines, nbAlleles) +
             ColonnesDuTest(TesteHardyWeinberg(releve)) + "\n";
}
