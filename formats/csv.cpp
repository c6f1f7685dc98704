/*
 * Builds the CSV text of runs by appending to a string that the caller owns, so that a long text
 * can grow in one buffer or be produced in pieces. A whole text is a header followed by each
 * population's lines, and a population's lines come from its generations in order. The summary
 * lines share the same leading columns and frequency formatting. Headers and lines are assembled
 * separately, so their columns must be kept in the same order by hand.
 */
#include "csv.h"

#include <cstdio>

#include "modele/graine.h"
#include "modele/replicats.h"

namespace {

void Entier(std::string& texte, std::uint64_t n)
{
    texte += std::to_string(n);
}

void Frequences(std::string& texte, const Releve& releve, Precision precision)
{
    for (unsigned a = 0; a < releve.NbAlleles(); ++a) {
        AjouteFrequence(texte, releve.Frequence(a), precision);
    }
}

std::string EnTete(const char* debut, const char* frequence, const char* fin, unsigned nbAlleles)
{
    std::string texte = debut;
    for (unsigned a = 1; a <= nbAlleles; ++a) {
        // Alleles are numbered from 1 here but from 0 in the records: with two alleles, ",freq_"
        // gives ",freq_1,freq_2".
        texte += frequence + std::to_string(a);
    }
    return texte + fin;
}

// The columns that lead every line: run, seed, then the generation or the count of them.
void Debut(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generation)
{
    Entier(texte, run);
    texte += ',';
    Entier(texte, graine);
    texte += ',';
    Entier(texte, generation);
    texte += ',';
}

}  // namespace

void AjouteFrequence(std::string& texte, float frequence, Precision precision)
{
    // The widest text, the largest negative float with four decimals, takes 46 characters with its
    // comma, so nothing is cut and n stays within the buffer.
    char morceau[64];
    const int n = std::snprintf(morceau, sizeof morceau, precision == Precision::Exacte ? ",%.9g" : ",%.4f",
                                static_cast<double>(frequence));
    texte.append(morceau, static_cast<std::size_t>(n));
}

std::string EnTeteCsv(unsigned nbAlleles)
{
    return EnTete("run,seed,generation,headcount", ",freq_", ",panmixia\n", nbAlleles);
}

std::string EnTeteResume(unsigned nbAlleles)
{
    return EnTete("run,seed,generations,final_headcount", ",final_freq_", ",fixed_allele,fixation_generation,extinct\n",
                  nbAlleles);
}

void AjouteLigneCsv(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generation,
                    const Releve& releve, Precision precision)
{
    Debut(texte, run, graine, generation);
    Entier(texte, releve.effectif);
    Frequences(texte, releve, precision);
    texte += ',';
    Entier(texte, releve.Panmixie());
    texte += '\n';
}

void AjouteRunCsv(std::string& texte, std::uint64_t run, std::uint32_t graine, const Historique& releves,
                  Precision precision)
{
    std::uint32_t g = 0;
    for (const Releve& releve : releves) {
        AjouteLigneCsv(texte, run, graine, g++, releve, precision);
    }
}

void AjouteLigneResume(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generations,
                       const Releve& derniere, const Devenir& devenir, Precision precision)
{
    Debut(texte, run, graine, generations);
    Entier(texte, derniere.effectif);
    Frequences(texte, derniere, precision);
    texte += ',';
    // A negative allele means that none is fixed: both fixation columns then stay empty, but their
    // commas are still written so that the extinct column keeps its place. Allele 0 is written as
    // 1.
    if (devenir.alleleFixe >= 0) {
        Entier(texte, static_cast<std::uint64_t>(devenir.alleleFixe) + 1);
        texte += ',';
        Entier(texte, devenir.fixeDepuis);
    } else {
        texte += ',';
    }
    texte += devenir.eteinte ? ",1\n" : ",0\n";
}

std::string CsvDesReplicats(const Replicats& replicats, Precision precision)
{
    std::string texte = EnTeteCsv(replicats.ParametresDuRun().nbAlleles);
    for (unsigned p = 0; p < replicats.NbPopulations(); ++p) {
        AjouteLignesCsv(texte, replicats, p, precision);
    }
    return texte;
}

void AjouteLignesCsv(std::string& texte, const Replicats& replicats, unsigned p, Precision precision)
{
    // The same p + 1 numbers the run and derives its seed, so the two columns agree: population 0
    // is run 1.
    AjouteRunCsv(texte, p + 1, GraineDuRun(replicats.Graine(), p + 1), replicats.Releves(p), precision);
}
