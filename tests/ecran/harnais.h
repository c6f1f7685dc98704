#pragma once
// What the window tests share: the application is started once per test program, with the
// main window built and shown, as the program does.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/event.h>
#include <wx/string.h>
#include <wx/window.h>

#include "pagea4.h"

class wxDC;
class wxPrintout;
class Points;
class Tgraphique;

class MainFrame;

// Lets the toolkit process events until the condition holds; false after the time limit,
// which is the one given for a normal run times FacteurDAttente().
bool Attend(const std::function<bool()>& condition, int millisecondes = 3000);

// How much slower than normal the program runs here: 1, or what MORVANE_FACTEUR_ATTENTE says
// (the case run under memcheck, about twenty times slower, sets it).
int FacteurDAttente();

// Lets the program sit idle for `tours` turns of its event loop and at least `millisecondes`:
// long enough for what is pending to settle, and for a window that repaints itself at rest
// to paint again and again.
void LaisseAuRepos(int tours = 20, int millisecondes = 200);

// Processes what is pending now: events, idle handlers, deferred destructions.
void Pompe();

// Sends a menu command to the main window and carries it out now, as a click would.
void Commande(int id);

// The main window after its first full paint.
MainFrame& Principale();

// Shows a window and waits until `temoin` (the window or one of its children that paints)
// has painted: by then the toolkit has handled the window's mapping, which it would
// otherwise take, late, for a new request to show it.
void MontreEtAttend(wxWindow* fenetre, wxWindow* temoin);

// Puts the program back as it starts: default parameters, French, no points, the main
// window refreshed whole.
void Retablit();

// The first notebook (a control of tabbed pages) among a window's descendants, depth first;
// none when it has none.
class wxNotebook;
wxNotebook* PremierCarnet(wxWindow* fenetre);

// What the toolkit's libraries wrote on stderr at the level of a warning or above (a
// Gtk-CRITICAL, a Gtk-WARNING), "domain: message", since the program started.
const std::vector<std::string>& AlertesDuToolkit();

// While it lives, a modal dialog that no test's hook answers opens on the screen, as for a
// user, instead of failing the test: for a test that reads it there and closes it.
class DialoguesALEcran {
public:
    DialoguesALEcran();
    ~DialoguesALEcran();
    DialoguesALEcran(const DialoguesALEcran&) = delete;
    DialoguesALEcran& operator=(const DialoguesALEcran&) = delete;
};

// The width a label needs to show its text whole in the font it has now: the text's, and the
// pixel the toolkit adds to a label's best size against needless wrapping (its best size
// itself follows a new font only once the label has been shown in it).
int LargeurEntiere(const wxWindow* libelle);

// Counts a window's paints while it lives.
class CompteurPeintures : public wxEvtHandler {
public:
    explicit CompteurPeintures(wxWindow* fenetre) : fenetre(fenetre)
    {
        fenetre->Bind(wxEVT_PAINT, &CompteurPeintures::OnPaint, this);
    }
    ~CompteurPeintures() override { fenetre->Unbind(wxEVT_PAINT, &CompteurPeintures::OnPaint, this); }

    int nombre = 0;

private:
    void OnPaint(wxPaintEvent& evenement)
    {
        ++nombre;
        evenement.Skip();
    }

    wxWindow* fenetre;
};

// A folder of its own for a test's files, removed with everything in it at the end.
class DossierTemporaire {
public:
    DossierTemporaire();
    ~DossierTemporaire();
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    // The folder, or a file in it.
    wxString Chemin(const wxString& nom = wxString()) const;

private:
    wxString dossier_;
};

// The pixels of a picture that are of exactly this colour.
int Pixels(const wxImage& image, const wxColour& couleur);

// Writes a bitmap to <build>/captures/<nom>.png, for a person to look at.
void Capture(const wxBitmap& image, const char* nom);

// Writes what a window shows on the screen to <build>/captures/<nom>.png, for a person to
// look at, when ImageMagick's import is there to read the screen (the toolkit's screen
// device reads nothing of GTK 3's windows); nothing otherwise.
void CaptureEcran(const wxWindow* fenetre, const char* nom);

// What a window shows on the screen, read from the display server (the toolkit's screen
// device keeps giving its first reading); an empty image when there is nothing to read.
wxImage EcranDe(const wxWindow* fenetre);


// Page 1 of a printout on an A4 page at 100 pixels per inch, rendered as the framework
// does for a printer, on a grey bitmap; false in `imprimee` when the page was refused.
wxBitmap PageImprimee(wxPrintout& page, bool& imprimee);

// The same page drawn on an SVG device: the SVG file's text, where each text drawn on the
// page can be read (UTF-8).
std::string PageImprimeeEnSvg(wxPrintout& page);

// The same page printed by the toolkit's PostScript printer into a file, as a printer
// without a dialog takes it: the file's text.
std::string PageImprimeeEnPostScript(wxPrintout& page);

// A curve's points as a plain list, and the mean of a graph's series `serie` over its
// populations as the literal form (tests/reference) works it out from their points.
std::vector<std::pair<int, double>> ListeDe(const Points& points);
std::vector<std::pair<int, double>> MoyenneLitteraleDe(const Tgraphique& graphe, unsigned serie);
