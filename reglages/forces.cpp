// The forces' page of the settings window: the heterozygotes' lethalities, the mutation
// rates, migration and a bottleneck, each a slider and a field as on the population's page,
// read and stored by their rows of the table of settings.
#include <array>

#include <wx/checkbox.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "langue/texte.h"
#include "modele/paires.h"
#include "partage/configuration.h"
#include "partage/tablereglages.h"
#include "reglages.h"

namespace {

Configuration& Actuels()
{
    return Configuration::Instance();
}

// Leaves the size to Disposition: without wxST_NO_AUTORESIZE, setting a new text would resize the
// label to fit it and undo its placing.
wxStaticText* Etiquette(wxWindow* parent, const wxString& texte)
{
    return new wxStaticText(parent, wxID_ANY, texte, wxDefaultPosition, wxDefaultSize,
                            wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
}

// The alleles of each pair, from 0, in the order of the lists per pair.
using Paire = PaireDAlleles;
// The index k into this table also numbers the sliders, fields and fitness labels of the
// heterozygotes, and is the index DefinitForces gives for their setting: all must keep one order.
const std::array<Paire, kMaxPaires>& kPaires = PairesDAlleles();

// The fitness of the genotype of alleles a and b (from 0) of that lethality, as textbooks
// write it: "w₁₂ = 0,900", to the thousandth that the lethalities are set to.
wxString ValeurSelective(unsigned a, unsigned b, float letalite)
{
    // U+2081 is the subscript 1 and the other digits follow it, so alleles 0 and 3 give the
    // subscripts 1 and 4. The closing null ends the array as a string.
    const wchar_t indices[] = {static_cast<wchar_t>(L'\u2081' + a), static_cast<wchar_t>(L'\u2081' + b), L'\0'};
    return wxString(L"w") + indices + L" = " + AvecDecimales(1.0 - static_cast<double>(letalite), 3);
}

// A label's text set only when it changes: setting it lays the page out again.
void Ecrit(wxStaticText* etiquette, const wxString& texte)
{
    if (etiquette->GetLabel() != texte) {
        etiquette->SetLabel(texte);
    }
}

}  // namespace

// Makes a slider of this page that calls Deplace however it is moved. The nine types are those
// EVT_COMMAND_SCROLL covers for the population page; these sliders have no identifier of their own
// for the event table to name. One move may call Deplace more than once.
wxSlider* Reglages::NouveauCurseur(int max)
{
    auto* curseur = new wxSlider(pageForces, wxID_ANY, 0, 0, max);
    for (const wxEventTypeTag<wxScrollEvent>& type : {wxEVT_SCROLL_TOP, wxEVT_SCROLL_BOTTOM, wxEVT_SCROLL_LINEUP, wxEVT_SCROLL_LINEDOWN,
                                   wxEVT_SCROLL_PAGEUP, wxEVT_SCROLL_PAGEDOWN, wxEVT_SCROLL_THUMBTRACK,
                                   wxEVT_SCROLL_THUMBRELEASE, wxEVT_SCROLL_CHANGED}) {
        curseur->Bind(type, [this, curseur](wxScrollEvent&) { Deplace(curseur); });
    }
    return curseur;
}

// Needs pageForces, made by CreePages, and must run before DefinitForces and DisposeForces, which
// copy the control pointers. The fitness labels start empty and get their text from
// AfficheValeursSelectives.
void Reglages::CreeForces()
{
    wxWindow* const page = pageForces;
    titreHeterozygotes = Etiquette(page, LeReglage(Cle::Heterozygotes).nom);
    titreMutation = Etiquette(page, LeReglage(Cle::Mutations).nom);
    titreMigration = Etiquette(page, LeReglage(Cle::Migration).nom);
    for (unsigned i = 0; i < 3; ++i) {
        // Rows are numbered 1 to 3 and columns 2 to 4: a pair's second allele is the greater, so a
        // row 4 or a column 1 would have no cell.
        lignesHeterozygotes[i] = Etiquette(page, wxString::Format("%u", i + 1));
        colonnesHeterozygotes[i] = Etiquette(page, wxString::Format("%u", i + 2));
    }
    for (unsigned k = 0; k < 6; ++k) {
        curseursHeterozygotes[k] = NouveauCurseur(100);
        champsHeterozygotes[k] = NouveauChamp(page);
        valeursSelectivesHeterozygotes[k] = Etiquette(page, wxEmptyString);
        valeursSelectivesHeterozygotes[k]->SetToolTip(kBulleValeurSelective);
    }
    for (unsigned k = 0; k < 4; ++k) {
        numerosMutation[k] = Etiquette(page, wxString::Format("%u", k + 1));
        curseursMutation[k] = NouveauCurseur(100);
        champsMutation[k] = NouveauChamp(page);
    }
    curseurMigration = NouveauCurseur(100);
    champMigration = NouveauChamp(page);
    noteMigration = Etiquette(page, L"2 populations ou plus");
    caseGoulot = new wxCheckBox(page, wxID_ANY, LeReglage(Cle::Goulot).nom);
    caseGoulot->SetToolTip(L"L'effectif plafonné pendant quelques générations");
    caseGoulot->Bind(wxEVT_CHECKBOX, &Reglages::OnGoulot, this);
    nomsGoulot = {Etiquette(page, L"génération"), Etiquette(page, L"effectif"), Etiquette(page, L"durée")};
    curseurGoulotGeneration = NouveauCurseur(100);
    curseurGoulotEffectif = NouveauCurseur(100);
    curseurGoulotDuree = NouveauCurseur(100);
    // Position 0 is out of reach for the duration, while the two other bottleneck sliders keep it.
    curseurGoulotDuree->SetMin(1);
    champGoulotGeneration = NouveauChamp(page);
    champGoulotEffectif = NouveauChamp(page);
    champGoulotDuree = NouveauChamp(page);
}

// Four columns side by side, in thousandths of the page: the heterozygotes' triangle (row i,
// column j for the pair i-j, each cell its slider, field and fitness), the mutation rate of
// each allele, migration, and the bottleneck with its three values. Rows follow the
// population page's rhythm: a field, its note below.
void Reglages::DisposeForces()
{
    Disposition& d = dispositionForces;
    const std::vector<std::wstring>& notes = NotesDesChamps();
    // A row takes 140 for the control and 68 for the note, 208 in all. Rows start at 168, 376, 584
    // and 792, and the fourth ends at exactly 1000, which leaves no room for another.
    const auto rangee = [](int y) { return 168 + 208 * y; };

    d.Ajoute(titreHeterozygotes, wxRect(8, 16, 520, 72));
    for (unsigned c = 0; c < 3; ++c) {
        d.Ajoute(colonnesHeterozygotes[c], wxRect(24 + 170 * static_cast<int>(c), 96, 60, 68));
        d.Ajoute(lignesHeterozygotes[c], wxRect(8, rangee(static_cast<int>(c)), 12, 140));
    }
    for (unsigned k = 0; k < 6; ++k) {
        // The pair of alleles 1 and 3 (from 0) goes to x = 24 + 170 * 2 = 364 and y = 376, the
        // third column of the second row. The unsigned b - 1 needs b to be at least 1, which holds
        // as b is the greater of the pair.
        const int x = 24 + 170 * static_cast<int>(kPaires[k].b - 1);
        const int y = rangee(static_cast<int>(kPaires[k].a));
        d.Ajoute(curseursHeterozygotes[k], wxRect(x, y, 42, 140));
        d.Ajoute(champsHeterozygotes[k].saisie, wxRect(x + 44, y, 54, 140), {L"100.0"});
        d.Ajoute(valeursSelectivesHeterozygotes[k], wxRect(x + 100, y, 66, 140), {kValeurSelectiveLaPlusLarge});
        d.Ajoute(champsHeterozygotes[k].note, wxRect(x, y + 140, 166, 68), notes);
    }

    d.Ajoute(titreMutation, wxRect(538, 16, 136, 72));
    for (unsigned k = 0; k < 4; ++k) {
        const int y = rangee(static_cast<int>(k));
        d.Ajoute(numerosMutation[k], wxRect(538, y, 12, 140));
        d.Ajoute(curseursMutation[k], wxRect(552, y, 62, 140));
        d.Ajoute(champsMutation[k].saisie, wxRect(616, y, 58, 140), {L"1.00"});
        d.Ajoute(champsMutation[k].note, wxRect(552, y + 140, 122, 68), notes);
    }

    d.Ajoute(titreMigration, wxRect(680, 16, 126, 72));
    d.Ajoute(curseurMigration, wxRect(680, rangee(0), 66, 140));
    d.Ajoute(champMigration.saisie, wxRect(750, rangee(0), 56, 140), {L"50.0"});
    d.Ajoute(champMigration.note, wxRect(680, rangee(0) + 140, 126, 68), notes);
    d.Ajoute(noteMigration, wxRect(680, rangee(1), 126, 140));

    d.Ajoute(caseGoulot, wxRect(812, 16, 186, 150));
    // These arrays and nomsGoulot share one order, which is also that of the indices 0 to 2 in
    // DefinitForces.
    const std::array<wxSlider*, 3> curseurs = {curseurGoulotGeneration, curseurGoulotEffectif, curseurGoulotDuree};
    const std::array<Champ*, 3> champs = {&champGoulotGeneration, &champGoulotEffectif, &champGoulotDuree};
    const wchar_t* plusLarges[] = {L"1000", L"10000", L"1000"};
    for (unsigned k = 0; k < 3; ++k) {
        const int y = rangee(static_cast<int>(k));
        d.Ajoute(nomsGoulot[k], wxRect(812, y, 66, 140));
        d.Ajoute(curseurs[k], wxRect(880, y, 52, 140));
        d.Ajoute(champs[k]->saisie, wxRect(934, y, 64, 140), {plusLarges[k]});
        d.Ajoute(champs[k]->note, wxRect(880, y + 140, 118, 68), notes);
    }
}

// Ties each field to its slider, its row of the table and its index in that setting: a pair, an
// allele, or a place in G,C,D. The entries hold the addresses of the Champ members, which must
// therefore stay where they are.
void Reglages::DefinitForces()
{
    const auto lie = [this](Champ& champ, wxSlider* curseur, Cle cle, unsigned indice) {
        reglages.push_back({&champ, curseur, &LeReglage(cle), indice});
    };
    for (unsigned k = 0; k < 6; ++k) {
        lie(champsHeterozygotes[k], curseursHeterozygotes[k], Cle::Heterozygotes, k);
    }
    for (unsigned k = 0; k < 4; ++k) {
        lie(champsMutation[k], curseursMutation[k], Cle::Mutations, k);
    }
    lie(champMigration, curseurMigration, Cle::Migration, 0);
    lie(champGoulotGeneration, curseurGoulotGeneration, Cle::Goulot, 0);
    lie(champGoulotEffectif, curseurGoulotEffectif, Cle::Goulot, 1);
    lie(champGoulotDuree, curseurGoulotDuree, Cle::Goulot, 2);
}

// Shows or hides controls by the count of alleles, even during a run, then enables or disables the
// rest. Verrouille enables every control when a run ends and relies on this call to disable again
// those that do not apply.
void Reglages::SynchroniseForces()
{
    const Parametres& p = Actuels().parametres;
    for (unsigned k = 0; k < 6; ++k) {
        // Testing b is enough, as a is smaller. With 3 alleles the three pairs that include the
        // fourth are hidden, and rows 1 and 2 with columns 2 and 3 remain.
        const bool enUsage = kPaires[k].b < p.nbAlleles;
        curseursHeterozygotes[k]->Show(enUsage);
        champsHeterozygotes[k].saisie->Show(enUsage);
        valeursSelectivesHeterozygotes[k]->Show(enUsage);
    }
    for (unsigned i = 0; i < 3; ++i) {
        lignesHeterozygotes[i]->Show(i + 1 < p.nbAlleles);
        colonnesHeterozygotes[i]->Show(i + 2 <= p.nbAlleles);
    }
    for (unsigned k = 0; k < 4; ++k) {
        const bool enUsage = k < p.nbAlleles;
        numerosMutation[k]->Show(enUsage);
        curseursMutation[k]->Show(enUsage);
        champsMutation[k].saisie->Show(enUsage);
    }
    // SetValue sends no wxEVT_CHECKBOX, so this does not lead back into OnGoulot.
    if (caseGoulot->GetValue() != p.goulot.has_value()) {
        caseGoulot->SetValue(p.goulot.has_value());
    }
    if (verrouille) {
        return;  // every control waits, disabled, for the end of the run
    }
    const bool migration = Parametres::MigrationPossible(Actuels().lot.nbPopulations);
    curseurMigration->Enable(migration);
    champMigration.saisie->Enable(migration);
    for (wxWindow* controle : std::initializer_list<wxWindow*>{
             curseurGoulotGeneration, curseurGoulotEffectif, curseurGoulotDuree, champGoulotGeneration.saisie,
             champGoulotEffectif.saisie, champGoulotDuree.saisie}) {
        controle->Enable(p.goulot.has_value());
    }
}

// Rewrites the fitnesses of both pages: a homozygote is the same allele passed twice. Alleles and
// pairs not in use are written too, so a label shown again already has its text.
void Reglages::AfficheValeursSelectives()
{
    const Parametres& p = Actuels().parametres;
    for (unsigned k = 0; k < 4; ++k) {
        Ecrit(valeursSelectives[k], ValeurSelective(k, k, p.Letalite(k)));
    }
    // The heterozygotes' pairs are this page's.
    for (unsigned k = 0; k < 6; ++k) {
        const Paire paire = kPaires[k];
        Ecrit(valeursSelectivesHeterozygotes[k],
              ValeurSelective(paire.a, paire.b, p.LetaliteHeterozygote(paire.a, paire.b)));
    }
}

void Reglages::OnGoulot(wxCommandEvent&)
{
    Parametres& p = Actuels().parametres;
    if (caseGoulot->GetValue()) {
        // Unticking drops the three numbers, so ticking again starts from what GoulotPropose gives
        // for the present settings, not from the former values.
        p.goulot = GoulotPropose(p);
    } else {
        p.goulot.reset();
    }
    // The controls follow the new state before the change is announced, so that whoever is told
    // finds the window up to date.
    Synchronise();
    SignaleModification();
}
