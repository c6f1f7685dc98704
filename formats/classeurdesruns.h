#pragma once
#include <functional>
#include <string>
#include <vector>

#include "csv.h"

class Classeur;
class Replicats;

// The workbook (.xlsx) of the populations of a run, each population p being run p + 1 of
// morvane-sim, with the numbers that morvane-sim writes as CSV for them, as numbers:
//
//   frequencies     a row per generation, a column per population and allele (in per cent,
//                   rounded as the CSV rounds them, or exact as --exact writes them);
//   headcount, panmixia   a row per generation, a column per population;
//   heterozygosity, distribution   the lines of --view heterozygosity and distribution;
//   genotypes       the lines of --view genotypes, with their tests, on as many sheets as
//                   their rows need (genotypes, genotypes 2, ...);
//   settings        the settings, a cell per value, and the command that computes the
//                   workbook again;
//   chart           the frequencies' curves, coloured by allele (of as many populations as a
//                   chart holds curves, from the first).
//
// Each sheet has a row of headers, in the words given.

// The words of the workbook: its sheets' names, its headers, its chart's titles.
struct MotsDuClasseur {
    std::string frequences, effectifs, panmixie, heterozygotie, distribution, genotypes, reglages, graphe;
    std::string generation;
    std::function<std::string(unsigned population, unsigned allele)> frequence;  // both from 1
    std::function<std::string(unsigned population)> population;
    std::vector<std::string> enTeteHeterozygotie, enTeteDistribution;
    std::function<std::vector<std::string>(unsigned nbAlleles)> enTeteGenotypes;
    // The sheet that follows the first of genotypes: 2, 3, ...
    std::function<std::string(unsigned numero)> suiteDesGenotypes;
    std::string reglage, valeur, commande;
    std::string titreDuGraphe, axeDesGenerations, axeDesFrequences;
    std::function<std::string(unsigned allele)> allele;
    // The populations that the chart shows, when it cannot show them all: 1 to `dernier`.
    std::function<std::string(unsigned dernier, unsigned nombre)> partieMontree;
};

// morvane-sim's words: its sheets named as its outputs, its headers those of its CSV.
MotsDuClasseur MotsDuRunner();

struct ContenuDuClasseur {
    const Replicats& replicats;
    Precision precision;
    std::string reglages;            // the text of a settings file of the run
    std::string commande;            // what computes the workbook again
    std::vector<std::string> notes;  // lines under the command
    // Told now and then the share of the workbook written, from 0 to 1 (its closing, which
    // compresses it, comes after 1): false gives the workbook up. None: nothing is told.
    std::function<bool(double part)> avance = {};
};

// Writes the sheets of `contenu` in `classeur`, new, and puts it in place: 0, or the error
// (Classeur::Termine; ECANCELED when `contenu.avance` gave it up), and then nothing has
// changed.
int EcritClasseur(Classeur& classeur, const ContenuDuClasseur& contenu, const MotsDuClasseur& mots);
