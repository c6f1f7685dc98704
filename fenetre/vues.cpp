// The lower graph's views: the headcount, the heterozygosity averaged over the living
// populations, the spread of an allele's frequency over the populations, and one
// population's genotype table with its χ² test. Each is computed from the run's record at
// every generation, so that it can be shown at any time, during the run or after it.
#include <algorithm>
#include <cmath>

#include <wx/combobox.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "graphique/vues.h"
#include "langue/texte.h"
#include "mainframe.h"
#include "modele/diversite.h"
#include "modele/hardyweinberg.h"
#include "modele/replicats.h"
#include "partage/configuration.h"

namespace {

constexpr int kVueEffectif = 0;
constexpr int kVueHeterozygotie = 1;
constexpr int kVueDistribution = 2;
constexpr int kVueGenotypes = 3;
constexpr const wchar_t* kNomsDesVues[] = {L"Effectif", L"Hétérozygotie", L"Distribution", L"Génotypes"};
constexpr unsigned kClasses = 20;  // of 5 % each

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

// Gives choice i of a list a new name, which the field shows at once where it is the choice
// made: this toolkit would show it only once another choice is made.
void Renomme(wxComboBox* liste, unsigned i, const wxString& nom)
{
    if (liste->GetString(i) == nom) {
        return;
    }
    liste->SetString(i, nom);
    if (liste->GetSelection() == static_cast<int>(i)) {
        liste->SetSelection(wxNOT_FOUND);
        liste->SetSelection(static_cast<int>(i));
    }
}

}  // namespace

void MainFrame::CreeVues()
{
    const std::vector<wxColour> palette = Palette();
    graphVue = new Tgraphique(this, wxID_ANY, wxPoint(100, 100), wxSize(100, 100), wxEmptyString, L"Vue",
                              palette[3], palette[6], palette[0]);
    graphVue->Hide();
    graphVue->valeursEnPourcents = true;  // the heterozygosity's legend; the other views have none
    // Lists whose choices open above them where there is no room below, as at the foot of a
    // window on the foot of the screen: a list of choices of this toolkit opens over its
    // field whatever the room, and there shows nothing.
    choixVue = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    for (const wchar_t* nom : kNomsDesVues) {
        choixVue->Append(nom);
    }
    choixVue->SetSelection(kVueEffectif);
    choixAllele = new wxComboBox(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_READONLY);
    choixAllele->Hide();
    choixPopulation = new wxSpinCtrl(this, wxID_ANY, "1", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 1, 1, 1);
    choixPopulation->Hide();
    textePopulation = new wxStaticText(this, wxID_ANY, L"Population");
    textePopulation->Hide();
    texteGeneration = new wxStaticText(this, wxID_ANY, L"Génération");
    texteGeneration->Hide();
    choixGeneration = new wxSpinCtrl(this, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 0, 0);
    choixGeneration->Hide();
    LieAxeDesGenerations();
    choixVue->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { MontreVue(); });
    choixAllele->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { RemplitVue(); });
    choixPopulation->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { RemplitVue(); });
    choixGeneration->Bind(wxEVT_SPINCTRL, [this](wxSpinEvent&) { RemplitVue(); });
}

Tgraphique* MainFrame::GrapheDuBas() const
{
    return choixVue->GetSelection() == kVueEffectif ? graphEffectif : graphVue;
}

void MainFrame::ChoisitVue(int vue)
{
    choixVue->SetSelection(vue);
    MontreVue();
}

void MainFrame::LieAxeDesGenerations()
{
    // The upper graph lines its generations up with the lower one's, whose view has them
    // on its horizontal axis when that spans the same range.
    Tgraphique* bas = GrapheDuBas();
    graphFrequences->axeXCommun = bas;
    graphEffectif->axeXCommun = bas == graphEffectif ? graphFrequences : nullptr;
    graphVue->axeXCommun = bas == graphVue ? graphFrequences : nullptr;
}

void MainFrame::MontreVue()
{
    const int vue = choixVue->GetSelection();
    graphEffectif->Show(vue == kVueEffectif);
    graphVue->Show(vue != kVueEffectif);
    LieAxeDesGenerations();
    graphFrequences->Refresh(false);
    RemplitVue();
    Place();
    Refresh(false);
}

