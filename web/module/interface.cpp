// The model's C interface for the browser page: settings read and checked as settings files
// are, a run's slice of populations started, advanced and continued, what its graphs draw,
// its CSV as morvane-sim writes it. One run at a time in each copy of the module (one copy
// per Web Worker); texts given and returned in UTF-8, a returned text valid until the next
// call.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "interface.h"

#include "formats/csv.h"
#include "formats/nombres.h"
#include "modele/attendue.h"
#include "modele/paires.h"
#include "partage/commande.h"
#include "partage/fichierreglages.h"
#include "partage/legende.h"
#include "partage/saisie.h"
#include "partage/tablereglages.h"
#include "partage/valeurs.h"
#include "tranche.h"
#include "utf8.h"
#include "vues.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#define MV_EXPORTE EMSCRIPTEN_KEEPALIVE
#else
#define MV_EXPORTE
#endif

namespace {

std::string retour;              // the last text returned
ErreurReglages derniereErreur;   // why the last settings read were refused
std::unique_ptr<Tranche> tranche;
std::vector<float> points;       // the last points or curve returned
std::vector<double> tampon;      // the rows of a view, filled by the page and the workers
// The page's words in its language, by French key, and its decimal separator.
std::map<std::wstring, std::wstring> mots;
wchar_t separateur = L',';

const char* Rend(std::string texte)
{
    retour = std::move(texte);
    return retour.c_str();
}

// A text as a JSON string.
std::string Json(const std::string& texte)
{
    std::string json = "\"";
    for (const char c : texte) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char kChiffres[] = "0123456789abcdef";
            json += "\\u00";
            json += kChiffres[(c >> 4) & 0xF];
            json += kChiffres[c & 0xF];
        } else {
            json += c;
        }
    }
    return json + "\"";
}

const char* NomDeGroupe(Groupe groupe)
{
    switch (groupe) {
    case Groupe::Population: return "population";
    case Groupe::Force: return "force";
    case Groupe::Lot: return "lot";
    case Groupe::Affichage: return "affichage";
    }
    return "";
}

// How many numbers the settings window shows of a row: one per allele in use, one per
// pair of all alleles, a bottleneck's three, or one.
unsigned NbNombres(const Reglage& r, const Configuration& c)
{
    switch (r.sorte) {
    case Sorte::ParAllele: return c.parametres.nbAlleles;
    case Sorte::ParPaire: return kMaxPaires;
    case Sorte::Goulot: return 3;
    case Sorte::OuiNon:
    case Sorte::Affichage: return 0;
    default: return 1;
    }
}

const char* NomDeSorte(Sorte sorte)
{
    switch (sorte) {
    case Sorte::Entier: return "entier";
    case Sorte::Decimal: return "decimal";
    case Sorte::ParAllele: return "parAllele";
    case Sorte::ParPaire: return "parPaire";
    case Sorte::Goulot: return "goulot";
    case Sorte::OuiNon: return "ouiNon";
    case Sorte::Affichage: return "affichage";
    }
    return "";
}

// How the captions write the settings: in the page's words.
Ecriture EcritureDeLaPage()
{
    return {[](const wchar_t* cle) {
                const auto mot = mots.find(cle);
                return mot != mots.end() ? mot->second : std::wstring(cle);
            },
            separateur};
}

// The settings of a settings file's text; false (the reason kept for mv_message) when it
// is refused.
bool Lit(const std::string& texte, ReglagesLus& lus)
{
    return LitReglages(texte, lus, derniereErreur);
}

}  // namespace

