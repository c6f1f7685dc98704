#include <algorithm>
#include <vector>

#include <wx/gauge.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/toolbar.h>

#include "cadre/cadre.h"
#include "graphique/palette.h"
#include "graphique/tgraphique.h"
#include "identifiants.h"
#include "langue/catalogue.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "langue/traduitfenetre.h"
#include "legende.h"
#include "mainframe.h"
#include "partage/controleur.h"
#include "panneau.h"
#include "suivie.h"
#include "tablecommandes.h"
#include "vues.h"
#include "modele/replicats.h"
#include "messages.h"
#include "modele/attendue.h"
#include "partage/configuration.h"
#include "partage/tablereglages.h"
#include "reglages/reglages.h"

namespace {

struct Allele {
    const wchar_t* cle;
    int couleur;  // index in the palette
};

// Name and colour of each allele's series.
const std::vector<Allele>& ListeAlleles()
{
    static const std::vector<Allele> liste = {
        {L"Allèle 1", 4}, {L"Allèle 2", 9}, {L"Allèle 3", 8}, {L"Allèle 4", 0}};
    return liste;
}

}  // namespace

void MainFrame::MiseAJour()
{
    // What the window's children say changes with the language and the settings, which set
    // these flags, and with the commands and the run, which show what they change
    // themselves; where they go changes with those and with the window's size.
    const bool aPlacer = aRetraduire || parametresModifies || TaillesDeLaFenetre() != taillesPlacees;
    if (aRetraduire) {
        aRetraduire = false;
        Relabelle();
    }
    if (parametresModifies) {
        parametresModifies = false;
        AppliqueLesReglages();
    }
    if (aPlacer) {
        Place();
    }
}

std::pair<wxSize, wxSize> MainFrame::TaillesDeLaFenetre() const
{
    return {GetSize(), GetClientSize()};
}

void MainFrame::AppliqueLesReglages()
{
    AccordeAffichage();
    EcritValeurs();
    AccordeSeries();
    SuitLesReglages();
    AccordeSuivie();
    AccordeAxeDesGenerations();
}

std::uint32_t MainFrame::GenerationsDesAxes() const
{
    const std::uint32_t generations = Configuration::Instance().parametres.nbGenerations;
    const Replicats* mesure = controleur->Mesure();
    return mesure ? std::max(generations, mesure->ParametresDuRun().nbGenerations) : generations;
}

void MainFrame::AccordeAxeDesGenerations()
{
    const std::uint32_t generations = GenerationsDesAxes();
    if (graphEffectif->axeX.max != static_cast<int>(generations)) {
        graphEffectif->axeX.max = static_cast<int>(generations);
        graphFrequences->axeX.max = static_cast<int>(generations);
    }
    vues->AccordeGenerations();
}

wxString MainFrame::LegendeGraduation()
{
    // The graphs write the step they draw, which follows their size, in front of it.
    return TexteDe(L" par graduation");
}

