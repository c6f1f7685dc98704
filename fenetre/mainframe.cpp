#include "mainframe.h"
#include "modele/replicats.h"

#include <algorithm>
#include <thread>

#include <wx/cmndata.h>
#include <wx/gauge.h>
#include <wx/html/helpctrl.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/toolbar.h>

#include "aide/aide.h"
#include "aide/apropos.h"
#include "cadre/cadre.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "identifiants.h"
#include "jauge.h"
#include "images/aide.xpm"
#include "images/arret.xpm"
#include "images/castellano.xpm"
#include "images/english.xpm"
#include "images/francais.xpm"
#include "images/icone.xpm"
#include "images/imprime.xpm"
#include "images/lance.xpm"
#include "images/parametres.xpm"
#include "images/quitter.xpm"
#include "langue/systeme.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

MainFrame*& FenetrePrincipale()
{
    static MainFrame* fenetre = nullptr;
    return fenetre;
}

MainFrame::MainFrame()
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame")
{
    SetTitle(L"Génétique des populations");
    FenetrePrincipale() = this;
    DetecteLangue();
    SetBackgroundColour(CouleurFenetres());
    const wxRect& place = RectangleFenetres();
    SetSize(place.x, place.y, place.width, place.height, wxSIZE_AUTO);
    SetMinSize(wxSize(300, 200));
    PetitePolice(this);
    SetIcon(wxIcon(icone_xpm));
    repertoire = wxStandardPaths::Get().GetDataDir();
    CreeGraphiques();
    aPropos = new APropos(this, idFenetreAPropos);
    reglages = new Reglages(this, idFenetreReglages, [this] { SignaleModification(); });
    wxImage::AddHandler(new wxPNGHandler);
    aide = InstalleAide(this, repertoire);
    CreeMenus();
    CreeBarreOutils();
    CreePanneau();
    donneesImpression = new wxPrintData;
    donneesImpression->SetPaperId(wxPAPER_A4);
    // As many threads as the machine has processors, waiting between runs without work.
    atelier = std::make_unique<Atelier>(std::max(1u, std::thread::hardware_concurrency()));
}

MainFrame::~MainFrame()
{
    delete donneesImpression;
    // The help controller is no window: nothing else would free it. Its help window, if
    // open, is one of this window's children, and tells its controller when it goes: it
    // goes first, while the controller is still there to hear it.
    delete aide->GetFrame();
    delete aide;
}

void MainFrame::CreeGraphiques()
{
    const std::vector<wxColour> palette = Palette();
    graphFrequences = new Tgraphique(this, idGraphFrequences, wxPoint(100, 100), wxSize(100, 100),
                                     L"Graphique des Fréquences alléliques", L"Fréquences alléliques", palette[3],
                                     palette[6], palette[0]);
    Parametres& p = Parametres::Instance();
    for (std::uint32_t i = 0; i < p.Ajuste().nbAlleles; ++i) {
        wxString nom = "Defaut";
        graphFrequences->AjouteCourbe(nom, palette[5]);
    }
    graphEffectif = new Tgraphique(this, idGraphEffectif, wxPoint(100, 100), wxSize(100, 100),
                                   L"Graphique de l'effectif", L"Effectif", palette[3], palette[6], palette[0]);
    wxString nom = "Defaut";
    graphEffectif->AjouteCourbe(nom, palette[5]);
}

void MainFrame::CreeMenus()
{
    auto* fichiers = new wxMenu;
    fichiers->Append(idImpression, L"Impression", L"Imprime le diagramme");
    fichiers->Append(idQuitter, L"Quitter", L"Quit the application");
    fichiers->AppendSeparator();
    fichiers->Append(idOuvrirReglages, L"Ouvrir des réglages…");
    fichiers->Append(idEnregistrerReglages, L"Enregistrer les réglages…");
    fichiers->AppendSeparator();
    fichiers->Append(idExporteDonnees, L"Exporter les données…");
    fichiers->Append(idEnregistreImage, L"Enregistrer l'image…");
    fichiers->Append(idCopieImage, L"Copier l'image");
    auto* outils = new wxMenu;
    outils->AppendRadioItem(idMesure, L"Lance une mesure", L"Lance une mesure");
    outils->AppendRadioItem(idArret, L"Arrêt", L"Arrêt");
    outils->Append(idParametres, L"Paramètres", L"Paramètres");
    outils->AppendSeparator();
    outils->Append(idExercices, L"Exercices", CreeMenuExercices());
    auto* langage = new wxMenu;
    langage->AppendCheckItem(idFrancais, L"Français", L"Version Française");
    langage->AppendCheckItem(idEnglish, L"English", L"English version");
    langage->AppendCheckItem(idCastellano, L"Castellano", L"Versión Castellana");
    auto* aideMenu = new wxMenu;
    aideMenu->Append(idAvertissement, L"Avertissement", L"Avertissement");
    aideMenu->Append(idAPropos, L"A propos", L"A propos");
    aideMenu->Append(idAide, L"Aide", L"Aide sur Morvane");
    auto* barre = new wxMenuBar;
    barre->Append(fichiers, L"Fichiers");
    barre->Append(outils, L"Outils");
    barre->Append(langage, L"Langage");
    barre->Append(aideMenu, L"Aide");
    SetMenuBar(barre);
}