// Every row of the table of settings, in order, with what the settings window shows of it:
// [{"cle":…, "sorte":…, "groupe":…, "nom":…, "unite":…, "decimales":…, "min":…, "max":…,
// "defaut":…, "panneau":…}, …], its name a key of the dictionary, its numbers shown times
// `unite` with `decimales` decimals, its default as a settings file writes it, whether the
// main window's panel shows it.
MV_EXPORTE const char* mv_table()
{
    const Configuration defauts;
    std::string json = "[";
    for (const Reglage& r : TableDesReglages()) {
        const std::optional<Valeur> defaut = r.lit(defauts);
        json += (json.size() > 1 ? "," : "") + std::string("{\"cle\":") + Json(std::string(r.cle)) +
                ",\"sorte\":\"" + NomDeSorte(r.sorte) + "\",\"groupe\":\"" + NomDeGroupe(r.groupe) +
                "\",\"nom\":" + Json(EnUtf8(r.nom)) + ",\"unite\":" + LePlusCourt(r.unite) +
                ",\"decimales\":" + std::to_string(r.decimales) + ",\"min\":" + LePlusCourt(r.plage.min) +
                ",\"max\":" + LePlusCourt(r.plage.max) +
                ",\"defaut\":" + (defaut ? Json(TexteDeValeur(*defaut, ",")) : "null") +
                ",\"panneau\":" + (r.panneau ? "true" : "false") + "}";
    }
    return Rend(json + "]");
}

namespace {

// The last settings refused, as mv_lit gives them: the English sentence of the refusal.
std::string RefusEnJson()
{
    std::string phrase;
    Explique(derniereErreur, "", [&](const std::string& p) {
        phrase = p;
        return p;
    });
    return "{\"ok\":false,\"phrase\":" + Json(phrase) + "}";
}

// What mv_lit says of a settings file's text.
std::string LectureEnJson(const std::string& texte)
{
    ReglagesLus lus;
    if (!Lit(texte, lus)) {
        return RefusEnJson();
    }
    const Configuration& c = lus.configuration;
    std::string valeurs;
    std::string nombres;
    std::string panneau;
    for (const Reglage& r : TableDesReglages()) {
        const std::string cle = Json(std::string(r.cle));
        if (const std::optional<Valeur> valeur = r.lit(c)) {
            valeurs += (valeurs.empty() ? "" : ",") + cle + ":" + Json(TexteDeValeur(*valeur, ","));
        }
        std::string liste;
        for (unsigned i = 0; i < NbNombres(r, c); ++i) {
            const std::optional<double> n = r.nombre(c, i);
            liste += (i > 0 ? "," : "") + (n ? Json(EnDecimalesFixes(*n * r.unite, r.decimales)) : std::string("null"));
        }
        nombres += (nombres.empty() ? "" : ",") + cle + ":[" + liste + "]";
        if (r.panneau) {
            panneau += (panneau.empty() ? "" : ",") + cle + ":" + Json(TexteDuPanneau(r.id, c));
        }
    }
    return "{\"ok\":true,\"texte\":" + Json(TexteReglages(c)) + ",\"valeurs\":{" + valeurs + "},\"nombres\":{" +
           nombres + "},\"panneau\":{" + panneau + "}}";
}

}  // namespace

// The settings of a settings file's text, read as the program reads a file:
// {"ok":true,"texte":…,"valeurs":{key: value,…},"nombres":{key: […],…},"panneau":{key: text,…}},
// the text as a file of these settings writes them, the value of each setting that has one
// (lists comma-separated), each row's numbers as the settings window shows them (with its
// unit and decimals; null for an empty field) and the panel's text of those it shows; or
// {"ok":false,"phrase":…}, the English sentence of the refusal that mv_message fills in.
MV_EXPORTE const char* mv_lit(const char* texte)
{
    return Rend(LectureEnJson(texte));
}

// The one-line message of the last settings refused, naming them as `nom`, from its
// sentence in the page's language (the English one given by mv_lit, or its translation).
MV_EXPORTE const char* mv_message(const char* nom, const char* phrase)
{
    const std::string traduite = phrase;
    return Rend(Explique(derniereErreur, nom, [&](const std::string&) { return traduite; }));
}

