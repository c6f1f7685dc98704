#include "classeurdesruns.h"

#include <algorithm>
#include <string_view>

#include "classeur.h"
#include "csvvues.h"
#include "decimal.h"
#include "modele/diversite.h"
#include "modele/graine.h"
#include "modele/replicats.h"

namespace {

// The next line of a text (without its end), which `reste` then follows.
std::string_view ProchaineLigne(std::string_view& reste)
{
    const std::size_t fin = reste.find('\n');
    const std::string_view ligne = reste.substr(0, fin);
    reste.remove_prefix(fin == std::string_view::npos ? reste.size() : fin + 1);
    return ligne;
}

// The fields of a CSV line (without its end).
std::vector<std::string_view> Champs(std::string_view ligne)
{
    std::vector<std::string_view> champs;
    for (std::size_t debut = 0;;) {
        const std::size_t virgule = ligne.find(',', debut);
        champs.push_back(ligne.substr(debut, virgule == std::string_view::npos ? virgule : virgule - debut));
        if (virgule == std::string_view::npos) {
            return champs;
        }
        debut = virgule + 1;
    }
}

std::vector<std::string> CellulesDe(const std::string& enTete)
{
    std::string_view ligne(enTete);
    ligne.remove_suffix(ligne.empty() || ligne.back() != '\n' ? 0 : 1);
    const std::vector<std::string_view> champs = Champs(ligne);
    return std::vector<std::string>(champs.begin(), champs.end());
}

// A field in its cell: a number as a number, shown with four decimals where the CSV has four;
// anything else as text; an empty field left empty.
void EcritChamp(Feuille& feuille, unsigned colonne, std::string_view champ)
{
    if (champ.empty()) {
        return;
    }
    const std::optional<double> nombre = LitDecimal(champ, Exposant::Permis);
    if (!nombre) {
        feuille.Texte(colonne, std::string(champ));
        return;
    }
    const std::size_t point = champ.find('.');
    const bool quatre = point != std::string_view::npos && champ.size() - point == 5 &&
                        champ.find_first_of("eE") == std::string_view::npos;
    feuille.Nombre(colonne, *nombre, quatre ? Presentation::QuatreDecimales : Presentation::Telle);
}

// Each line of a CSV text in a row of its own, a field per cell; a new sheet made by
// `suivante` when the sheet is full.
template <typename Suivante>
Feuille* EcritLignes(Feuille* feuille, const std::string& texte, Suivante suivante)
{
    for (std::string_view reste(texte); !reste.empty();) {
        const std::string_view ligne = ProchaineLigne(reste);
        if (feuille->Ligne() == kLignesParFeuille) {
            feuille = &suivante();
        }
        const std::vector<std::string_view> champs = Champs(ligne);
        for (std::size_t c = 0; c < champs.size(); ++c) {
            EcritChamp(*feuille, static_cast<unsigned>(c), champs[c]);
        }
        feuille->LigneSuivante();
    }
    return feuille;
}

// The same on one sheet, whose rows a view's lines never exceed (one per generation).
void EcritLignes(Feuille& feuille, const std::string& texte)
{
    EcritLignes(&feuille, texte, [&feuille]() -> Feuille& { return feuille; });
}

// The share of the workbook written, weighed by cells: a generation of every population in
// the sheets by generation, and one run's lines of genotypes, as they are written.
class Avancement {
public:
    explicit Avancement(const ContenuDuClasseur& contenu)
        : avance(contenu.avance),
          parGeneration(static_cast<double>(contenu.replicats.NbPopulations()) *
                        (contenu.replicats.ParametresDuRun().nbAlleles + 2)),
          parRun(static_cast<double>(contenu.replicats.NbGenerations()) *
                 CellulesDesGenotypes(contenu.replicats.ParametresDuRun().nbAlleles)),
          total(parGeneration * contenu.replicats.NbGenerations() + parRun * contenu.replicats.NbPopulations())
    {
    }

    // False when the caller gives the workbook up.
    bool Generation() { return Ajoute(parGeneration); }
    bool Run() { return Ajoute(parRun); }

private:
    static double CellulesDesGenotypes(unsigned nbAlleles) { return 11.0 + nbAlleles * (nbAlleles + 1); }
    bool Ajoute(double cellules)
    {
        fait += cellules;
        return !avance || avance(total > 0.0 ? fait / total : 1.0);
    }

