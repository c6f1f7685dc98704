// The identifiers and the main window's event table live in one file: both are built by
// static initialisation, and the table must see the identifiers already allocated.
#include "identifiants.h"
#include "mainframe.h"

#include <wx/choice.h>
#include <wx/html/htmlwin.h>
#include <wx/utils.h>

// Definitions in one file are initialised from top to bottom, so a new identifier goes above the
// event table that uses it. Quitting by this command calls the same OnClose as closing the window.
const wxWindowID idQuitter = wxNewId();
const wxWindowID idImpression = wxNewId();
// This identifier, like those of Stop, Pause, Step and Continue, names both a menu item and a
// toolbar tool: AccordeCommandes sets the two through the one value.
const wxWindowID idMesure = wxNewId();
const wxWindowID idParametres = wxNewId();
const wxWindowID idArret = wxNewId();
// Also sent by OnCrochetClavier, which turns Space into this command while its menu item is
// enabled.
const wxWindowID idPause = wxNewId();
const wxWindowID idPas = wxNewId();
const wxWindowID idContinue = wxNewId();
const wxWindowID idRemiseACumul = wxNewId();
const wxWindowID idContraste = wxNewId();
// Both share OnAlleleSeul, which takes this one as allele 0 and the other as allele 1; choosing
// the allele already shown alone sets -1 again.
const wxWindowID idAlleleUnSeul = wxNewId();
const wxWindowID idAlleleDeuxSeul = wxNewId();
// OnEchelle looks the three scales up by identifier in the Echelles table; one without a row there
// would leave the scale as it was.
const wxWindowID idEchelleCent = wxNewId();
const wxWindowID idEchelleDix = wxNewId();
const wxWindowID idEchelleUn = wxNewId();
// Belongs to a choice control, not a menu item, hence its EVT_CHOICE entry.
const wxWindowID idRythme = wxNewId();
const wxWindowID idAvertissement = wxNewId();
const wxWindowID idAPropos = wxNewId();
const wxWindowID idAide = wxNewId();
const wxWindowID idFrancais = wxNewId();
const wxWindowID idEnglish = wxNewId();
const wxWindowID idCastellano = wxNewId();
const wxWindowID idBarreOutils = wxNewId();
const wxWindowID idFenetreAPropos = wxNewId();
const wxWindowID idFenetreReglages = wxNewId();
const wxWindowID idJauge = wxNewId();
const wxWindowID idGraphFrequences = wxNewId();
const wxWindowID idGraphEffectif = wxNewId();
const wxWindowID idExporteDonnees = wxNewId();
const wxWindowID idEnregistreImage = wxNewId();
const wxWindowID idCopieImage = wxNewId();
const wxWindowID idOuvrirReglages = wxNewId();
const wxWindowID idEnregistrerReglages = wxNewId();
const wxWindowID idExercices = wxNewId();
// A shorter kNbExercices would not compile, but a longer one would leave the added identifiers at
// zero: a new exercise needs its wxNewId here and its own entry in the table below.
const std::array<wxWindowID, kNbExercices> idExercice = {wxNewId(), wxNewId(), wxNewId(), wxNewId(),
                                                          wxNewId(), wxNewId(), wxNewId(), wxNewId(),
                                                          wxNewId(), wxNewId(), wxNewId()};

// Static table from which wxWidgets finds the handler of an event by type and identifier. Toolbar
// tools send the same event type as menu items, so one EVT_MENU entry serves both. EVT_CHAR_HOOK
// sees a key before the control with the focus does, which is why its handler must call Skip for
// the keys it does not use.
wxBEGIN_EVENT_TABLE(MainFrame, wxFrame)
    EVT_PAINT(MainFrame::OnPaint)
    EVT_CLOSE(MainFrame::OnClose)
    EVT_MENU(idQuitter, MainFrame::OnQuitter)
    EVT_MENU(idImpression, MainFrame::OnPrevisualisation)
    EVT_MENU(idParametres, MainFrame::OnParametres)
    EVT_MENU(idMesure, MainFrame::OnLanceMesure)
    EVT_MENU(idAvertissement, MainFrame::OnAvertissement)
    EVT_MENU(idAPropos, MainFrame::OnAPropos)
    EVT_MENU(idAide, MainFrame::OnAide)
    EVT_MENU(idArret, MainFrame::OnArret)
    EVT_CHAR_HOOK(MainFrame::OnCrochetClavier)
    EVT_MENU(idPause, MainFrame::OnPause)
    EVT_MENU(idPas, MainFrame::OnPas)
    EVT_MENU(idContinue, MainFrame::OnContinue)
    EVT_MENU(idRemiseACumul, MainFrame::OnRemiseACumul)
    EVT_MENU(idContraste, MainFrame::OnContraste)
    EVT_MENU(idAlleleUnSeul, MainFrame::OnAlleleSeul)
    EVT_MENU(idAlleleDeuxSeul, MainFrame::OnAlleleSeul)
    EVT_MENU(idEchelleCent, MainFrame::OnEchelle)
    EVT_MENU(idEchelleDix, MainFrame::OnEchelle)
    EVT_MENU(idEchelleUn, MainFrame::OnEchelle)
    EVT_CHOICE(idRythme, MainFrame::OnRythme)
    EVT_MENU(idFrancais, MainFrame::OnFrancais)
    EVT_MENU(idEnglish, MainFrame::OnEnglish)
    EVT_MENU(idCastellano, MainFrame::OnCastellano)
    EVT_MENU(idExercice[0], MainFrame::OnExercice)
    EVT_MENU(idExercice[1], MainFrame::OnExercice)
    EVT_MENU(idExercice[2], MainFrame::OnExercice)
    EVT_MENU(idExercice[3], MainFrame::OnExercice)
    EVT_MENU(idExercice[4], MainFrame::OnExercice)
    EVT_MENU(idExercice[5], MainFrame::OnExercice)
    EVT_MENU(idExercice[6], MainFrame::OnExercice)
    EVT_MENU(idExercice[7], MainFrame::OnExercice)
    EVT_MENU(idExercice[8], MainFrame::OnExercice)
    EVT_MENU(idExercice[9], MainFrame::OnExercice)
    EVT_MENU(idExercice[10], MainFrame::OnExercice)
    // The help window's links come up to this window, its parent: the exercises' own.
    EVT_HTML_LINK_CLICKED(wxID_ANY, MainFrame::OnLienAide)
wxEND_EVENT_TABLE()