// The settings after the i-th number of the setting `cle`, as the settings window shows it
// (times its unit), is set to x as the window sets it: held within its range given the
// others, an allele's frequency sharing the rest among the others, a new count of alleles
// resetting their lists; yes or no for x != 0 or 0; NaN empties a field that may be empty
// (no fixed seed). The text unchanged when it is refused or there is no such setting.
MV_EXPORTE const char* mv_fixe(const char* texte, const char* cle, unsigned i, double x)
{
    ReglagesLus lus;
    const Reglage* r = ReglageDeCle(cle);
    if (!Lit(texte, lus) || r == nullptr) {
        return Rend(texte);
    }
    Configuration& c = lus.configuration;
    if (r->sorte == Sorte::OuiNon) {
        r->fixe(c, Valeur(x != 0.0));
    } else if (x != x) {
        if (r->efface != nullptr) {
            r->efface(c);
        }
    } else {
        FixeNombre(*r, c, i, x / r->unite);
    }
    // A bottleneck within the run and under the cap when they come down, as the settings
    // window holds it.
    Accorde(c.parametres, kReglesDesReglages);
    return Rend(TexteReglages(c));
}

// Starts populations premiere ... premiere + nombre - 1 of the run of these settings from
// this seed (all of them, whatever is asked, when they exchange migrants). 0 when started;
// 1 when the settings are refused.
MV_EXPORTE int mv_demarre(const char* texte, std::uint32_t graine, unsigned premiere, unsigned nombre)
{
    ReglagesLus lus;
    tranche.reset();
    if (!Lit(texte, lus)) {
        return 1;
    }
    tranche = std::make_unique<Tranche>(lus.configuration.parametres, lus.configuration.lot.nbPopulations, graine,
                                        premiere, nombre);
    return 0;
}

// Makes up to n more generations of the slice; the generations made in all.
MV_EXPORTE std::uint32_t mv_avance(std::uint32_t n)
{
    for (std::uint32_t i = 0; i < n && tranche->NbGenerations() < tranche->Total(); ++i) {
        tranche->Avance();
    }
    return tranche->NbGenerations();
}

// The run is to go on for n more generations than it has made.
MV_EXPORTE void mv_prolonge(std::uint32_t n)
{
    tranche->Prolonge(n);
}

// The points of the generations made since the last call (Tranche::PointsNouveaux), their
// count in mv_nb_points.
MV_EXPORTE const float* mv_points()
{
    points = tranche->PointsNouveaux();
    return points.data();
}

MV_EXPORTE unsigned mv_nb_points()
{
    return static_cast<unsigned>(points.size());
}

// How the slice stands: {"generations":…,"total":…,"populations":…,"panmixies":…,
// "vivantes":…,"fixations":[…],"polymorphes":…,"eteintes":…,"sommeDesFixations":…}.
MV_EXPORTE const char* mv_etat()
{
    const Bilan bilan = tranche->Etat();
    const Tranche::Jauge jauge = tranche->LaJauge();
    std::string fixations;
    for (const unsigned f : bilan.fixations) {
        fixations += (fixations.empty() ? "" : ",") + std::to_string(f);
    }
    return Rend("{\"generations\":" + std::to_string(tranche->NbGenerations()) +
                ",\"total\":" + std::to_string(tranche->Total()) +
                ",\"populations\":" + std::to_string(tranche->NbPopulations()) +
                ",\"panmixies\":" + std::to_string(jauge.sommeDesPanmixies) +
                ",\"vivantes\":" + std::to_string(jauge.vivantes) + ",\"fixations\":[" + fixations +
                "],\"polymorphes\":" + std::to_string(bilan.polymorphes) +
                ",\"eteintes\":" + std::to_string(bilan.eteintes) +
                ",\"sommeDesFixations\":" + std::to_string(tranche->SommeDesFixations()) + "}");
}

