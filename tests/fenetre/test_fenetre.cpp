// The main window after its refreshes: labels, check marks, values, series and places.
#include <gtest/gtest.h>

#include <set>
#include <tuple>
#include <vector>

#include <wx/dcclient.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>

#include "ecran/harnais.h"
#include "fenetre/exercices.h"
#include "cadre/cadre.h"
#include "fenetre/identifiants.h"
#include "fenetre/jauge.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/suivie.h"
#include "fenetre/panneau.h"
#include "partage/controleur.h"
#include "fenetre/menus.h"
#include "fenetre/pressepapiers.h"
#include "fenetre/vue.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/parametres.h"
#include "modele/replicats.h"
#include "reglages/reglages.h"

namespace {

// Every test on this fixture works on the same window and on settings that outlive it, so Retablit
// runs on both sides of the body. googletest calls TearDown even when an ASSERT has cut a test
// short, so a test that stops halfway through a language, size or settings change still goes
// through it.
class Fenetre : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    // A reference to the window that Principale returns, bound when googletest builds the fixture,
    // so before SetUp. The fixture does not own the window and must not destroy it.
    MainFrame& f = Principale();

    // GetMenuLabelText, like GetItemLabelText below, returns the label without its "&" and its
    // shortcut, so the tests compare plain words. The raw labels are looked at in
    // MenusSoulignesEtRaccourcisDansLesTroisLangues.
    wxString Menu(size_t i) { return f.GetMenuBar()->GetMenuLabelText(i); }
    // FindItem gives null for an id that no menu holds, and the result is dereferenced at once:
    // pass only ids present in the menu bar.
    wxString Article(wxWindowID id) { return f.GetMenuBar()->FindItem(id)->GetItemLabelText(); }
    bool Coche(wxWindowID id) { return f.GetMenuBar()->IsChecked(id); }
    bool Enfonce(wxWindowID id) { return f.GetToolBar()->GetToolState(id); }
    wxString Bulle(wxWindowID id) { return f.GetToolBar()->GetToolShortHelp(id); }

    // Changes language as the tests need it: 0 is French, 1 English, 2 Spanish. The index alone
    // relabels nothing already on screen; aRetraduire asks the next MiseAJour to do it, and that
    // refresh lowers the flag again.
    void Langue(int indice)
    {
        IndiceLangue() = indice;
        f.aRetraduire = true;
        f.MiseAJour();
    }
};

}  // namespace

// Holds for the state that Retablit leaves: French, two alleles, no run. A change to the default
// settings has to be followed here, as the numbers below are written out and not read from the
// configuration.
TEST_F(Fenetre, PremierAffichageEnFrancais)
{
    // Accented text is written as wide literals throughout, because wxString converts a narrow
    // literal through the current locale, which may not read the accents. Plain ASCII needs no
    // such care.
    EXPECT_EQ(f.GetTitle(), wxString(L"Génétique des populations"));
    EXPECT_EQ(Menu(0), "Fichiers");
    EXPECT_EQ(Menu(1), "Outils");
    EXPECT_EQ(Menu(2), "Langage");
    EXPECT_EQ(Menu(3), "Aide");
    EXPECT_EQ(Article(idMesure), "Lance une mesure");
    EXPECT_EQ(Article(idArret), wxString(L"Arrêt"));
    // At rest it is the stop command that is ticked, not the run. Menu and toolbar share the ids
    // but keep separate states, so both are checked, here and further down.
    EXPECT_TRUE(Coche(idArret));
    EXPECT_FALSE(Coche(idMesure));
    EXPECT_TRUE(Coche(idFrancais));
    EXPECT_FALSE(Coche(idEnglish));
    EXPECT_FALSE(Coche(idCastellano));
    EXPECT_TRUE(Enfonce(idArret));
    EXPECT_FALSE(Enfonce(idMesure));
    EXPECT_TRUE(Enfonce(idFrancais));
    EXPECT_FALSE(Enfonce(idEnglish));
    EXPECT_EQ(Bulle(idImpression), "Impression");
    EXPECT_EQ(Bulle(idQuitter), "Quitter");
    EXPECT_EQ(Bulle(idCastellano), wxString(L"español"));

    // Headcounts and generations are padded with zeros to six digits, 300 giving "000300"; the
    // fecundity keeps two decimals, 2.1 giving "2.10".
    EXPECT_EQ(f.panneau->valeurEffectifMini->GetLabel(), "000300");
    EXPECT_EQ(f.panneau->valeurEffectifMaxi->GetLabel(), "002000");
    EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000100");
    EXPECT_EQ(f.panneau->valeurFecondite->GetLabel(), "2.10");
    EXPECT_EQ(f.panneau->texteEffectifMini->GetLabel(), "Effectif Mini");
    EXPECT_FALSE(f.panneau->texteEchap->IsEnabled());
    EXPECT_EQ(f.panneau->jauge->GetRange(), 100);
    EXPECT_GE(f.panneau->jauge->GetSize().y, 10);  // reads as a bar
    EXPECT_EQ(f.panneau->valeurJauge->GetLabel(), "0");

    const auto& series = f.graphFrequences->Courbes();
    // ASSERT and not EXPECT: operator[] on a vector checks nothing, so the test must stop here
    // rather than index curves that are not there.
    ASSERT_EQ(series.size(), 2u);
    EXPECT_EQ(series[0].nom, wxString(L"Allèle 1"));
    EXPECT_EQ(series[0].couleur, wxColour(255, 0, 0));
    EXPECT_EQ(series[1].nom, wxString(L"Allèle 2"));
    EXPECT_EQ(series[1].couleur, wxColour(0, 0, 255));
    ASSERT_EQ(f.graphEffectif->NbCourbes(), 1u);
    EXPECT_EQ(f.graphEffectif->Courbes()[0].nom, "Effectif");
    EXPECT_EQ(f.graphEffectif->Courbes()[0].couleur, wxColour(0, 128, 0));
    // The step is a tenth of the largest headcount: 2000 / 10 = 200.
    // ParametresModifiesEtNombreDAlleles covers a maximum so small that this tenth is not used as
    // it is.
    EXPECT_EQ(f.graphEffectif->axeY.PasValide(), 200);
    EXPECT_EQ(f.graphEffectif->axeY.max, 2000);
    EXPECT_EQ(f.graphEffectif->axeX.max, 100);
    EXPECT_EQ(f.graphFrequences->axeX.max, 100);
    EXPECT_EQ(f.graphFrequences->axeY.nom, wxString(L"Fréquences alléliques"));
    EXPECT_EQ(f.graphFrequences->axeY.unite, "%");
    EXPECT_EQ(f.graphEffectif->axeX.unite, " par graduation");  // after the step the graph draws
    EXPECT_EQ(f.graphEffectif->axeY.unite, "Nb individus");
}

