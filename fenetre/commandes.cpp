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
#include "modele/replicats.h"
#include "modele/regles.h"
#include "partage/configuration.h"
#include "reglages/reglages.h"
#include "rythmes.h"
#include "vue.h"

void MainFrame::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    MiseAJour();
}

void MainFrame::OnClose(wxCloseEvent&)
{
    if (dansSimule) {
        // The run still writes to this window: stop it, and close once it has returned.
        enCours = false;
        fermetureDemandee = true;
        return;
    }
    Ferme();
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
    if (fermetureDemandee) {
        return;  // the window goes as soon as its run has stopped
    }
    // A copy of the settings each time: what a print dialog changes is not kept.
    wxPrintDialogData donnees(*donneesImpression);
    donnees.EnablePageNumbers(false);
    const TexteSousGraphes texte = TexteSousLesGraphes();
    auto* apercu =
        new ApercuEntier(new GraphPrintout(Traduit(L"Prévisualisation"), graphFrequences, GrapheDuBas(), texte),
                         new GraphPrintout(Traduit(L"Impression"), graphFrequences, GrapheDuBas(), texte), &donnees);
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
    enCours = false;
    aRetraduire = true;
    MiseAJour();
}

void MainFrame::OnLanceMesure(wxCommandEvent&)
{
    if (dansSimule) {
        return;  // a second run inside the first would share its population and its graphs
    }
    enPause = false;
    Deroule(false);
}

void MainFrame::OnPause(wxCommandEvent&)
{
    if (!dansSimule) {
        AccordeCommandes();  // a check mark that the menu set by itself goes
        return;
    }
    enPause = !enPause;
    pasDemandes = 0;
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
    bool sansUsage = focus == nullptr || focus == this || focus == graphFrequences;
    for (const std::unique_ptr<Vue>& vue : vues) {
        sansUsage = sansUsage || focus == &vue->LeGraphe();
    }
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
    if (dansSimule) {
        if (enPause) {
            ++pasDemandes;
        }
        return;
    }
    if (fermetureDemandee) {
        return;
    }
    // At rest, a new run, paused after its first generation: only Continue continues.
    enPause = true;
    pasDemandes = 1;
    Deroule(false);
}

void MainFrame::OnContinue(wxCommandEvent&)
{
    if (dansSimule || !Prolongeable()) {
        AccordeCommandes();  // a check mark that the menu set by itself goes
        return;
    }
    enPause = false;
    Deroule(true);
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
    cumul = Cumul();
    EcritBilan();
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

bool MainFrame::Prolongeable() const
{
    return mesure && !fermetureDemandee && mesure->NbGenerations() > 0 &&
           mesure->NbGenerations() + std::uint64_t{Configuration::Instance().parametres.nbGenerations} <=
                                                   kGenerationsMaxiDUnRun;
}

void MainFrame::AccordeCommandes()
{
    wxMenuBar* menus = GetMenuBar();
    wxToolBar* outils = GetToolBar();
    const bool pause = dansSimule;
    const bool pas = dansSimule ? enPause : !fermetureDemandee;
    const bool suite = !dansSimule && Prolongeable();
    for (const auto& [id, actif] : {std::pair{idPause, pause}, std::pair{idPas, pas}, std::pair{idContinue, suite}}) {
        menus->Enable(id, actif);
        outils->EnableTool(id, actif);
    }
    menus->Check(idPause, enPause);
    outils->ToggleTool(idPause, enPause);
}

void MainFrame::Deroule(bool suite)
{
    reglages->Verrouille(true);
    texteEchap->Enable();
    if (!suite) {
        graphFrequences->EffacePoints();
        graphEffectif->EffacePoints();
    }
    enCours = true;
    aRetraduire = true;
    dansSimule = true;  // from here the last run's summary is gone
    AccordeCommandes();
    Refresh(true);
    Update();

    Simule(suite);
    dansSimule = false;
    // A run that went to its end is tallied; not one continued, whose populations were when
    // it first ended: the tally stays as it was.
    // The batch is the settings' still: they take no change during a run.
    if (!suite && mesure->NbGenerations() == mesure->ParametresDuRun().nbGenerations) {
        cumul.Compte(mesure->Etat(), mesure->ParametresDuRun(), Configuration::Instance().lot, mesure->Graine());
    }
    enPause = false;
    pasDemandes = 0;
    EcritBilan();  // whether or not a paint relabels the window now

    texteEchap->Disable();
    reglages->Verrouille(false);
    enCours = false;
    aRetraduire = true;
    AccordeCommandes();
    Refresh(true);
    Update();
    if (fermetureDemandee) {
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
