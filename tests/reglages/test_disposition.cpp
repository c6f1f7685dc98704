// The settings window's layout in the three languages, from its minimum size up: no text
// shortened, no two controls over each other, the whole window on a small screen, and no
// paint while nothing changes.
#include <wx/checkbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/stattext.h>

#include "fenetre/identifiants.h"
#include "fenetrereglages.h"
#include "graphique/tgraphique.h"

namespace {

struct Langue {
    wxWindowID commande;
    const char* nom;
};
// Built when asked for: the identifiers are allocated by another file's static initialisation.
std::vector<Langue> Langues()
{
    return {{idFrancais, "fr"}, {idEnglish, "en"}, {idCastellano, "es"}};
}

class Disposition_ : public FenetreReglages {
protected:
    // The window at a size (the toolkit keeps it at its minimum or more), laid out again.
    // The controls are placed at each paint, for the size the window has then; on a busy
    // machine the toolkit may apply the size, or the larger minimum that a paint in
    // another language sets, only later: this waits until the window has painted at the
    // size it now has, and that size is no smaller than its minimum.
    void Redimensionne(const wxSize& taille)
    {
        bool peinte = false;
        wxSize taillePeinte;
        const auto peinture = [this, &peinte, &taillePeinte](wxPaintEvent& evenement) {
            peinte = true;
            taillePeinte = r.GetClientSize();
            evenement.Skip();
        };
        r.Bind(wxEVT_PAINT, peinture);
        r.SetSize(taille);
        r.Refresh();
        r.Update();
        const bool disposee = Attend(
            [this, &peinte, &taillePeinte] {
                const wxSize client = r.GetClientSize();
                const wxSize minimum = r.GetMinClientSize();
                return peinte && taillePeinte == client && client.x >= minimum.x && client.y >= minimum.y;
            },
            10000);
        r.Unbind(wxEVT_PAINT, peinture);
        Pompe();
        ASSERT_TRUE(disposee) << "not laid out at " << r.GetSize().x << " x " << r.GetSize().y;
    }

    // Every note shown: the headcounts holding each other and text that is no number in
    // every other field, with the four alleles' rows, several populations and a bottleneck,
    // so that every control of the forces' page is shown too.
    void ToutesLesNotes()
    {
        p.FixeNbAlleles(4);
        p.effectifMini = p.effectifMaxi = 2000;
        config.lot.nbPopulations = 2;
        p.goulot = Goulot{50, 20, 5};
        r.Synchronise();
        std::vector<Reglages::Champ*> champs = {
            &r.champFecondite, &r.champGenerations, &r.champAlleles, &r.champPopulations, &r.champGraine,
            &r.champMigration, &r.champGoulotGeneration, &r.champGoulotEffectif, &r.champGoulotDuree};
        for (auto* liste : {&r.champsFrequence, &r.champsLetalite, &r.champsMutation}) {
            for (Reglages::Champ& c : *liste) {
                champs.push_back(&c);
            }
        }
        for (Reglages::Champ& c : r.champsHeterozygotes) {
            champs.push_back(&c);
        }
        for (Reglages::Champ* c : champs) {
            Tape(c->saisie, "x");
        }
    }
};

// The part of a control that shows: for a label, its text.
wxRect Occupe(const wxWindow* controle)
{
    wxRect place = controle->GetRect();
    if (dynamic_cast<const wxStaticText*>(controle) != nullptr) {
        const wxSize texte = controle->GetTextExtent(controle->GetLabel());
        place.SetSize(wxSize(std::min(texte.x, place.width), std::min(texte.y, place.height)));
    }
    return place;
}

// Whether a control shows all it has to show.
bool Entier(const wxWindow* controle)
{
    const wxSize taille = controle->GetSize();
    if (dynamic_cast<const wxStaticText*>(controle) != nullptr) {
        const wxSize texte = controle->GetTextExtent(controle->GetLabel());
        return texte.x <= taille.x && texte.y <= taille.y;
    }
    if (const auto* saisie = dynamic_cast<const wxTextCtrl*>(controle)) {
        return saisie->GetTextExtent(saisie->GetValue()).x + 16 <= taille.x;
    }
    if (dynamic_cast<const wxButton*>(controle) != nullptr || dynamic_cast<const wxCheckBox*>(controle) != nullptr) {
        return controle->GetBestSize().x <= taille.x;
    }
    return true;
}

}  // namespace