int MainFrame::PlaceVues(int gauche, int droite, int plafond)
{
    // At the foot of the panel, level with the foot of the lower graph, the view; above it,
    // what the view is of, at the width it needs, as far up as the panel's rows above leave
    // room: in a window too low for them all, a control without room is hidden and keeps
    // its choice, which the view's own title names.
    graphVue->SetSize(graphEffectif->GetRect());
    const int largeur = std::max(0, droite - gauche);
    const wxSize tailleVue = choixVue->GetBestSize();
    int haut = graphEffectif->GetRect().GetBottom() + 1 - tailleVue.y;
    choixVue->SetSize(gauche, haut, largeur, tailleVue.y);
    // The allele's list names its choice; the number fields have their name beside them.
    const int vue = choixVue->GetSelection();
    const struct {
        wxWindow* champ;
        wxStaticText* nom;
        bool utile;
    } details[] = {{choixAllele, nullptr, vue == kVueDistribution},
                   {choixPopulation, textePopulation, vue == kVueGenotypes},
                   {choixGeneration, texteGeneration, vue == kVueDistribution || vue == kVueGenotypes}};
    int largeurNoms = 0;  // the fields lined up
    for (const auto& d : details) {
        largeurNoms = std::max(largeurNoms, d.utile && d.nom != nullptr ? d.nom->GetBestSize().x : 0);
    }
    bool place = true;
    for (const auto& d : details) {
        const wxSize taille = d.champ->GetBestSize();
        place = place && (!d.utile || haut - 4 - taille.y >= plafond);
        const bool montre = d.utile && place;
        for (wxWindow* w : {d.champ, static_cast<wxWindow*>(d.nom)}) {
            if (w != nullptr && w->IsShown() != montre) {
                w->Show(montre);
            }
        }
        if (!montre) {
            continue;
        }
        haut -= taille.y + 4;
        if (d.nom != nullptr) {
            PlaceChampNomme(d.nom, d.champ, wxRect(gauche, haut, largeur, taille.y), largeurNoms);
        } else {
            d.champ->SetSize(gauche, haut, std::min(largeur, std::max(taille.x, largeur / 2)), taille.y);
        }
    }
    return haut;
}

void MainFrame::RelabelleVues()
{
    for (unsigned i = 0; i < choixVue->GetCount(); ++i) {
        Renomme(choixVue, i, TexteDe(kNomsDesVues[i]));
    }
    choixVue->SetToolTip(TexteDe(L"Ce que montre le graphique du bas"));
    choixAllele->SetToolTip(TexteDe(L"L'allèle dont la distribution est montrée"));
    choixPopulation->SetToolTip(TexteDe(L"La population dont les génotypes sont montrés"));
    textePopulation->SetLabel(TexteDe(L"Population"));
    texteGeneration->SetLabel(TexteDe(L"Génération"));
    choixGeneration->SetToolTip(TexteDe(L"La génération montrée : à son maximum, la dernière, qui suit la mesure"));
    RemplitVue();
}

void MainFrame::AccordeChoixDeVue()
{
    // One allele per allele of the settings, one population per population of the run.
    const Configuration& c = reglagesAffiches ? *reglagesAffiches : Configuration::Instance();
    const unsigned alleles = c.parametres.nbAlleles;
    const int allele = std::max(0, choixAllele->GetSelection());
    if (choixAllele->GetCount() != alleles) {
        choixAllele->Clear();
        for (unsigned a = 0; a < alleles; ++a) {
            choixAllele->Append(wxString::Format(TexteDe(L"Allèle %u"), a + 1));
        }
    }
    for (unsigned a = 0; a < alleles; ++a) {
        Renomme(choixAllele, a, wxString::Format(TexteDe(L"Allèle %u"), a + 1));
    }
    choixAllele->SetSelection(std::min(allele, static_cast<int>(alleles) - 1));
    choixPopulation->SetRange(1, mesure ? static_cast<int>(mesure->NbPopulations()) : 1);
}

std::uint32_t MainFrame::GenerationDeLaVue()
{
    // The field follows the run while it stands at its maximum, the last generation.
    const int derniere = mesure && mesure->NbGenerations() > 0 ? static_cast<int>(mesure->NbGenerations()) - 1 : 0;
    const bool suit = choixGeneration->GetValue() >= choixGeneration->GetMax();
    if (choixGeneration->GetMax() != derniere) {
        choixGeneration->SetRange(0, derniere);
    }
    if (suit && choixGeneration->GetValue() != derniere) {
        choixGeneration->SetValue(derniere);
    }
    return static_cast<std::uint32_t>(std::clamp(choixGeneration->GetValue(), 0, derniere));
}

