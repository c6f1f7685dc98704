#pragma once
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include <wx/frame.h>
#include <wx/weakref.h>

#include "disposition.h"

struct Echelle;
struct Reglage;
class wxButton;
class wxCheckBox;
class wxNotebook;
class wxPanel;
class wxSlider;
class wxStaticText;
class wxTextCtrl;

// The control panel: sliders, fields and buttons that write the simulation parameters at
// once, clamped to what the model accepts. Every slider has a field beside it that shows
// the stored value, live while the slider is dragged, and in which a value can be typed.
// Two pages: the population and its alleles, then the forces (selection of the
// heterozygotes, mutation, migration, a bottleneck). Closing the window only hides it.
class Reglages : public wxFrame {
public:
    // `signaleModification` is called after every change of a setting.
    Reglages(wxWindow* parent, wxWindowID id, std::function<void()> signaleModification);

    // Sets every slider, field and note from the parameters.
    void Synchronise();
    // The same when the parameters were replaced from elsewhere (a settings file): what
    // was being typed and the notes about it go, every field shows its new value.
    void Recharge();
    // Shows the window in front of the others, with the keyboard's focus.
    void Montre();
    // During a run the settings take no input: every control is disabled, but not the
    // window, which GTK would then give no key at all, and Escape must stop the run from
    // here too. The focus waits meanwhile in a control of no use that stays enabled.
    void Verrouille(bool verrouille);

    void OnPlus(wxCommandEvent& evenement);
    void OnMoins(wxCommandEvent& evenement);
    void OnFecondite(wxScrollEvent& evenement);
    void OnEffectifMini(wxScrollEvent& evenement);
    void OnEffectifMaxi(wxScrollEvent& evenement);
    void OnGenerations(wxScrollEvent& evenement);
    void OnNbAlleles(wxScrollEvent& evenement);
    void OnFrequence1(wxScrollEvent& evenement);
    void OnFrequence2(wxScrollEvent& evenement);
    void OnFrequence3(wxScrollEvent& evenement);
    void OnFrequence4(wxScrollEvent& evenement);
    void OnLetalite1(wxScrollEvent& evenement);
    void OnLetalite2(wxScrollEvent& evenement);
    void OnLetalite3(wxScrollEvent& evenement);
    void OnLetalite4(wxScrollEvent& evenement);
    void OnSaisie(wxCommandEvent& evenement);       // Enter in a field
    void OnQuitteSaisie(wxFocusEvent& evenement);   // the focus leaves a field
    void OnNouvelleGraine(wxCommandEvent& evenement);
    void OnCourbeAttendue(wxCommandEvent& evenement);
    void OnClose(wxCloseEvent& evenement);
    void OnActive(wxActivateEvent& evenement);

    // A field in which a value is shown and typed, and the note beside it that says why the
    // value is not the one typed or asked for (text that is no number, a number held at the
    // setting's bound, a headcount held by the other one).
    struct Champ {
        wxTextCtrl* saisie = nullptr;
        wxStaticText* note = nullptr;
    };

    wxButton* boutonPlus = nullptr;
    wxButton* boutonMoins = nullptr;
    wxSlider* curseurFecondite = nullptr;
    wxSlider* curseurEffectifMini = nullptr;
    wxSlider* curseurEffectifMaxi = nullptr;
    wxSlider* curseurGenerations = nullptr;
    wxSlider* curseurAlleles = nullptr;
    std::array<wxSlider*, 4> curseursFrequence{};
    std::array<wxSlider*, 4> curseursLetalite{};
    // Beside each lethality, the genotype's fitness w = 1 - L as textbooks write it:
    // "w₁₁ = 0,700" for the homozygote of allele 1, "w₁₂ = ..." for a heterozygote.
    std::array<wxStaticText*, 4> valeursSelectives{};
    std::array<wxStaticText*, 6> valeursSelectivesHeterozygotes{};
    Champ champFecondite, champEffectifMini, champEffectifMaxi, champGenerations, champAlleles;
    std::array<Champ, 4> champsFrequence{};
    std::array<Champ, 4> champsLetalite{};
    Champ champPopulations;
    Champ champGraine;  // empty when no seed is fixed: each run then draws its own
    wxButton* boutonGraine = nullptr;
    wxCheckBox* caseCourbeAttendue = nullptr;

