// The settings' values: how each one is read, clamped, stored and shown, whether it comes
// from its slider, its field or a button.

#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "modele/graine.h"
#include "modele/regles.h"
#include "partage/configuration.h"
#include "partage/tablereglages.h"
#include "partage/saisie.h"
#include "reglages.h"

namespace {

// The settings being edited: the program's one record.
Configuration& Actuels()
{
    return Configuration::Instance();
}

}  // namespace

const Echelle* Reglages::Reglage::echelle() const
{
    return ligne->EchelleDe(indice);
}

std::optional<double> Reglages::Reglage::valeur() const
{
    return ligne->nombre(Actuels(), indice);
}

double Reglages::Reglage::unite() const
{
    return ligne->unite;
}

int Reglages::Reglage::decimales() const
{
    return ligne->decimales;
}

void Reglages::DefinitReglages()
{
    // The main window is told of every change: it shows some of the values, and the graphs
    // follow them all.
    const auto lie = [this](Champ& champ, wxSlider* curseur, Cle cle, unsigned indice) {
        reglages.push_back({&champ, curseur, &LeReglage(cle), indice});
    };
    lie(champFecondite, curseurFecondite, Cle::Fecondite, 0);
    lie(champEffectifMini, curseurEffectifMini, Cle::Fondateurs, 0);
    // The founders held at the cap when it goes under them, as a settings file holds them.
    lie(champEffectifMaxi, curseurEffectifMaxi, Cle::Plafond, 0);
    lie(champGenerations, curseurGenerations, Cle::Generations, 0);
    // A new count resets every allele to an equal frequency and lethality 0.
    lie(champAlleles, curseurAlleles, Cle::Alleles, 0);
    lie(champPopulations, nullptr, Cle::Populations, 0);
    // No seed fixed, an empty field: each run draws its own.
    lie(champGraine, nullptr, Cle::Graine, 0);
    // Per allele, in per cent.
    for (unsigned k = 0; k < 4; ++k) {
        lie(champsFrequence[k], curseursFrequence[k], Cle::Frequences, k);
        lie(champsLetalite[k], curseursLetalite[k], Cle::Letalites, k);
    }
}

Reglages::Reglage* Reglages::ReglageDe(const wxObject* controle)
{
    for (Reglage& r : reglages) {
        if (r.curseur == controle || r.champ->saisie == controle) {
            return &r;
        }
    }
    return nullptr;
}

void Reglages::Synchronise()
{
    const std::uint32_t n = Actuels().parametres.nbAlleles;
    for (unsigned k = 2; k < 4; ++k) {
        const std::initializer_list<wxWindow*> rangee = {curseursFrequence[k], curseursLetalite[k],
                                                         champsFrequence[k].saisie, champsLetalite[k].saisie,
                                                         valeursSelectives[k]};
        for (wxWindow* controle : rangee) {
            controle->Show(n > k);
        }
    }
    SynchroniseForces();
    TitreOnglets();
    disposition.Agrandit();  // for texts that came in another language
    dispositionForces.Agrandit();
    for (Reglage& r : reglages) {
        Affiche(r);
    }
    AfficheValeursSelectives();
    caseCourbeAttendue->SetValue(Actuels().affichage.courbeAttendue);
}

void Reglages::Recharge()
{
    for (Reglage& r : reglages) {
        r.rejete = false;
        r.champ->saisie->DiscardEdits();
    }
    Synchronise();
}

void Reglages::Affiche(Reglage& reglage)
{
    const std::optional<double> valeur = reglage.valeur();
    if (reglage.curseur != nullptr && reglage.curseur->GetValue() != reglage.echelle()->position(*valeur)) {
        reglage.curseur->SetValue(reglage.echelle()->position(*valeur));
    }
    wxTextCtrl* saisie = reglage.champ->saisie;
    // With the language's decimal separator; a field reads either.
    const wxString texte = valeur ? AvecDecimales(*valeur * reglage.unite(), reglage.decimales()) : wxString();
    // A field being typed in keeps what is typed until it is validated.
    if (!saisie->IsModified() && saisie->GetValue() != texte) {
        saisie->ChangeValue(texte);
    }
    AfficheNote(reglage);
}

const std::vector<std::wstring>& Reglages::NotesDesChamps()
{
    static const std::vector<std::wstring> notes = {L"pas un nombre", L"bloqué au maxi", L"bloqué au mini"};
    return notes;
}

void Reglages::AfficheNote(const Reglage& reglage)
{
    // The founders are held at the cap when they are equal: they cannot pass it, and follow
    // it down.
    const bool egaux = Actuels().parametres.effectifMini == Actuels().parametres.effectifMaxi;
    const wchar_t* cle = nullptr;
    if (reglage.rejete) {
        cle = L"pas un nombre";
    } else if (reglage.borne != 0) {
        cle = reglage.borne > 0 ? L"bloqué au maxi" : L"bloqué au mini";
    } else if (egaux && reglage.champ == &champEffectifMini) {
        cle = L"bloqué au maxi";
    } else if (egaux && reglage.champ == &champEffectifMaxi) {
        cle = L"bloqué au mini";
    }
    wxStaticText* note = reglage.champ->note;
    if (cle != nullptr) {
        const wxString texte = Traduit(cle);
        if (note->GetLabel() != texte) {
            note->SetLabel(texte);
        }
    }
    note->Show(cle != nullptr && reglage.champ->saisie->IsShown());
}

