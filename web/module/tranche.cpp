/*
 * Runs a slice of populations one generation at a time and hands out what the graphs, the gauge
 * and the CSV text need. The constructor settles the layout: one shared Replicats for populations
 * that exchange migrants, otherwise one Replicats per population. Ou hides that difference from
 * the methods that read a single population by its slice index. Avance appends to points_, and
 * PointsNouveaux empties it.
 */
#include "tranche.h"

#include "modele/graine.h"

Tranche::Tranche(const Parametres& parametres, unsigned nbPopulations, std::uint32_t graine, unsigned premiere,
                 unsigned nombre)
    : premiere_(premiere), nombre_(nombre), nbAlleles_(parametres.nbAlleles), iles_(parametres.AvecMigration(nbPopulations))
{
    if (iles_) {
        // Islands: one run of all the populations, in one worker.
        premiere_ = 0;
        // The bounds asked for are replaced here, so a caller must read Premiere() and
        // NbPopulations() back rather than keep its own.
        nombre_ = nbPopulations;
        replicats_.push_back(std::make_unique<Replicats>(parametres, nbPopulations, graine));
        return;
    }
    // Population p of a run is the first population of a run of one from p's own seed.
    for (unsigned i = 0; i < nombre_; ++i) {
        replicats_.push_back(std::make_unique<Replicats>(parametres, 1, GraineDuRun(graine, premiere_ + i + 1)));
    }
}

void Tranche::Avance()
{
    if (NbGenerations() >= Total()) {
        return;
    }
    for (const std::unique_ptr<Replicats>& r : replicats_) {
        r->Avance(atelier_);
    }
    // The populations are read in a loop of their own, since with migration a single Replicats has
    // just advanced them all. With 2 populations and 3 alleles, a generation adds 2 x (1 + 3) = 8
    // floats.
    for (unsigned i = 0; i < nombre_; ++i) {
        unsigned p = 0;
        const Releve& releve = Ou(i, p).Dernier(p);
        points_.push_back(static_cast<float>(releve.effectif));
        for (unsigned a = 0; a < nbAlleles_; ++a) {
            points_.push_back(releve.Frequence(a));
        }
    }
}

void Tranche::Prolonge(std::uint32_t generations)
{
    for (const std::unique_ptr<Replicats>& r : replicats_) {
        r->Prolonge(generations);
    }
}

std::vector<float> Tranche::PointsNouveaux()
{
    std::vector<float> points;
    points.swap(points_);
    return points;
}

Tranche::Jauge Tranche::LaJauge() const
{
    Jauge jauge;
    for (unsigned i = 0; i < nombre_; ++i) {
        unsigned p = 0;
        const Replicats& r = Ou(i, p);
        // The generation count is tested first, so that Dernier is not called before a generation
        // exists.
        if (r.NbGenerations() > 0 && r.Dernier(p).effectif > 0) {
            jauge.sommeDesPanmixies += r.Dernier(p).Panmixie();
            ++jauge.vivantes;
        }
    }
    return jauge;
}

Bilan Tranche::Etat() const
{
    Bilan bilan(nbAlleles_);
    for (unsigned i = 0; i < nombre_; ++i) {
        unsigned p = 0;
        bilan.Ajoute(Ou(i, p).DevenirDe(p));
    }
    return bilan;
}

std::uint64_t Tranche::SommeDesFixations() const
{
    std::uint64_t somme = 0;
    for (unsigned i = 0; i < nombre_; ++i) {
        unsigned p = 0;
        const Devenir& devenir = Ou(i, p).DevenirDe(p);
        somme += devenir.alleleFixe >= 0 ? devenir.fixeDepuis : 0;
    }
    return somme;
}

std::string Tranche::Csv(Precision precision) const
{
    std::string texte;
    for (unsigned i = 0; i < nombre_; ++i) {
        AjouteRunCsv(texte, premiere_ + i + 1, GraineDe(i), Releves(i), precision);
    }
    return texte;
}

const Historique& Tranche::Releves(unsigned i) const
{
    unsigned p = 0;
    const Replicats& r = Ou(i, p);
    return r.Releves(p);
}

std::uint32_t Tranche::GraineDe(unsigned i) const
{
    unsigned p = 0;
    const Replicats& r = Ou(i, p);
    return GraineDuRun(r.Graine(), p + 1);
}

const Replicats& Tranche::Ou(unsigned i, unsigned& p) const
{
    // Slice index 3 gives replicats_[0] and p = 3 with migration, replicats_[3] and p = 0 without.
    p = iles_ ? i : 0;
    return *replicats_[iles_ ? 0 : i];
}
