/*
 * Replays a simulation's generation, migration, mutation and measures with plain loops.
 * ReproduitLitteral works through Interieur on the simulation's own generator, generation number
 * and family table, so a call moves that simulation on; it chains partner search, family size,
 * birth and survival, then shuffles. The order and number of draws are part of the result: one
 * draw added, dropped or moved shifts the random numbers that follow. The measures draw nothing,
 * but their mix of single and double precision decides the last digits.
 */
#include "reference.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "modele/simulation.h"
#include "modele/statistiques.h"

// Binds references to the simulation's own members and copies nothing, so an Interieur must not
// outlive its simulation, and a write through it changes the simulation.
Interieur::Interieur(Simulation& s)
    : parametres(s.parametres_), alea(s.alea_), tableDescendants(s.tableDescendants_), generation(s.generation_),
      simulation_(s)
{
}

void Interieur::Melange()
{
    simulation_.Melange();
}

bool Interieur::AjouteBorne(ListeIndividus& liste, const Individu& individu, std::uint32_t plafond)
{
    return Simulation::AjouteBorne(liste, individu, plafond);
}

Familles ReproduitLitteral(Simulation& s)
{
    Familles familles;
    Interieur dedans(s);
    const Parametres& p = dedans.parametres;
    ListeIndividus& population = s.population;
    ListeIndividus enfants;
    const std::uint32_t g = dedans.generation++;
    const auto& goulot = p.goulot;
    // The start is compared first because the subtraction is unsigned and would wrap before it. A
    // start of 10 and a duration of 5 cover g = 10 to 14.
    const bool pendantLeGoulot = goulot && g >= goulot->generation && g - goulot->generation < goulot->duree;
    const std::size_t plafond = pendantLeGoulot && goulot->effectif < p.effectifMaxi ? goulot->effectif : p.effectifMaxi;
    for (std::size_t j = 0; j < population.size(); ++j) {
        if (population[j].apparie) {
            continue;
        }
        population[j].apparie = 1;
        const std::size_t k = ChercheConjointLitteral(population, j);
        // 0 can mean "none" because the search starts at j + 1, so a real partner is at 1 or
        // later.
        if (k == 0) {
            continue;
        }
        population[k].apparie = 1;
        const unsigned n = NbDescendantsLitteral(s);
        std::uint64_t gardes = 0;
        Individu aine;
        for (unsigned i = 0; i < n; ++i) {
            const Individu enfant = DescendantLitteral(dedans.alea, population[j], population[k]);
            // Survival stands on the left of && so that its draw is made even when the list is
            // full; the other way round, reaching the cap would change the later draws.
            if (SurvitLitteral(dedans.alea, p, enfant) && enfants.size() < plafond) {
                enfants.push_back(enfant);
                if (gardes++ == 0) {
                    aine = enfant;
                }
            }
        }
        if (gardes > 0) {
            // Counts ordered pairs of siblings: 3 children kept add 6, a single child adds 0.
            familles.pairesDeGermains += gardes * (gardes - 1);
            // The cast turns a negative allele into a huge number, so the one test against
            // kMaxAlleles guards both ends of the table.
            const auto a = static_cast<std::uint32_t>(aine.allele1);
            const auto b = static_cast<std::uint32_t>(aine.allele2);
            if (a < kMaxAlleles && b < kMaxAlleles) {
                ++familles.aines[a * kMaxAlleles + b];
            }
        }
    }
    population = enfants;
    const auto n = static_cast<std::int32_t>(population.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = dedans.alea.AleaEntre(i, n);
        std::swap(population[i], population[j]);
    }
    return familles;
}

std::size_t ChercheConjointLitteral(const ListeIndividus& population, std::size_t j)
{
    for (std::size_t k = j + 1; k < population.size(); ++k) {
        const Individu& candidat = population[k];
        if (candidat.viable && !candidat.apparie && candidat.sexe != population[j].sexe) {
            return k;
        }
    }
    return 0;
}

Individu DescendantLitteral(GenerateurAlea& alea, const Individu& p1, const Individu& p2)
{
    Individu enfant;
    // The upper bound is excluded: 50 of the 100 values, 50 to 99, pick the second allele. The
    // three draws stay in this order: first parent, second parent, sex.
    enfant.allele1 = alea.AleaEntre(0, 100) > 49 ? p1.allele2 : p1.allele1;
    enfant.allele2 = alea.AleaEntre(0, 100) > 49 ? p2.allele2 : p2.allele1;
    enfant.sexe = alea.AleaEntre(0, 100) > 49 ? 1 : 0;
    enfant.viable = 1;
    return enfant;
}

