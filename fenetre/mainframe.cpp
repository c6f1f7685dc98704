#include "mainframe.h"
#include "modele/atelier.h"
#include "partage/controleur.h"

#include <algorithm>

#include <wx/choice.h>
#include <wx/cmndata.h>
#include <wx/gauge.h>
#include <wx/html/helpctrl.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/stdpaths.h>
#include <wx/toolbar.h>

#include "aide/aide.h"
#include "aide/apropos.h"
#include "cadre/cadre.h"
#include "fichiers.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "identifiants.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "panneau.h"
#include "rythmes.h"
#include "suivie.h"
#include "tablecommandes.h"
#include "vues.h"
#include "images/icone.xpm"
#include "langue/systeme.h"
#include "partage/configuration.h"
#include "reglages/reglages.h"

// Returns a reference, so that the constructor can store the window through it; the pointer is
// null until then.
MainFrame*& FenetrePrincipale()
{
    static MainFrame* fenetre = nullptr;
    return fenetre;
}

// The cast to ObservateurDuRun is made here because that base is private: make_unique could not
// convert the window itself.
MainFrame::MainFrame()
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
              wxDEFAULT_FRAME_STYLE | wxFULL_REPAINT_ON_RESIZE, "frame"),
      // As many threads as the processors this program may use, waiting between runs without
      // work.
      controleur(std::make_unique<Controleur>(static_cast<ObservateurDuRun&>(*this), ProcesseursDisponibles()))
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
    ChoisitContraste(false);  // the graphs start in the normal colours, the settings' display follows
    CreeGraphiques();
    // The callback calls Place, which goes through panneau, still null at this point: it must not
    // run before the constructor has created the panel.
    vues = std::make_unique<VuesDuBas>(this, *graphEffectif, *graphFrequences, *controleur, reglagesAffiches, [this] {
        Place();
        Refresh(false);
    });
    suivie = std::make_unique<Suivie>(this, *graphFrequences, *graphEffectif);
    aPropos = new APropos(this, idFenetreAPropos);
    reglages = new Reglages(this, idFenetreReglages, [this] { SignaleModification(); });
    aide = InstalleAide(this, repertoire);
    CreeMenus();
    CreeBarreOutils();
    // After the graphs and the menu bar, because it sets both the axis and the menu's mark.
    AccordeEchelle();
    panneau = std::make_unique<PanneauGauche>(this, *vues, *suivie);
    fichiers = std::make_unique<CommandesDesFichiers>(this, *controleur, *graphFrequences, *vues, repertoire, [this] {
        // The settings window takes the loaded values before the change is announced to this one.
        reglages->Recharge();
        SignaleModification();
    });
    donneesImpression = new wxPrintData;
    donneesImpression->SetPaperId(wxPAPER_A4);
}

// The unique_ptr members go after this body, in reverse order of declaration, the controller last
// of them; the child windows, graphs included, go later still, with the wxFrame base.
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
    // Position and size are provisional: Place computes them from the window's size.
    graphFrequences = new Tgraphique(this, idGraphFrequences, wxPoint(100, 100), wxSize(100, 100),
                                     L"Graphique des Fréquences alléliques", L"Fréquences alléliques", palette[3],
                                     palette[6], palette[0]);
    // With several populations, how many fixed and lost each allele, by the 100 and 0 lines.
    graphFrequences->comptesAuxBords = true;
    graphFrequences->valeursEnPourcents = true;
    // One curve per allele, so that AccordeSeries finds the count it expects and only renames and
    // recolours them.
    for (std::uint32_t i = 0; i < Configuration::Instance().parametres.nbAlleles; ++i) {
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
    auto* barre = new wxMenuBar;
    for (const DescriptionMenu& description : MenusDeLaBarre()) {
        auto* menu = new wxMenu;
        for (const wxWindowID id : description.articles) {
            if (id == wxID_SEPARATOR) {
                menu->AppendSeparator();
                continue;
            }
            // Every id in the menus' table needs an entry among the commands, as the result is
            // dereferenced untested; separators have been dealt with above.
            const DescriptionCommande& c = *DescriptionDe(id);
            if (id == idExercices) {
                menu->Append(id, c.cle, CreeMenuExercices(), c.aide);
            } else {
                menu->Append(id, c.cle, c.aide, c.genreMenu);
            }
        }
        barre->Append(menu, description.titre);
    }
    SetMenuBar(barre);
}

void MainFrame::CreeBarreOutils()
{
    auto* barre = new wxToolBar(this, idBarreOutils, wxDefaultPosition, wxDefaultSize, wxTB_HORIZONTAL | wxBORDER_NONE,
                                "toolbar");
    // One command's picture sets the size for the whole bar, before any tool is added.
    barre->SetToolBitmapSize(wxBitmap(DescriptionDe(idMesure)->image).GetSize());
    for (const wxWindowID id : OutilsDeLaBarre()) {
        if (id == wxID_SEPARATOR) {
            barre->AddSeparator();
            continue;
        }
        if (id == idRythme) {
            choixRythme = new wxChoice(barre, idRythme);
            barre->AddControl(choixRythme);
            continue;
        }
        const DescriptionCommande& c = *DescriptionDe(id);
        barre->AddTool(id, c.cle, wxBitmap(c.image), wxNullBitmap, c.genreOutil, c.bulle, wxEmptyString);
    }
    // Needs choixRythme, created in the loop above, and comes before Realize so that the bar is
    // laid out with the list at its final width.
    RelabelleRythmes();
    barre->Realize();
    SetToolBar(barre);
}

void MainFrame::RelabelleRythmes()
{
    const auto largeurDesNoms = [this] {
        int largeur = 0;
        for (const unsigned r : RythmesProposes()) {
            largeur = std::max(largeur, choixRythme->GetTextExtent(NomDuRythme(r)).x);
        }
        return largeur;
    };
    // As wide as its longest name in any language: the toolbar keeps its place when the
    // language changes.
    const int langue = IndiceLangue();
    int largeur = 0;
    for (int l = 0; l < 3; ++l) {
        // NomDuRythme follows the current language, so each one is made current in turn for
        // measuring; the user's must be back before the names are listed below.
        IndiceLangue() = l;
        largeur = std::max(largeur, largeurDesNoms());
    }
    IndiceLangue() = langue;
    wxArrayString noms;
    int choix = 0;
    for (std::size_t i = 0; i < RythmesProposes().size(); ++i) {
        noms.Add(NomDuRythme(RythmesProposes()[i]));
        // A pace that is not in the list leaves the first entry selected.
        choix = RythmesProposes()[i] == rythme ? static_cast<int>(i) : choix;
    }
    choixRythme->Set(noms);
    choixRythme->SetSelection(choix);
    choixRythme->SetToolTip(TexteDe(L"Vitesse des mesures, en générations par seconde"));
    const wxSize taille = choixRythme->GetBestSize();
    if (margeRythmes < 0) {
        // The best width is that of the names just set, so the current language's longest name is
        // taken off, not the longest of all. With a best width of 130 and a longest name of 90,
        // the margin is 40; if another language needs 110, the list is 150 wide in every language.
        margeRythmes = taille.x - largeurDesNoms();
    }
    const int voulue = largeur + margeRythmes;
    if (choixRythme->GetMinSize().x != voulue) {
        choixRythme->SetMinSize(wxSize(voulue, -1));
        choixRythme->SetSize(wxSize(voulue, taille.y));
    }
}
