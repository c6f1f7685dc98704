#include "aide.h"

#include <wx/app.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/splash.h>
#include <wx/sysopt.h>

#include "langue/dictionnaire.h"

namespace {

wxString Chemin(const wxString& repertoire, const wchar_t* fichier)
{
    return repertoire + "/" + fichier;
}

// Lays out every window of `fenetre` that has a sizer, from the outside in.
void Dispose(wxWindow* fenetre)
{
    if (fenetre->GetSizer() != nullptr) {
        fenetre->Layout();
    }
    for (wxWindow* enfant : fenetre->GetChildren()) {
        Dispose(enfant);
    }
}

// The toolkit's help controller, mended.
// - Its window is laid out before it is first shown: shown first, it handed the toolkit its
//   controls at the sizes they were made with, the index's list smaller than the toolkit
//   allows, which then said so on stderr (Gtk-CRITICAL, in GtkScrollbar).
// - A window closed to be built again in another language is destroyed once events are
//   processed, and as it went it told its controller that there was no window any more:
//   this one, by then the new window's, lost it, and the next Help opened a second window.
//   The window that goes is given a controller of no use to tell instead.
// - Help shows its window, hidden or not; the toolkit only raised one it had.
class ControleurDAide : public wxHtmlHelpController {
public:
    using wxHtmlHelpController::wxHtmlHelpController;

    bool Quit() override
    {
        if (m_helpWindow != nullptr) {
            m_helpWindow->SetController(&personne_);
        }
        return wxHtmlHelpController::Quit();
    }

protected:
    wxHtmlHelpFrame* CreateHelpFrame(wxHtmlHelpData* donnees) override
    {
        wxHtmlHelpFrame* cadre = wxHtmlHelpController::CreateHelpFrame(donnees);
        Dispose(cadre);
        return cadre;
    }

    wxWindow* CreateHelpWindow() override
    {
        wxWindow* fenetre = wxHtmlHelpController::CreateHelpWindow();
        if (m_helpFrame != nullptr && !m_helpFrame->IsShown()) {
            m_helpFrame->Show();
        }
        return fenetre;
    }

private:
    wxHtmlHelpController personne_;
};

// The book of that name (its base name, "morvaneenghlp") among those loaded, if it is.
const wxHtmlBookRecord* Livre(wxHtmlHelpController& aide, const wxString& livre)
{
    const wxHtmlBookRecArray& charges = aide.GetHelpData()->GetBookRecArray();
    for (std::size_t i = 0; i < charges.size(); ++i) {
        if (charges[i].GetBookFile().AfterLast(':') == livre + ".hhp") {
            return &charges[i];
        }
    }
    return nullptr;
}

}  // namespace

wxHtmlHelpController* InstalleAide(wxWindow* parent, const wxString& repertoire)
{
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    // The books' pages are HTML whatever the system's table of file types says of them.
    wxSystemOptions::SetOption("filesys.no-mimetypesmanager", 1);
    auto* aide = new ControleurDAide(wxHF_DEFAULT_STYLE, parent);
    const wxLogNull silence;  // a missing book is not an error to show
    aide->Initialize(Chemin(repertoire, L"morvanefrahlp.zip"));
    aide->AddBook(wxFileName(Chemin(repertoire, L"morvaneenghlp.zip")), false);
    aide->AddBook(wxFileName(Chemin(repertoire, L"morvaneesphlp.zip")), false);
    aide->SetShouldPreventAppExit(true);
    return aide;
}

bool LivreCharge(wxHtmlHelpController& aide, const wxString& livre)
{
    return Livre(aide, livre) != nullptr;
}

void AfficheAide(wxHtmlHelpController& aide, const wxString& repertoire, wxWindow* parent, const wxString& page)
{
    const wxString livre = Traduit(L"morvanefrahlp");
    const wxHtmlBookRecord* charge = Livre(aide, livre);
    if (charge == nullptr) {
        // Said once here, rather than leaving an empty help window to speak for itself.
        wxString message = Traduit(L"Fichier d'aide non trouvé\n");
        if (!message.EndsWith("\n")) {
            message += "\n";
        }
        wxMessageBox(message + Chemin(repertoire, (livre + ".zip").wc_str()), Traduit(L"Aide"),
                     wxOK | wxICON_WARNING, parent);
    }
    // The window's own tabs and buttons are the toolkit's, labelled when it is built: built
    // in another language, it is built again.
    static int langueDeLaFenetre = -1;
    if (aide.GetFrame() != nullptr && langueDeLaFenetre != IndiceLangue()) {
        aide.Quit();  // the frame goes, and the controller builds a new one
    }
    langueDeLaFenetre = IndiceLangue();
    // The title's words are the controller's, kept from the language it was made in.
    aide.SetTitleFormat(Traduit(L"Aide : %s"));
    aide.DisplayContents();
    if (charge == nullptr || page.empty()) {
        aide.Display(livre);
        return;
    }
    // The page of this book: asked for by its name, the controller would show the page of
    // the first book that has one of that name, whatever the language.
    wxHtmlHelpWindow* fenetre = aide.GetHelpWindow();
    fenetre->GetHtmlWindow()->LoadPage(charge->GetFullPath(page));
    fenetre->NotifyPageChanged();
}

void AfficheAvertissement(const wxString& repertoire)
{
    const wxString chemin = Chemin(repertoire, Traduit(L"DisclaimimageFra.png").c_str());
    wxBitmap image;
    if (image.LoadFile(chemin, wxBITMAP_TYPE_PNG)) {
        new wxSplashScreen(image, wxSPLASH_CENTRE_ON_SCREEN | wxSPLASH_TIMEOUT, 6000, nullptr, wxID_ANY,
                           wxDefaultPosition, wxDefaultSize, wxSIMPLE_BORDER | wxSTAY_ON_TOP);
    }
    // Paints a new picture at once. Not from inside another event-processing pass (a run in
    // progress), which the toolkit does not nest.
    wxTheApp->Yield(true);
}