// The lines that morvane-sim writes for the slice's populations, with 4 decimals or (exacte)
// the 9 significant digits of --exact.
MV_EXPORTE const char* mv_csv(int exacte)
{
    return Rend(tranche->Csv(exacte != 0 ? Precision::Exacte : Precision::QuatreDecimales));
}

// The first line of morvane-sim's CSV for runs of that many alleles.
MV_EXPORTE const char* mv_entete(unsigned nbAlleles)
{
    return Rend(EnTeteCsv(nbAlleles));
}

// The morvane-sim command that computes again a run of these settings from this seed, with
// `generations` in all (a continued run's total).
MV_EXPORTE const char* mv_commande(const char* texte, std::uint32_t graine, std::uint32_t generations)
{
    ReglagesLus lus;
    if (!Lit(texte, lus)) {
        return Rend("");
    }
    Parametres& p = lus.configuration.parametres;
    p.nbGenerations = generations;
    return Rend(CommandeDuRunner(p, graine, lus.configuration.lot.nbPopulations));
}

// The expected curve of an infinite population for these settings over `generations`: for
// each generation, each allele's frequency in per cent; its count in mv_nb_points. None for
// settings refused.
MV_EXPORTE const float* mv_attendue(const char* texte, std::uint32_t generations)
{
    ReglagesLus lus;
    points.clear();
    if (Lit(texte, lus)) {
        Parametres& p = lus.configuration.parametres;
        p.nbGenerations = generations;
        for (const std::vector<double>& generation : CourbeAttendue(p)) {
            for (const double f : generation) {
                points.push_back(static_cast<float>(f * 100.0));
            }
        }
    }
    return points.data();
}

// The page's words in its language, which the captions are written in: each entry its
// French key, the unit separator (0x1F), its text, then the record separator (0x1E); and
// its decimal separator.
MV_EXPORTE void mv_mots(const char* entrees, int separateurDecimal)
{
    mots.clear();
    const std::string texte = entrees;
    for (std::size_t debut = 0, fin; (fin = texte.find('\x1e', debut)) != std::string::npos; debut = fin + 1) {
        const std::size_t milieu = texte.find('\x1f', debut);
        if (milieu < fin) {
            mots[DeUtf8(texte.substr(debut, milieu - debut))] = DeUtf8(texte.substr(milieu + 1, fin - milieu - 1));
        }
    }
    separateur = static_cast<wchar_t>(separateurDecimal);
}

// The graphs' caption of these settings in the page's words, its texts one a line, as the
// desktop writes it (partage/legende.h); with the seed when `graine` is 0 or more.
MV_EXPORTE const char* mv_legende(const char* texte, double graine)
{
    ReglagesLus lus;
    if (!Lit(texte, lus)) {
        return Rend("");
    }
    Configuration& c = lus.configuration;
    c.lot.graine.reset();
    if (graine >= 0) {
        c.lot.graine = static_cast<std::uint32_t>(graine);
    }
    std::string lignes;
    for (const std::wstring& morceau : TextesDeLaLegende(c, EcritureDeLaPage())) {
        lignes += EnUtf8(morceau) + "\n";
    }
    return Rend(lignes);
}

// x with that many decimals, as the desktop writes it (before its decimal separator).
MV_EXPORTE const char* mv_decimales(double x, int decimales)
{
    return Rend(EnDecimalesFixes(x, decimales));
}

// Ends the slice's run and frees what it holds.
MV_EXPORTE void mv_arrete()
{
    tranche.reset();
    points = std::vector<float>();
}

// --- The forces' settings and the lower graph's views ---------------------------------