    // The two pages: the population, and the forces.
    wxNotebook* onglets = nullptr;
    wxPanel* pagePopulation = nullptr;
    wxPanel* pageForces = nullptr;
    // The heterozygotes' lethalities in a triangle, row allele i and column allele j > i,
    // in the order of the pairs 1-2, 1-3, 1-4, 2-3, 2-4, 3-4; the cells of the alleles in use
    // only are shown.
    std::array<wxSlider*, 6> curseursHeterozygotes{};
    std::array<Champ, 6> champsHeterozygotes{};
    // Mutation rate of each allele, per copy and generation.
    std::array<wxSlider*, 4> curseursMutation{};
    std::array<Champ, 4> champsMutation{};
    // Migration among the populations of a run: of no use with one population.
    wxSlider* curseurMigration = nullptr;
    Champ champMigration;
    // The bottleneck, on or off, and its first generation, its cap and its length.
    wxCheckBox* caseGoulot = nullptr;
    wxSlider* curseurGoulotGeneration = nullptr;
    wxSlider* curseurGoulotEffectif = nullptr;
    wxSlider* curseurGoulotDuree = nullptr;
    Champ champGoulotGeneration, champGoulotEffectif, champGoulotDuree;

private:
    // What a genotype's fitness says in its tooltip, and the widest text it shows.
    static constexpr const wchar_t* kBulleValeurSelective = L"Valeur sélective du génotype : w = 1 \u2212 létalité";
    static constexpr const wchar_t* kValeurSelectiveLaPlusLarge = L"w\u2081\u2081 = 0,000";

    // One number of a setting: where it is shown, and its row of the table of settings,
    // which says how it is read, held to its range, stored and shown.
    struct Reglage {
        Champ* champ;
        wxSlider* curseur;         // none for a setting only typed
        const ::Reglage* ligne;    // its row
        unsigned indice;           // which of its row's numbers: an allele, a pair, G, C or D
        bool rejete = false;       // the text last typed in the field was no number
        int borne = 0;    // the number last typed was held at the setting's maximum (1), minimum (-1)

        const Echelle* echelle() const;        // the slider's
        std::optional<double> valeur() const;  // in the model's unit; none: an empty field
        double unite() const;                  // the field shows the value times this
        int decimales() const;                 // and with this many decimals
    };

    void CreePages();
    void CreeControles();
    void CreeTextes();
    void CreeChamps();
    // A field and its note on `page`.
    Champ NouveauChamp(wxWindow* page);
    void DefinitReglages();
    // The forces' page: its controls, their places, and how their values are read and stored.
    void CreeForces();
    void DisposeForces();
    void DefinitForces();
    // Shows the cells of the alleles in use, and the controls that apply to the settings.
    void SynchroniseForces();
    // Writes every genotype's fitness from its lethality.
    void AfficheValeursSelectives();
    // Places a page's controls (at its paint) and keeps the window as large as the pages need.
    void PlacePage(wxWindow* page, Disposition& disposition);
    // A slider of the forces' page: its moves go to Deplace, as the other sliders' do.
    wxSlider* NouveauCurseur(int max);
    void OnGoulot(wxCommandEvent& evenement);
    // The tabs' titles in the current language: the toolkit's relabelling does not reach them.
    void TitreOnglets();
    // Tells the main window that the parameters changed: it shows the new values at once.
    void SignaleModification();
    void Dispose();
    Reglage* ReglageDe(const wxObject* controle);
    void Deplace(const wxSlider* curseur);
    void Valide(wxTextCtrl* saisie);
    void Change(Reglage& reglage, std::optional<double> valeur);
    void Affiche(Reglage& reglage);
    void AfficheNote(const Reglage& reglage);
    // Every note that AfficheNote may show beside a field, for the room they need.
    static const std::vector<std::wstring>& NotesDesChamps();

    // Static texts: the column titles, each vertical slider's title with its bottom and top
    // labels, the percentages of the two columns and the allele numbers.
    wxStaticText* titreFrequences = nullptr;
    wxStaticText* titreLetalites = nullptr;
    struct Colonne {
        wxStaticText* titre;
        wxStaticText* bas;
        wxStaticText* haut;
    };
    Colonne fecondite{}, effectifMini{}, effectifMaxi{}, generations{}, alleles{};
    std::array<wxStaticText*, 2> bornesLetalite{};
    std::array<wxStaticText*, 2> bornesFrequence{};
    std::array<wxStaticText*, 4> numeros{};
    wxStaticText* titrePopulations = nullptr;
    wxStaticText* titreGraine = nullptr;
    // The forces' page: the columns' titles, the allele numbers of the heterozygotes'
    // triangle (rows 1 ... 3, columns 2 ... 4) and of the mutation rates, the names of the
    // bottleneck's values, and why migration may be of no use.
    wxStaticText* titreHeterozygotes = nullptr;
    wxStaticText* titreMutation = nullptr;
    wxStaticText* titreMigration = nullptr;
    std::array<wxStaticText*, 3> lignesHeterozygotes{};
    std::array<wxStaticText*, 3> colonnesHeterozygotes{};
    std::array<wxStaticText*, 4> numerosMutation{};
    std::array<wxStaticText*, 3> nomsGoulot{};
    wxStaticText* noteMigration = nullptr;

    std::vector<Reglage> reglages;
    std::function<void()> signaleModification;
    Disposition disposition;
    Disposition dispositionForces;

    // Where the focus waits while the controls are locked, and the control it came from.
    wxWindow* attente = nullptr;
    wxWindowRef focusAvantVerrou;
    bool verrouille = false;

    wxDECLARE_EVENT_TABLE();
};
