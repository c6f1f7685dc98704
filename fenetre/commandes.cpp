#include <cstdint>
#include <utility>

#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/msgdlg.h>
#include <wx/print.h>
#include <wx/stattext.h>

#include "aide/aide.h"
#include "aide/apropos.h"
#include "graphique/impression.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "identifiants.h"
#include "impressionentiere.h"
#include "mainframe.h"
#include "partage/controleur.h"
#include "modele/replicats.h"
#include "partage/configuration.h"
#include "reglages/reglages.h"
#include "fichiers.h"
#include "panneau.h"
#include "rythmes.h"
#include "vues.h"

void MainFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    MiseAJour();
}

void MainFrame::OnClose(wxCloseEvent&)
{
    // Nothing starts again, even from a command that comes before the window has gone.
    const bool auRepos = controleur->Etat() == EtatDuRun::Repos;
    controleur->Ferme();
    if (auRepos) {
        Ferme();
    }
    // Otherwise the run still writes to this window: it stops, and the window closes once
    // it has returned.
}

void MainFrame::Ferme()
{
    // A print preview keeps the other windows disabled until it is closed; it is closed,
    // not merely destroyed with its parent, so that it gives them back.
    for (wxWindow* enfant : GetChildren()) {
        if (auto* apercu = dynamic_cast<wxPreviewFrame*>(enfant)) {
            apercu->Close(true);
        }
    }
    Destroy();
}

void MainFrame::OnQuitter(wxCommandEvent&)
{
    wxCloseEvent fermeture(wxEVT_CLOSE_WINDOW, GetId());
    fermeture.SetEventObject(this);
    OnClose(fermeture);
}

void MainFrame::OnParametres(wxCommandEvent&)
{
    reglages->Montre();
}

void MainFrame::OnAPropos(wxCommandEvent&)
{
    aPropos->Show(true);
}

void MainFrame::OnAide(wxCommandEvent&)
{
    AfficheAide(*aide, repertoire, this);
}

void MainFrame::OnAvertissement(wxCommandEvent&)
{
    AfficheAvertissement(repertoire);
}

void MainFrame::OnPrevisualisation(wxCommandEvent&)
{
    if (controleur->Etat() == EtatDuRun::Fermeture) {
        return;  // the window goes as soon as its run has stopped
    }
    // A copy of the settings each time: what a print dialog changes is not kept.
    wxPrintDialogData donnees(*donneesImpression);
    donnees.EnablePageNumbers(false);
    const TexteSousGraphes texte = fichiers->TexteSousLesGraphes();
    Graphe* bas = vues->GrapheDuBas();
    auto* apercu = new ApercuEntier(new GraphPrintout(Traduit(L"Prévisualisation"), graphFrequences, bas, texte),
                                    new GraphPrintout(Traduit(L"Impression"), graphFrequences, bas, texte), &donnees);
    if (!apercu->IsOk()) {
        delete apercu;
        wxMessageBox(TexteDe(L"L'aperçu n'a pas pu être préparé.\nL'imprimante est peut-être mal configurée ?"),
                     TexteDe(L"Prévisualisation"), wxOK);
        return;
    }
    auto* cadre = new wxPreviewFrame(apercu, this, Traduit(L"Génétique des populations"), wxPoint(100, 100),
                                     wxSize(600, 650), wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT, "frame");
    cadre->Initialize();
    // Never narrower than the row of buttons the framework puts at its top, which this
    // toolkit would otherwise squeeze below their own size.
    const int largeur = cadre->GetControlBar()->GetBestSize().x;
    if (cadre->GetClientSize().x < largeur) {
        cadre->SetClientSize(largeur, cadre->GetClientSize().y);
    }
    cadre->Centre(wxBOTH);
    cadre->Show(true);
}

void MainFrame::SignaleModification()
{
    // Shown at once, without repainting the whole window at each step of a slider: the
    // values rewrite themselves, and the graphs, which keep their picture, repaint only
    // what changed.
    parametresModifies = true;
    MiseAJour();
    graphFrequences->Refresh(false);
    graphEffectif->Refresh(false);
    Update();
}

void MainFrame::OnArret(wxCommandEvent&)
{
    controleur->Arrete();
    AccordeCommandes();  // at once, without waiting for the run to end
}

void MainFrame::OnLanceMesure(wxCommandEvent&)
{
    // Refused during a run: a second run inside the first would share its population and its
    // graphs.
    if (controleur->Lance(Configuration::Instance())) {
        Deroule();
    }
}

void MainFrame::OnPause(wxCommandEvent&)
{
    // At rest there is nothing to pause: a check mark that the menu set by itself goes.
    controleur->Pause();
    prochaineGeneration = Horloge::now();
    AccordeCommandes();
}

