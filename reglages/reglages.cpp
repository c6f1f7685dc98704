#include "reglages.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "cadre/cadre.h"
#include "images/icone.xpm"
#include "langue/dictionnaire.h"
#include "partage/tablereglages.h"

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
const wxWindowID idGraine = wxNewId();
const wxWindowID idCourbeAttendue = wxNewId();

// A field beside every slider makes the window wider and taller than the main window: it
// sits just below it, centred on a screen of 1024 x 768, which holds it whole.
const wxSize kEcran(1024, 768);
const wxSize kTaille(1000, 250);

// Labels keep the size they are given and shorten their text with an ellipsis when it
// does not fit, rather than spill over their neighbours.
wxStaticText* Etiquette(wxWindow* parent, const wxString& texte)
{
    return new wxStaticText(parent, wxID_ANY, texte, wxDefaultPosition, wxDefaultSize,
                            wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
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
    EVT_TEXT_ENTER(wxID_ANY, Reglages::OnSaisie)
    EVT_BUTTON(idGraine, Reglages::OnNouvelleGraine)
    EVT_CHECKBOX(idCourbeAttendue, Reglages::OnCourbeAttendue)
    EVT_CLOSE(Reglages::OnClose)
    EVT_ACTIVATE(Reglages::OnActive)
wxEND_EVENT_TABLE()

Reglages::Reglages(wxWindow* parent, wxWindowID id, std::function<void()> signale)
    : wxFrame(parent, id, L"Panneau de commande", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE),
      signaleModification(std::move(signale))
{
    PetitePolice(this);
    SetBackgroundColour(CouleurFenetres());
    const wxRect& principale = RectangleFenetres();
    SetSize((kEcran.x - kTaille.x) / 2, principale.GetBottom() + 1, kTaille.x, kTaille.y);
    SetIcon(wxIcon(icone_xpm));
    CreePages();
    CreeControles();
    CreeTextes();
    CreeChamps();
    DefinitReglages();
    CreeForces();
    DefinitForces();
    Synchronise();
    Dispose();
    DisposeForces();
    // A pixel in the corner, of the window's colour.
    attente = new wxWindow(this, wxID_ANY, wxPoint(0, 0), wxSize(1, 1), wxBORDER_NONE);
}

void Reglages::CreePages()
{
    onglets = new wxNotebook(this, wxID_ANY);
    pagePopulation = new wxPanel(onglets);
    pageForces = new wxPanel(onglets);
    onglets->AddPage(pagePopulation, wxEmptyString, true);
    onglets->AddPage(pageForces, wxEmptyString);
    TitreOnglets();
    for (wxPanel* page : {pagePopulation, pageForces}) {
        page->SetBackgroundColour(CouleurFenetres());
    }
    pagePopulation->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PlacePage(pagePopulation, disposition); });
    pageForces->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PlacePage(pageForces, dispositionForces); });
    auto* cadre = new wxBoxSizer(wxVERTICAL);
    cadre->Add(onglets, 1, wxEXPAND);
    SetSizer(cadre);
}

void Reglages::TitreOnglets()
{
    const wchar_t* titres[] = {L"Population", L"Sélection, mutation, migration, goulot"};
    for (std::size_t page = 0; page < onglets->GetPageCount(); ++page) {
        const wxString titre = Traduit(titres[page]);
        if (onglets->GetPageText(page) != titre) {
            onglets->SetPageText(page, titre);
        }
    }
}

void Reglages::PlacePage(wxWindow* page, Disposition& place)
{
    wxPaintDC dc(page);
    place.Place(page);
    // The window holds the larger of the two pages' minima, whichever page is shown.
    wxSize minimum = disposition.TailleMinimale();
    minimum.IncTo(dispositionForces.TailleMinimale());
    const wxSize cadre = ClientToWindowSize(onglets->CalcSizeFromPage(minimum));
    if (GetMinSize() != cadre) {
        SetMinSize(cadre);
    }
}