void MainFrame::Relabelle()
{
    const std::vector<wxColour> palette = Palette();
    ChoisitCatalogueDuToolkit();  // before the windows that the toolkit labels itself
    TraduitFenetre(this);
    reglages->Synchronise();  // its fields' decimal separator
    RelabelleMenus();
    EcritBilan();
    AccordeSeries();  // the alleles' names
    wxMenuBar* menus = GetMenuBar();

    const wxString graduation = LegendeGraduation();
    graphEffectif->ModifieCourbe(TexteDe(L"Effectif"), palette[8], 0);
    graphEffectif->axeY.nom = TexteDe(L"Effectif");
    graphEffectif->axeY.unite = TexteDe(L"Nb individus");
    graphEffectif->axeY.max = static_cast<int>(Configuration::Instance().parametres.effectifMaxi);
    graphEffectif->axeX.nom = TexteDe(L"Nb générations");
    graphEffectif->axeX.unite = graduation;
    graphFrequences->axeY.nom = TexteDe(L"Fréquences alléliques");
    graphFrequences->axeY.unite = TexteDe(L"%");
    graphFrequences->axeX.nom = TexteDe(L"Nb générations");
    graphFrequences->axeX.unite = graduation;
    // The key names the lines that no legend box does.
    const wxString moyenne = TexteDe(L"moyenne des populations vivantes");
    graphFrequences->NommeCle(TexteDe(L"attendue, population infinie"), moyenne);
    graphEffectif->NommeCle(wxString(), moyenne);
    // The counts at the right end of the frequency graph: populations that fixed an allele,
    // by the 100 line, and that lost it, by the 0 line.
    graphFrequences->NommeBords(TexteDe(L"fixé"), TexteDe(L"perdu"));
    graphEffectif->Refresh(true);
    graphFrequences->Refresh(true);
    AccordeAxeDesGenerations();  // a view with them on its axis names them anew
    vues->Relabelle();
    suivie->Relabelle();
    graphEffectif->SetFocus();
    if (reglages->IsShown()) {
        reglages->Refresh(true);  // its pages are placed anew for the texts of this language
    }

    const int langue = IndiceLangue();
    menus->Check(idFrancais, langue == 0);
    menus->Check(idEnglish, langue == 1);
    menus->Check(idCastellano, langue == 2);
    RelabelleRythmes();
    AccordeCommandes();

    wxToolBar* outils = GetToolBar();
    outils->ToggleTool(idFrancais, langue == 0);
    outils->ToggleTool(idEnglish, langue == 1);
    outils->ToggleTool(idCastellano, langue == 2);
    for (const DescriptionCommande& c : TableDesCommandes()) {
        if (c.image != nullptr) {
            outils->SetToolShortHelp(c.id, Traduit(c.bulle));
        }
    }
}

void MainFrame::EcritValeurs()
{
    const Configuration& c = Configuration::Instance();
    const Parametres& p = c.parametres;
    panneau->EcritValeurs(c);
    graphEffectif->axeY.PasValide() = static_cast<int>(p.effectifMaxi / 10);
    graphEffectif->axeY.max = static_cast<int>(p.effectifMaxi);
    const wxString graduation = LegendeGraduation();
    graphEffectif->axeX.unite = graduation;
    graphFrequences->axeX.unite = graduation;
}

namespace {

// Whether two records make the same run: the same parameters and the same batch; the
// display is only drawn.
bool MemeMesure(const Configuration& a, const Configuration& b)
{
    return a.parametres == b.parametres && a.lot == b.lot;
}

}  // namespace

void MainFrame::SuitLesReglages()
{
    // The graphs show one set of settings: the last run's until a setting changes, and then
    // the new settings' axes and expected curve, without the old run, which was not made
    // with them. Not during a run, whose settings cannot change.
    const Configuration& c = Configuration::Instance();
    if (controleur->Etat() != EtatDuRun::Repos || (reglagesAffiches && MemeMesure(*reglagesAffiches, c) &&
                       reglagesAffiches->affichage.courbeAttendue == c.affichage.courbeAttendue)) {
        return;
    }
    if (reglagesAffiches && !MemeMesure(*reglagesAffiches, c)) {
        OublieMesure();
    }
    reglagesAffiches = c;
    AccordeCourbesAttendues();
    vues->Remplit();
    // The bottleneck on the headcount graph: its generations shaded, its cap across them.
    const std::optional<Goulot>& goulot = c.parametres.goulot;
    graphEffectif->FixeBande(goulot ? std::optional<Bande>(Bande{static_cast<int>(goulot->generation),
                                                                  static_cast<int>(goulot->generation + goulot->duree - 1),
                                                                  1.0 * goulot->effectif})
                                    : std::nullopt);
}

void MainFrame::AccordeAffichage()
{
    const bool contraste = Configuration::Instance().affichage.contraste;
    GetMenuBar()->Check(idContraste, contraste);
    if (contraste == EnContraste()) {
        return;
    }
    ChoisitContraste(contraste);
    panneau->ChangeDeJauge(contraste);
    const std::vector<wxColour> palette = Palette();
    // The axes' shadow would blur black axes on white: it is drawn in their colour there.
    const wxColour ombre = palette[contraste ? kCouleurAxes : kCouleurOmbre];
    graphFrequences->Colore(palette[kCouleurFond], palette[kCouleurAxes], ombre);
    vues->Colore(palette[kCouleurFond], palette[kCouleurAxes], ombre);
    graphEffectif->ModifieCourbe(TexteDe(L"Effectif"), palette[8], 0);
    AccordeSeries();
    vues->Remplit();
    Refresh(true);
}