TEST_F(Fenetre, EnAnglaisPuisEnEspagnol)
{
    // One point put in before the switch, to be found again at the end of the English part: a new
    // language renames the curves but keeps their points, whereas a refresh after modified
    // settings empties them.
    f.graphEffectif->AjoutePoint(0, 0, 300.0f);
    Langue(1);
    EXPECT_EQ(f.GetTitle(), "population Genetics");
    EXPECT_EQ(Menu(0), "Files");
    EXPECT_EQ(Menu(3), "Help");
    EXPECT_EQ(Article(idQuitter), "Exit");
    EXPECT_EQ(Article(idMesure), "Starting a new simulation");
    EXPECT_EQ(Article(idParametres), "Control panel");
    // The names of the languages stay in their own language, so that a reader lost in a foreign
    // one can still find his.
    EXPECT_EQ(Article(idFrancais), wxString(L"Français"));
    EXPECT_TRUE(Coche(idEnglish));
    EXPECT_FALSE(Coche(idFrancais));
    EXPECT_TRUE(Enfonce(idEnglish));
    EXPECT_FALSE(Enfonce(idFrancais));
    EXPECT_EQ(Bulle(idQuitter), "Exit");
    EXPECT_EQ(Bulle(idFrancais), wxString(L"Français"));
    EXPECT_EQ(f.panneau->texteEffectifMini->GetLabel(), "Min headcount");
    EXPECT_EQ(f.panneau->textePanmixie->GetLabel(), "<-- panmixy -->");
    EXPECT_EQ(f.panneau->texteEchap->GetLabel(), "Esc to stop");
    EXPECT_EQ(f.graphFrequences->GetHelpText(), "Incidences graphs");
    EXPECT_EQ(f.graphFrequences->GetToolTip(), nullptr);  // the pointer's readout instead
    EXPECT_EQ(f.graphFrequences->Courbes()[0].nom, "Allele 1");
    EXPECT_EQ(f.graphEffectif->Courbes()[0].nom, "Headcount");
    EXPECT_EQ(f.graphFrequences->axeY.nom, "Incidence");
    EXPECT_EQ(f.graphEffectif->axeX.unite, " per graduation");
    EXPECT_EQ(f.panneau->valeurEffectifMini->GetLabel(), "000300");
    EXPECT_EQ(f.graphEffectif->Courbes()[0].points.size(), 1u);

    // Goes from one translated language straight to another, without passing through French in
    // between.
    Langue(2);
    EXPECT_EQ(Menu(2), "Idioma");
    EXPECT_EQ(f.graphEffectif->axeX.unite, wxString(L" por gradación"));
    EXPECT_EQ(f.graphEffectif->axeY.unite, wxString(L"núm individuos"));
    EXPECT_EQ(f.GetTitle(), wxString(L"Genética de las poblaciones"));
    EXPECT_TRUE(Enfonce(idCastellano));
}

// Places are given in thousandths of the client area, so the children keep their proportions at
// every size. With a client area of 1000 x 500, the frequencies graph stands at x = 280 and y = 50
// * 500 / 1000 = 25, and measures 710 x 275.
TEST_F(Fenetre, EnfantsPlacesParMilliemes)
{
    f.SetClientSize(1000, 500);
    f.MiseAJour();
    // Read back rather than assumed to be 1000 x 500, since the window system may grant another
    // size than the one asked for.
    const wxSize client = f.GetClientSize();
    struct Cas {
        wxWindow* enfant;
        int x, y, l, h;
    };
    for (const Cas& c :
         {Cas{f.graphFrequences, 280, 50, 710, 550}, Cas{f.graphEffectif, 280, 610, 710, 380},
          Cas{f.panneau->texteEchap, 10, 600, 200, 50}, Cas{f.panneau->valeurFecondite, 160, 500, 100, 50}}) {
        // Positions are computed in integers and sizes in floats cut to int. The two roundings can
        // differ by a pixel, so the expected values must keep the same two forms as the placing
        // code to compare equal.
        EXPECT_EQ(c.enfant->GetPosition(), wxPoint(c.x * client.x / 1000, c.y * client.y / 1000));
        EXPECT_EQ(c.enfant->GetSize(), wxSize(static_cast<int>(client.x / 1000.0f * c.l),
                                              static_cast<int>(client.y / 1000.0f * c.h)));
    }
    // The gauge's row holds the gauge and its number, which ends where the row does.
    const wxRect rangee = RectangleProportionnel(5, 50, 275, 20, &f);
    EXPECT_EQ(f.panneau->jauge->GetPosition(), rangee.GetPosition());
    EXPECT_EQ(f.panneau->jauge->GetSize().y, rangee.height);
    // GetRight is the last column inside a rectangle, not the one after it. A strict "less than"
    // therefore means that the gauge and its number share no column.
    EXPECT_LT(f.panneau->jauge->GetRect().GetRight(), f.panneau->valeurJauge->GetRect().GetLeft());
    EXPECT_EQ(f.panneau->valeurJauge->GetRect().GetRight(), rangee.GetRight());
    // Back to the normal size first, then far below the minimum: the second call must be held at
    // 300 x 200 or more.
    f.SetSize(RectangleFenetres());
    f.SetSize(100, 100);
    EXPECT_GE(f.GetSize().x, 300);  // the minimum size holds
    EXPECT_GE(f.GetSize().y, 200);
    // The window serves the other tests too, so it gets its size back, and a refresh places the
    // children for it.
    f.SetSize(RectangleFenetres());
    f.MiseAJour();
}

TEST_F(Fenetre, UnRafraichissementNeFaitQueCeQueDemandeSonAppelant)
{
    // At rest, with no new language, setting nor size, a refresh places nothing again: a
    // child moved by hand stays where it was put. A new size, a new language or new settings
    // place it again.
    f.MiseAJour();
    wxWindow* valeur = f.panneau->valeurFecondite;
    const wxPoint place = valeur->GetPosition();
    // Moves to a fixed point, 3 pixels right of the starting place, and not 3 pixels further at
    // each call. It can so be repeated before each case with the same meaning.
    const auto deplace = [valeur, place] { valeur->Move(place + wxPoint(3, 0)); };
    deplace();
    f.MiseAJour();
    // Update paints at once whatever is waiting, so the check also covers a child being placed
    // again by the painting.
    f.Update();
    EXPECT_EQ(valeur->GetPosition(), place + wxPoint(3, 0));
    // Two changes of size, with a refresh after each: the wider window places the children
    // elsewhere, and the return to the first size must give exactly the first place, without the 3
    // pixels.
    f.SetSize(RectangleFenetres().GetSize() + wxSize(40, 0));
    f.MiseAJour();
    f.SetSize(RectangleFenetres());
    f.MiseAJour();
    EXPECT_EQ(valeur->GetPosition(), place);
    // Each flag is raised alone, so either one must be enough to place the child again. The
    // refresh must also lower it, or every later refresh would do the whole work again.
    for (bool* drapeau : {&f.aRetraduire, &f.parametresModifies}) {
        deplace();
        *drapeau = true;
        f.MiseAJour();
        EXPECT_EQ(valeur->GetPosition(), place);
        EXPECT_FALSE(*drapeau);
    }
}

