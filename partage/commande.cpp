#include "commande.h"

#include "tablereglages.h"
#include "valeurs.h"

std::string CommandeDuRunner(const Parametres& parametres, std::uint32_t graine, unsigned runs)
{
    const Configuration c{parametres, Lot{runs, graine}, {}};
    std::string commande = "morvane-sim --seed " + std::to_string(graine) + " --runs " + std::to_string(runs);
    for (const Reglage& reglage : TableDesReglages()) {
        // The run's own seed is given above; frequencies left at the equal shares of the
        // count of alleles are what --alleles gives without --freq; migration, which takes
        // place among 2 populations or more, is left out of a single one.
        const std::optional<Valeur> valeur = reglage.lit(c);
        const bool sansEffet = reglage.id == Cle::Migration && !parametres.AvecMigration(runs);
        if (!reglage.option.empty() && reglage.id != Cle::Graine && valeur && !sansEffet) {
            commande += " --" + std::string(reglage.option) + " " + TexteDeValeur(*valeur, ",");
        }
    }
    return commande;
}

std::string PourLeShell(const std::string& nom)
{
    std::string texte = "'";
    for (const char c : nom) {
        texte += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return texte + "'";
}