void MainFrame::OnCrochetClavier(wxKeyEvent& evenement)
{
    // A graph, or this window, with the focus takes Space as a character, and this toolkit
    // tries the menus' shortcuts only after the window with the focus: the key would never
    // reach the Pause command. The graphs have no use for it; the fields, lists and buttons
    // keep it.
    const wxWindow* focus = FindFocus();
    const bool sansUsage = focus == nullptr || focus == this || focus == graphFrequences || vues->EstUnGraphe(focus);
    if (evenement.GetKeyCode() != WXK_SPACE || evenement.GetModifiers() != wxMOD_NONE || !sansUsage) {
        evenement.Skip();
        return;
    }
    if (GetMenuBar()->IsEnabled(idPause)) {
        wxCommandEvent pause(wxEVT_MENU, idPause);
        pause.SetEventObject(this);
        ProcessWindowEvent(pause);
    }
}

void MainFrame::OnPas(wxCommandEvent&)
{
    // At rest, a new run, paused after its first generation: only Continue continues.
    if (controleur->Pas(Configuration::Instance())) {
        Deroule();
    }
}

void MainFrame::OnContinue(wxCommandEvent&)
{
    if (controleur->Continue(Configuration::Instance().parametres.nbGenerations)) {
        Deroule();
    } else {
        AccordeCommandes();  // a check mark that the menu set by itself goes
    }
}

void MainFrame::OnRythme(wxCommandEvent&)
{
    const std::vector<unsigned>& rythmes = RythmesProposes();
    const int choix = choixRythme->GetSelection();
    rythme = choix >= 0 && static_cast<std::size_t>(choix) < rythmes.size() ? rythmes[choix] : 0;
    prochaineGeneration = Horloge::now();
}

void MainFrame::OnRemiseACumul(wxCommandEvent&)
{
    controleur->RemetLeCumulAZero();
    EcritBilan();
    Place();
    Refresh(true);
}

void MainFrame::OnContraste(wxCommandEvent&)
{
    // A setting of the window, saved with the others; it changes no number of the run.
    // Toggled from the setting, which the menu's mark then follows.
    bool& contraste = Configuration::Instance().affichage.contraste;
    contraste = !contraste;
    AccordeAffichage();
    Refresh(true);
}

void MainFrame::OnAlleleSeul(wxCommandEvent& evenement)
{
    const int allele = evenement.GetId() == idAlleleUnSeul ? 0 : 1;
    int& alleleSeul = Configuration::Instance().affichage.alleleSeul;
    alleleSeul = alleleSeul == allele ? -1 : allele;
    AccordeSeries();
    graphFrequences->Refresh(false);
}

void MainFrame::AccordeCommandes()
{
    wxMenuBar* menus = GetMenuBar();
    wxToolBar* outils = GetToolBar();
    // Run or Stop, as the run goes on or not; a run under way, even one asked to stop, can
    // be paused, and stepped while paused; at rest, Step starts a new one.
    const bool enCours = controleur->EnMarche();
    menus->Check(enCours ? idMesure : idArret, true);
    outils->ToggleTool(idMesure, enCours);
    outils->ToggleTool(idArret, !enCours);
    const EtatDuRun etat = controleur->Etat();
    const bool enPause = etat == EtatDuRun::EnPause;
    const bool pause = etat != EtatDuRun::Repos && etat != EtatDuRun::Fermeture;
    const bool pas = pause ? enPause : etat == EtatDuRun::Repos;
    const bool suite = controleur->Prolongeable(Configuration::Instance().parametres.nbGenerations);
    for (const auto& [id, actif] : {std::pair{idPause, pause}, std::pair{idPas, pas}, std::pair{idContinue, suite}}) {
        menus->Enable(id, actif);
        outils->EnableTool(id, actif);
    }
    menus->Check(idPause, enPause);
    outils->ToggleTool(idPause, enPause);
}

void MainFrame::Deroule()
{
    reglages->Verrouille(true);
    panneau->texteEchap->Enable();
    if (controleur->Mesure()->NbGenerations() == 0) {
        graphFrequences->EffacePoints();
        graphEffectif->EffacePoints();
    }
    // The keyboard's focus on the graph, at the start of a run and at its end, wherever it
    // was: Space, the Pause command's key, reaches the run from there.
    graphEffectif->SetFocus();
    AccordeCommandes();
    Refresh(true);
    Update();

    Simule();
    // A run that went to its end is tallied; not one continued, whose populations were when
    // it first ended: the tally stays as it was.
    controleur->Termine();
}

void MainFrame::RunTermine()
{
    EcritBilan();
    panneau->texteEchap->Disable();
    reglages->Verrouille(false);
    graphEffectif->SetFocus();
    AccordeCommandes();
    Place();
    Refresh(true);
    Update();
    if (controleur->Etat() == EtatDuRun::Fermeture) {
        Ferme();
    }
}

void MainFrame::OnFrancais(wxCommandEvent&)
{
    IndiceLangue() = 0;
    aRetraduire = true;
    Refresh(true);
}

void MainFrame::OnEnglish(wxCommandEvent&)
{
    IndiceLangue() = 1;
    aRetraduire = true;
    Refresh(true);
}

void MainFrame::OnCastellano(wxCommandEvent&)
{
    IndiceLangue() = 2;
    aRetraduire = true;
    Refresh(true);
}