TEST_F(Fenetre, LeNombreDeLaJaugeEntierACoteDuGraphique)
{
    // Its widest values whole, at every size, clear of the graph beside it.
    for (const wxSize taille : {RectangleFenetres().GetSize(), wxSize(1200, 900), wxSize(300, 200)}) {
        f.SetSize(taille);
        // Besides numbers, the label can hold a dash, which must fit as well.
        for (const wchar_t* nombre : {L"100", L"99", L"90", L"\u2013"}) {
            f.panneau->valeurJauge->SetLabel(nombre);
            f.MiseAJour();
            const wxRect place = f.panneau->valeurJauge->GetRect();
            // Measured after the refresh and not before, because the refresh may change the font
            // with the window's size, and the extent depends on the font.
            const wxSize texte = f.panneau->valeurJauge->GetTextExtent(nombre);
            // Two pixels more than the text itself are required in width; in height the text's own
            // size is enough.
            EXPECT_GE(place.width, texte.x + 2) << nombre << " at " << taille.x;
            EXPECT_GE(place.height, texte.y) << nombre << " at " << taille.x;
            EXPECT_LT(place.GetRight(), f.graphFrequences->GetRect().GetLeft()) << taille.x;
        }
    }
    f.SetSize(RectangleFenetres());
    // "0" is the label that the first display is expected to show, so it is put back along with
    // the size.
    f.panneau->valeurJauge->SetLabel("0");
    f.MiseAJour();
}

TEST_F(Fenetre, CadrePartage)
{
    EXPECT_EQ(RectangleFenetres(), wxRect(250, 50, 652, 462));
    EXPECT_EQ(f.GetFont().GetPointSize(), 8);
    EXPECT_EQ(f.GetBackgroundColour(), CouleurFenetres());
    // The count is asserted before the icon at index 0 is read.
    ASSERT_EQ(f.GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(f.GetIcons().GetIconByIndex(0).GetSize(), wxSize(16, 16));
}

TEST_F(Fenetre, ParametresModifiesEtNombreDAlleles)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    // A point in the first curve of each graph, so that the empty curves found after the refresh
    // prove that it cleared them, and not that they had been empty all along.
    f.graphEffectif->AjoutePoint(0, 3, 10.0f);
    f.graphFrequences->AjoutePoint(0, 3, 10.0f);
    p.FixeNbAlleles(3);
    p.effectifMaxi = 50;  // a step of 5, used as 10
    p.nbGenerations = 250;
    f.parametresModifies = true;
    f.MiseAJour();
    const auto& series = f.graphFrequences->Courbes();
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[2].nom, wxString(L"Allèle 3"));
    // The third allele has the same green as the headcount's curve. They never meet, each being on
    // its own graph.
    EXPECT_EQ(series[2].couleur, wxColour(0, 128, 0));
    EXPECT_TRUE(series[0].points.empty());
    EXPECT_TRUE(f.graphEffectif->Courbes()[0].points.empty());
    EXPECT_EQ(f.panneau->valeurEffectifMaxi->GetLabel(), "000050");
    EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000250");
    // 50 / 10 = 5 is kept in pas as computed; PasValide is what gets used, and it raises 5 to 10.
    EXPECT_EQ(f.graphEffectif->axeY.pas, 5);
    EXPECT_EQ(f.graphEffectif->axeY.PasValide(), 10);
    EXPECT_EQ(f.graphEffectif->axeX.max, 250);
    EXPECT_EQ(f.graphFrequences->axeX.max, 250);
    // Without the flag, which the settings window's callback sets, a refresh shows nothing
    // new; with it, the range and the values follow.
    p.nbGenerations = 40;
    f.MiseAJour();
    EXPECT_EQ(f.graphFrequences->axeX.max, 250);
    EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000250");
    f.parametresModifies = true;
    f.MiseAJour();
    EXPECT_EQ(f.graphFrequences->axeX.max, 40);
    EXPECT_EQ(f.panneau->valeurGenerations->GetLabel(), "000040");
}

TEST_F(Fenetre, MenusSoulignesEtRaccourcisDansLesTroisLangues)
{
    // The shortcuts as the menus show them, after the tab in the label. They are the same in the
    // three languages, only the words before the tab being translated.
    const std::pair<wxWindowID, const char*> raccourcis[] = {
        {idMesure, "F5"}, {idArret, "Esc"}, {idImpression, "Ctrl+P"}, {idParametres, "Ctrl+,"}, {idAide, "F1"},
        {idQuitter, "Ctrl+Q"}, {idOuvrirReglages, "Ctrl+O"}, {idEnregistrerReglages, "Ctrl+S"}};
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        SCOPED_TRACE(testing::Message() << "language " << langue);
        wxMenuBar* barre = f.GetMenuBar();
        // One underlined letter per title and per item, none twice in the same list.
        const auto lettre = [](const wxString& libelle) {
            // Takes the letter after the first "&", in lower case because the keyboard does not
            // tell "&F" from "&f" when choosing. "A&yuda" has its "&" at 1, so the letter at 2,
            // "y", is returned; a label with no "&" gives 0.
            const int et = libelle.Find('&');
            return et == wxNOT_FOUND ? wxUniChar(0) : static_cast<wxUniChar>(wxTolower(libelle[et + 1]));
        };
        std::set<wxUniChar> titres;
        for (size_t i = 0; i < barre->GetMenuCount(); ++i) {
            // insert returns false in second when the letter is already in the set, so a repeated
            // letter fails here and names the title.
            EXPECT_TRUE(titres.insert(lettre(barre->GetMenuLabel(i))).second) << barre->GetMenuLabel(i);
            std::set<wxUniChar> articles;
            for (wxMenuItem* article : barre->GetMenu(i)->GetMenuItems()) {
                if (article->IsSeparator()) {
                    continue;
                }
                // An item without a letter enters the set as 0. One such item per menu passes, a
                // second one fails as a repeated letter would.
                EXPECT_TRUE(articles.insert(lettre(article->GetItemLabel())).second) << article->GetItemLabel();
            }
        }
        // For the titles not even one 0 is accepted: every menu must have its underlined letter.
        EXPECT_EQ(titres.count(0), 0u);
        for (const auto& [id, touche] : raccourcis) {
            EXPECT_EQ(barre->FindItem(id)->GetItemLabel().AfterFirst('\t'), touche) << id;
        }
        // The second shortcuts, not shown.
        EXPECT_EQ(barre->FindItem(idMesure)->GetExtraAccels().size(), 1u);
        EXPECT_EQ(barre->FindItem(idParametres)->GetExtraAccels().size(), 1u);
    }
    // The loop ended on Spanish, so these are the Spanish titles.
    EXPECT_EQ(f.GetMenuBar()->GetMenuLabel(2), "&Idioma");
    EXPECT_EQ(f.GetMenuBar()->GetMenuLabel(3), "A&yuda");  // A is taken by Archivos
}