    const std::function<bool(double)>& avance;
    double parGeneration, parRun, total;
    double fait = 0.0;
};

// The colours of the alleles' curves: those of the high-contrast display, which are read on
// the white of a spreadsheet.
constexpr std::uint32_t kCouleursDesAlleles[] = {0xb84f00, 0x0072b2, 0x007a59, 0x5e5e5e};

// The sheets that have a row per generation and a column per population (and allele), and
// the means over the populations that the views' lines give, all made in one reading of the
// generations.
class ParGeneration {
public:
    ParGeneration(Classeur& classeur, const ContenuDuClasseur& contenu, const MotsDuClasseur& mots)
        : r(contenu.replicats),
          nbAlleles(r.ParametresDuRun().nbAlleles),
          precision(contenu.precision),
          frequences(classeur.AjouteFeuille(mots.frequences)),
          effectifs(classeur.AjouteFeuille(mots.effectifs)),
          panmixie(classeur.AjouteFeuille(mots.panmixie))
    {
        std::vector<std::string> enTete = {mots.generation};
        std::vector<std::string> parPopulation = {mots.generation};
        for (unsigned p = 1; p <= r.NbPopulations(); ++p) {
            for (unsigned a = 1; a <= nbAlleles; ++a) {
                enTete.push_back(mots.frequence(p, a));
            }
            parPopulation.push_back(mots.population(p));
        }
        frequences.EnTetes(enTete);
        effectifs.EnTetes(parPopulation);
        panmixie.EnTetes(parPopulation);
    }

    // Every generation, in order; the means of each kept for the views' lines. False when
    // the workbook is given up.
    bool Ecrit(Avancement& avancement)
    {
        std::vector<Historique::const_iterator> releves;
        for (unsigned p = 0; p < r.NbPopulations(); ++p) {
            releves.push_back(r.Releves(p).begin());
        }
        const std::vector<bool> vivantes = r.Vivantes();
        std::string champ;
        for (std::uint32_t g = 0; g < r.NbGenerations(); ++g) {
            distributions.emplace_back(0, kClassesDeLaDistribution);
            heterozygoties.emplace_back();
            for (Feuille* feuille : {&frequences, &effectifs, &panmixie}) {
                feuille->Nombre(0, g);
            }
            for (unsigned p = 0; p < r.NbPopulations(); ++p) {
                const Releve releve = *releves[p];
                ++releves[p];
                Ecrit(p, releve, champ);
                // The views' means add the populations in order, as the runner does.
                distributions.back().Ajoute(releve);
                if (vivantes[p]) {
                    heterozygoties.back().Ajoute(releve);
                }
            }
            for (Feuille* feuille : {&frequences, &effectifs, &panmixie}) {
                feuille->LigneSuivante();
            }
            if (!avancement.Generation()) {
                return false;
            }
        }
        return true;
    }

    std::vector<Heterozygotie> heterozygoties;
    std::vector<Distribution> distributions;
    const Feuille& Frequences() const { return frequences; }

private:
    // Population p's cells of one generation; the frequencies as the CSV writes them.
    void Ecrit(unsigned p, const Releve& releve, std::string& champ)
    {
        for (unsigned a = 0; a < nbAlleles; ++a) {
            champ.clear();
            AjouteFrequence(champ, releve.Frequence(a), precision);
            EcritChamp(frequences, 1 + p * nbAlleles + a, std::string_view(champ).substr(1));
        }
        effectifs.Nombre(1 + p, static_cast<double>(releve.effectif));
        panmixie.Nombre(1 + p, releve.Panmixie());
    }