// The settings after the text `saisie` is typed in the field of the i-th number of the
// setting `cle`, as the settings window takes it (partage/saisie.h): {"texte":…,"note":…},
// the settings as a file writes them, and the French key of the note that the window shows
// under the field ("pas un nombre", "bloqué au maxi", "bloqué au mini"), or "". An empty
// field of a setting that may be empty empties it; the text unchanged when it is no number.
MV_EXPORTE const char* mv_saisie(const char* texte, const char* cle, unsigned i, const char* saisie)
{
    ReglagesLus lus;
    const Reglage* r = ReglageDeCle(cle);
    if (!Lit(texte, lus) || r == nullptr) {
        return Rend("{\"texte\":" + Json(texte) + ",\"note\":\"\"}");
    }
    Configuration& c = lus.configuration;
    const std::wstring tape = DeUtf8(saisie);
    std::string note;
    if (r->efface != nullptr && tape.find_first_not_of(L" \t\u00a0\u202f") == std::wstring::npos) {
        r->efface(c);
    } else if (const std::optional<double> nombre = LitNombre(tape)) {
        const double compte = Tape(*r, *nombre);
        FixeNombre(*r, c, i, ValeurTapee(*r, compte));
        Accorde(c.parametres, kReglesDesReglages);
        const int borne = Borne(*r, c, i, compte);
        note = borne > 0 ? "bloqué au maxi" : borne < 0 ? "bloqué au mini" : "";
    } else {
        note = "pas un nombre";
    }
    return Rend("{\"texte\":" + Json(TexteReglages(c)) + ",\"note\":" + Json(note) + "}");
}

// The forces that are on in these settings, a text a line in the page's words, as the
// window's panel names them; nothing when none is on.
MV_EXPORTE const char* mv_forces(const char* texte)
{
    ReglagesLus lus;
    std::string lignes;
    if (Lit(texte, lus)) {
        for (const std::wstring& force : TextesDesForces(lus.configuration, EcritureDeLaPage())) {
            lignes += EnUtf8(force) + "\n";
        }
    }
    return Rend(lignes);
}

// The fitness of each genotype, w = 1 - its lethality, to the thousandth that the settings
// window writes beside its field: {"homozygotes":[…4],"heterozygotes":[…6]}, the
// heterozygotes in the order of all pairs (1-2, 1-3, 1-4, 2-3, 2-4, 3-4); none for settings
// refused.
MV_EXPORTE const char* mv_selectives(const char* texte)
{
    ReglagesLus lus;
    if (!Lit(texte, lus)) {
        return Rend("{}");
    }
    const Parametres& p = lus.configuration.parametres;
    const auto w = [](float letalite) { return Json(EnDecimalesFixes(1.0 - static_cast<double>(letalite), 3)); };
    std::string homozygotes;
    for (unsigned a = 0; a < kMaxAlleles; ++a) {
        homozygotes += (a == 0 ? "" : ",") + w(p.Letalite(a));
    }
    std::string heterozygotes;
    for (const PaireDAlleles& paire : PairesDAlleles()) {
        heterozygotes += (heterozygotes.empty() ? "" : ",") + w(p.LetaliteHeterozygote(paire.a, paire.b));
    }
    return Rend("{\"homozygotes\":[" + homozygotes + "],\"heterozygotes\":[" + heterozygotes + "]}");
}

MV_EXPORTE double* mv_tampon(unsigned n)
{
    tampon.assign(n, 0.0);
    return tampon.data();
}

namespace {

// Whether the slice has generations debut ... derniere, and the room holds their rows.
bool Couvre(std::uint32_t debut, std::uint32_t derniere, std::size_t colonnes)
{
    return tranche && debut <= derniere && derniere < tranche->NbGenerations() &&
           tampon.size() >= (derniere + std::size_t{1} - debut) * colonnes;
}

}  // namespace

// The slice's populations alive at generation `derniere` added to the heterozygosity's rows
// of generations debut ... derniere in the room (vues.h).
MV_EXPORTE const double* mv_heterozygotie(std::uint32_t debut, std::uint32_t derniere)
{
    if (Couvre(debut, derniere, kColonnesHeterozygotie)) {
        AjouteHeterozygoties(*tranche, debut, derniere, tampon.data());
    }
    return tampon.data();
}