namespace {

// The colour on screen of the gauge's middle row, at this fraction of its width.
wxColour PointDeLaJauge(const MainFrame& f, double fraction)
{
    // Reads what is really on the screen, not what the gauge holds. The fraction must stay below
    // 1: at 1.0 the column would be one past the last. In an image 200 wide, 0.1 reads column 20.
    const wxImage image = EcranDe(f.panneau->jauge);
    if (!image.IsOk()) {
        // An unset colour, which equals no real one: a test waiting for a given colour then fails
        // instead of reading pixels from an invalid image.
        return wxColour();
    }
    const int x = static_cast<int>(fraction * image.GetWidth());
    const int y = image.GetHeight() / 2;
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

}  // namespace

TEST_F(Fenetre, ContrasteEleveDepuisLeMenuSansToucherALaMesure)
{
    const wchar_t* noms[] = {L"Contraste élevé", L"High contrast", L"Alto contraste"};
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        EXPECT_EQ(Article(idContraste), wxString(noms[langue]));
    }
    // The loop left the window in Spanish; the rest of the test runs in French.
    Langue(0);
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.FixeNbAlleles(3);
    p.nbGenerations = 40;
    // A fixed number, as the checks on the gauge further down need its value to fall between 20
    // and 80 at the end of the run.
    config.lot.graine = 77;
    f.parametresModifies = true;
    f.MiseAJour();
    Commande(idMesure);
    // Commande only starts the run, which goes on while Attend waits. Being stopped is not enough,
    // since that is also true before the start: there must be a run, and it must have its 40
    // generations. Mesure is tested before it is used, as it can be empty.
    ASSERT_TRUE(Attend(
        [this] {
            return !f.controleur->EnMarche() && f.controleur->Mesure() && f.controleur->Mesure()->NbGenerations() == 40;
        },
        60000));
    // The lambda has no return type written, so it returns a copy of the points and not a
    // reference. avant therefore keeps the values from before the switch whatever the refreshes do
    // to the curves.
    const auto points = [this] { return f.graphFrequences->Courbes()[0].points; };
    const auto avant = points();
    EXPECT_FALSE(Coche(idContraste));

    // The command flips the setting; the second one, at the end of the test, must bring everything
    // back.
    Commande(idContraste);
    f.MiseAJour();
    EXPECT_TRUE(config.affichage.contraste);
    EXPECT_TRUE(Coche(idContraste));
    // White background, black axes, the curves in the high-contrast palette: on every graph.
    std::vector<const Graphe*> graphes = {f.graphFrequences};
    for (const std::unique_ptr<Vue>& vue : f.vues->vues) {
        graphes.push_back(&vue->LeGraphe());
    }
    // The first view is the one that holds the headcount graph. Asserted because the loop below
    // would otherwise not prove that this graph was among those checked.
    ASSERT_EQ(graphes[1], f.graphEffectif);
    for (const Graphe* g : graphes) {
        EXPECT_EQ(g->couleurFond, wxColour(255, 255, 255));
        EXPECT_EQ(g->couleurAxes, wxColour(0, 0, 0));
    }
    // Taken after the switch, because Palette answers for the current display: the same index
    // gives another colour in high contrast.
    const std::vector<wxColour> palette = Palette();
    // Places in the palette of alleles 1, 2 and 3. In the normal palette they are the red, the
    // blue and the green of the other tests.
    const unsigned couleursDesAlleles[] = {4, 9, 8};
    for (unsigned a = 0; a < 3; ++a) {
        EXPECT_EQ(f.graphFrequences->Courbes()[a].couleur, palette[couleursDesAlleles[a]]) << a;
    }
    EXPECT_EQ(f.graphEffectif->Courbes()[0].couleur, palette[8]);
    // A display setting: the run stays, with its numbers.
    ASSERT_TRUE(f.controleur->Mesure());
    EXPECT_EQ(points(), avant);
    // Asks for a repaint and lets the event loop work before the capture, which would otherwise
    // show the window as it was painted before the switch.
    f.Refresh();
    LaisseAuRepos(40, 400);
    CaptureEcran(&f, "contraste-eleve");
    // The gauge too: a black bar in a white trough.
    ASSERT_GT(f.panneau->jauge->GetValue(), 20);
    ASSERT_LT(f.panneau->jauge->GetValue(), 80);
    // The repaint comes later, through the event loop, so the first colour is waited for. Once it
    // is there the whole gauge has been painted, and the second sample can be read directly.
    EXPECT_TRUE(Attend([this] { return PointDeLaJauge(f, 0.1) == wxColour(0, 0, 0); }));
    EXPECT_EQ(PointDeLaJauge(f, 0.9), wxColour(255, 255, 255));
    // The picture saved follows the display: white where the normal one is silver.
    const wxImage image = ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, TexteSousGraphes()).ConvertToImage();
    EXPECT_EQ(wxColour(image.GetRed(2, 2), image.GetGreen(2, 2), image.GetBlue(2, 2)), wxColour(255, 255, 255));

    Commande(idContraste);
    f.MiseAJour();
    EXPECT_FALSE(config.affichage.contraste);
    EXPECT_FALSE(Coche(idContraste));
    EXPECT_EQ(f.graphFrequences->couleurFond, wxColour(192, 192, 192));
    EXPECT_TRUE(Attend([this] { return PointDeLaJauge(f, 0.1) != wxColour(0, 0, 0); })) << "the theme's gauge";
    // Palette is called anew: the local palette above still holds the high-contrast colours.
    EXPECT_EQ(f.graphEffectif->Courbes()[0].couleur, Palette()[8]);
    EXPECT_EQ(points(), avant);
}