void Reglages::CreeControles()
{
    wxWindow* const page = pagePopulation;
    boutonPlus = new wxButton(page, idPlus, "+", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    boutonMoins = new wxButton(page, idMoins, "-", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    boutonPlus->SetToolTip(L"Réglage fin: Ajoute un individu");
    boutonMoins->SetToolTip(L"Réglage fin: Enlève un individu");
    // Vertical sliders read from the top: the minimum at the top end, as their labels say.
    const auto vertical = [page](wxWindowID ident, int valeur, int min, int max, long style) {
        return new wxSlider(page, ident, valeur, min, max, wxDefaultPosition, wxDefaultSize, wxSL_VERTICAL | style);
    };
    curseurFecondite = vertical(idFecondite, 0, 0, 600, 0);
    curseurEffectifMaxi = vertical(idEffectifMaxi, 0, 0, 100, 0);
    curseurEffectifMini = vertical(idEffectifMini, 0, 0, 100, 0);
    curseurGenerations = vertical(idGenerations, 1, 0, 100, 0);
    curseurAlleles = vertical(idAlleles, 2, 2, 4, wxSL_AUTOTICKS);
    curseurAlleles->SetTickFreq(1);  // the style alone draws no marks on some toolkits
    const wxWindowID frequences[] = {idFrequence1, idFrequence2, idFrequence3, idFrequence4};
    const wxWindowID letalites[] = {idLetalite1, idLetalite2, idLetalite3, idLetalite4};
    for (unsigned k = 0; k < 4; ++k) {
        curseursFrequence[k] = new wxSlider(page, frequences[k], 0, 0, 100);
        curseursLetalite[k] = new wxSlider(page, letalites[k], 0, 0, 100);
    }
}

void Reglages::CreeTextes()
{
    wxWindow* const page = pagePopulation;
    // Each setting's title is its name in the table of settings.
    const auto colonne = [page](Cle cle, const wchar_t* bas, const wchar_t* haut) {
        return Colonne{Etiquette(page, LeReglage(cle).nom), Etiquette(page, bas), Etiquette(page, haut)};
    };
    fecondite = colonne(Cle::Fecondite, L"5,0", L"2,0");
    effectifMini = colonne(Cle::Fondateurs, L"10000", L"0");
    effectifMaxi = colonne(Cle::Plafond, L"10000", L"0");
    generations = colonne(Cle::Generations, L"1000", L"0");
    alleles = colonne(Cle::Alleles, L"4", L"2");
    titreFrequences = Etiquette(page, LeReglage(Cle::Frequences).nom);
    titreLetalites = Etiquette(page, LeReglage(Cle::Letalites).nom);
    bornesLetalite = {Etiquette(page, L" 0 %"), Etiquette(page, L"100 %")};
    bornesFrequence = {Etiquette(page, L" 0 %"), Etiquette(page, L"100 %")};
    for (unsigned k = 0; k < 4; ++k) {
        numeros[k] = Etiquette(page, wxString::Format("%u", k + 1));
        valeursSelectives[k] = Etiquette(page, wxEmptyString);
        valeursSelectives[k]->SetToolTip(kBulleValeurSelective);
    }
    titrePopulations = Etiquette(page, LeReglage(Cle::Populations).nom);
    titreGraine = Etiquette(page, LeReglage(Cle::Graine).nom);
}

Reglages::Champ Reglages::NouveauChamp(wxWindow* page)
{
    Champ c;
    c.saisie = new wxTextCtrl(page, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                              wxTE_PROCESS_ENTER | wxTE_RIGHT);
    c.saisie->Bind(wxEVT_KILL_FOCUS, &Reglages::OnQuitteSaisie, this);
    c.note = Etiquette(page, wxEmptyString);
    c.note->SetForegroundColour(wxColour(160, 0, 0));
    c.note->Hide();
    return c;
}

void Reglages::CreeChamps()
{
    wxWindow* const page = pagePopulation;
    const auto champ = [this, page] { return NouveauChamp(page); };
    for (Champ* c : {&champFecondite, &champEffectifMini, &champEffectifMaxi, &champGenerations, &champAlleles}) {
        *c = champ();
    }
    for (unsigned k = 0; k < 4; ++k) {
        champsFrequence[k] = champ();
        champsLetalite[k] = champ();
    }
    champPopulations = champ();
    champGraine = champ();
    champGraine.saisie->SetToolTip(L"Vide: une nouvelle graine à chaque mesure");
    boutonGraine = new wxButton(page, idGraine, L"Nouvelle graine", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    boutonGraine->SetToolTip(L"Tire une graine au hasard");
    caseCourbeAttendue = new wxCheckBox(page, idCourbeAttendue, LeReglage(Cle::Attendue).nom);
    caseCourbeAttendue->SetToolTip(L"Courbe attendue d'une population infinie");
}

// Where each control goes, in thousandths of the client area. From left to right: five
// columns of a vertical slider (title, field, note, then the slider with its end labels),
// a column of the settings that are only typed, and the table of the alleles, one row
// each (slider and field of the frequency, then of the lethality, notes below them).
void Reglages::Dispose()
{
    const std::vector<std::wstring>& notes = NotesDesChamps();
    const auto colonne = [&](int x, int largeur, int largeurSaisie, const Colonne& textes, wxSlider* curseur,
                             const Champ& champ, const wchar_t* valeurLaPlusLarge) {
        disposition.Ajoute(textes.titre, wxRect(x, 16, largeur, 72));
        disposition.Ajoute(champ.saisie, wxRect(x, 96, largeurSaisie, 124), {valeurLaPlusLarge});
        disposition.Ajoute(champ.note, wxRect(x, 228, largeur, 68), notes);
        const int epaisseur = curseur == curseurAlleles ? 40 : 30;  // room for its marks
        disposition.Ajoute(curseur, wxRect(x, 300, epaisseur, 690));
        disposition.Ajoute(textes.haut, wxRect(x + epaisseur + 4, 300, largeur - epaisseur - 4, 68));
        disposition.Ajoute(textes.bas, wxRect(x + epaisseur + 4, 922, largeur - epaisseur - 4, 68));
    };
    colonne(8, 94, 62, fecondite, curseurFecondite, champFecondite, L"2.500");
    colonne(110, 112, 62, effectifMini, curseurEffectifMini, champEffectifMini, L"10000");
    disposition.Ajoute(boutonMoins, wxRect(174, 96, 23, 124));
    disposition.Ajoute(boutonPlus, wxRect(199, 96, 23, 124));
    colonne(230, 96, 62, effectifMaxi, curseurEffectifMaxi, champEffectifMaxi, L"10000");
    colonne(334, 106, 62, generations, curseurGenerations, champGenerations, L"1000");
    colonne(448, 94, 40, alleles, curseurAlleles, champAlleles, L"4");

    disposition.Ajoute(titrePopulations, wxRect(550, 16, 100, 72));
    disposition.Ajoute(champPopulations.saisie, wxRect(550, 96, 62, 124), {L"1000"});
    disposition.Ajoute(champPopulations.note, wxRect(550, 228, 100, 68), notes);
    disposition.Ajoute(titreGraine, wxRect(550, 312, 100, 72));
    disposition.Ajoute(champGraine.saisie, wxRect(550, 392, 100, 124), {L"4294967295"});
    disposition.Ajoute(boutonGraine, wxRect(550, 524, 100, 124));
    disposition.Ajoute(champGraine.note, wxRect(550, 656, 100, 68), notes);
    disposition.Ajoute(caseCourbeAttendue, wxRect(550, 760, 100, 100));

    disposition.Ajoute(titreFrequences, wxRect(672, 16, 126, 72));
    disposition.Ajoute(titreLetalites, wxRect(804, 16, 194, 72));
    disposition.Ajoute(bornesFrequence[0], wxRect(672, 96, 30, 68));
    disposition.Ajoute(bornesFrequence[1], wxRect(704, 96, 36, 68));
    disposition.Ajoute(bornesLetalite[0], wxRect(804, 96, 30, 68));
    disposition.Ajoute(bornesLetalite[1], wxRect(836, 96, 36, 68));
    for (unsigned k = 0; k < 4; ++k) {
        const int y = 168 + 208 * static_cast<int>(k);
        disposition.Ajoute(numeros[k], wxRect(658, y, 12, 140));
        disposition.Ajoute(curseursFrequence[k], wxRect(672, y, 68, 140));
        disposition.Ajoute(champsFrequence[k].saisie, wxRect(742, y, 54, 140), {L"100.0"});
        disposition.Ajoute(champsFrequence[k].note, wxRect(672, y + 140, 124, 68), notes);
        disposition.Ajoute(curseursLetalite[k], wxRect(804, y, 68, 140));
        disposition.Ajoute(champsLetalite[k].saisie, wxRect(874, y, 54, 140), {L"100.0"});
        disposition.Ajoute(champsLetalite[k].note, wxRect(804, y + 140, 124, 68), notes);
        disposition.Ajoute(valeursSelectives[k], wxRect(932, y, 66, 140), {kValeurSelectiveLaPlusLarge});
    }
}

void Reglages::OnClose(wxCloseEvent&)
{
    Hide();
}

void Reglages::Montre()
{
    Show();
    Raise();
    if (verrouille) {
        attente->SetFocus();
    }
    Update();
}

void Reglages::Verrouille(bool verrou)
{
    verrouille = verrou;
    // Whether this window has the keyboard is asked of the window: the toolkit's focus may
    // name a control of another window (the main window gives its graph the focus at each
    // relabelling) while the keys come here.
    if (verrou && IsActive()) {
        wxWindow* focus = FindFocus();
        focusAvantVerrou = focus != nullptr && wxGetTopLevelParent(focus) == this ? focus : nullptr;
        // Before its control is disabled, which would leave the window no focus at all.
        attente->SetFocus();
    }
    // The tabs stay: the settings of a run can be looked at while it goes.
    for (wxWindow* page : {pagePopulation, pageForces}) {
        for (wxWindow* enfant : page->GetChildren()) {
            enfant->Enable(!verrou);
        }
    }
    if (!verrou) {
        SynchroniseForces();  // what does not apply to the settings stays disabled
    }
    if (!verrou && focusAvantVerrou) {
        focusAvantVerrou->SetFocus();
        focusAvantVerrou = nullptr;
    }
}

void Reglages::OnActive(wxActivateEvent& evenement)
{
    // Clicked during a run, the window gives its keys to the one control that takes them.
    if (evenement.GetActive() && verrouille) {
        attente->SetFocus();
    }
    evenement.Skip();
}