// The slice's populations added to the counts of allele `allele` (from 0) in the rows of
// generations debut ... derniere in the room (vues.h).
MV_EXPORTE const double* mv_distribution(unsigned allele, std::uint32_t debut, std::uint32_t derniere)
{
    if (Couvre(debut, derniere, kColonnesDistribution) && allele < tranche->NbAlleles()) {
        AjouteDistributions(*tranche, allele, debut, derniere, tampon.data());
    }
    return tampon.data();
}

// What the genotypes' view shows of a population of the run (from 0) at a generation, as
// JSON (vues.h); "" when it is not the slice's.
MV_EXPORTE const char* mv_genotypes(unsigned population, std::uint32_t generation)
{
    return Rend(tranche ? GenotypesEnJson(*tranche, population, generation) : std::string());
}

// The lines of morvane-sim --view genotypes of the slice's populations.
MV_EXPORTE const char* mv_lignes_genotypes()
{
    return Rend(tranche ? LignesGenotypes(*tranche) : std::string());
}

// The effective size of drift alone over the heterozygosity's rows of generations 0 ...
// generations - 1 in the room; 0 when there is none to quote.
MV_EXPORTE double mv_effectif_efficace(std::uint32_t generations)
{
    return tampon.size() >= generations * kColonnesHeterozygotie
               ? EffectifEfficaceMoyen(Heterozygoties(tampon.data(), generations))
               : 0.0;
}

// morvane-sim --view heterozygosity's text of the rows of generations 0 ... generations - 1.
MV_EXPORTE const char* mv_lignes_heterozygotie(std::uint32_t generations)
{
    std::string texte = EnTeteHeterozygotie();
    if (tampon.size() >= generations * kColonnesHeterozygotie) {
        AjouteLignesHeterozygotie(texte, Heterozygoties(tampon.data(), generations));
    }
    return Rend(texte);
}

// morvane-sim --view distribution's text of the rows of generations 0 ... generations - 1.
MV_EXPORTE const char* mv_lignes_distribution(std::uint32_t generations)
{
    std::string texte = EnTeteDistribution();
    if (tampon.size() >= generations * kColonnesDistribution) {
        AjouteLignesDistribution(texte, Distributions(tampon.data(), generations));
    }
    return Rend(texte);
}

// The first line of morvane-sim --view genotypes for runs of that many alleles.
MV_EXPORTE const char* mv_entete_genotypes(unsigned nbAlleles)
{
    return Rend(EnTeteGenotypes(nbAlleles));
}

// A settings file's bytes, `taille` of them (any bytes: a NUL among them is a control
// character, as in a file), read as the program reads a file, with mv_lit's answer; a file
// that the browser could not read (`lu` 0), or larger than a settings file may be, refused
// with the program's message; the answer says "affichage": "contrast" or "normal" when the
// file names the display.
MV_EXPORTE const char* mv_lit_fichier(const char* octets, unsigned taille, int lu)
{
    if (lu == 0 || taille > kTailleMaxReglages) {
        derniereErreur = ErreurReglages{};
        derniereErreur.genre = lu == 0 ? ErreurReglages::Illisible : ErreurReglages::TropGrand;
        derniereErreur.max = std::to_string(kTailleMaxReglages);
        return Rend(RefusEnJson());
    }
    // Whether the file names the display, which the page keeps apart from the settings: a
    // file that does not name it leaves it as it is.
    const std::string texte(octets, taille);
    std::string json = LectureEnJson(texte);
    ReglagesLus lus;
    ErreurReglages erreur;
    const std::string affichage(LeReglage(Cle::Affichage).cle);
    if (LitReglages(texte, lus, erreur) && lus.valeurs.count(affichage) != 0) {
        json.insert(json.size() - 1, ",\"affichage\":" + Json(lus.configuration.affichage.contraste ? "contrast" : "normal"));
    }
    return Rend(json);
}
