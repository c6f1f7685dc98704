// Help books and the disclaimer picture, read from the data directory.
#include <gtest/gtest.h>

#include <functional>

#include <wx/app.h>

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/notebook.h>
#include <wx/stockitem.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/splash.h>
#include <wx/testing.h>
#include <wx/toplevel.h>

#include "aide/aide.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "langue/dictionnaire.h"

namespace {

// Counts what is written to the toolkit's log while it lives.
class Journal : public wxLog {
public:
    // SetActiveTarget returns the target it replaces, and the destructor puts that one back.
    // Nested journals must therefore end in the reverse order of their creation.
    Journal() : precedent_(wxLog::SetActiveTarget(this)) {}
    ~Journal() override { wxLog::SetActiveTarget(precedent_); }
    int messages = 0;

protected:
    // This override takes each record before the toolkit formats or shows it, so a logged error is
    // counted here and opens no window that would hold up the test.
    void DoLogRecord(wxLogLevel, const wxString&, const wxLogRecordInfo&) override { ++messages; }

private:
    wxLog* precedent_;
};

class Aide : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override
    {
        // Closed as a user closes it: a test that sets the language without the toolkit's
        // catalogue leaves no window built in a mixture of the two.
        if (f.aide->GetFrame() != nullptr) {
            f.aide->GetFrame()->Close();
            Pompe();
        }
        Retablit();
    }

    // Lists the splash screens still alive, oldest first, in the order of the toolkit's list of
    // top-level windows. A closed one stays in that list until its delayed destruction, hence the
    // IsScheduledForDestruction test.
    std::vector<wxSplashScreen*> Avertissements()
    {
        std::vector<wxSplashScreen*> fenetres;
        // This loop variable hides the fixture's f.
        for (wxWindow* f : wxTopLevelWindows) {
            if (auto* s = dynamic_cast<wxSplashScreen*>(f); s && !wxTheApp->IsScheduledForDestruction(s)) {
                fenetres.push_back(s);
            }
        }
        return fenetres;
    }

    static bool MemeImage(const wxBitmap& a, const wxBitmap& b)
    {
        const wxImage ia = a.ConvertToImage();
        const wxImage ib = b.ConvertToImage();
        // Sizes are compared first, so that equal never reads past the end of the second image.
        // There are three bytes per pixel, red, green and blue: a 2 by 2 picture compares 12
        // bytes. Transparency is not compared.
        return ia.GetSize() == ib.GetSize() &&
               std::equal(ia.GetData(), ia.GetData() + 3 * ia.GetWidth() * ia.GetHeight(), ib.GetData());
    }

    MainFrame& f = Principale();
};

}  // namespace

TEST_F(Aide, LesTroisLivresSontCharges)
{
    EXPECT_EQ(f.repertoire, wxString(MORVANE_DONNEES));
    const auto& livres = f.aide->GetHelpData()->GetBookRecArray();
    ASSERT_EQ(livres.size(), 3u);
    // In the toolkit's virtual file names, the part before "#zip:" is the archive and the part
    // after it the entry inside. The books stand in the order of the language indices: 0 French, 1
    // English, 2 Spanish.
    EXPECT_TRUE(livres[0].GetBookFile().EndsWith("/morvanefrahlp.zip#zip:morvanefrahlp.hhp"));
    EXPECT_TRUE(livres[1].GetBookFile().EndsWith("/morvaneenghlp.zip#zip:morvaneenghlp.hhp"));
    EXPECT_TRUE(livres[2].GetBookFile().EndsWith("/morvaneesphlp.zip#zip:morvaneesphlp.hhp"));
}

TEST_F(Aide, LAideOuvreLeLivreDeLaLangue)
{
    struct Cas {
        int langue;
        const char* livre;
        const wchar_t* titre;  // the start of the window's title
    };
    const Cas cas[] = {{1, "morvaneenghlp.zip", L"Help: "}, {0, "morvanefrahlp.zip", L"Aide : "},
                       {2, "morvaneesphlp.zip", L"Ayuda: "}};
    for (const Cas& c : cas) {
        IndiceLangue() = c.langue;
        Commande(idAide);
        ASSERT_NE(f.aide->GetHelpWindow(), nullptr);
        EXPECT_EQ(f.aide->GetFrame()->GetParent(), &f);
        EXPECT_TRUE(f.aide->GetFrame()->GetTitle().StartsWith(c.titre)) << f.aide->GetFrame()->GetTitle();
        const wxString page = f.aide->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
        EXPECT_TRUE(page.Contains(c.livre)) << page;
        EXPECT_TRUE(page.EndsWith("accueil.html")) << page;
    }
}