void Reglages::Change(Reglage& reglage, std::optional<double> valeur)
{
    for (Reglage& r : reglages) {
        r.rejete = false;  // every field shows its value again, without a note
        r.borne = 0;
    }
    if (valeur) {
        FixeNombre(*reglage.ligne, Actuels(), reglage.indice, *valeur);
    } else {
        reglage.ligne->efface(Actuels());
    }
    // A bottleneck stays within the run, the founders under the cap, when the generations or
    // the cap come down.
    Accorde(Actuels().parametres, kReglesDesReglages);
    Synchronise();
    SignaleModification();
}

void Reglages::Deplace(const wxSlider* curseur)
{
    Reglage* reglage = ReglageDe(curseur);
    const int position = curseur->GetValue();
    // An event at the position that the stored value already shows is a touch, not a
    // move: it must not replace a value typed between two of the slider's steps.
    if (reglage != nullptr && position != reglage->echelle()->position(*reglage->valeur())) {
        Change(*reglage, reglage->echelle()->valeur(position));
    }
}

void Reglages::Valide(wxTextCtrl* saisie)
{
    Reglage* reglage = ReglageDe(saisie);
    if (reglage == nullptr || !saisie->IsModified()) {
        return;  // nothing typed since the value was shown
    }
    saisie->DiscardEdits();
    const wxString texte = saisie->GetValue();
    if (reglage->ligne->efface != nullptr && wxString(texte).Trim().Trim(false).empty()) {
        Change(*reglage, std::nullopt);
        return;
    }
    const std::optional<double> nombre = LitNombre(texte.ToStdWstring());
    if (!nombre) {
        reglage->rejete = true;
        Synchronise();  // the field shows the value, unchanged, and its note says why
        return;
    }
    // What is typed keeps the precision that the field shows.
    const double tape = Tape(*reglage->ligne, *nombre);
    Change(*reglage, ValeurTapee(*reglage->ligne, tape));
    // A number beyond what the setting takes is held at its bound, which the field shows:
    // the note says that it is the bound, and which.
    reglage->borne = Borne(*reglage->ligne, Actuels(), reglage->indice, tape);
    AfficheNote(*reglage);
}

void Reglages::SignaleModification()
{
    if (signaleModification) {
        signaleModification();
    }
}

void Reglages::OnFecondite(wxScrollEvent&) { Deplace(curseurFecondite); }
void Reglages::OnEffectifMini(wxScrollEvent&) { Deplace(curseurEffectifMini); }
void Reglages::OnEffectifMaxi(wxScrollEvent&) { Deplace(curseurEffectifMaxi); }
void Reglages::OnGenerations(wxScrollEvent&) { Deplace(curseurGenerations); }
void Reglages::OnNbAlleles(wxScrollEvent&) { Deplace(curseurAlleles); }
void Reglages::OnFrequence1(wxScrollEvent&) { Deplace(curseursFrequence[0]); }
void Reglages::OnFrequence2(wxScrollEvent&) { Deplace(curseursFrequence[1]); }
void Reglages::OnFrequence3(wxScrollEvent&) { Deplace(curseursFrequence[2]); }
void Reglages::OnFrequence4(wxScrollEvent&) { Deplace(curseursFrequence[3]); }
void Reglages::OnLetalite1(wxScrollEvent&) { Deplace(curseursLetalite[0]); }
void Reglages::OnLetalite2(wxScrollEvent&) { Deplace(curseursLetalite[1]); }
void Reglages::OnLetalite3(wxScrollEvent&) { Deplace(curseursLetalite[2]); }
void Reglages::OnLetalite4(wxScrollEvent&) { Deplace(curseursLetalite[3]); }

void Reglages::OnPlus(wxCommandEvent&)
{
    Change(*ReglageDe(curseurEffectifMini), Actuels().parametres.effectifMini + 1.0);
}

void Reglages::OnMoins(wxCommandEvent&)
{
    Change(*ReglageDe(curseurEffectifMini), Actuels().parametres.effectifMini - 1.0);
}

void Reglages::OnSaisie(wxCommandEvent& evenement)
{
    if (auto* saisie = dynamic_cast<wxTextCtrl*>(evenement.GetEventObject())) {
        Valide(saisie);
    }
}

void Reglages::OnQuitteSaisie(wxFocusEvent& evenement)
{
    evenement.Skip();
    if (auto* saisie = dynamic_cast<wxTextCtrl*>(evenement.GetEventObject())) {
        Valide(saisie);
    }
}

void Reglages::OnNouvelleGraine(wxCommandEvent&)
{
    Change(*ReglageDe(champGraine.saisie), NouvelleGraine());
}

void Reglages::OnCourbeAttendue(wxCommandEvent&)
{
    Actuels().affichage.courbeAttendue = caseCourbeAttendue->GetValue();
    SignaleModification();
}
