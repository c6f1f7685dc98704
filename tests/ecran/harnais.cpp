/*
 * Starts the real application once, in main, and runs the tests against that live window without
 * ever entering the toolkit's main loop. Events therefore move only when a helper pumps them: the
 * waiting helpers repeat Pompe until a condition or a time limit is met. Toolkit assertions and
 * unexpected modal dialogs become test failures, while library warnings are recorded for tests to
 * read. The remaining helpers turn windows and printouts into bitmaps, text or point lists, and
 * Retablit undoes what one test leaves for the next.
 */
#include "harnais.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include <wx/spinctrl.h>
#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/generic/printps.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/print.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include <glib.h>

#include "app/lignedecommande.h"
#include "lecturex.h"
#include "app/projetdebaseapp.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/suivie.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/parametres.h"
#include "reference/reference.h"
#include "reglages/reglages.h"

// Supplies the toolkit's application glue without a main function, since the one below creates the
// application itself to hand it the file of the command line.
wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

namespace {

// A failed assertion of the toolkit is a failed test, not a dialog that waits forever.
void EchecAssertion(const wxString& fichier, int ligne, const wxString& fonction, const wxString& condition,
                    const wxString& message)
{
    // The failure is not fatal: it carries the toolkit's own file and line, and the running test
    // goes on after it.
    ADD_FAILURE_AT(fichier.utf8_str(), ligne) << "toolkit assertion in " << fonction << ": " << condition << " "
                                              << message;
}

// How many DialoguesALEcran live.
int dialoguesALEcran = 0;

// What the toolkit has said at the level of a warning or above, since the program started.
std::vector<std::string>& Alertes()
{
    // Built at the first call, so a message that arrives early still finds the list ready.
    static std::vector<std::string> alertes;
    return alertes;
}

// Every message of the toolkit's libraries goes through here, then on to stderr as before.
GLogWriterOutput EcritLeMessage(GLogLevelFlags niveau, const GLogField* champs, gsize nombre, gpointer donnees)
{
    // The level is a set of bits that can carry flags besides the level itself, hence the mask
    // rather than a comparison.
    if ((niveau & (G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING)) != 0) {
        // The fields that are text end with a zero (their length is -1).
        const auto champ = [&](const std::string& cle) {
            // A field that is absent gives an empty string, so a message without a domain is kept
            // as ": message".
            for (gsize i = 0; i < nombre; ++i) {
                if (cle == champs[i].key && champs[i].length < 0) {
                    return std::string(static_cast<const char*>(champs[i].value));
                }
            }
            return std::string();
        };
        Alertes().push_back(champ("GLIB_DOMAIN") + ": " + champ("MESSAGE"));
    }
    return g_log_writer_default(niveau, champs, nombre, donnees);
}

// A modal dialog that no test expects fails the test and is closed at once, instead of
// waiting for a click that never comes. Registered first, it is asked last: the hooks of the
// dialogs a test expects (wxTEST_DIALOG) answer before it.
class DialogueInattendu : public wxModalDialogHook {
protected:
    int Enter(wxDialog* dialogue) override
    {
        // wxID_NONE lets the dialog open normally; another value, such as the wxID_CANCEL below,
        // becomes the result of ShowModal without the dialog being shown.
        if (dialoguesALEcran > 0) {
            return wxID_NONE;  // shown, for the test that closes it
        }
        const auto* message = dynamic_cast<wxMessageDialog*>(dialogue);
        ADD_FAILURE() << "a modal dialog opened that no test expected: "
                      << (message != nullptr ? message->GetMessage() : dialogue->GetTitle()).utf8_string();
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

}  // namespace

wxNotebook* PremierCarnet(wxWindow* fenetre)
{
    // The window itself is tried before its children, so a notebook passed in is returned as it
    // is. The pointer must not be null, as its children are read next.
    if (auto* carnet = dynamic_cast<wxNotebook*>(fenetre)) {
        return carnet;
    }
    for (wxWindow* enfant : fenetre->GetChildren()) {
        if (wxNotebook* carnet = PremierCarnet(enfant)) {
            return carnet;
        }
    }
    return nullptr;
}

const std::vector<std::string>& AlertesDuToolkit()
{
    // This is the live list, not a copy: it can grow while a test runs, so a test that compares
    // before and after must keep the earlier size.
    return Alertes();
}

DialoguesALEcran::DialoguesALEcran()
{
    // A count rather than a flag, so that with two of these objects alive the end of one leaves
    // dialogs allowed.
    ++dialoguesALEcran;
}

DialoguesALEcran::~DialoguesALEcran()
{
    --dialoguesALEcran;
}

void Pompe()
{
    // Handling one event can queue others, so a single round may leave work behind. The inner loop
    // runs as long as an idle handler asks for more; one that always asks would hold the program
    // here.
    for (int i = 0; i < 3; ++i) {
        wxTheApp->Yield(true);
        wxTheApp->ProcessPendingEvents();
        while (wxTheApp->ProcessIdle()) {
        }
    }
}

void Commande(int id)
{
    // The event goes straight to the frame's handlers and is finished on return, but repaints or
    // deferred work it causes wait for the next Pompe.
    wxCommandEvent commande(wxEVT_MENU, id);
    FenetrePrincipale()->ProcessWindowEvent(commande);
}

int FacteurDAttente()
{
    static const int facteur = [] {
        // Read once, at the first call. Text that is not a number reads as 0 and, like a negative
        // value, is raised to 1; "20" gives 20.
        const char* valeur = std::getenv("MORVANE_FACTEUR_ATTENTE");
        const int lu = valeur != nullptr ? std::atoi(valeur) : 1;
        return std::max(lu, 1);
    }();
    return facteur;
}

bool Attend(const std::function<bool()>& condition, int millisecondes)
{
    // With the default 3000 ms and a factor of 20 the limit is 60000 ms. The condition is tested
    // before the clock, so one that already holds returns without pumping, and one met by the last
    // pump still counts.
    const long limite = static_cast<long>(millisecondes) * FacteurDAttente();
    wxStopWatch chrono;
    while (!condition()) {
        if (chrono.Time() > limite) {
            return false;
        }
        Pompe();
        wxMilliSleep(1);
    }
    return true;
}

void LaisseAuRepos(int tours, int millisecondes)
{
    wxStopWatch chrono;
    // Both minimums must be reached: twenty quick turns pause for about 100 ms in all, so by
    // default the turns go on until 200 ms have passed.
    for (int tour = 0; tour < tours || chrono.Time() < millisecondes; ++tour) {
        Pompe();
        wxMilliSleep(5);
    }
}

MainFrame& Principale()
{
    MainFrame* fenetre = FenetrePrincipale();
    Attend([fenetre] { return !fenetre->aRetraduire && !fenetre->parametresModifies; });
    return *fenetre;
}

int LargeurEntiere(const wxWindow* libelle)
{
    return libelle->GetTextExtent(libelle->GetLabel()).x + 1;
}

void MontreEtAttend(wxWindow* fenetre, wxWindow* temoin)
{
    // The handler is bound before Show so that the first paint is not missed, and Skip lets the
    // window's own painting run. It refers to this local variable, so it must be unbound before
    // returning, and through the same object, which is how the toolkit recognises it.
    bool peint = false;
    const auto auPaint = [&peint](wxPaintEvent& e) {
        peint = true;
        e.Skip();
    };
    temoin->Bind(wxEVT_PAINT, auPaint);
    fenetre->Show();
    temoin->Refresh();
    Attend([&peint] { return peint; });
    temoin->Unbind(wxEVT_PAINT, auPaint);
}

void Retablit()
{
    MainFrame& f = *FenetrePrincipale();
    Configuration::Instance() = Configuration();
    IndiceLangue() = 0;
    f.reglages->Recharge();
    f.graphFrequences->EffacePoints();
    f.graphEffectif->EffacePoints();
    f.vues->ChoisitVue(0);
    Commande(idEchelleCent);
    f.suivie->choixSuivie->SetValue(0);
    // Principale waits for these two flags to clear; raising them first makes it wait for a new
    // full paint instead of returning at once.
    f.aRetraduire = true;
    f.parametresModifies = true;
    f.Refresh(true);
    f.Update();
    Principale();
}

DossierTemporaire::DossierTemporaire() : dossier_(wxFileName::CreateTempFileName("morvane"))
{
    // Asking for a temporary name also creates an empty file under it, which must go before a
    // folder can take the name.
    wxRemoveFile(dossier_);
    wxFileName::Mkdir(dossier_);
}

DossierTemporaire::~DossierTemporaire()
{
    wxFileName::Rmdir(dossier_, wxPATH_RMDIR_RECURSIVE);
}

wxString DossierTemporaire::Chemin(const wxString& nom) const
{
    return nom.empty() ? dossier_ : dossier_ + "/" + nom;
}

void Capture(const wxBitmap& image, const char* nom)
{
    const wxString dossier = wxString(MORVANE_CAPTURES);
    wxFileName::Mkdir(dossier, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    image.SaveFile(dossier + "/" + nom + ".png", wxBITMAP_TYPE_PNG);
}

void CaptureEcran(const wxWindow* fenetre, const char* nom)
{
    const wxString import = "/usr/bin/import";
    if (!wxFileName::IsFileExecutable(import)) {
        return;
    }
    const wxString dossier = wxString(MORVANE_CAPTURES);
    wxFileName::Mkdir(dossier, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    const wxRect place = fenetre->GetScreenRect();
    // The whole screen is captured, then cut to the window: 800 by 600 at (10, 20) gives
    // "800x600+10+20".
    const wxString commande = wxString::Format("%s -window root -crop %dx%d+%d+%d %s/%s.png", import, place.width,
                                               place.height, place.x, place.y, dossier, nom);
    wxArrayString sortie, erreurs;
    // Waiting for the command would normally disable the program's windows, which could change the
    // very picture being taken; wxEXEC_NODISABLE prevents that.
    wxExecute(commande, sortie, erreurs, wxEXEC_SYNC | wxEXEC_NODISABLE);
}

wxImage EcranDe(const wxWindow* fenetre)
{
    const wxRect place = fenetre->GetScreenRect();
    std::vector<unsigned char> pixels = PixelsDeLEcran(place.x, place.y, place.width, place.height);
    if (pixels.empty()) {
        return wxImage();
    }
    // The image is not cleared first because the copy fills it: both sides hold three bytes per
    // pixel, row after row, so 2 by 2 pixels are 12 bytes.
    wxImage image(place.GetSize(), false);
    std::copy(pixels.begin(), pixels.end(), image.GetData());
    return image;
}

wxBitmap PageImprimee(wxPrintout& page, bool& imprimee)
{
    // A4 at 100 pixels per inch: 210 / 25.4 * 100 is about 827, and 297 / 25.4 * 100 about 1169.
    // The grey stays visible wherever the page paints nothing.
    wxBitmap bitmap(827, 1169);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxGREY_BRUSH);
    dc.Clear();
    imprimee = ImprimeSurA4(page, dc);
    // The bitmap must leave the device before it is handed out and used elsewhere.
    dc.SelectObject(wxNullBitmap);
    return bitmap;
}

std::string PageImprimeeEnSvg(wxPrintout& page)
{
    const DossierTemporaire dossier;
    const wxString chemin = dossier.Chemin("page.svg");
    {
        // The inner block ends the device, which completes the file, before it is read back.
        wxSVGFileDC dc(chemin, 827, 1169);
        EXPECT_TRUE(ImprimeSurA4(page, dc));
    }
    wxString texte;
    wxFFile fichier(chemin);
    EXPECT_TRUE(fichier.IsOpened() && fichier.ReadAll(&texte, wxConvUTF8));
    return texte.utf8_string();
}

std::string PageImprimeeEnPostScript(wxPrintout& page)
{
    const DossierTemporaire dossier;
    wxPrintData donnees;
    donnees.SetPaperId(wxPAPER_A4);
    donnees.SetPrintMode(wxPRINT_MODE_FILE);
    donnees.SetFilename(dossier.Chemin("page.ps"));
    // Without a range of pages the printer prints none, and says it printed.
    wxPrintDialogData dialogue(donnees);
    dialogue.SetFromPage(1);
    dialogue.SetToPage(1);
    wxPostScriptPrinter imprimante(&dialogue);
    EXPECT_TRUE(imprimante.Print(nullptr, &page, false));
    wxString texte;
    wxFFile fichier(dossier.Chemin("page.ps"));
    EXPECT_TRUE(fichier.IsOpened() && fichier.ReadAll(&texte, wxConvISO8859_1));
    // ISO 8859-1 pairs each byte with one character, so reading and converting back returns the
    // file's bytes unchanged, whatever they are.
    return texte.ToStdString(wxConvISO8859_1);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests, as the build does to give each suite its own entry, needs no screen.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    // The program starts in French, as on a system set to French (France); unless a test
    // runs it under the locale of its environment (MORVANE_ESSAI_LOCALE set), as it was from
    // the start of the process.
    if (std::getenv("MORVANE_ESSAI_LOCALE") == nullptr) {
        // LC_ALL and LC_MESSAGES take precedence over LANG, so they are removed for LANG to
        // decide. This has to happen before the toolkit starts and reads the locale.
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "fr_FR.UTF-8", 1);
    }
    // The command line as the program reads it: the toolkit sees none of it.
    const LigneDeCommande ligne = LitLigneDeCommande(argc, argv);
    if (ligne.suite != LigneDeCommande::Suite::Demarre) {
        std::fprintf(stderr, "the program would not start with this command line: %s\n", ligne.erreur.c_str());
        return 2;
    }
    // Installed before the toolkit starts, so that messages from its start are recorded too.
    g_log_set_writer_func(EcritLeMessage, nullptr, nullptr);
    wxApp::SetInstance(new ProjetdeBaseApp(ligne.fichier));
    // A count of one passes the program's name alone; the toolkit takes it by reference, hence the
    // variable.
    int seul = 1;
    if (!wxEntryStart(seul, argv)) {
        return 1;
    }
    // The default target would show log messages in dialogs; the call returns the former target,
    // which the caller must delete.
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxSetAssertHandler(EchecAssertion);
    // From here the steps of the toolkit's own entry function are done by hand, with the tests run
    // in place of its main loop.
    if (!wxTheApp->CallOnInit()) {
        return 1;
    }
    DialogueInattendu dialogueInattendu;
    dialogueInattendu.Register();
    const int resultat = RUN_ALL_TESTS();
    dialogueInattendu.Unregister();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return resultat;
}

int Pixels(const wxImage& image, const wxColour& couleur)
{
    int n = 0;
    for (int y = 0; y < image.GetHeight(); ++y) {
        for (int x = 0; x < image.GetWidth(); ++x) {
            // A match adds 1. The comparison is exact, so the blended pixels at the edge of
            // smoothed text or lines are not counted.
            n += wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)) == couleur;
        }
    }
    return n;
}

std::vector<std::pair<int, double>> ListeDe(const Points& points)
{
    return std::vector<std::pair<int, double>>(points.begin(), points.end());
}

std::vector<std::pair<int, double>> MoyenneLitteraleDe(const Tgraphique& graphe, unsigned serie)
{
    std::vector<std::vector<std::pair<int, double>>> populations;
    for (unsigned p = 0; p < graphe.NbPopulations(); ++p) {
        // One list per population, in order; `serie` must be a valid index of the graph's curves,
        // as it is not checked here.
        populations.push_back(ListeDe(graphe.Courbes()[serie].DePopulation(p)));
    }
    return MoyenneLitterale(populations);
}