namespace {

// How many pixels of a picture are of this colour.
}  // namespace

TEST_F(Fenetre, AlleleUnSeulAvecDeuxAllelesSansToucherALaMesure)
{
    const wchar_t* noms[] = {L"Allèle 1 seul", L"Allele 1 only", L"Solo el alelo 1"};
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        EXPECT_EQ(Article(idAlleleUnSeul), wxString(noms[langue]));
    }
    Langue(0);
    wxMenuBar* menus = f.GetMenuBar();
    // The item can be chosen because the settings at rest have two alleles.
    EXPECT_TRUE(menus->IsEnabled(idAlleleUnSeul));
    EXPECT_FALSE(Coche(idAlleleUnSeul));  // off at first
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 6;
    p.nbGenerations = 40;
    config.lot.graine = 31;
    f.parametresModifies = true;
    f.MiseAJour();
    Commande(idMesure);
    ASSERT_TRUE(Attend(
        [this] {
            return !f.controleur->EnMarche() && f.controleur->Mesure() && f.controleur->Mesure()->NbGenerations() == 40;
        },
        60000));
    // A whole copy of the curves, to compare with after the display has changed.
    const std::vector<Courbe> avant = f.graphFrequences->Courbes();
    // Draws the picture anew at each call, so the same lambda serves before and after the choice.
    const auto image = [this] { return ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, wxEmptyString).ConvertToImage(); };
    // On paper, in black, allele 2 is seen by the name under its legend box.
    const auto papier = [this] {
        GraphPrintout page("test", f.graphFrequences, f.graphEffectif, wxEmptyString);
        // The SVG is a string of bytes, so the accented name is searched for in UTF-8.
        return PageImprimeeEnSvg(page).find(wxString(L"Allèle 2").utf8_string()) != std::string::npos;
    };
    const wxColour bleu = Palette()[9];  // allele 2, on screen and in pictures
    // First shown to be present: without these two checks, finding no blue and no name later on
    // could just mean that the search never works.
    EXPECT_GT(Pixels(image(), bleu), 0);
    EXPECT_TRUE(papier());

    Commande(idAlleleUnSeul);
    f.MiseAJour();
    EXPECT_TRUE(Coche(idAlleleUnSeul));
    EXPECT_TRUE(f.graphFrequences->Courbes()[0].montree);
    // The curve is only marked as not shown. It stays in the list with its points, which is why
    // the run needs no new start and the choice can be taken back.
    EXPECT_FALSE(f.graphFrequences->Courbes()[1].montree);
    // Nothing of allele 2 is drawn, its legend box neither; the run stays as it was.
    EXPECT_EQ(Pixels(image(), bleu), 0);
    EXPECT_FALSE(papier());
    ASSERT_TRUE(f.controleur->Mesure());
    EXPECT_EQ(f.controleur->Mesure()->NbGenerations(), 40u);
    for (unsigned a = 0; a < 2; ++a) {
        // points and autres are both compared for both alleles, the hidden one included.
        EXPECT_EQ(f.graphFrequences->Courbes()[a].points, avant[a].points) << a;
        EXPECT_EQ(f.graphFrequences->Courbes()[a].autres, avant[a].autres) << a;
    }
    {
        // The block ends the device context's life before the repaint asked for below; a
        // wxClientDC should not be kept around.
        wxClientDC dc(f.graphFrequences);
        const Plan plan = f.graphFrequences->CalculePlan(dc, wxRect(f.graphFrequences->GetClientSize()), 1.0f);
        // The hidden curve keeps its entry among the legends, with an empty box, so legend and
        // curve numbers still match.
        ASSERT_EQ(plan.legendes.size(), 2u);
        EXPECT_FALSE(plan.legendes[0].caseValeur.IsEmpty());
        EXPECT_TRUE(plan.legendes[1].caseValeur.IsEmpty());
        for (const Plan::Texte& t : plan.Textes()) {
            EXPECT_NE(t.texte, wxString(L"Allèle 2"));
        }
    }
    f.Refresh();
    LaisseAuRepos(40, 400);
    CaptureEcran(&f, "allele-1-seul");
    // The picture the window itself shows after its repaint, where image() makes one for export:
    // allele 2 must be missing from both.
    EXPECT_EQ(Pixels(f.graphFrequences->ImageAffichee().ConvertToImage(), bleu), 0);

    // Of three alleles, it cannot be chosen, and all are drawn.
    p.FixeNbAlleles(3);
    f.parametresModifies = true;
    f.MiseAJour();
    // The item is greyed and unticked, but the choice is not forgotten: once two alleles are back
    // it is ticked again with no new command.
    EXPECT_FALSE(menus->IsEnabled(idAlleleUnSeul));
    EXPECT_FALSE(Coche(idAlleleUnSeul));
    for (const Courbe& c : f.graphFrequences->Courbes()) {
        EXPECT_TRUE(c.montree) << c.nom;
    }
    // Back to two, the choice holds again; taken back, allele 2 is drawn again.
    p.FixeNbAlleles(2);
    f.parametresModifies = true;
    f.MiseAJour();
    EXPECT_TRUE(Coche(idAlleleUnSeul));
    EXPECT_FALSE(f.graphFrequences->Courbes()[1].montree);
    Commande(idAlleleUnSeul);
    f.MiseAJour();
    EXPECT_FALSE(Coche(idAlleleUnSeul));
    EXPECT_TRUE(f.graphFrequences->Courbes()[1].montree);

    // Allele 2 alone, the one a selection exercise is about: one choice at a time.
    Commande(idAlleleUnSeul);
    // Sent while allele 1 alone is still chosen, with no refresh in between: the second choice
    // replaces the first instead of adding to it, which would hide both curves.
    Commande(idAlleleDeuxSeul);
    f.MiseAJour();
    EXPECT_FALSE(Coche(idAlleleUnSeul));
    EXPECT_TRUE(Coche(idAlleleDeuxSeul));
    EXPECT_FALSE(f.graphFrequences->Courbes()[0].montree);
    EXPECT_TRUE(f.graphFrequences->Courbes()[1].montree);
    EXPECT_EQ(Pixels(image(), Palette()[4]), 0);  // allele 1's red
    // An exercise shows both alleles again, whose page speaks of both.
    f.ChargeExercice(Exercices()[6]);
    // The exercise has cleared the choice; the refresh brings the ticks and the curves into line
    // with it.
    f.MiseAJour();
    EXPECT_FALSE(Coche(idAlleleDeuxSeul));
    EXPECT_TRUE(f.graphFrequences->Courbes()[0].montree);
    EXPECT_TRUE(f.graphFrequences->Courbes()[1].montree);
}

