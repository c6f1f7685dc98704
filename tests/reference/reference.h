#pragma once
// Literal forms of the model's optimised algorithms, written step by step as the model
// describes them, to compare the fast forms with and to measure what they gain.
#include <cstdint>
#include <utility>
#include <vector>

#include "modele/alea.h"
#include "modele/familles.h"
#include "modele/parametres.h"
#include "modele/population.h"

class Simulation;
struct TablePoisson;

// What a simulation keeps to itself, open to the tests and to the literal forms: its
// parameters, its generator, its table of family sizes, the number of the generation that
// its next reproduction makes, and its shuffle and capped append.
class Interieur {
public:
    explicit Interieur(Simulation& simulation);

    Parametres& parametres;
    GenerateurAlea& alea;
    TablePoisson& tableDescendants;
    std::uint32_t& generation;

    void Melange();
    static bool AjouteBorne(ListeIndividus& liste, const Individu& individu, std::uint32_t plafond);

private:
    Simulation& simulation_;
};

// One generation of the simulation with the plain forward partner scan, a fresh list of
// children, the survival test read from the parameters at every child (a heterozygote of
// lethality 0 drawing nothing), the cap of a bottleneck worked out from the parameters and
// the simulation's generation number, and the shuffle's draws taken with AleaEntre. Without
// mutation: the mutation of the copies is compared with MuteLitteral instead. Gives back
// the families of the children kept: each couple's count of them, and its first one. Any
// population, also one that the model never makes (individuals not viable, already paired,
// of a third sex).
Familles ReproduitLitteral(Simulation& simulation);

// The partner of individual j: the first later individual that is viable, not yet paired
// and of the other sex; 0 when there is none.
std::size_t ChercheConjointLitteral(const ListeIndividus& population, std::size_t j);

// A child of the two parents, viable: one allele drawn from each (a draw AleaEntre(0, 100)
// above 49 takes the parent's second allele), then its sex in the same way.
Individu DescendantLitteral(GenerateurAlea& alea, const Individu& p1, const Individu& p2);

// Whether a newborn lives: homozygotes die at the rate of their allele's lethality,
// heterozygotes at their pair's, a draw r of AleaEntre(0, 1000) living when r >= L x 1000 in
// single precision; a heterozygote of lethality 0 makes no draw.
bool SurvitLitteral(GenerateurAlea& alea, const Parametres& parametres, const Individu& enfant);

// A couple's number of children: a draw AleaEntre(0, 1000) read in the simulation's table
// of family sizes, built again first (counts 0 ... kEnfantsMaxi) when it is not that of the
// fertility.
unsigned NbDescendantsLitteral(Simulation& simulation);

// Migration among populations: per population, the places of its emigrants (one draw
// each, Alea() against m x (2^31 - 1) rounded); the emigrants of all pooled and shuffled
// with AleaEntre; each migrant of the pool in turn given to the next population that has
// room under its cap, from the one that AleaEntre(0, P) names; each population's places
// then taking its migrants in order, each migrant left appended and swapped with the one at
// AleaEntre(0, headcount), and each place left over, from the last, its last individual.
void MigreLitteral(std::vector<ListeIndividus>& populations, const std::vector<std::uint32_t>& plafonds, float taux,
                   GenerateurAlea& alea);

// One allele copy with one draw: it mutates when Alea() < rate x (2^31 - 1) rounded, into
// one of the other alleles drawn uniformly.
std::int32_t MuteLitteral(GenerateurAlea& alea, const Parametres& parametres, std::int32_t allele);

// Frequency of allele a in the population, 0 ... 1: its copies / 2N, counted in single
// precision and divided in double precision; 0 for an empty population. A fixed allele is
// exactly 1.
float FrequenceAllelique(const ListeIndividus& population, int a);

// Frequency of the unordered genotype {a, b}: individuals / N, counted and divided so too;
// 0 for an empty population.
float FrequenceGenotype(const ListeIndividus& population, int a, int b);

// The panmixia index with one pass per allele and one per allele pair.
unsigned IndicePanmixieLitteral(const ListeIndividus& population, unsigned nbAlleles);

// What the program plots of a generation, each number from its own passes over the
// population: its headcount, each allele's frequency in per cent (FrequenceAllelique x 100)
// and the panmixia index (IndicePanmixieLitteral). A generation's record, kept compactly and
// read back, gives the same numbers.
struct TraceLitterale {
    std::size_t effectif = 0;
    std::vector<float> frequences;
    unsigned panmixie = 100;
};
TraceLitterale TraceLitteraleDe(const ListeIndividus& population, unsigned nbAlleles);

// The mean of several curves, each a list of (generation, value) points, at each
// generation from the first to the last of any of them: every curve looked through from
// its start for a point at that generation, the values found summed curve after curve and
// divided by their number, in single precision as a point is kept; no point at a
// generation, no mean there.
std::vector<std::pair<int, double>> MoyenneLitterale(const std::vector<std::vector<std::pair<int, double>>>& courbes);