namespace {

// The message that the Help command shows when the book of the current language is missing.
class LivreAbsent : public wxExpectModalBase<wxMessageDialog> {
public:
    explicit LivreAbsent(wxString attendu) : attendu_(std::move(attendu)) {}

protected:
    // Called in place of showing the dialog. The returned wxID_OK is what the code under test
    // receives from ShowModal, as if the user had pressed OK.
    int OnInvoked(wxMessageDialog* dialogue) const override
    {
        EXPECT_EQ(dialogue->GetMessage(), attendu_);
        return wxID_OK;
    }

private:
    wxString attendu_;
};

}  // namespace

TEST_F(Aide, UnLivreAbsentEstSignaleDansLaLangueCourante)
{
    // Only the English and Spanish books in the data directory.
    const DossierTemporaire temporaire;
    const wxString dossier = temporaire.Chemin();
    for (const char* livre : {"morvaneenghlp.zip", "morvaneesphlp.zip"}) {
        // The French book is left out, so language 0 is the one whose book is missing.
        wxCopyFile(f.repertoire + "/" + livre, dossier + "/" + livre);
    }
    Journal journal;
    // A second controller, separate from f.aide and owned by this test, which deletes it below.
    // The journal is already in place, so anything logged while the books load is counted too.
    wxHtmlHelpController* aide = InstalleAide(&f, dossier);
    EXPECT_EQ(aide->GetHelpData()->GetBookRecArray().size(), 2u);
    EXPECT_FALSE(LivreCharge(*aide, "morvanefrahlp"));
    EXPECT_TRUE(LivreCharge(*aide, "morvaneenghlp"));
    // In French the message is shown, then the help window opens all the same.
    IndiceLangue() = 0;
    // Fails if the call shows no dialog at all, and LivreAbsent fails it if the text differs: the
    // sentence, one line break, then the full path of the expected archive.
    wxTEST_DIALOG(AfficheAide(*aide, dossier, &f),
                  LivreAbsent(wxString(L"Fichier d'aide non trouvé\n") + dossier + "/morvanefrahlp.zip"));
    EXPECT_NE(aide->GetFrame(), nullptr);
    // In English the book is there: no message (an unexpected one would block the test).
    IndiceLangue() = 1;
    AfficheAide(*aide, dossier, &f);
    Pompe();
    EXPECT_EQ(journal.messages, 0);
    // The frame is closed before its controller is deleted. A top-level window is destroyed later,
    // from the event loop, so the last Pompe lets that finish inside this test.
    aide->GetFrame()->Close();
    delete aide;
    Pompe();
}

TEST_F(Aide, SansLivreNiRepertoireLeMessagePuisUneFenetreVide)
{
    Journal journal;
    // Neither the directory nor any book exists, yet the controller must still be created, with an
    // empty list of books and nothing in the log.
    wxHtmlHelpController* aide = InstalleAide(&f, "/nonexistent/morvane");
    EXPECT_TRUE(aide->GetHelpData()->GetBookRecArray().empty());
    IndiceLangue() = 2;  // the Spanish text has no line break of its own
    // The expected message still has exactly one break before the path, so it has to be added when
    // the translated text lacks it.
    wxTEST_DIALOG(AfficheAide(*aide, "/nonexistent/morvane", &f),
                  LivreAbsent("Archivo de ayuda ausente\n/nonexistent/morvane/morvaneesphlp.zip"));
    Pompe();
    EXPECT_NE(aide->GetFrame(), nullptr);
    EXPECT_EQ(journal.messages, 0);
    aide->GetFrame()->Close();
    delete aide;
    Pompe();
}

TEST_F(Aide, LesTextesDuToolkitSuiventLaLangue)
{
    // The help window's tabs and the stock labels come from the toolkit's own catalogue.
    const auto onglet = [this] {
        wxNotebook* n = PremierCarnet(f.aide->GetHelpWindow());
        return n != nullptr ? n->GetPageText(0) : wxString();
    };
    struct Cas {
        wxWindowID langue;
        const char* annuler;
        const char* sommaire;
    };
    const Cas cas[] = {{idCastellano, "Cancelar", "Contenidos"}, {idEnglish, "Cancel", "Contents"}};
    for (const Cas& c : cas) {
        Commande(c.langue);
        f.Update();
        ASSERT_TRUE(Attend([this] { return !f.aRetraduire; }));
        EXPECT_EQ(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS), c.annuler);
        Commande(idAide);
        ASSERT_TRUE(Attend([this] { return f.aide->GetFrame() != nullptr && f.aide->GetFrame()->IsShown(); }));
        EXPECT_EQ(onglet(), c.sommaire);
    }
    f.aide->GetFrame()->Hide();
}