TEST_F(Fenetre, LePanneauGranditAvecLaFenetre)
{
    // On a projector the window is large: the panel's texts grow with it as the graphs' do,
    // in proportion to its smaller growth; at its own size they are as they were.
    const wxRect defaut = f.GetRect();
    // The smaller of the two growths counts. From 652 x 462, 1304 x 924 doubles both, so 8 points
    // become 16; 1304 x 462 doubles the width only, so the text stays at 8. The last case returns
    // from there to the default size.
    for (const auto& [taille, points] : {std::pair{wxSize(1304, 924), 16}, std::pair{wxSize(1304, 462), 8},
                                         std::pair{defaut.GetSize(), 8}}) {
        f.SetSize(taille);
        f.MiseAJour();
        for (const wxStaticText* t : {f.panneau->texteEffectifMini, f.panneau->valeurEffectifMini,
                                      f.panneau->texteBilan, f.panneau->texteForces, f.panneau->valeurGraine}) {
            EXPECT_EQ(t->GetFont().GetPointSize(), points) << taille.x << " x " << taille.y;
        }
    }
    f.SetSize(defaut);
}

TEST_F(Fenetre, LePointeurLitLeGrapheSansLeCouvrir)
{
    // Over a graph, the pointer reads the generation and the nearest curve in a box beside
    // it, on the screen; no tooltip covers the curves. Away from it, the box goes.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 4;
    p.nbGenerations = 40;
    config.lot.graine = 12;
    f.SignaleModification();
    Commande(idMesure);
    ASSERT_TRUE(Attend(
        [this] {
            return !f.controleur->EnMarche() && f.controleur->Mesure() && f.controleur->Mesure()->NbGenerations() == 40;
        },
        60000));
    Tgraphique& g = *f.graphFrequences;
    // The reading box brings white pixels onto a graph that is silver in the normal display, so
    // counting white tells whether the box is there. -1 means that the screen could not be read,
    // which no real count can give.
    const auto blancs = [&g] {
        const wxImage ecran = EcranDe(&g);
        return ecran.IsOk() ? Pixels(ecran, *wxWHITE) : -1;
    };
    // Lets pending painting finish, as this count is the reference for the two checks that follow.
    LaisseAuRepos();
    const int sansPointeur = blancs();
    if (sansPointeur < 0) {
        // Without a readable screen nothing below can be checked, so the test is skipped rather
        // than failed.
        GTEST_SKIP() << "no screen to read";
    }
    // In screen coordinates, which the simulator expects, and not relative to the window.
    const wxRect ecran = g.GetScreenRect();
    wxUIActionSimulator simulateur;
    simulateur.MouseMove(ecran.x + ecran.width / 2, ecran.y + ecran.height / 2);
    // Both the graph's state and the screen must follow. The margin of 200 white pixels asks for a
    // real box, beyond a few pixels that may vary.
    EXPECT_TRUE(Attend([&] { return g.pointeur.has_value() && blancs() > sansPointeur + 200; }));
    EXPECT_EQ(g.GetToolTip(), nullptr);
    CaptureEcran(&f, "lecture-au-pointeur");
    // 40 pixels left of the graph, so outside it. The count must then come back to exactly the
    // reference: nothing of the box may be left behind.
    simulateur.MouseMove(ecran.x - 40, ecran.y + ecran.height / 2);
    EXPECT_TRUE(Attend([&] { return !g.pointeur && blancs() == sansPointeur; }));
}