TEST_F(Disposition_, TextesLisiblesSansChevauchement)
{
    ToutesLesNotes();
    // The minimum (the toolkit keeps the window at it), the size it had before its fields,
    // its own size and a larger one.
    const wxSize tailles[] = {wxSize(1, 1), wxSize(652, 210), wxSize(1000, 250), wxSize(1400, 420)};
    for (const Langue& langue : Langues()) {
        ChoisitLangue(langue.commande);
        for (wxWindow* page : {r.pagePopulation, r.pageForces}) {
            r.onglets->ChangeSelection(r.onglets->FindPage(page));
            for (const wxSize& taille : tailles) {
                Redimensionne(taille);
                SCOPED_TRACE(testing::Message() << langue.nom << " at " << r.GetSize().x << " x " << r.GetSize().y
                                                << ", page " << r.onglets->FindPage(page));
                const wxRect client(wxPoint(0, 0), page->GetClientSize());
                std::vector<const wxWindow*> montres;
                for (const wxWindow* enfant : page->GetChildren()) {
                    if (enfant->IsShown()) {
                        montres.push_back(enfant);
                        EXPECT_TRUE(Entier(enfant)) << enfant->GetLabel() << " is shortened";
                        EXPECT_TRUE(client.Contains(enfant->GetRect())) << enfant->GetLabel() << " is out of the page";
                    }
                }
                EXPECT_EQ(montres.size(), page->GetChildren().size());  // every note shown
                for (std::size_t i = 0; i < montres.size(); ++i) {
                    for (std::size_t j = i + 1; j < montres.size(); ++j) {
                        EXPECT_FALSE(Occupe(montres[i]).Intersects(Occupe(montres[j])))
                            << montres[i]->GetLabel() << " / " << montres[j]->GetLabel();
                    }
                }
            }
        }
    }
}

TEST_F(Disposition_, TientSurUnEcranDe1024Sur768)
{
    const wxRect ecran(0, 0, 1024, 768);
    config.lot.nbPopulations = 5;
    p.mutations = {0.001f, 0.001f};
    p.goulot = Goulot{50, 20, 5};
    r.Synchronise();
    for (const Langue& langue : Langues()) {
        ChoisitLangue(langue.commande);
        Redimensionne(wxSize(1000, 250));
        EXPECT_TRUE(ecran.Contains(r.GetScreenRect())) << langue.nom;
        EXPECT_EQ(r.GetSize(), wxSize(1000, 250)) << langue.nom << ": its minimum is larger";
        // Both pages as they are seen, for a person to look at.
        for (wxWindow* page : {r.pagePopulation, r.pageForces}) {
            CompteurPeintures peintures(page);
            r.onglets->ChangeSelection(r.onglets->FindPage(page));
            page->Refresh();
            ASSERT_TRUE(Attend([&peintures] { return peintures.nombre > 0; }));
            LaisseAuRepos(40, 400);
            CaptureEcran(&r, wxString::Format("reglages-%d-%s", r.onglets->FindPage(page), langue.nom).c_str());
        }
    }
}

TEST_F(Disposition_, AucunePeintureAuRepos)
{
    for (const Langue& langue : Langues()) {
        ChoisitLangue(langue.commande);
        // The main window repaints this one at each of its own paints: hidden, it leaves
        // this window alone with what it does itself.
        f.Hide();
        for (wxWindow* page : {r.pagePopulation, r.pageForces}) {
            r.onglets->ChangeSelection(r.onglets->FindPage(page));
            CompteurPeintures peintures(page);
            for (const wxSize taille : {wxSize(1000, 250), wxSize(1400, 420)}) {
                Redimensionne(taille);
                r.Refresh();
                ASSERT_TRUE(Attend([&peintures] { return peintures.nombre > 0; }));
                LaisseAuRepos(40, 400);  // what the first paint sets off settles
                peintures.nombre = 0;
                LaisseAuRepos();
                EXPECT_LE(peintures.nombre, 1) << langue.nom << " at " << taille.x << " x " << taille.y << ", page "
                                               << r.onglets->FindPage(page);
            }
        }
        MontreEtAttend(&f, f.graphFrequences);
    }
}
