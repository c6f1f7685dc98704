// Printing without a printer: the page drawn into a bitmap, the preview window, and the
// message when no preview can be made.
#include <gtest/gtest.h>

#include <wx/app.h>

#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/testing.h>

#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "graphique/impression.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"

namespace {

class Impression : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    wxPreviewFrame* Apercu()
    {
        for (wxWindow* enfant : f.GetChildren()) {
            if (auto* apercu = dynamic_cast<wxPreviewFrame*>(enfant); apercu && !apercu->IsBeingDeleted() &&
                                                                   !wxTheApp->IsScheduledForDestruction(apercu)) {
                return apercu;
            }
        }
        return nullptr;
    }

    void Previsualise()
    {
        wxCommandEvent commande(wxEVT_MENU, idImpression);
        f.ProcessWindowEvent(commande);
    }

    MainFrame& f = Principale();
};

// An A4 page at 100 pixels per inch, rendered as the framework does for a printer.
wxImage Page(GraphPrintout& page)
{
    bool imprimee = false;
    const wxBitmap bitmap = PageImprimee(page, imprimee);
    EXPECT_TRUE(imprimee);
    Capture(bitmap, "page-imprimee");
    return bitmap.ConvertToImage();
}

wxColour En(const wxImage& i, int x, int y)
{
    return wxColour(i.GetRed(x, y), i.GetGreen(x, y), i.GetBlue(x, y));
}

bool Sombre(const wxColour& c)
{
    return c.Red() < 90 && c.Green() < 90 && c.Blue() < 90;
}

}  // namespace

TEST_F(Impression, UnePageEnNoirSurBlancDansLaMoitieHaute)
{
    Tgraphique* g = f.graphFrequences;
    for (int n = 0; n <= 100; ++n) {
        g->AjoutePoint(0, n, 75.0f);
        g->AjoutePoint(1, n, 25.0f);
    }
    GraphPrintout page("test", g);
    EXPECT_TRUE(page.HasPage(1));
    EXPECT_FALSE(page.HasPage(2));
    int min = 0, max = 0, de = 7, a = 8;
    page.GetPageInfo(&min, &max, &de, &a);
    EXPECT_EQ(min, 1);
    EXPECT_EQ(max, 1);
    EXPECT_EQ(de, 7);  // the selection is left as the caller set it
    const wxImage i = Page(page);

    // White everywhere the picture is not, and nothing at all in the bottom half.
    EXPECT_EQ(En(i, 800, 20), *wxWHITE);
    for (int y = 600; y < 1169; y += 37) {
        for (int x = 0; x < 827; x += 41) {
            ASSERT_EQ(En(i, x, y), *wxWHITE) << x << ", " << y;
        }
    }
    // The horizontal axis, above its numbers and title, in black.
    bool axe = false;
    for (int y = 499; y < 509; ++y) {
        axe = axe || Sombre(En(i, 500, y));
    }
    EXPECT_TRUE(axe);
    // Series 0 solid and series 1 (odd) dashed, both black: at 75 % and 25 % of the axis.
    const auto ligne = [&i](int y0) {
        int noirs = 0;
        for (int x = 200; x < 780; ++x) {
            bool noir = false;
            for (int y = y0 - 3; y <= y0 + 3; ++y) {
                noir = noir || Sombre(En(i, x, y));
            }
            noirs += noir;
        }
        return noirs;
    };
    EXPECT_GT(ligne(168), 570);  // unbroken
    const int tirets = ligne(391);
    EXPECT_GT(tirets, 250);
    EXPECT_LT(tirets, 540);
    // The legend boxes black too, as everything on the page: black borders, no colour.
    bool cadres[2] = {false, false};
    int couleurs = 0;
    for (int y = 40; y < 180; ++y) {
        cadres[y < 110 ? 0 : 1] = cadres[y < 110 ? 0 : 1] || Sombre(En(i, 40, y));
        for (int x = 0; x < 160; ++x) {
            const wxColour c = En(i, x, y);
            couleurs += c.Red() != c.Green() || c.Red() != c.Blue();
        }
    }
    EXPECT_TRUE(cadres[0]);
    EXPECT_TRUE(cadres[1]);
    EXPECT_EQ(couleurs, 0);
}