void MainFrame::CreeBarreOutils()
{
    auto* barre = new wxToolBar(this, idBarreOutils, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxBORDER_NONE,
                                "toolbar");
    wxImage::AddHandler(new wxXPMHandler);
    const wxBitmap lance(lance_xpm);
    barre->SetToolBitmapSize(lance.GetSize());
    const auto outil = [barre](wxWindowID id, const wchar_t* etiquette, const wxBitmap& image, wxItemKind genre,
                               const wchar_t* bulle) {
        barre->AddTool(id, etiquette, image, wxNullBitmap, genre, bulle, wxEmptyString);
    };
    outil(idMesure, L"Lance une mesure", lance, wxITEM_RADIO, L"Lance une mesure");
    outil(idArret, L"Arrêt", wxBitmap(arret_xpm), wxITEM_RADIO, L"Arrêt");
    barre->AddSeparator();
    outil(idImpression, L"Imprime", wxBitmap(imprime_xpm), wxITEM_NORMAL, L"Imprime l'arbre");
    outil(idParametres, L"Paramètres", wxBitmap(parametres_xpm), wxITEM_NORMAL, L"Paramètres");
    barre->AddSeparator();
    outil(idFrancais, L"Français", wxBitmap(francais_xpm), wxITEM_RADIO, L"Français");
    outil(idEnglish, L"English", wxBitmap(english_xpm), wxITEM_RADIO, L"English");
    outil(idCastellano, L"español", wxBitmap(castellano_xpm), wxITEM_RADIO, L"español");
    barre->AddSeparator();
    outil(idAide, L"Aide", wxBitmap(aide_xpm), wxITEM_NORMAL, L"Aide");
    barre->AddSeparator();
    outil(idQuitter, L"Quitter", wxBitmap(quitter_xpm), wxITEM_NORMAL, L"Sortie");
    barre->Realize();
    SetToolBar(barre);
}

void MainFrame::CreePanneau()
{
    // The values are right-aligned in their column: the figures line up. A caption with
    // too little room beside its value ends with an ellipsis instead of running into it.
    const auto texte = [this](const wchar_t* initial, long style) {
        return new wxStaticText(this, wxID_ANY, initial, wxPoint(10, 10), wxSize(20, 100), wxST_NO_AUTORESIZE | style,
                                "staticText");
    };
    const long legende = wxST_ELLIPSIZE_END;
    const long nombre = wxALIGN_RIGHT;
    textePanmixie = texte(L"<-- panmixie -->", legende);
    texteEchap = texte(L"Echap pour interrompre", legende);
    texteEchap->Disable();
    texteEffectifMini = texte(L"Effectif Mini", legende);
    valeurEffectifMini = texte(L"valnum", nombre);
    texteEffectifMaxi = texte(L"Effectif Maxi", legende);
    valeurEffectifMaxi = texte(L"valnum", nombre);
    texteGenerations = texte(L"Nb générations", legende);
    valeurGenerations = texte(L"valnum", nombre);
    texteFecondite = texte(L"Fécondité", legende);
    valeurFecondite = texte(L"valnum", nombre);
    jauge = new Jauge(this, idJauge);
    valeurJauge = texte(L"0", nombre);
    // Shown from the first run on.
    texteGraine = texte(L"Graine", legende);
    texteGraine->Hide();
    valeurGraine = texte(L"", nombre);
    valeurGraine->Hide();
    texteBilan = texte(L"", legende);
}

void MainFrame::AfficheJauge(int valeur)
{
    jauge->SetValue(valeur);
    valeurJauge->SetLabel(wxString::Format("%d", valeur));
}
