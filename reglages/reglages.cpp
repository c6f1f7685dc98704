#include "reglages.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "fenetre/cadre.h"
#include "fenetre/mainframe.h"
#include "images/icone.xpm"
#include "modele/parametres.h"

namespace {

// Identifiers and event table in one file: the table is built by static initialisation
// and must see the identifiers already allocated.
const wxWindowID idPlus = wxNewId();
const wxWindowID idMoins = wxNewId();
const wxWindowID idFecondite = wxNewId();
const wxWindowID idEffectifMini = wxNewId();
const wxWindowID idEffectifMaxi = wxNewId();
const wxWindowID idGenerations = wxNewId();
const wxWindowID idAlleles = wxNewId();
const wxWindowID idFrequence1 = wxNewId();
const wxWindowID idLetalite1 = wxNewId();
const wxWindowID idFrequence2 = wxNewId();
const wxWindowID idLetalite2 = wxNewId();
const wxWindowID idFrequence3 = wxNewId();
const wxWindowID idLetalite3 = wxNewId();
const wxWindowID idFrequence4 = wxNewId();
const wxWindowID idLetalite4 = wxNewId();

Parametres& P()
{
    return Parametres::Instance();
}

}  // namespace

wxBEGIN_EVENT_TABLE(Reglages, wxFrame)
    EVT_BUTTON(idPlus, Reglages::OnPlus)
    EVT_BUTTON(idMoins, Reglages::OnMoins)
    EVT_COMMAND_SCROLL(idFecondite, Reglages::OnFecondite)
    EVT_COMMAND_SCROLL(idEffectifMini, Reglages::OnEffectifMini)
    EVT_COMMAND_SCROLL(idEffectifMaxi, Reglages::OnEffectifMaxi)
    EVT_COMMAND_SCROLL(idGenerations, Reglages::OnGenerations)
    EVT_COMMAND_SCROLL(idAlleles, Reglages::OnNbAlleles)
    EVT_COMMAND_SCROLL(idFrequence1, Reglages::OnFrequence1)
    EVT_COMMAND_SCROLL(idLetalite1, Reglages::OnLetalite1)
    EVT_COMMAND_SCROLL(idFrequence2, Reglages::OnFrequence2)
    EVT_COMMAND_SCROLL(idLetalite2, Reglages::OnLetalite2)
    EVT_COMMAND_SCROLL(idFrequence3, Reglages::OnFrequence3)
    EVT_COMMAND_SCROLL(idLetalite3, Reglages::OnLetalite3)
    EVT_COMMAND_SCROLL(idFrequence4, Reglages::OnFrequence4)
    EVT_COMMAND_SCROLL(idLetalite4, Reglages::OnLetalite4)
    EVT_PAINT(Reglages::OnPaint)
    EVT_CLOSE(Reglages::OnClose)
wxEND_EVENT_TABLE()