    const Replicats& r;
    unsigned nbAlleles;
    Precision precision;
    Feuille& frequences;
    Feuille& effectifs;
    Feuille& panmixie;
};

// False when the workbook is given up.
bool EcritGenotypes(Classeur& classeur, const Replicats& r, const MotsDuClasseur& mots, Avancement& avancement)
{
    const unsigned nbAlleles = r.ParametresDuRun().nbAlleles;
    const std::vector<std::string> enTete = mots.enTeteGenotypes(nbAlleles);
    unsigned numero = 1;
    Feuille* feuille = &classeur.AjouteFeuille(mots.genotypes);
    feuille->EnTetes(enTete);
    const auto suivante = [&]() -> Feuille& {
        Feuille& nouvelle = classeur.AjouteFeuille(mots.suiteDesGenotypes(++numero));
        nouvelle.EnTetes(enTete);
        return nouvelle;
    };
    std::string lignes;
    for (unsigned p = 0; p < r.NbPopulations(); ++p) {
        const std::uint32_t graine = GraineDuRun(r.Graine(), p + 1);
        std::uint32_t g = 0;
        for (const Releve& releve : r.Releves(p)) {
            lignes.clear();
            AjouteLigneGenotypes(lignes, p + 1, graine, g++, releve, nbAlleles);
            feuille = EcritLignes(feuille, lignes, suivante);
        }
        if (!avancement.Run()) {
            return false;
        }
    }
    return true;
}

// The settings, a row per line of the settings file and a cell per value, then the command
// and the notes.
void EcritReglages(Classeur& classeur, const ContenuDuClasseur& contenu, const MotsDuClasseur& mots)
{
    Feuille& feuille = classeur.AjouteFeuille(mots.reglages);
    feuille.EnTetes({mots.reglage, mots.valeur});
    for (std::string_view reste(contenu.reglages); !reste.empty();) {
        const std::string_view ligne = ProchaineLigne(reste);
        const std::size_t egal = ligne.find(" = ");
        if (ligne.empty() || ligne[0] == '#' || egal == std::string_view::npos) {
            continue;
        }
        feuille.Texte(0, std::string(ligne.substr(0, egal)));
        std::string valeurs(ligne.substr(egal + 3));
        valeurs.erase(std::remove(valeurs.begin(), valeurs.end(), ' '), valeurs.end());
        const std::vector<std::string_view> champs = Champs(valeurs);
        for (std::size_t c = 0; c < champs.size(); ++c) {
            EcritChamp(feuille, static_cast<unsigned>(c + 1), champs[c]);
        }
        feuille.LigneSuivante();
    }
    feuille.LigneSuivante();
    feuille.Texte(0, mots.commande);
    feuille.Texte(1, contenu.commande);
    for (const std::string& note : contenu.notes) {
        feuille.LigneSuivante();
        feuille.Texte(1, note);
    }
}

// The curves of as many populations as a chart holds, from the first; their alleles in the
// legend once.
GrapheDuClasseur GrapheDesFrequences(const Replicats& r, const Feuille& frequences, const MotsDuClasseur& mots)
{
    const unsigned nbAlleles = r.ParametresDuRun().nbAlleles;
    const unsigned montrees = std::min(r.NbPopulations(), kCourbesParGraphe / nbAlleles);
    GrapheDuClasseur graphe;
    graphe.titre = mots.titreDuGraphe;
    if (montrees < r.NbPopulations()) {
        graphe.titre += " (" + mots.partieMontree(montrees, r.NbPopulations()) + ")";
    }
    graphe.axeX = mots.axeDesGenerations;
    graphe.axeY = mots.axeDesFrequences;
    graphe.donnees = &frequences;
    graphe.premiere = 1;
    graphe.derniere = r.NbGenerations();
    graphe.maxY = 100.0;
    for (unsigned p = 0; p < montrees; ++p) {
        for (unsigned a = 0; a < nbAlleles; ++a) {
            graphe.courbes.push_back({mots.allele(a + 1), 1 + p * nbAlleles + a, kCouleursDesAlleles[a % 4], p == 0});
        }
    }
    return graphe;
}

}  // namespace

MotsDuClasseur MotsDuRunner()
{
    MotsDuClasseur mots;
    mots.frequences = "frequencies";
    mots.effectifs = "headcount";
    mots.panmixie = "panmixia";
    mots.heterozygotie = "heterozygosity";
    mots.distribution = "distribution";
    mots.genotypes = "genotypes";
    mots.reglages = "settings";
    mots.graphe = "chart";
    mots.generation = "generation";
    mots.frequence = [](unsigned p, unsigned a) { return "run " + std::to_string(p) + " freq_" + std::to_string(a); };
    mots.population = [](unsigned p) { return "run " + std::to_string(p); };
    mots.enTeteHeterozygotie = CellulesDe(EnTeteHeterozygotie());
    mots.enTeteDistribution = CellulesDe(EnTeteDistribution());
    mots.enTeteGenotypes = [](unsigned nbAlleles) { return CellulesDe(EnTeteGenotypes(nbAlleles)); };
    mots.suiteDesGenotypes = [](unsigned n) { return "genotypes " + std::to_string(n); };
    mots.reglage = "setting";
    mots.valeur = "value";
    mots.commande = "command";
    mots.titreDuGraphe = "allele frequencies";
    mots.axeDesGenerations = "generation";
    mots.axeDesFrequences = "freq (%)";
    mots.allele = [](unsigned a) { return "freq_" + std::to_string(a); };
    mots.partieMontree = [](unsigned dernier, unsigned nombre) {
        return "runs 1 to " + std::to_string(dernier) + " of " + std::to_string(nombre);
    };
    return mots;
}

int EcritClasseur(Classeur& classeur, const ContenuDuClasseur& contenu, const MotsDuClasseur& mots)
{
    ParGeneration parGeneration(classeur, contenu, mots);
    classeur.AjouteGraphe(mots.graphe, GrapheDesFrequences(contenu.replicats, parGeneration.Frequences(), mots));
    Avancement avancement(contenu);
    if (!parGeneration.Ecrit(avancement)) {
        classeur.Abandonne();
        return classeur.Termine();
    }
    std::string lignes;
    AjouteLignesHeterozygotie(lignes, parGeneration.heterozygoties);
    Feuille& heterozygotie = classeur.AjouteFeuille(mots.heterozygotie);
    heterozygotie.EnTetes(mots.enTeteHeterozygotie);
    EcritLignes(heterozygotie, lignes);
    lignes.clear();
    AjouteLignesDistribution(lignes, parGeneration.distributions);
    Feuille& distribution = classeur.AjouteFeuille(mots.distribution);
    distribution.EnTetes(mots.enTeteDistribution);
    EcritLignes(distribution, lignes);
    if (!EcritGenotypes(classeur, contenu.replicats, mots, avancement)) {
        classeur.Abandonne();
        return classeur.Termine();
    }
    EcritReglages(classeur, contenu, mots);
    return classeur.Termine();
}
