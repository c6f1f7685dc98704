// The view of one population's genotypes at the generation chosen: their counts against
// Hardy-Weinberg proportions, in a table and in bars, with the χ² test.
#include "graphique/vues.h"
#include "langue/texte.h"
#include "modele/hardyweinberg.h"
#include "modele/replicats.h"
#include "vue.h"

namespace {

// A p-value as a reader takes it: 3 significant figures, "p < 0,001" below a thousandth,
// "p = –" where it cannot be read.
wxString ValeurP(const TestHardyWeinberg& test)
{
    if (!test.attendusSuffisants) {
        return L"p = \u2013";
    }
    if (test.p < 0.001) {
        return "p < " + AvecDecimales(0.001, 3);
    }
    return "p = " + AvecDecimales(test.p, test.p < 0.01 ? 4 : 3);
}

// "χ² = ..., n degrees of freedom, p ...", with the singular for one degree.
wxString ResultatDuTest(const TestHardyWeinberg& test)
{
    const wxString khiDeux = AvecDecimales(test.khiDeux, 2);
    if (test.degres == 1) {
        return wxString::Format(TexteDe(L"χ² = %s ; 1 degré de liberté ; %s"), khiDeux, ValeurP(test));
    }
    return wxString::Format(TexteDe(L"χ² = %s ; %u degrés de liberté ; %s"), khiDeux, test.degres, ValeurP(test));
}

// A genotype as textbooks write it: A1A1, A1A2.
wxString NomDuGenotype(unsigned a, unsigned b)
{
    return wxString::Format("A%uA%u", a + 1, b + 1);
}

// The line of genotype a/b in a test, or none when the test has no such genotype.
const TestHardyWeinberg::Genotype* LigneDuTest(const TestHardyWeinberg& test, unsigned a, unsigned b)
{
    for (const TestHardyWeinberg::Genotype& g : test.genotypes) {
        if (g.a == a && g.b == b) {
            return &g;
        }
    }
    return nullptr;
}

// The notes under the table: the verdict of one child per couple, and why the test of all
// individuals is not the one to read.
std::vector<wxString> Notes(const Releve& releve, const TestHardyWeinberg& tous, const TestHardyWeinberg& familles,
                            int& noteForte)
{
    std::vector<wxString> notes;
    if (releve.effectif == 0) {
        notes.push_back(TexteDe(L"Population éteinte."));
        return notes;
    }
    if (familles.degres == 0) {
        notes.push_back(TexteDe(L"Un seul allèle : pas de test."));
        return notes;
    }
    notes.push_back(TexteDe(L"Un enfant par couple : ") + ResultatDuTest(familles));
    if (!familles.attendusSuffisants) {
        notes.push_back(TexteDe(L"Un effectif attendu est sous 5 : la valeur de p ne se lit pas ici."));
    } else {
        noteForte = familles.Significatif() ? static_cast<int>(notes.size()) : -1;
        notes.push_back(TexteDe(familles.Significatif() ? L"écart significatif au seuil de 5 %"
                                                        : L"écart non significatif au seuil de 5 %"));
    }
    if (tous.degres > 0) {
        notes.push_back(TexteDe(L"Tous les individus : ") + ResultatDuTest(tous));
        notes.push_back(TexteDe(L"Des frères et sœurs ne sont pas des tirages indépendants :"));
        notes.push_back(TexteDe(L"sur tous les individus, le test conclut trop souvent à un écart."));
    }
    return notes;
}

class VueGenotypes : public VueAGraphe<GrapheTableau> {
public:
    using VueAGraphe::VueAGraphe;

    void Remplit(const ContexteDeVue& contexte) override;
};

void VueGenotypes::Remplit(const ContexteDeVue& contexte)
{
    const Replicats* mesure = contexte.mesure;
    const std::vector<wxColour> palette = Palette();
    Tableau t;
    t.couleurTexte = palette[5];
    t.couleurForte = palette[4];
    const unsigned population = contexte.population;
    if (!mesure || mesure->NbGenerations() == 0 || population >= mesure->NbPopulations()) {
        t.titre = TexteDe(L"Les génotypes d'une population, après une mesure");
        graphe->Montre(t);
        return;
    }
    // The whole population's counts; the verdict from one child of each couple, since
    // sibs are no independent draws and make the test of all find departures too often.
    const std::uint32_t generation = contexte.generation();
    const Releve& releve = mesure->Releves(population)[generation];
    const TestHardyWeinberg tous = TesteHardyWeinberg(releve);
    const TestHardyWeinberg familles = TesteDesFamilles(releve);
    unsigned couples = 0;
    for (const std::uint16_t aines : releve.aines) {
        couples += aines;
    }
    const auto individus = static_cast<unsigned>(releve.effectif);
    t.titre = wxString::Format(TexteDe(L"Population %u à la génération %u : %s, %s"), population + 1, generation,
                               CompteEnMots(individus, L"1 individu", L"%u individus"),
                               CompteEnMots(couples, L"1 couple", L"%u couples"));
    t.lignes.push_back({TexteDe(L"Génotype"), TexteDe(L"Observés"), TexteDe(L"Attendus H-W"),
                        TexteDe(L"Un enfant par couple"), TexteDe(L"Attendus H-W")});
    // Beside the numbers, bars that a room can read: the whole population's counts against
    // Hardy-Weinberg proportions.
    t.barres.nomObserves = TexteDe(L"Observés");
    t.barres.nomAttendus = TexteDe(L"Attendus H-W");
    t.barres.couleur = palette[9];
    for (const TestHardyWeinberg::Genotype& g : tous.genotypes) {
        const TestHardyWeinberg::Genotype* aine = LigneDuTest(familles, g.a, g.b);
        t.lignes.push_back({NomDuGenotype(g.a, g.b), wxString::Format("%u", g.observe), AvecDecimales(g.attendu, 1),
                            wxString::Format("%u", aine ? aine->observe : 0u),
                            aine ? AvecDecimales(aine->attendu, 1) : wxString(L"\u2013")});
        t.barres.noms.push_back(NomDuGenotype(g.a, g.b));
        t.barres.observes.push_back(g.observe);
        t.barres.attendus.push_back(g.attendu);
    }
    t.notes = Notes(releve, tous, familles, t.noteForte);
    graphe->Montre(t);
}

}  // namespace

std::unique_ptr<Vue> CreeVueGenotypes(wxWindow* parent, Tgraphique&)
{
    return std::make_unique<VueGenotypes>(parent);
}