Reglages::Reglages(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, L"Panneau de commande", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE)
{
    PetitePolice(this);
    SetBackgroundColour(CouleurFenetres());
    const wxRect& r = RectangleFenetres();
    SetSize(r.x, r.y + r.height, 652, 210);
    SetIcon(wxIcon(icone_xpm));

    boutonPlus = new wxButton(this, idPlus, "+", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    boutonMoins = new wxButton(this, idMoins, "-", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    boutonPlus->SetToolTip(L"Réglage fin: Ajoute un individu");
    boutonMoins->SetToolTip(L"Réglage fin: Enlève un individu");
    // Vertical sliders read from the top: the minimum at the top end, as their labels say.
    const auto vertical = [this](wxWindowID ident, int valeur, int min, int max, long style) {
        return new wxSlider(this, ident, valeur, min, max, wxDefaultPosition, wxDefaultSize, wxSL_VERTICAL | style);
    };
    curseurFecondite = vertical(idFecondite, 0, 0, 100, 0);
    curseurEffectifMaxi = vertical(idEffectifMaxi, 0, 0, 100, 0);
    curseurEffectifMini = vertical(idEffectifMini, 0, 0, 100, 0);
    curseurGenerations = vertical(idGenerations, 1, 0, 100, 0);
    curseurAlleles = vertical(idAlleles, 2, 2, 4, wxSL_AUTOTICKS);
    const wxWindowID frequences[] = {idFrequence1, idFrequence2, idFrequence3, idFrequence4};
    const wxWindowID letalites[] = {idLetalite1, idLetalite2, idLetalite3, idLetalite4};
    for (unsigned k = 0; k < 4; ++k) {
        curseursFrequence[k] = new wxSlider(this, frequences[k], 0, 0, 100);
        curseursLetalite[k] = new wxSlider(this, letalites[k], 0, 0, 100);
    }
    Synchronise();
    CreeTextes();
}

void Reglages::CreeTextes()
{
    const auto texte = [this](const wchar_t* etiquette) {
        return new wxStaticText(this, wxID_ANY, etiquette, wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
    };
    const auto colonne = [&texte](const wchar_t* titre, const wchar_t* bas, const wchar_t* haut) {
        Colonne c;
        c.titre = texte(titre);
        c.bas = texte(bas);
        c.haut = texte(haut);
        return c;
    };
    fecondite = colonne(L"Fécondité", L"2,5", L"2,0");
    effectifMini = colonne(L"Effectif Mini", L"10000", L"0");
    effectifMaxi = colonne(L"Effectif Maxi", L"10000", L"0");
    generations = colonne(L"Nb générations", L"1000", L"0");
    alleles = colonne(L"Nb d'allèles", L"4", L"2");
    titreFrequences = texte(L"Fréquences alléliques");
    titreLetalites = texte(L"Létalité");
    bornesLetalite = {texte(L" 0 %"), texte(L"100 %")};
    bornesFrequence = {texte(L" 0 %"), texte(L"100 %")};
    for (unsigned k = 0; k < 4; ++k) {
        numeros[k] = texte(wxString::Format("%u", k + 1).wc_str());
    }
}

void Reglages::SynchroniseEffectifMini()
{
    curseurEffectifMini->SetValue(static_cast<int>(static_cast<float>(P().effectifMini) / 10000.0f * 100.0f));
}

void Reglages::SynchroniseEffectifMaxi()
{
    curseurEffectifMaxi->SetValue(static_cast<int>(static_cast<float>(P().effectifMaxi) / 10000.0f * 100.0f));
}

void Reglages::SynchroniseGenerations()
{
    curseurGenerations->SetValue(static_cast<int>(static_cast<float>(P().nbGenerations) / 1000.0f * 100.0f));
}

void Reglages::Synchronise()
{
    Parametres& p = P();
    curseurFecondite->SetValue(static_cast<int>((p.fecondite - 2.0f) * 2.0f * 100.0f));
    SynchroniseEffectifMini();
    SynchroniseEffectifMaxi();
    SynchroniseGenerations();
    curseurAlleles->SetValue(static_cast<int>(p.Ajuste().nbAlleles));
    const std::uint32_t n = p.Ajuste().nbAlleles;
    curseursFrequence[2]->Show(n > 2);
    curseursFrequence[3]->Show(n > 3);
    for (unsigned k = 0; k < 4; ++k) {
        curseursFrequence[k]->SetValue(static_cast<int>(p.Frequence(k) * 100.0f));
    }
    curseursLetalite[2]->Show(n > 2);
    curseursLetalite[3]->Show(n > 3);
    for (unsigned k = 0; k < 4; ++k) {
        curseursLetalite[k]->SetValue(static_cast<int>(p.Letalite(k) * 100.0f));
    }
}

void SignaleModification()
{
    MainFrame* fenetre = FenetrePrincipale();
    fenetre->parametresModifies = true;
    fenetre->Refresh(true);
    fenetre->Update();
}

void Reglages::OnFecondite(wxScrollEvent&)
{
    P().fecondite = static_cast<float>(curseurFecondite->GetValue()) * 0.5f / 100.0f + 2.0f;
    SignaleModification();
}

void Reglages::OnEffectifMini(wxScrollEvent&)
{
    Parametres& p = P();
    const std::uint32_t n = std::max<std::uint32_t>(static_cast<std::uint32_t>(curseurEffectifMini->GetValue()) * 100, 2);
    p.effectifMini = std::min(n, p.effectifMaxi);
    SynchroniseEffectifMini();
    SignaleModification();
}

void Reglages::OnEffectifMaxi(wxScrollEvent&)
{
    Parametres& p = P();
    const auto n = static_cast<std::uint32_t>(curseurEffectifMaxi->GetValue()) * 100;
    p.effectifMaxi = std::max(n, p.effectifMini);
    SynchroniseEffectifMaxi();
    SignaleModification();
}

void Reglages::OnGenerations(wxScrollEvent&)
{
    const auto n = static_cast<std::uint32_t>(curseurGenerations->GetValue()) * 10;
    P().nbGenerations = std::max<std::uint32_t>(n, 10);
    SynchroniseGenerations();
    SignaleModification();
}

void Reglages::OnPlus(wxCommandEvent&)
{
    Parametres& p = P();
    p.effectifMini = std::min(p.effectifMini + 1, p.effectifMaxi);
    SynchroniseEffectifMini();
    SignaleModification();
}

void Reglages::OnMoins(wxCommandEvent&)
{
    Parametres& p = P();
    p.effectifMini = p.effectifMini <= 2 ? 2 : p.effectifMini - 1;
    SynchroniseEffectifMini();
    SignaleModification();
}

void Reglages::OnNbAlleles(wxScrollEvent&)
{
    const auto n = static_cast<std::uint32_t>(curseurAlleles->GetValue());
    if (n == P().Ajuste().nbAlleles) {
        return;
    }
    P().Ajuste().nbAlleles = n;
    Synchronise();  // every allele starts again at an equal frequency and lethality 0
    SignaleModification();
    SignaleModification();
}

void Reglages::ChangeFrequence(unsigned allele)
{
    P().FixeFrequence(allele, static_cast<float>(curseursFrequence[allele]->GetValue()) / 100.0f);
    Synchronise();  // the other alleles were rescaled
}

void Reglages::ChangeLetalite(unsigned allele)
{
    P().FixeLetalite(allele, static_cast<float>(curseursLetalite[allele]->GetValue()) / 100.0f);
}

void Reglages::OnFrequence1(wxScrollEvent&) { ChangeFrequence(0); }
void Reglages::OnFrequence2(wxScrollEvent&) { ChangeFrequence(1); }
void Reglages::OnFrequence3(wxScrollEvent&) { ChangeFrequence(2); }
void Reglages::OnFrequence4(wxScrollEvent&) { ChangeFrequence(3); }
void Reglages::OnLetalite1(wxScrollEvent&) { ChangeLetalite(0); }
void Reglages::OnLetalite2(wxScrollEvent&) { ChangeLetalite(1); }
void Reglages::OnLetalite3(wxScrollEvent&) { ChangeLetalite(2); }
void Reglages::OnLetalite4(wxScrollEvent&) { ChangeLetalite(3); }

void Reglages::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    struct Place {
        wxWindow* fenetre;
        int x, y, largeur, hauteur;
    };
    const Place places[] = {
        {curseurFecondite, 10, 300, 50, 680},       {fecondite.titre, 10, 200, 100, 80},
        {fecondite.haut, 70, 310, 50, 80},          {fecondite.bas, 70, 920, 50, 80},
        {boutonPlus, 160, 200, 60, 90},             {boutonMoins, 100, 200, 60, 90},
        {curseurEffectifMini, 130, 300, 50, 680},   {effectifMini.titre, 130, 100, 100, 80},
        {effectifMini.haut, 190, 310, 50, 80},      {effectifMini.bas, 190, 920, 50, 80},
        {curseurEffectifMaxi, 250, 300, 50, 680},   {effectifMaxi.titre, 250, 200, 100, 80},
        {effectifMaxi.haut, 310, 310, 50, 80},      {effectifMaxi.bas, 310, 920, 50, 80},
        {curseurGenerations, 370, 300, 50, 680},    {generations.titre, 370, 100, 150, 80},
        {generations.haut, 430, 310, 50, 80},       {generations.bas, 430, 920, 50, 80},
        {curseurAlleles, 490, 300, 50, 680},        {alleles.titre, 490, 200, 100, 80},
        {alleles.haut, 550, 310, 50, 80},           {alleles.bas, 550, 920, 50, 80},
        {titreFrequences, 650, 100, 150, 80},       {titreLetalites, 878, 100, 100, 80},
        {bornesFrequence[0], 600, 200, 50, 80},     {bornesFrequence[1], 740, 200, 50, 80},
        {bornesLetalite[0], 840, 200, 50, 80},      {bornesLetalite[1], 940, 200, 50, 80},
    };
    for (const Place& p : places) {
        PlaceProportionnelle(wxPoint(p.x, p.y), wxSize(p.largeur, p.hauteur), this, p.fenetre);
        DeplieTexte(p.fenetre);
    }
    for (int k = 0; k < 4; ++k) {
        const int y = 300 + 160 * k;
        PlaceProportionnelle(wxPoint(790, y), wxSize(20, 80), this, numeros[k]);
        DeplieTexte(numeros[k]);
        PlaceProportionnelle(wxPoint(600, y), wxSize(190, 150), this, curseursFrequence[k]);
        PlaceProportionnelle(wxPoint(810, y), wxSize(190, 150), this, curseursLetalite[k]);
    }
}

void Reglages::OnClose(wxCloseEvent&)
{
    Hide();
}
