#pragma once
#include <array>

#include <wx/frame.h>

class wxButton;
class wxSlider;
class wxStaticText;

// The control panel: sliders and buttons that write the simulation parameters at once,
// clamped to what the model accepts. Closing it only hides it.
class Reglages : public wxFrame {
public:
    Reglages(wxWindow* parent, wxWindowID id);

    // Sets every slider from the parameters.
    void Synchronise();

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
    void OnPaint(wxPaintEvent& evenement);
    void OnClose(wxCloseEvent& evenement);

    wxButton* boutonPlus = nullptr;
    wxButton* boutonMoins = nullptr;
    wxSlider* curseurFecondite = nullptr;
    wxSlider* curseurEffectifMini = nullptr;
    wxSlider* curseurEffectifMaxi = nullptr;
    wxSlider* curseurGenerations = nullptr;
    wxSlider* curseurAlleles = nullptr;
    std::array<wxSlider*, 4> curseursFrequence{};
    std::array<wxSlider*, 4> curseursLetalite{};

private:
    void CreeTextes();
    void SynchroniseEffectifMini();
    void SynchroniseEffectifMaxi();
    void SynchroniseGenerations();
    void ChangeFrequence(unsigned allele);
    void ChangeLetalite(unsigned allele);

    // Static texts placed by OnPaint: the column titles, each vertical slider's title with
    // its bottom and top labels, the percentages of the two columns and the allele numbers.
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

    wxDECLARE_EVENT_TABLE();
};

// Tells the main window that the parameters changed: it shows the new values at once.
void SignaleModification();