bool SurvitLitteral(GenerateurAlea& alea, const Parametres& parametres, const Individu& enfant)
{
    const auto a = static_cast<unsigned>(enfant.allele1);
    const auto b = static_cast<unsigned>(enfant.allele2);
    const float letalite = a == b ? parametres.Letalite(a) : parametres.LetaliteHeterozygote(a, b);
    // Only heterozygotes skip the draw; a homozygote of lethality 0 still makes one, and lives
    // whatever it gives.
    if (a != b && !(letalite > 0.0f)) {
        return true;
    }
    const float r = static_cast<float>(alea.AleaEntre(0, 1000));
    // At lethality 0.25 the limit is 250: r from 0 to 249 dies, 250 to 999 lives. At lethality 1,
    // r is at most 999 and none lives.
    return r >= letalite * 1000.0f;
}

unsigned NbDescendantsLitteral(Simulation& s)
{
    Interieur dedans(s);
    TablePoisson& table = dedans.tableDescendants;
    if (!table.Pour(dedans.parametres.fecondite)) {
        table.Construit(dedans.parametres.fecondite, kEnfantsMaxi);
    }
    return table.cases[dedans.alea.AleaEntre(0, 1000)];
}

float FrequenceAllelique(const ListeIndividus& population, int a)
{
    // A float counts by ones exactly up to 16,777,216; past that, adding 1 no longer changes it.
    float compte = 0.0f;
    for (const Individu& i : population) {
        if (i.allele1 == a) {
            compte += 1.0f;
        }
        if (i.allele2 == a) {
            compte += 1.0f;
        }
    }
    return population.empty() ? 0.0f : static_cast<float>(compte / (2.0 * static_cast<double>(population.size())));
}

float FrequenceGenotype(const ListeIndividus& population, int a, int b)
{
    float compte = 0.0f;
    for (const Individu& i : population) {
        // Both orders of the alleles match. For a homozygote the two halves are the same test, and
        // the || still counts the individual once.
        if ((i.allele1 == a && i.allele2 == b) || (i.allele1 == b && i.allele2 == a)) {
            compte += 1.0f;
        }
    }
    return population.empty() ? 0.0f : static_cast<float>(compte / static_cast<double>(population.size()));
}

unsigned IndicePanmixieLitteral(const ListeIndividus& population, unsigned nbAlleles)
{
    float d = 0.0f;
    for (unsigned i = 0; i < nbAlleles; ++i) {
        // Starting at i takes each unordered pair once, which is why a heterozygote's expected
        // share is doubled: 2pq against p x p.
        for (unsigned j = i; j < nbAlleles; ++j) {
            const int a = static_cast<int>(i);
            const int b = static_cast<int>(j);
            const float attendu =
                FrequenceAllelique(population, a) * FrequenceAllelique(population, b) * (i == j ? 1 : 2);
            const float ecart = attendu - FrequenceGenotype(population, a, b);
            d = static_cast<float>(d + static_cast<double>(ecart) * static_cast<double>(ecart));
        }
    }
    // A distance of 0.02 gives 100 - 20 = 80, and 0.1 or more gives 0. The bounds are applied
    // before the cast, since converting a negative float to unsigned is undefined.
    const float v = static_cast<float>(100.0 - std::sqrt(static_cast<double>(d)) * 1000.0);
    if (v < 0) {
        return 0;
    }
    if (v > 100) {
        return 100;
    }
    return static_cast<unsigned>(v);
}

TraceLitterale TraceLitteraleDe(const ListeIndividus& population, unsigned nbAlleles)
{
    TraceLitterale trace;
    trace.effectif = population.size();
    for (unsigned a = 0; a < nbAlleles; ++a) {
        trace.frequences.push_back(FrequenceAllelique(population, static_cast<int>(a)) * 100.0f);
    }
    trace.panmixie = IndicePanmixieLitteral(population, nbAlleles);
    return trace;
}