void MainFrame::OublieMesure()
{
    if (!controleur->Mesure()) {
        return;  // nothing drawn to forget
    }
    controleur->Oublie();
    // No populations left to draw, nor their mean to name in the key.
    for (Tgraphique* graphe : {graphFrequences, graphEffectif}) {
        graphe->FixeNbPopulations(1);
        graphe->EffacePoints();
    }
    vues->Remplit();
    panneau->EcritGraine(std::nullopt);
    panneau->EcritBilan(ResumeDuRun());
    panneau->AfficheJauge(0);
    AccordeCommandes();
    Refresh(true);
}

void MainFrame::AccordeCourbesAttendues()
{
    // They follow the settings, between runs too: the frequencies of an infinite
    // population, in per cent, one curve per allele, as far as a continued run went.
    Parametres p = Configuration::Instance().parametres;
    p.nbGenerations = GenerationsDesAxes();
    const std::vector<std::vector<double>> courbe =
        Configuration::Instance().affichage.courbeAttendue ? CourbeAttendue(p) : std::vector<std::vector<double>>();
    for (unsigned a = 0; a < graphFrequences->NbCourbes(); ++a) {
        std::vector<float> valeurs;
        for (const std::vector<double>& generation : courbe) {
            valeurs.push_back(a < generation.size() ? static_cast<float>(generation[a] * 100.0) : 0.0f);
        }
        graphFrequences->FixeAttendue(static_cast<int>(a), valeurs);
    }
}

void MainFrame::MontreGenerationsDeLaMesure()
{
    EcritGenerationsCalculees();
    Place();
}

void MainFrame::EcritGenerationsCalculees()
{
    const Replicats* mesure = controleur->Mesure();
    panneau->EcritGenerationsCalculees(mesure ? mesure->NbGenerations() : 0u);
}

void MainFrame::EcritGraine()
{
    panneau->EcritGraine(controleur->Mesure()->Graine());
}

void MainFrame::EcritBilan()
{
    // Written at the end of a run, and again in a new language; placed by the panel.
    panneau->EcritBilan(controleur->LeResume(EcritureDeLaFenetre()));
}

bool MainFrame::AccordeSuivie()
{
    // One of the populations of the last run, or of the settings before any.
    const Replicats* mesure = controleur->Mesure();
    return suivie->Accorde(mesure ? mesure->NbPopulations() : Configuration::Instance().lot.nbPopulations);
}

void MainFrame::Place()
{
    taillesPlacees = TaillesDeLaFenetre();
    PlaceProportionnelle(wxPoint(280, 50), wxSize(710, 550), this, graphFrequences);
    PlaceProportionnelle(wxPoint(280, 610), wxSize(710, 380), this, graphEffectif);
    panneau->Place(graphFrequences->GetRect().x);
}

void MainFrame::AccordeSeries()
{
    const Parametres& p = Configuration::Instance().parametres;
    const int alleleSeul = Configuration::Instance().affichage.alleleSeul;
    if (p.nbAlleles != graphFrequences->NbCourbes()) {
        graphFrequences->EnleveCourbes();
        graphEffectif->EffacePoints();
    }
    const std::vector<wxColour> palette = Palette();
    for (std::uint32_t i = 0; i < p.nbAlleles && i < ListeAlleles().size(); ++i) {
        const Allele& a = ListeAlleles()[i];
        wxString nom = TexteDe(a.cle);
        if (!graphFrequences->ModifieCourbe(nom, palette[a.couleur], i)) {
            graphFrequences->AjouteCourbe(nom, palette[a.couleur]);
        }
    }
    // Of two alleles, each mirrors the other: either may be left out. Not of more alleles.
    const bool deuxAlleles = p.nbAlleles == 2;
    for (const auto& [id, allele] : {std::pair{idAlleleUnSeul, 0}, std::pair{idAlleleDeuxSeul, 1}}) {
        graphFrequences->MontreCourbe(static_cast<unsigned>(1 - allele), !(deuxAlleles && alleleSeul == allele));
        GetMenuBar()->Enable(id, deuxAlleles);
        GetMenuBar()->Check(id, deuxAlleles && alleleSeul == allele);
    }
}