void MainFrame::RemplitVue()
{
    AccordeChoixDeVue();
    graphVue->autreDessin = nullptr;
    graphVue->note.clear();
    graphVue->avecAxes = true;
    graphVue->avecLegende = true;
    graphVue->EnleveCourbes();
    graphVue->EffacePoints();
    switch (choixVue->GetSelection()) {
    case kVueHeterozygotie:
        RemplitHeterozygotie();
        break;
    case kVueDistribution:
        RemplitDistribution();
        break;
    case kVueGenotypes:
        RemplitGenotypes();
        break;
    default:
        break;
    }
    graphVue->Refresh(false);
}

void MainFrame::RemplitHeterozygotie()
{
    const std::vector<wxColour> palette = Palette();
    const unsigned populations = mesure ? mesure->NbPopulations() : 1;
    std::vector<Heterozygotie> moyennes(mesure ? mesure->NbGenerations() : 0);
    for (unsigned p = 0; mesure && p < populations; ++p) {
        AjouteSiSurvivante(moyennes, mesure->Releves(p));
    }
    // The decay by drift alone, from the run's own headcounts and families: its effective
    // size is what the legend quotes.
    wxString derive = TexteDe(L"Dérive seule");
    if (const double ne = EffectifEfficaceMoyen(moyennes); ne > 0.0) {
        derive += wxString::Format(TexteDe(L", Nₑ ≈ %s"), AvecDecimales(ne, 0));
        graphVue->note = TexteDe(L"Nₑ < N : des familles de tailles inégales");
    }
    for (const auto& [nom, couleur] : {std::make_pair(TexteDe(L"Observée"), 4),
                                       std::make_pair(TexteDe(L"Attendue 1 − Σp²"), 9), std::make_pair(derive, 0)}) {
        wxString n = nom;
        graphVue->AjouteCourbe(n, palette[couleur]);
    }
    graphVue->FixeNbPopulations(1);
    graphVue->axeX = graphEffectif->axeX;
    survivantesDeLaVue = moyennes.empty() ? 0 : moyennes.back().vivantes;
    wxString titre = TexteDe(L"Hétérozygotie");
    if (!moyennes.empty() && survivantesDeLaVue == 0) {
        titre = TexteDe(populations == 1 ? L"Hétérozygotie : la population est éteinte"
                                         : L"Hétérozygotie : toutes les populations sont éteintes");
    } else if (populations > 1) {
        titre = CompteEnMots(survivantesDeLaVue, L"Hétérozygotie de la seule population vivante",
                       L"Hétérozygotie moyenne des %u populations vivantes");
    }
    graphVue->axeY = Axe{10, titre, TexteDe(L"%"), 100, 0, false};
    for (std::size_t g = 0; g < moyennes.size(); ++g) {
        AjouteHeterozygotie(static_cast<int>(g), moyennes[g]);
    }
}

void MainFrame::AjouteHeterozygotie(int generation, const Heterozygotie& h)
{
    if (h.vivantes > 0) {
        graphVue->AjoutePoint(0, generation, static_cast<float>(100.0 * h.Observee()));
        graphVue->AjoutePoint(1, generation, static_cast<float>(100.0 * h.Attendue()));
        graphVue->AjoutePoint(2, generation, static_cast<float>(100.0 * h.Derive()));
    }
}

void MainFrame::SuitLHeterozygotie(int generation)
{
    // The means are over the populations alive now: when one has died, every generation's
    // mean is made again without it.
    Heterozygotie h;
    for (unsigned p = 0; p < mesure->NbPopulations(); ++p) {
        h.Ajoute(mesure->Releves(p)[static_cast<std::size_t>(generation)]);
    }
    if (h.vivantes != survivantesDeLaVue) {
        RemplitVue();
        return;
    }
    AjouteHeterozygotie(generation, h);
}