void MigreLitteral(std::vector<ListeIndividus>& populations, const std::vector<std::uint32_t>& plafonds, float taux,
                   GenerateurAlea& alea)
{
    // Leaves before any draw, so a rate of 0 keeps the generator where it was.
    if (taux == 0.0f) {
        return;
    }
    const auto seuil = static_cast<std::int32_t>(std::llround(static_cast<double>(taux) * 2147483647.0));
    const std::size_t iles = populations.size();
    std::vector<std::vector<std::size_t>> places(iles);
    ListeIndividus groupe;
    for (std::size_t p = 0; p < iles; ++p) {
        for (std::size_t i = 0; i < populations[p].size(); ++i) {
            if (alea.Alea() < seuil) {
                places[p].push_back(i);
                groupe.push_back(populations[p][i]);
            }
        }
    }
    const auto n = static_cast<std::int32_t>(groupe.size());
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t j = alea.AleaEntre(i, n);
        std::swap(groupe[static_cast<std::size_t>(i)], groupe[static_cast<std::size_t>(j)]);
    }
    std::vector<std::size_t> place(iles);
    for (std::size_t p = 0; p < iles; ++p) {
        const std::size_t effectif = populations[p].size();
        // Room is the larger of cap and headcount, less those who stay. Cap 100, headcount 80, 5
        // leaving: 25 places; headcount 120, 10 leaving: 10. It is never less than the number
        // leaving, so the pool always fits and the search for a free population below ends.
        place[p] = std::max<std::size_t>(plafonds[p], effectif) - (effectif - places[p].size());
    }
    std::vector<ListeIndividus> recus(iles);
    auto ile = static_cast<std::size_t>(alea.AleaEntre(0, static_cast<std::int32_t>(iles)));
    for (const Individu& migrant : groupe) {
        while (recus[ile].size() == place[ile]) {
            ile = (ile + 1) % iles;
        }
        recus[ile].push_back(migrant);
        ile = (ile + 1) % iles;
    }
    for (std::size_t p = 0; p < iles; ++p) {
        // From here `ile` is the population's list, hiding the index of the same name above.
        ListeIndividus& ile = populations[p];
        std::size_t recu = 0;
        for (; recu < recus[p].size() && recu < places[p].size(); ++recu) {
            ile[places[p][recu]] = recus[p][recu];
        }
        for (std::size_t k = recu; k < recus[p].size(); ++k) {
            ile.push_back(recus[p][k]);
            // The range includes the newcomer's own place, so it may stay last.
            const std::int32_t place = alea.AleaEntre(0, static_cast<std::int32_t>(ile.size()));
            std::swap(ile.back(), ile[static_cast<std::size_t>(place)]);
        }
        // Going down from the highest place keeps the last individual from being an emigrant still
        // to remove. With 5 individuals and places 1 and 4 left over, 4 is dropped first, then 1
        // takes the one at 3.
        for (std::size_t k = places[p].size(); k > recu; --k) {
            ile[places[p][k - 1]] = ile.back();
            ile.pop_back();
        }
    }
}

std::int32_t MuteLitteral(GenerateurAlea& alea, const Parametres& parametres, std::int32_t allele)
{
    const double taux = parametres.Mutation(static_cast<unsigned>(allele));
    // The draw is made whatever the rate, even 0.
    if (alea.Alea() >= static_cast<std::int32_t>(std::llround(taux * 2147483647.0))) {
        return allele;
    }
    const std::int32_t autre = alea.AleaEntre(0, static_cast<std::int32_t>(parametres.nbAlleles) - 1);
    // Steps over the present allele: with 3 alleles and allele 1, a draw of 0 gives 0 and a draw
    // of 1 gives 2.
    return autre < allele ? autre : autre + 1;
}

std::vector<std::pair<int, double>> MoyenneLitterale(const std::vector<std::vector<std::pair<int, double>>>& courbes)
{
    bool premier = true;
    int debut = 0;
    int fin = 0;
    for (const auto& courbe : courbes) {
        for (const auto& point : courbe) {
            // The first point met sets both bounds, so points may come in any order and
            // generations need not start at 0. Without a point, `premier` stays true and the mean
            // is empty.
            debut = premier ? point.first : std::min(debut, point.first);
            fin = premier ? point.first : std::max(fin, point.first);
            premier = false;
        }
    }
    std::vector<std::pair<int, double>> moyenne;
    for (int g = debut; !premier && g <= fin; ++g) {
        double somme = 0.0;
        unsigned nombre = 0;
        for (const auto& courbe : courbes) {
            for (const auto& point : courbe) {
                // The scan goes on after a match, so a generation that appears twice in a curve
                // weighs twice.
                if (point.first == g) {
                    somme += point.second;
                    ++nombre;
                }
            }
        }
        if (nombre > 0) {
            moyenne.emplace_back(g, static_cast<float>(somme / nombre));  // kept as a point is
        }
    }
    return moyenne;
}