TEST_F(Fenetre, PopulationSuivieDansLeChampOuParUnClic)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    // One population: nothing to pick out.
    EXPECT_FALSE(f.suivie->choixSuivie->IsShown());
    config.lot.nbPopulations = 8;
    p.nbGenerations = 30;
    config.lot.graine = 5;
    f.parametresModifies = true;
    f.MiseAJour();
    ASSERT_TRUE(f.suivie->choixSuivie->IsShown());
    // 0 stands for no population followed, and the populations are numbered from 1 in the field,
    // hence a maximum of 8 for eight of them.
    EXPECT_EQ(f.suivie->choixSuivie->GetValue(), 0);
    EXPECT_EQ(f.suivie->choixSuivie->GetMax(), 8);
    Commande(idMesure);
    ASSERT_TRUE(Attend(
        [this] {
            return !f.controleur->EnMarche() && f.controleur->Mesure() && f.controleur->Mesure()->NbGenerations() == 30;
        },
        60000));
    const std::vector<Courbe> avant = f.graphFrequences->Courbes();
    const wxImage sansSuivie = ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, wxEmptyString).ConvertToImage();

    // Typed in the field: both graphs draw it over the others, in pictures too.
    f.suivie->choixSuivie->SetValue(3);
    // Setting the value by program sends no event, so the one a user's typing would cause is made
    // by hand. It is given no value: the number to follow is in the field. ProcessEvent runs the
    // handler at once, without the event loop.
    wxSpinEvent choix(wxEVT_SPINCTRL, f.suivie->choixSuivie->GetId());
    choix.SetEventObject(f.suivie->choixSuivie);
    f.suivie->choixSuivie->GetEventHandler()->ProcessEvent(choix);
    for (const Tgraphique* g : {f.graphFrequences, f.graphEffectif}) {
        // The graphs count from 0: 3 in the field is population 2 for them.
        EXPECT_EQ(g->PopulationChoisie(), std::optional<unsigned>(2u));
    }
    const wxImage avecSuivie = ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, wxEmptyString).ConvertToImage();
    // Compares how much of allele 1's colour the two pictures hold; drawing one population over
    // the others must change it.
    EXPECT_NE(Pixels(avecSuivie, Palette()[4]), Pixels(sansSuivie, Palette()[4]));

    // A click on a curve picks its population: at a point of population k's curve of
    // allele 1, a few pixels away from every other curve.
    Tgraphique& g = *f.graphFrequences;
    // The layout that turns a generation and a frequency into a pixel. It holds for the graph's
    // present size, so the clicks below must come before the window is resized.
    Plan plan;
    {
        wxClientDC dc(&g);
        plan = g.CalculePlan(dc, wxRect(g.GetClientSize()), 1.0f);
    }
    // Where a population's curve passes at this generation, from the run's own figures, in the
    // graph's coordinates, as a mouse event wants them.
    const auto pixel = [&](unsigned population, unsigned allele, std::uint32_t generation) {
        return g.VersPixel(plan, static_cast<int>(generation),
                           f.controleur->Mesure()->Releves(population)[generation].Frequence(allele));
    };
    // True when no other curve passes within 3 pixels above or below the point. With 8 populations
    // of 2 alleles, that is 16 curves less the one itself, 15 to compare, allele 2 of the same
    // population included. Without this a click could rightly pick a neighbour.
    const auto aLEcart = [&](unsigned k, std::uint32_t generation) {
        const wxPoint ici = pixel(k, 0, generation);
        for (unsigned autre = 0; autre < f.controleur->Mesure()->NbPopulations(); ++autre) {
            for (unsigned allele = 0; allele < 2; ++allele) {
                if ((autre != k || allele != 0) && std::abs(pixel(autre, allele, generation).y - ici.y) < 3) {
                    return false;
                }
            }
        }
        return true;
    };
    int clics = 0;
    // One from the middle, then the first and the last, where counting from 0 or from 1 would show
    // a mistake.
    for (const unsigned k : {5u, 0u, 7u}) {
        // Clicks at the first generation where the curve stands apart, then goes on to the next
        // population.
        for (std::uint32_t generation = 3; generation < 20; ++generation) {
            if (!aLEcart(k, generation)) {
                continue;
            }
            wxMouseEvent clic(wxEVT_LEFT_DOWN);
            clic.SetPosition(pixel(k, 0, generation));
            clic.SetEventObject(&g);
            g.GetEventHandler()->ProcessEvent(clic);
            // The click must set the field too, one higher than the graph's number: k = 5 gives 6.
            EXPECT_EQ(f.suivie->choixSuivie->GetValue(), static_cast<int>(k) + 1) << generation;
            EXPECT_EQ(f.graphEffectif->PopulationChoisie(), std::optional<unsigned>(k));
            ++clics;
            break;
        }
    }
    // A population whose curve is never apart is passed over in silence, so at least one click
    // must have been made for the loop to prove something.
    EXPECT_GT(clics, 0);
    // The run stays as it was.
    for (unsigned a = 0; a < 2; ++a) {
        EXPECT_EQ(g.Courbes()[a].autres, avant[a].autres) << a;
    }
    // The field's row in the panel, whole and clear of the others, in the three languages,
    // at 1024 x 768 and at the default size, where the summary may leave it no room: clicks
    // still pick a population then.
    const wchar_t* noms[] = {L"Suivre", L"Follow", L"Seguir"};
    const wxRect defaut = f.GetRect();
    for (const wxSize taille : {wxSize(1024, 768), defaut.GetSize()}) {
        f.SetSize(taille);
        for (int langue : {0, 1, 2}) {
            Langue(langue);
            // Painted at once, so that the checks and the capture see the new language and size.
            f.Refresh(true);
            f.Update();
            EXPECT_EQ(f.suivie->texteSuivie->GetLabel(), wxString(noms[langue]));
            // Reads as "at 1024 x 768 the field is shown"; at the default size it may be hidden,
            // and its label must then be hidden with it.
            EXPECT_TRUE(f.suivie->choixSuivie->IsShown() || taille != wxSize(1024, 768));
            EXPECT_EQ(f.suivie->texteSuivie->IsShown(), f.suivie->choixSuivie->IsShown());
            EXPECT_TRUE(!f.suivie->texteSuivie->IsShown() ||
                        f.suivie->texteSuivie->GetRect().width >= LargeurEntiere(f.suivie->texteSuivie))
                << "cut";
            const wxWindow* panneau[] = {f.suivie->texteSuivie, f.suivie->choixSuivie,   f.vues->choixVue,
                                         f.panneau->texteBilan, f.panneau->valeurGraine, f.panneau->texteEchap};
            for (const wxWindow* a : panneau) {
                // Hidden controls are left out, here and in the pairs below, since they keep a
                // rectangle that may lie under another.
                EXPECT_TRUE(!a->IsShown() || a->GetRect().GetRight() < f.graphFrequences->GetRect().GetLeft()) << a->GetName();
                for (const wxWindow* b : panneau) {
                    // Every pair is compared; a control compared with itself is let through, as
                    // its rectangle meets itself.
                    EXPECT_TRUE(a == b || !a->IsShown() || !b->IsShown() || !a->GetRect().Intersects(b->GetRect()))
                        << langue << " " << a->GetLabel() << " / " << b->GetLabel();
                }
            }
            const std::string nom = "population-suivie-" + std::to_string(langue) + "-" + std::to_string(taille.x);
            LaisseAuRepos(10, 100);
            CaptureEcran(&f, nom.c_str());
        }
    }
    f.SetSize(defaut);
    Langue(0);
    // A click away from every curve lets it go.
    wxMouseEvent ailleurs(wxEVT_LEFT_DOWN);
    // Near the graph's corner, well away from the curves.
    ailleurs.SetPosition(wxPoint(2, 2));
    ailleurs.SetEventObject(&g);
    g.GetEventHandler()->ProcessEvent(ailleurs);
    EXPECT_EQ(f.suivie->choixSuivie->GetValue(), 0);
    EXPECT_EQ(g.PopulationChoisie(), std::nullopt);
    // Fewer populations than the one followed: none; one alone: no field.
    f.suivie->choixSuivie->SetValue(8);
    // The same event as before serves again, since the number is read from the field, now 8.
    f.suivie->choixSuivie->GetEventHandler()->ProcessEvent(choix);
    config.lot.nbPopulations = 4;
    f.parametresModifies = true;
    f.MiseAJour();
    EXPECT_EQ(f.suivie->choixSuivie->GetMax(), 4);
    // Following 8 when only 4 remain falls back to 0 and not to the new maximum: another
    // population must not be followed without having been chosen.
    EXPECT_EQ(f.suivie->choixSuivie->GetValue(), 0);
    EXPECT_EQ(g.PopulationChoisie(), std::nullopt);
    config.lot.nbPopulations = 1;
    f.parametresModifies = true;
    f.MiseAJour();
    EXPECT_FALSE(f.suivie->choixSuivie->IsShown());
}

TEST_F(Fenetre, MenusDansLOrdreAvecQuitterEnDernier)
{
    // The items of the original menus in their order, the later ones before Quit, and
    // Quit last of the Files menu.
    const std::vector<std::vector<wxWindowID>> attendus = {
        {idImpression, idOuvrirReglages, idEnregistrerReglages, idExporteDonnees, idEnregistreImage, idCopieImage,
         idQuitter},
        {idMesure, idArret, idPause, idPas, idContinue, idRemiseACumul, idParametres, idContraste, idAlleleUnSeul,
         idAlleleDeuxSeul, idEchelleCent, idEchelleDix, idEchelleUn, idExercices},
        {idFrancais, idEnglish, idCastellano},
        {idAvertissement, idAPropos, idAide}};
    wxMenuBar* barre = f.GetMenuBar();
    // Both lists are indexed together below, so their lengths must agree first.
    ASSERT_EQ(barre->GetMenuCount(), attendus.size());
    for (size_t i = 0; i < attendus.size(); ++i) {
        std::vector<wxWindowID> articles;
        for (const wxMenuItem* article : barre->GetMenu(i)->GetMenuItems()) {
            // Separators are left out, so their places may change without touching the expected
            // lists.
            if (!article->IsSeparator()) {
                articles.push_back(article->GetId());
            }
        }
        EXPECT_EQ(articles, attendus[i]) << "menu " << i;
    }
    // The loop above ignores separators, so it could not tell whether one follows Quit: this does.
    EXPECT_FALSE(barre->GetMenu(0)->GetMenuItems().GetLast()->GetData()->IsSeparator());
}

