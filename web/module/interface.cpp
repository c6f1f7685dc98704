// The model's C interface for the browser page: settings read and checked as settings files
// are, a run's slice of populations started, advanced and continued, what its graphs draw,
// its CSV as morvane-sim writes it. One run at a time in each copy of the module (one copy
// per Web Worker); texts given and returned in UTF-8, a returned text valid until the next
// call.
#include <memory>
#include <string>
#include <vector>

#include "interface.h"

#include "formats/commande.h"
#include "formats/csv.h"
#include "formats/fichierreglages.h"
#include "formats/nombres.h"
#include "modele/attendue.h"
#include "modele/tablereglages.h"
#include "tranche.h"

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

// The settings of a settings file's text; false (the reason kept for mv_message) when it
// is refused.
bool Lit(const char* texte, ReglagesLus& lus)
{
    return LitReglages(texte, lus, derniereErreur);
}

}  // namespace

// Every row of the table of settings, in order, with its range and its default value as a
// settings file writes it: [{"cle":…, "sorte":…, "min":…, "max":…, "defaut":…}, …].
MV_EXPORTE const char* mv_table()
{
    const Parametres defauts;
    std::string json = "[";
    for (const Reglage& r : TableDesReglages()) {
        const std::optional<Valeur> defaut = r.lit(defauts);
        json += (json.size() > 1 ? "," : "") + std::string("{\"cle\":") + Json(std::string(r.cle)) +
                ",\"sorte\":\"" + NomDeSorte(r.sorte) + "\",\"min\":" + LePlusCourt(r.min) +
                ",\"max\":" + LePlusCourt(r.max) + ",\"defaut\":" + (defaut ? Json(TexteDeValeur(*defaut, ",")) : "null") +
                "}";
    }
    return Rend(json + "]");
}

// The settings of a settings file's text, read as the program reads a file:
// {"ok":true,"texte":…,"valeurs":{key: value,…}}, the text as a file of these settings writes
// them and the value of each setting that has one, lists comma-separated; or
// {"ok":false,"phrase":…}, the English sentence of the refusal that mv_message fills in.
MV_EXPORTE const char* mv_lit(const char* texte)
{
    ReglagesLus lus;
    if (!Lit(texte, lus)) {
        std::string phrase;
        Explique(derniereErreur, "", [&](const std::string& p) {
            phrase = p;
            return p;
        });
        return Rend("{\"ok\":false,\"phrase\":" + Json(phrase) + "}");
    }
    std::string valeurs;
    for (const Reglage& r : TableDesReglages()) {
        if (const std::optional<Valeur> valeur = r.lit(lus.parametres)) {
            valeurs += (valeurs.empty() ? "" : ",") + Json(std::string(r.cle)) + ":" + Json(TexteDeValeur(*valeur, ","));
        }
    }
    return Rend("{\"ok\":true,\"texte\":" + Json(TexteReglages(lus.parametres)) + ",\"valeurs\":{" + valeurs + "}}");
}

// The one-line message of the last settings refused, naming them as `nom`, from its
// sentence in the page's language (the English one given by mv_lit, or its translation).
MV_EXPORTE const char* mv_message(const char* nom, const char* phrase)
{
    const std::string traduite = phrase;
    return Rend(Explique(derniereErreur, nom, [&](const std::string&) { return traduite; }));
}

// The settings after the i-th number of the setting `cle` (from 0: an allele's frequency
// or lethality, or the setting's one number) is set to x, as the settings window sets it:
// an allele's frequency shares the rest among the others, a new count of alleles resets
// their lists. The text unchanged when it is refused or x is no such number.
MV_EXPORTE const char* mv_fixe(const char* texte, const char* cle, unsigned i, double x)
{
    ReglagesLus lus;
    if (!Lit(texte, lus)) {
        return Rend(texte);
    }
    Parametres& p = lus.parametres;
    const std::string nom = cle;
    const auto f = static_cast<float>(x);
    if (nom == "frequencies") {
        p.FixeFrequence(i, f);
    } else if (nom == "lethalities") {
        p.FixeLetalite(i, f);
    } else if (nom == "alleles" && x >= 2 && x <= kMaxAlleles) {
        p.nbAlleles = static_cast<std::uint32_t>(x);
        p.Ajuste();
    }
    return Rend(TexteReglages(p));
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
    tranche = std::make_unique<Tranche>(lus.parametres, graine, premiere, nombre);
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
    std::string fixations;
    for (const unsigned f : bilan.fixations) {
        fixations += (fixations.empty() ? "" : ",") + std::to_string(f);
    }
    return Rend("{\"generations\":" + std::to_string(tranche->NbGenerations()) +
                ",\"total\":" + std::to_string(tranche->Total()) +
                ",\"populations\":" + std::to_string(tranche->NbPopulations()) +
                ",\"panmixies\":" + std::to_string(tranche->SommeDesPanmixies()) +
                ",\"vivantes\":" + std::to_string(tranche->Vivantes()) + ",\"fixations\":[" + fixations +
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
    lus.parametres.nbGenerations = generations;
    return Rend(CommandeDuRunner(lus.parametres, graine, lus.parametres.nbPopulations));
}

// The expected curve of an infinite population for these settings over `generations`: for
// each generation, each allele's frequency in per cent; its count in mv_nb_points. None for
// settings refused.
MV_EXPORTE const float* mv_attendue(const char* texte, std::uint32_t generations)
{
    ReglagesLus lus;
    points.clear();
    if (Lit(texte, lus)) {
        lus.parametres.nbGenerations = generations;
        for (const std::vector<double>& generation : CourbeAttendue(lus.parametres)) {
            for (const double f : generation) {
                points.push_back(static_cast<float>(f * 100.0));
            }
        }
    }
    return points.data();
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