TEST_F(Impression, SansContexteRienNEstDessine)
{
    GraphPrintout page("test", f.graphFrequences);
    page.OnPreparePrinting();
    EXPECT_FALSE(page.OnPrintPage(1));
}

TEST_F(Impression, ApercuTitreParLangueEtToujoursA4)
{
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        Previsualise();
        wxPreviewFrame* apercu = Apercu();
        ASSERT_NE(apercu, nullptr);
        const Dictionnaire d = RemplitDictionnaire();
        EXPECT_EQ(apercu->GetTitle(), wxString(Traduit(d, L"Génétique des populations")));
        wxPrintPreviewBase* previsualisation = apercu->GetControlBar()->GetPrintPreview();
        EXPECT_EQ(previsualisation->GetPrintout()->GetTitle(), wxString(Traduit(d, L"Prévisualisation")));
        EXPECT_EQ(previsualisation->GetPrintoutForPrinting()->GetTitle(), wxString(Traduit(d, L"Impression")));
        wxPrintDialogData& donnees = previsualisation->GetPrintDialogData();
        EXPECT_EQ(donnees.GetPrintData().GetPaperId(), wxPAPER_A4);
        EXPECT_FALSE(donnees.GetEnablePageNumbers());
        EXPECT_FALSE(f.IsEnabled());  // the preview holds the application until it closes
        // Wide enough for its row of buttons, which would otherwise be squeezed.
        EXPECT_GE(apercu->GetClientSize().x, apercu->GetControlBar()->GetBestSize().x);
        EXPECT_GE(apercu->GetSize().x, 600);
        // A choice made in this preview's print dialog is not carried to the next one.
        donnees.GetPrintData().SetPaperId(wxPAPER_LETTER);
        apercu->Close();
        ASSERT_TRUE(Attend([this] { return Apercu() == nullptr; }));
        EXPECT_TRUE(f.IsEnabled());
        EXPECT_EQ(f.donneesImpression->GetPaperId(), wxPAPER_A4);
    }
}

namespace {

// A print framework that can make no preview, as with no usable printer.
class PrevisualisationImpossible : public wxPrintPreviewBase {
public:
    using wxPrintPreviewBase::wxPrintPreviewBase;
    bool IsOk() const override { return false; }
    bool Print(bool) override { return false; }
    void DetermineScaling() override {}
};

class FabriqueSansApercu : public wxNativePrintFactory {
public:
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* apercu, wxPrintout* impression, wxPrintDialogData* donnees) override
    {
        return new PrevisualisationImpossible(apercu, impression, donnees);
    }
    wxPrintPreviewBase* CreatePrintPreview(wxPrintout* apercu, wxPrintout* impression, wxPrintData* donnees) override
    {
        return new PrevisualisationImpossible(apercu, impression, donnees);
    }
};

class MessageDEchec : public wxExpectModalBase<wxMessageDialog> {
public:
    MessageDEchec(const wchar_t* message, const wchar_t* titre) : message_(message), titre_(titre) {}

protected:
    int OnInvoked(wxMessageDialog* dialogue) const override
    {
        EXPECT_EQ(dialogue->GetMessage(), message_);
        EXPECT_EQ(dialogue->GetCaption(), titre_);
        return wxID_OK;
    }

private:
    wxString message_;
    wxString titre_;
};

}  // namespace

TEST_F(Impression, SansApercuPossibleUnMessageDansLaLangue)
{
    const struct {
        const wchar_t* message;
        const wchar_t* titre;
    } attendus[] = {
        {L"L'aperçu n'a pas pu être préparé.\nL'imprimante est peut-être mal configurée ?", L"Prévisualisation"},
        {L"There was a problem previewing.\nPerhaps your current printer is not set correctly?", L"Preview"},
        {L"No se pudo preparar la vista previa.\n¿Quizás la impresora actual no está bien configurada?",
         L"Previsualización"}};
    wxPrintFactory::SetPrintFactory(new FabriqueSansApercu);
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        wxTEST_DIALOG(Previsualise(), MessageDEchec(attendus[langue].message, attendus[langue].titre));
    }
    wxPrintFactory::SetPrintFactory(new wxNativePrintFactory);
    EXPECT_EQ(Apercu(), nullptr);
    EXPECT_TRUE(f.IsEnabled());
}