TEST_F(Aide, UneSeuleFenetreDAideApresUnChangementDeLangue)
{
    // Built again in the new language, the window is the only one, however often Help is
    // asked for once the old one has gone.
    const auto ouvertes = [] {
        int nombre = 0;
        for (wxWindow* w : wxTopLevelWindows) {
            nombre += dynamic_cast<wxHtmlHelpFrame*>(w) != nullptr && w->IsShown() &&
                      !wxTheApp->IsScheduledForDestruction(w);
        }
        return nombre;
    };
    for (const wxWindowID langue : {idFrancais, idEnglish, idCastellano}) {
        Commande(langue);
        ASSERT_TRUE(Attend([this] { return !f.aRetraduire; }));
        for (int fois = 0; fois < 2; ++fois) {
            Commande(idAide);
            LaisseAuRepos();
            EXPECT_EQ(ouvertes(), 1) << langue << ", Help " << fois + 1;
            ASSERT_NE(f.aide->GetHelpWindow(), nullptr);
            EXPECT_EQ(wxGetTopLevelParent(f.aide->GetHelpWindow()), f.aide->GetFrame());
        }
    }
}

TEST_F(Aide, AvertissementDansLaLangueCourante)
{
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        // The pictures of earlier passes may still be open, so the test looks for one more than
        // before and not for exactly one.
        const std::size_t avant = Avertissements().size();
        Commande(idAvertissement);
        const std::vector<wxSplashScreen*> fenetres = Avertissements();
        ASSERT_EQ(fenetres.size(), avant + 1);
        // New windows are appended to the toolkit's list, so the last is the one just opened.
        wxSplashScreen* nouvelle = fenetres.back();
        // It closes itself after six seconds: the toolkit's timer, which needs no waiting out.
        EXPECT_TRUE(nouvelle->GetSplashStyle() & wxSPLASH_TIMEOUT);
        EXPECT_EQ(nouvelle->GetTimeout(), 6000);
        EXPECT_EQ(nouvelle->GetParent(), nullptr);
        EXPECT_TRUE(nouvelle->HasFlag(wxSTAY_ON_TOP));
        // The French file name is itself the key to translate: Traduit gives the name of the
        // picture for the current language.
        const wxString fichier = f.repertoire + "/" + wxString(Traduit(L"DisclaimimageFra.png"));
        EXPECT_TRUE(MemeImage(nouvelle->GetSplashWindow()->GetBitmap(), wxBitmap(fichier, wxBITMAP_TYPE_PNG)))
            << fichier;
    }
    // Avertissements() returns a copy, so closing windows does not disturb the loop. The wait
    // below then lets their destruction finish before the next test.
    for (wxSplashScreen* avertissement : Avertissements()) {
        avertissement->Close(true);
    }
    EXPECT_TRUE(Attend([this] { return Avertissements().empty(); }));
}

TEST_F(Aide, ImageAbsenteOuIllisibleNOuvreRien)
{
    const DossierTemporaire temporaire;
    const wxString dossier = temporaire.Chemin();
    // The temporary wxFFile closes at the end of this statement, so the text is on disk before the
    // picture is read.
    wxFFile(dossier + "/DisclaimimageFra.png", "w").Write("not a picture");
    const wxLogNull silence;  // the toolkit reports the unreadable file in its own log
    // French finds a file that cannot be decoded, English finds none: two different failures, with
    // the same result expected.
    IndiceLangue() = 0;
    AfficheAvertissement(dossier);
    EXPECT_TRUE(Avertissements().empty());
    IndiceLangue() = 1;
    AfficheAvertissement(dossier);  // no such file
    EXPECT_TRUE(Avertissements().empty());
}

TEST_F(Aide, LesLecteursDImagesNeSontAjoutesQuUneFois)
{
    // The program registers them once, as it starts: showing a picture adds none.
    class Journal : public wxLog {
    public:
        wxString ecrit;

    protected:
        // Keeps the text of the messages, where the Journal at the top of the file only counts
        // them.
        void DoLogTextAtLevel(wxLogLevel, const wxString& message) override { ecrit += message + "\n"; }
    };
    Journal journal;
    wxLog* avant = wxLog::SetActiveTarget(&journal);
    const wxLogLevel niveau = wxLog::GetLogLevel();
    // At the usual level a minor message could be filtered out before reaching the journal, and
    // the search below would then prove nothing.
    wxLog::SetLogLevel(wxLOG_Max);
    const DossierTemporaire temporaire;
    // Two calls, so that a handler added at each showing would be reported as a duplicate by the
    // second at the latest.
    AfficheAvertissement(temporaire.Chemin());
    AfficheAvertissement(temporaire.Chemin());
    wxLog::SetLogLevel(niveau);
    // The journal is a local object, so the previous target must be back before it goes out of
    // scope.
    wxLog::SetActiveTarget(avant);
    EXPECT_EQ(journal.ecrit.Find("duplicate image handler"), wxNOT_FOUND) << journal.ecrit;
    // The missing message alone could also mean that no handler was registered, so both must be
    // found.
    EXPECT_NE(wxImage::FindHandler(wxBITMAP_TYPE_PNG), nullptr);
    EXPECT_NE(wxImage::FindHandler(wxBITMAP_TYPE_XPM), nullptr);
}
