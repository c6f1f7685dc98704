/*
 * Builds the About window once, a framed box with a painted drawing on the left and a column of
 * texts and a button on the right. The button and the window's own close both end in the same
 * handler, which hides the frame, so that it can be shown again without being rebuilt.
 */
#include "apropos.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "cadre/cadre.h"
#include "images/ardoise.xpm"
#include "images/icone.xpm"
#include "langue/dictionnaire.h"

namespace {

// Allocated before the event table below, which is built by static initialisation too.
const wxWindowID idFermer = wxNewId();

const wchar_t* const kAuteur = L"Projet Morvane";
const wchar_t* const kVille = L"Grenoble";
const wchar_t* const kProduit = L"Morvane";

}  // namespace

// The header's extern declaration gives this constant external linkage; without it, a const at
// namespace scope would stay private to this source.
const wchar_t* const kLigneVersion = L"1.0.0.0 W 64";

wxBEGIN_EVENT_TABLE(APropos, wxFrame)
    EVT_BUTTON(idFermer, APropos::OnFermer)
    EVT_CLOSE(APropos::OnCloseWindow)
wxEND_EVENT_TABLE()

wxBEGIN_EVENT_TABLE(wxPanelArdoise, wxPanel)
    EVT_PAINT(wxPanelArdoise::OnPaint)
wxEND_EVENT_TABLE()

APropos::APropos(wxWindow* parent, wxWindowID id)
    : wxFrame(parent, id, L"A propos", wxPoint(300, 100), wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame")
{
    PetitePolice(this);
    SetBackgroundColour(CouleurFenetres());
    const wxRect& r = RectangleFenetres();
    // Puts the top left corner at the middle of the reference rectangle: for x 100 and width 800,
    // at 500. The 300 by 100 size is provisional, as SetSizerAndFit below replaces it.
    SetSize(r.x + r.width / 2, r.y + r.height / 2, 300, 100, wxSIZE_AUTO);
    SetIcon(wxIcon(icone_xpm));

    auto* ardoise = new wxPanelArdoise(this);
    auto* cadre = new wxStaticBoxSizer(wxHORIZONTAL, this, wxString(kAuteur) + " " + kVille);
    auto* gauche = new wxBoxSizer(wxVERTICAL);
    gauche->Add(ardoise, 1, wxEXPAND | wxALL, 0);
    auto* droite = new wxBoxSizer(wxVERTICAL);
    const auto texte = [this](const wchar_t* contenu) {
        return new wxStaticText(this, wxID_ANY, contenu, wxDefaultPosition, wxDefaultSize, 0, "staticText");
    };
    droite->Add(texte(kProduit), 1, wxALL, 4);
    droite->Add(texte(kLigneVersion), 1, wxALL, 4);
    droite->Add(texte(kLigneDates), 1, wxALL, 4);
    droite->Add(new wxButton(this, idFermer, L"Fermer", wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                             "button"),
                1, wxALL, 4);
    cadre->Add(gauche, 1, wxEXPAND | wxALL, 4);
    cadre->Add(droite, 1, wxALL, 4);
    SetSizerAndFit(cadre);
}

void APropos::OnFermer(wxCommandEvent&)
{
    Show(false);
}

void APropos::OnCloseWindow(wxCloseEvent&)
{
    // Neither destroys the frame nor skips the event, so the toolkit's default destruction does
    // not happen.
    wxCommandEvent fermer(wxEVT_BUTTON, 0);
    OnFermer(fermer);
}

wxPanelArdoise::wxPanelArdoise(wxWindow* parent)
    : wxPanel(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxBORDER_NONE, "panel")
{
}

void wxPanelArdoise::OnPaint(wxPaintEvent&)
{
    const wxBitmap dessin(ardoise_xpm);
    // A paint handler must create its wxPaintDC, even to draw nothing, or some platforms keep
    // sending paint events.
    wxPaintDC dc(this);
    dc.DrawBitmap(dessin, dc.GetDeviceOrigin(), false);
}