void MainFrame::RemplitDistribution()
{
    const unsigned allele = static_cast<unsigned>(std::max(0, choixAllele->GetSelection()));
    Distribution d(allele, kClasses);
    const bool avecMesure = mesure && mesure->NbGenerations() > 0;
    const std::uint32_t generation = GenerationDeLaVue();
    for (unsigned p = 0; avecMesure && p < mesure->NbPopulations(); ++p) {
        d.Ajoute(mesure->Releves(p)[generation]);
    }
    const int pas = 100 / static_cast<int>(kClasses);
    graphVue->avecLegende = false;
    graphVue->axeX = Axe{10, avecMesure ? wxString::Format(TexteDe(L"Fréquence de l'allèle %u à la génération %u"), allele + 1, generation)
                                        : wxString::Format(TexteDe(L"Fréquence de l'allèle %u"), allele + 1),
                         TexteDe(L"%"), 100 + pas, -pas, false};
    // One scale for the whole run, whatever the generation shown, as high as a bar can be (every
    // population in it), in whole tens, and a fifth more: room for the counts above the bars
    // at the ends.
    const Configuration& reglagesVus = reglagesAffiches ? *reglagesAffiches : Configuration::Instance();
    const int populations = static_cast<int>(avecMesure ? mesure->NbPopulations() : reglagesVus.lot.nbPopulations);
    const int haut = populations + populations / 5;
    graphVue->axeY = Axe{10, TexteDe(L"Populations"), TexteDe(L"nombre"), std::max(10, (haut + 9) / 10 * 10), 0, false, true};
    const std::vector<wxColour> palette = Palette();
    Histogramme& h = histogramme;
    h.debut = 0;
    h.largeur = pas;
    h.classes = d.classes;
    h.gauche = d.perdues;
    h.droite = d.fixees;
    h.texteGauche = TexteDe(L"perdu");
    h.texteDroite = TexteDe(L"fixé");
    const wxColour couleurs[] = {palette[4], palette[9], palette[8], palette[0]};
    h.couleur = couleurs[allele % 4];
    h.couleurBords = palette[5];
    graphVue->autreDessin = [this](wxDC& dc, const Plan& plan, StyleDessin style) {
        histogramme.Dessine(dc, plan, style, *graphVue);
    };
}

void MainFrame::RemplitGenotypes()
{
    graphVue->avecAxes = false;
    graphVue->avecLegende = false;
    Tableau& t = tableau;
    t = Tableau{};
    const unsigned population = static_cast<unsigned>(choixPopulation->GetValue() - 1);
    if (!mesure || mesure->NbGenerations() == 0 || population >= mesure->NbPopulations()) {
        t.titre = TexteDe(L"Les génotypes d'une population, après une mesure");
    } else {
        // The whole population's counts; the verdict from one child of each couple, since
        // sibs are no independent draws and make the test of all find departures too often.
        const std::uint32_t generation = GenerationDeLaVue();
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
        t.barres.couleur = Palette()[9];
        for (const TestHardyWeinberg::Genotype& g : tous.genotypes) {
            const TestHardyWeinberg::Genotype* aine = LigneDuTest(familles, g.a, g.b);
            t.lignes.push_back({NomDuGenotype(g.a, g.b), wxString::Format("%u", g.observe), AvecDecimales(g.attendu, 1),
                                wxString::Format("%u", aine ? aine->observe : 0u),
                                aine ? AvecDecimales(aine->attendu, 1) : wxString(L"\u2013")});
            t.barres.noms.push_back(NomDuGenotype(g.a, g.b));
            t.barres.observes.push_back(g.observe);
            t.barres.attendus.push_back(g.attendu);
        }
        if (releve.effectif == 0) {
            t.notes.push_back(TexteDe(L"Population éteinte."));
        } else if (familles.degres == 0) {
            t.notes.push_back(TexteDe(L"Un seul allèle : pas de test."));
        } else {
            t.notes.push_back(TexteDe(L"Un enfant par couple : ") + ResultatDuTest(familles));
            if (!familles.attendusSuffisants) {
                t.notes.push_back(TexteDe(L"Un effectif attendu est sous 5 : la valeur de p ne se lit pas ici."));
            } else {
                t.noteForte = familles.Significatif() ? static_cast<int>(t.notes.size()) : -1;
                t.notes.push_back(TexteDe(familles.Significatif() ? L"écart significatif au seuil de 5 %"
                                                                  : L"écart non significatif au seuil de 5 %"));
            }
            if (tous.degres > 0) {
                t.notes.push_back(TexteDe(L"Tous les individus : ") + ResultatDuTest(tous));
                t.notes.push_back(TexteDe(L"Des frères et sœurs ne sont pas des tirages indépendants :"));
                t.notes.push_back(TexteDe(L"sur tous les individus, le test conclut trop souvent à un écart."));
            }
        }
    }
    graphVue->autreDessin = [this](wxDC& dc, const Plan& plan, StyleDessin style) {
        const std::vector<wxColour> palette = Palette();
        tableau.Dessine(dc, plan, style, palette[5], palette[4]);
    };
}

void MainFrame::SuitLaVue(int generation)
{
    switch (choixVue->GetSelection()) {
    case kVueHeterozygotie:
        SuitLHeterozygotie(generation);
        break;
    case kVueDistribution:
        RemplitDistribution();
        break;
    case kVueGenotypes:
        RemplitGenotypes();
        break;
    default:
        return;
    }
    graphVue->RafraichitNouveautes();
}