TEST_F(Fenetre, TextesDAideDesMenusEtBullesDansLesTroisLangues)
{
    // The three texts stand in the order of the language index: French, English, Spanish.
    struct Cas {
        wxWindowID id;
        const wchar_t* aide[3];
    };
    const Cas cas[] = {
        {idQuitter, {L"Ferme Morvane", L"Close Morvane", L"Cierra Morvane"}},
        {idImpression,
         {L"Aperçu et impression des graphiques", L"Preview and print the graphs",
          L"Vista previa e impresión de los gráficos"}},
        {idAide, {L"Aide sur Morvane", L"Help on Morvane", L"Ayuda sobre Morvane"}},
        {idCopieImage,
         {L"Copie les deux graphiques dans le presse-papiers", L"Copy both graphs to the clipboard",
          L"Copia los dos gráficos al portapapeles"}},
        // A language keeps its own name and words.
        {idEnglish, {L"English version", L"English version", L"English version"}},
    };
    const struct {
        wxWindowID id;
        const wchar_t* bulle[3];
    } bulles[] = {{idImpression, {L"Impression", L"Print", L"Impresión"}},
                  {idQuitter, {L"Quitter", L"Exit", L"Cerrar"}},
                  {idCastellano, {L"español", L"español", L"español"}}};
    for (int langue : {0, 1, 2}) {
        Langue(langue);
        for (const Cas& c : cas) {
            EXPECT_EQ(f.GetMenuBar()->FindItem(c.id)->GetHelp(), wxString(c.aide[langue])) << langue;
        }
        for (const auto& b : bulles) {
            EXPECT_EQ(Bulle(b.id), wxString(b.bulle[langue])) << langue;
        }
        // Every item of the menus has a help string, in the current language.
        for (size_t i = 0; i < f.GetMenuBar()->GetMenuCount(); ++i) {
            for (const wxMenuItem* article : f.GetMenuBar()->GetMenu(i)->GetMenuItems()) {
                if (!article->IsSeparator()) {
                    EXPECT_FALSE(article->GetHelp().empty()) << article->GetItemLabelText();
                    // Translating the string once more must leave it alone: one that the
                    // dictionary would still change is not in the current language.
                    EXPECT_EQ(article->GetHelp(), wxString(TraduitTexte(article->GetHelp().ToStdWstring())));
                }
            }
        }
    }
}

TEST_F(Fenetre, CopierSansImageLeDit)
{
    const wchar_t* raisons[] = {L"L'image n'a pas pu être produite.", L"The picture could not be made.",
                                L"No se pudo producir la imagen."};
    for (int langue : {0, 1, 2}) {
        // The index is enough here, with no refresh: the reason is worded when the copy is tried,
        // and no label of the window is looked at.
        IndiceLangue() = langue;
        wxString raison;
        // A null bitmap is refused with false and a reason in the second argument, which the
        // caller can show.
        EXPECT_FALSE(CopieDansLePressePapiers(wxNullBitmap, raison));
        EXPECT_EQ(raison, wxString(raisons[langue]));
    }
    wxString raison;
    EXPECT_TRUE(CopieDansLePressePapiers(wxBitmap(8, 8), raison)) << raison;
}

// Needs no window: the function works on the labels alone. They are served in order, each taking
// its first plain letter still free, so an earlier label can take one from a later. In the last
// case "Écrire" takes c, "R & D" takes r, "cRx" finds both gone and takes x, and "xrc" has nothing
// left.
TEST(Mnemoniques, PremiereLettreLibre)
{
    EXPECT_EQ(Mnemoniques({"Files", "Tools", "Language", "Help"}),
              (std::vector<wxString>{"&Files", "&Tools", "&Language", "&Help"}));
    // Archivos has taken the a, so Ayuda moves on to its y.
    EXPECT_EQ(Mnemoniques({"Archivos", "Herramientas", "Idioma", "Ayuda"}),
              (std::vector<wxString>{"&Archivos", "&Herramientas", "&Idioma", "A&yuda"}));
    // Only plain letters; a "&" of the text is kept; a label with no letter left has none.
    EXPECT_EQ(Mnemoniques({wxString(L"Écrire"), "R & D", "2,5", "cRx", "xrc"}),
              (std::vector<wxString>{wxString(L"É&crire"), "&R && D", "2,5", "cR&x", "xrc"}));  // nothing left
}

TEST_F(Fenetre, CourbeAttendueSelonLesReglages)
{
    // A fully lethal recessive from 1/2: q_t = q0 / (1 + t q0), point g being t = g + 1.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    // Index 0 is allele 1, whose frequency therefore falls in the curves below.
    p.FixeLetalite(0, 1.0f);
    p.nbGenerations = 50;
    config.affichage.courbeAttendue = true;
    f.parametresModifies = true;
    f.MiseAJour();
    for (unsigned a = 0; a < 2; ++a) {
        const auto& attendue = f.graphFrequences->Courbes()[a].attendue;
        // One expected point per generation asked for, 50 here.
        ASSERT_EQ(attendue.size(), 50u);
        for (const auto& [g, valeur] : attendue) {
            // For g = 0, 0.5 / 1.5 = 0.3333, so 33.33 for allele 1 and 66.67 for allele 2; for g =
            // 1, 0.5 / 2 = 0.25, so 25 and 75.
            const double q = 0.5 / (1.0 + (g + 1) * 0.5);
            // The curves are in percent, hence the factor 100. Allele 2 has what allele 1 leaves,
            // so the two expected curves add up to 100.
            EXPECT_NEAR(valeur, 100.0 * (a == 0 ? q : 1.0 - q), 1e-4) << g;
        }
    }
    // Switched off, it goes.
    config.affichage.courbeAttendue = false;
    f.parametresModifies = true;
    f.MiseAJour();
    EXPECT_TRUE(f.graphFrequences->Courbes()[0].attendue.empty());
}
