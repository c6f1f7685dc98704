// What leaves the window: the data of the last run, byte for byte what morvane-sim writes,
// the picture of both graphs in a file or on the clipboard, and their caption.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include <wx/clipbrd.h>
#include <wx/dir.h>
#include <wx/dataobj.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/progdlg.h>
#include <wx/panel.h>
#include <wx/strconv.h>
#include <wx/testing.h>
#include <wx/timer.h>

#include "contenu.h"
#include "dialogues.h"
#include "ecran/harnais.h"
#include "partage/bilan.h"
#include "fenetre/forces.h"
#include "fenetre/identifiants.h"
#include "fenetre/legende.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/panneau.h"
#include "fenetre/fichiers.h"
#include "langue/texte.h"
#include "partage/controleur.h"
#include "modele/devenir.h"
#include "modele/replicats.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/tgraphique.h"
#include "formats/csv.h"
#include "partage/commande.h"
#include "langue/dictionnaire.h"
#include "langue/texte.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/fenetrereglages.h"

namespace {

// The file dialog, cancelled once the name it offers is checked: this toolkit's own dialog
// gives back no path that was not chosen on screen.
class Fichier : public wxExpectModalBase<wxFileDialog> {
public:
    explicit Fichier(wxString offert) : offert_(std::move(offert)) {}

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        EXPECT_EQ(dialogue->GetFilename(), offert_);
        return wxID_CANCEL;
    }

private:
    wxString offert_;
};

class Sorties : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    // Settings that the runner's defaults would not give: every one of them must reach it.
    void ReglagesPeuCommuns(unsigned populations)
    {
        Configuration& config = Configuration::Instance();
        Parametres& p = config.parametres;
        p.FixeNbAlleles(3);
        p.FixeFrequence(0, 0.251f);
        p.FixeLetalite(2, 0.37f);
        p.effectifMini = 120;
        p.effectifMaxi = 450;
        p.nbGenerations = 40;
        p.fecondite = 2.335f;
        config.lot.nbPopulations = populations;
        config.lot.graine = 4000000123u;
        f.parametresModifies = true;
        f.MiseAJour();
    }

    // The command of the note, as written, run with the runner of this build in a folder
    // of its own: what it writes to the file that the note names there.
    std::string LanceLaNote(const std::string& note, const wxString& nom) const
    {
        std::istringstream lignes(note);
        std::string commentaire, commande;
        std::getline(lignes, commentaire);
        std::getline(lignes, commande);
        EXPECT_EQ(commentaire.rfind("# ", 0), 0u) << commentaire;
        return LanceLaCommande(commande, nom);
    }

    // A morvane-sim command, run so: what it writes to the file `nom` there.
    std::string LanceLaCommande(const std::string& commande, const wxString& nom) const
    {
        EXPECT_EQ(commande.rfind("morvane-sim ", 0), 0u) << commande;
        const wxString ailleurs = dossier + "/runner";
        if (!wxDirExists(ailleurs)) {
            wxFileName::Mkdir(ailleurs);
        }
        const std::string ligne = "cd '" + ailleurs.ToStdString() + "' && " + std::string(MORVANE_SIM) +
                                  commande.substr(std::string("morvane-sim").size());
        EXPECT_EQ(std::system(ligne.c_str()), 0) << ligne;
        return Lit(ailleurs + "/" + nom);
    }

    MainFrame& f = Principale();
    DossierTemporaire temporaire;
    const wxString dossier = temporaire.Chemin();
};

}  // namespace

TEST_F(Sorties, LesDonneesSontCellesDuRunnerOctetPourOctet)
{
    for (unsigned populations : {1u, 3u}) {
        SCOPED_TRACE(testing::Message() << populations << " populations");
        ReglagesPeuCommuns(populations);
        Commande(idMesure);
        wxTEST_DIALOG(Commande(idExporteDonnees), Fichier("morvane-seed-4000000123.csv"));
        // A name that a shell would split or cut without its quotes.
        const wxString nom = wxString::Format(L"données %u d'un élève.csv", populations);
        const wxString csv = dossier + "/" + nom;
        ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
        const std::string donnees = Lit(csv);
        const std::string note = Lit(csv + ".txt");
        EXPECT_EQ(std::count(donnees.begin(), donnees.end(), '\n'), 1 + 40 * static_cast<int>(populations));
        EXPECT_EQ(donnees, LanceLaNote(note, nom));
    }
}

TEST_F(Sorties, LesForcesDonnentLesMemesDonneesQueLeRunner)
{
    // Each force of evolution typed in the settings window's forces page as a user types it
    // (French: decimal commas): the settings are those meant, and the export and the command
    // of its note give the same bytes.
    using Geste = FenetreReglages;
    struct Cas {
        const char* nom;
        void (*tape)(Reglages&);
        void (*attendu)(Parametres&);
    };
    const Cas cas[] = {
        {"heterozygotes",
         [](Reglages& r) {
             Geste::Tape(r.champsHeterozygotes[0].saisie, "20");  // 1-2
             Geste::Tape(r.champsHeterozygotes[3].saisie, "50");  // 2-3
         },
         [](Parametres& p) {
             p.letalitesHeterozygotes[RangDePaire(0, 1, 3)] = 0.2f;
             p.letalitesHeterozygotes[RangDePaire(1, 2, 3)] = 0.5f;
         }},
        {"mutation",
         [](Reglages& r) {
             Geste::Tape(r.champsMutation[0].saisie, "1");
             Geste::Tape(r.champsMutation[2].saisie, "0,3");
         },
         [](Parametres& p) { p.mutations = {0.01f, 0.0f, 0.003f}; }},
        {"migration", [](Reglages& r) { Geste::Tape(r.champMigration.saisie, "5"); },
         [](Parametres& p) { p.migration = 0.05f; }},
        {"bottleneck",
         [](Reglages& r) {
             Geste::Coche(r.caseGoulot, true);
             Geste::Tape(r.champGoulotGeneration.saisie, "10");
             Geste::Tape(r.champGoulotEffectif.saisie, "30");
             Geste::Tape(r.champGoulotDuree.saisie, "4");
         },
         [](Parametres& p) { p.goulot = Goulot{10, 30, 4}; }},
    };
    Reglages& r = *f.reglages;
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Retablit();
        ReglagesPeuCommuns(3);
        Configuration attendus = Configuration::Instance();
        c.attendu(attendus.parametres);
        r.Recharge();
        MontreEtAttend(&r, &r);
        r.onglets->ChangeSelection(r.onglets->FindPage(r.pageForces));
        c.tape(r);
        r.Hide();
        ExpectMemesReglages(Configuration::Instance(), attendus, c.nom);
        Commande(idMesure);
        const wxString nom = wxString::Format(L"forces-%s.csv", c.nom);
        const wxString csv = dossier + "/" + nom;
        ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
        const std::string note = Lit(csv + ".txt");
        EXPECT_EQ(Lit(csv), LanceLaNote(note, nom));
    }
}

TEST_F(Sorties, MillePopulationsSontLesMilleRunsDuRunner)
{
    // The most populations a run can have: each is the runner's run of its number, byte for
    // byte, and the summary counts every one of them.
    ReglagesPeuCommuns(1000);
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p.effectifMini = 30;
    p.effectifMaxi = 30;
    p.nbGenerations = 20;
    f.SignaleModification();
    Commande(idMesure);
    ASSERT_EQ(f.controleur->Mesure()->NbPopulations(), 1000u);
    ASSERT_EQ(f.graphFrequences->NbPopulations(), 1000u);
    const Bilan bilan = f.controleur->Mesure()->Etat();
    unsigned comptees = bilan.polymorphes + bilan.eteintes;
    for (const unsigned n : bilan.fixations) {
        comptees += n;
    }
    EXPECT_EQ(comptees, 1000u);
    EXPECT_EQ(f.panneau->bilan.lignes.front(), L"Populations : 1000");
    const wxString csv = dossier + "/mille.csv";
    ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
    const std::string note = Lit(csv + ".txt");
    EXPECT_NE(note.find(" --runs 1000 "), std::string::npos) << note;
    const std::string donnees = Lit(csv);
    EXPECT_EQ(std::count(donnees.begin(), donnees.end(), '\n'), 1 + 20 * 1000);
    EXPECT_EQ(donnees, LanceLaNote(note, "mille.csv"));
}

TEST_F(Sorties, UneMesureContinueEstLaMesureDeSonTotal)
{
    // Continue runs the settings' generations more from where the run stopped: the data are
    // then those of one run of the total, which the note's command computes again, beyond
    // the settings' range too; the generation axes reach the total.
    struct Cas {
        const char* nom;
        unsigned populations;
        std::uint32_t generations;
        bool arretee;       // stopped at its first generation before it is continued
        int suites;         // Continue this many times
        std::uint32_t total;
    };
    const Cas cas[] = {
        {"after its end, twice", 2, 40, false, 2, 120},
        {"after a stop", 3, 40, true, 1, 41},
        {"past the settings' most generations", 1, 600, false, 1, 1200},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ReglagesPeuCommuns(c.populations);
        Configuration::Instance().parametres.nbGenerations = c.generations;
        f.SignaleModification();
        if (c.arretee) {
            f.CallAfter([this] { Commande(idArret); });
        }
        Commande(idMesure);
        for (int suite = 0; suite < c.suites; ++suite) {
            Commande(idContinue);
        }
        ASSERT_EQ(f.controleur->Mesure()->NbGenerations(), c.total);
        EXPECT_EQ(f.graphFrequences->axeX.max, static_cast<int>(c.total));
        EXPECT_EQ(f.graphEffectif->axeX.max, static_cast<int>(c.total));
        EXPECT_EQ(f.graphEffectif->Courbes()[0].points.rbegin()->first, static_cast<int>(c.total) - 1);
        const wxString csv = dossier + "/suite.csv";
        ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
        const std::string note = Lit(csv + ".txt");
        EXPECT_NE(note.find("--generations " + std::to_string(c.total) + " "), std::string::npos) << note;
        EXPECT_EQ(note.find(u8"s'arrête"), std::string::npos) << note;
        const std::string donnees = Lit(csv);
        EXPECT_EQ(std::count(donnees.begin(), donnees.end(), '\n'), 1 + c.total * c.populations);
        EXPECT_EQ(donnees, LanceLaNote(note, "suite.csv"));
        wxRemoveFile(csv);
        wxRemoveFile(csv + ".txt");
        wxRemoveFile(dossier + "/runner/suite.csv");
    }
}

TEST_F(Sorties, UneMesureArreteeEstExporteeJusquOuElleEstAllee)
{
    ReglagesPeuCommuns(2);
    f.CallAfter([this] { Commande(idArret); });
    Commande(idMesure);  // stopped at the first event processing: generation 0 is the last
    ASSERT_EQ(f.controleur->Mesure()->NbGenerations(), 1u);
    const wxString csv = dossier + "/arret.csv";
    ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
    const std::string donnees = Lit(csv);
    // The note says so, and the data are the runner's lines up to that generation.
    const std::string note = Lit(csv + ".txt");
    EXPECT_NE(note.find(u8"le fichier s'arrête à la génération 0."), std::string::npos) << note;
    std::istringstream complet(LanceLaNote(note, "arret.csv"));
    std::string attendu, ligne;
    while (std::getline(complet, ligne)) {
        std::istringstream champs(ligne);
        std::string run, graine, generation;
        std::getline(champs, run, ',');
        std::getline(champs, graine, ',');
        std::getline(champs, generation, ',');
        if (generation == "generation" || generation == "0") {
            attendu += ligne + "\n";
        }
    }
    EXPECT_EQ(donnees, attendu);
    EXPECT_EQ(std::count(donnees.begin(), donnees.end(), '\n'), 3);
}

TEST_F(Sorties, UnExportPendantLaMesureDitQuElleContinuait)
{
    ReglagesPeuCommuns(2);
    Configuration::Instance().parametres.nbGenerations = 1000;
    // Asked for as the run lets events through, once it has a generation to export; the run
    // is stopped after it.
    const wxString csv = dossier + "/en-cours.csv";
    std::uint32_t exportees = 0;
    wxTimer minuterie;
    minuterie.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
        if (exportees == 0 && f.controleur->EnMarche() && f.controleur->Mesure() &&
            f.controleur->Mesure()->NbGenerations() > 0) {
            exportees = f.controleur->Mesure()->NbGenerations();
            EXPECT_TRUE(f.fichiers->ExporteDonnees(csv));
            Commande(idArret);
        }
    });
    minuterie.Start(1);
    Commande(idMesure);
    minuterie.Stop();
    ASSERT_GT(exportees, 0u);
    EXPECT_GT(f.controleur->Mesure()->NbGenerations(), exportees);  // it went on after the export
    const std::string note = Lit(csv + ".txt");
    const wxString fin = wxString::Format(
        L"\n# La mesure était encore en cours : le fichier s'arrête à la génération %u.\n", exportees - 1);
    EXPECT_NE(note.find(fin.utf8_string()), std::string::npos) << note;
    const std::string donnees = Lit(csv);
    EXPECT_EQ(std::count(donnees.begin(), donnees.end(), '\n'), 1 + 2 * exportees);
}

TEST_F(Sorties, LaNoteExpliqueLesColonnesDansLaLangue)
{
    ReglagesPeuCommuns(2);
    Commande(idMesure);
    const char* const explications[] = {
        u8"#\n"
        u8"# Les colonnes :\n"
        u8"#   run : le numéro de la population, de 1 à 2\n"
        u8"#   seed : la graine de la population ; morvane-sim --seed avec cette graine la calcule seule\n"
        u8"#   generation : la génération, à partir de 0\n"
        u8"#   headcount : l'effectif de la population, en individus\n"
        u8"#   freq_1, freq_2, freq_3 : la fréquence de chaque allèle, en pour cent\n"
        u8"#   panmixia : l'indice de panmixie de la jauge, de 0 à 100 (100 : génotypes dans les proportions de "
        u8"Hardy–Weinberg)\n",
        u8"#\n"
        u8"# The columns:\n"
        u8"#   run: the number of the population, from 1 to 2\n"
        u8"#   seed: the seed of the population; morvane-sim --seed with this seed computes it alone\n"
        u8"#   generation: the generation, from 0\n"
        u8"#   headcount: the headcount of the population, in individuals\n"
        u8"#   freq_1, freq_2, freq_3: the frequency of each allele, in per cent\n"
        u8"#   panmixia: the panmixia index of the gauge, from 0 to 100 (100: genotypes in Hardy–Weinberg "
        u8"proportions)\n",
        u8"#\n"
        u8"# Las columnas:\n"
        u8"#   run: el número de la población, de 1 a 2\n"
        u8"#   seed: la semilla de la población; morvane-sim --seed con esta semilla la calcula sola\n"
        u8"#   generation: la generación, a partir de 0\n"
        u8"#   headcount: la dotación de la población, en individuos\n"
        u8"#   freq_1, freq_2, freq_3: la frecuencia de cada alelo, en porcentaje\n"
        u8"#   panmixia: el índice de panmixia del indicador, de 0 a 100 (100: genotipos en las proporciones de "
        u8"Hardy–Weinberg)\n",
    };
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        const wxString csv = dossier + wxString::Format("/langue%d.csv", langue);
        ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
        // The command on its first two lines, then the columns; the columns themselves keep
        // their names.
        const std::string note = Lit(csv + ".txt");
        const std::size_t colonnes = note.find("\n#\n");
        ASSERT_NE(colonnes, std::string::npos) << note;
        EXPECT_EQ(note.substr(colonnes + 1), explications[langue]);
        const std::string donnees = Lit(csv);
        EXPECT_EQ(donnees.substr(0, donnees.find('\n')), "run,seed,generation,headcount,freq_1,freq_2,freq_3,panmixia");
    }
}

TEST_F(Sorties, LaNoteNommeLeFichierCommeLeDisqueLeNomme)
{
    // A file system whose names are in Latin-1, where "é" is the one byte 0xE9: the note's
    // command must name the file written, byte for byte.
    struct Latin1 {
        Latin1() : avant(wxConvFileName) { wxConvFileName = &latin1; }
        ~Latin1() { wxConvFileName = avant; }
        wxCSConv latin1{"ISO-8859-1"};
        wxMBConv* avant;
    } systeme;
    ReglagesPeuCommuns(1);
    Commande(idMesure);
    const wxString nom = L"élève.csv";
    const wxString csv = dossier + "/" + nom;
    ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
    EXPECT_EQ(::access((dossier.ToStdString() + "/\xe9l\xe8ve.csv").c_str(), F_OK), 0);
    EXPECT_EQ(Lit(csv), LanceLaNote(Lit(csv + ".txt"), nom));
    // Removed under the names they have.
    for (const wxString& fichier : {csv, csv + ".txt", dossier + "/runner/" + nom}) {
        EXPECT_TRUE(wxRemoveFile(fichier)) << fichier;
    }
}

TEST_F(Sorties, SansMesureRienAExporterEtUnFichierImpossibleEstDit)
{
    f.controleur->Oublie();
    wxTEST_DIALOG(Commande(idExporteDonnees), wxExpectModal<wxMessageDialog>(wxID_OK));
    Commande(idMesure);
    const wxString absent = dossier + "/no/such/folder/data.csv";
    wxString message;
    wxTEST_DIALOG(EXPECT_FALSE(f.fichiers->ExporteDonnees(absent)), MessageAttendu(message));
    EXPECT_EQ(message, L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n" + absent +
                           L".txt\nCe dossier n'existe pas.\nAucun fichier n'a été modifié.");
    // A name that a folder already holds, chosen through the command: the message names it,
    // and the note, written first, is taken back.
    const wxString impossible = dossier + "/bloque.csv";
    wxFileName::Mkdir(impossible);
    wxTEST_DIALOG(Commande(idExporteDonnees), FichierChoisi(impossible), MessageAttendu(message));
    EXPECT_EQ(message, L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n" + impossible +
                           L"\nUn dossier porte déjà ce nom.\nAucun fichier n'a été modifié.");
    EXPECT_TRUE(wxDirExists(impossible));
    EXPECT_FALSE(wxFileExists(impossible + ".txt"));
}

TEST_F(Sorties, ImagePngOuSvgSelonLExtensionOuLeFiltre)
{
    Configuration::Instance().lot.graine = 1234;
    Commande(idMesure);
    wxTEST_DIALOG(Commande(idEnregistreImage), Fichier("morvane-seed-1234.png"));
    const wxSize taille =
        ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, f.fichiers->TexteSousLesGraphes()).GetSize();
    struct Cas {
        const char* nom;
        int filtre;
        const char* fichier;
    };
    for (const Cas& c : {Cas{"/image.png", 1, "/image.png"}, Cas{"/dessin.SVG", 0, "/dessin.SVG"},
                         Cas{"/sans", 1, "/sans.svg"}, Cas{"/autre.jpg", 0, "/autre.jpg.png"}}) {
        const wxString chemin = CheminDImage(dossier + c.nom, c.filtre);
        EXPECT_EQ(chemin, dossier + c.fichier);
        ASSERT_TRUE(f.fichiers->EnregistreImage(chemin));
        if (chemin.Lower().EndsWith(".png")) {
            EXPECT_EQ(wxImage(chemin, wxBITMAP_TYPE_PNG).GetSize(), taille);
        } else {
            const std::string svg = Lit(chemin);
            EXPECT_NE(svg.find("<svg"), std::string::npos);
            EXPECT_NE(svg.find("Graine 1234"), std::string::npos);  // the caption
        }
    }
}

TEST_F(Sorties, CopierLImage)
{
    Commande(idMesure);
    const wxSize taille =
        ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, f.fichiers->TexteSousLesGraphes()).GetSize();
    Commande(idCopieImage);
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
    wxBitmapDataObject donnee;
    EXPECT_TRUE(wxTheClipboard->GetData(donnee));
    wxTheClipboard->Close();
    EXPECT_EQ(donnee.GetBitmap().GetSize(), taille);
}

TEST_F(Sorties, LaLegendeDitLesReglagesEtLaGraine)
{
    ReglagesPeuCommuns(3);
    f.controleur->Oublie();
    const wxString avant = f.fichiers->LegendeActuelle();
    EXPECT_EQ(avant.Find("Graine"), wxNOT_FOUND);  // no run yet: no seed to give
    Commande(idMesure);
    // The settings of the run shown, even once the settings have changed since.
    Configuration::Instance().parametres.effectifMini = 200;
    EXPECT_EQ(f.fichiers->LegendeActuelle().utf8_string(),
              wxString(L"Fréquences alléliques 25,1 %, 37,5 %, 37,4 % · Létalité 0 %, 0 %, 37 % · "
                       L"Effectif Mini 120 · Effectif Maxi 450 · Nb générations 40 · "
                       L"Fécondité 2,335 · Populations 3 · Graine 4000000123")
                  .utf8_string());
    IndiceLangue() = 1;
    EXPECT_TRUE(f.fichiers->LegendeActuelle().StartsWith("Incidence 25.1 %")) << f.fichiers->LegendeActuelle();
    EXPECT_TRUE(f.fichiers->LegendeActuelle().EndsWith("Populations 3 · Seed 4000000123"))
        << f.fichiers->LegendeActuelle();
}

TEST_F(Sorties, LeBilanDansLImageEtSurLaPageDansLaLangueDuMoment)
{
    // What the panel says once runs have ended, the tally and the forces with it, goes under
    // the graphs of the picture and of the printed page, in the language of the moment;
    // nothing before a run has ended.
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    config.lot.nbPopulations = 6;
    p.effectifMini = 30;
    p.effectifMaxi = 30;
    p.nbGenerations = 60;
    p.mutations = {0.001f, 0.001f};
    f.parametresModifies = true;
    f.MiseAJour();
    f.controleur->Oublie();
    EXPECT_TRUE(f.fichiers->TexteSousLesGraphes().bilan.empty());
    Commande(idMesure);
    Commande(idMesure);
    ASSERT_EQ(f.controleur->LeCumul().mesures, 2u);
    const wxString sans = dossier + "/sans.png";
    for (int langue = 0; langue < 3; ++langue) {
        SCOPED_TRACE(langue);
        IndiceLangue() = langue;
        f.aRetraduire = true;
        f.MiseAJour();
        const Ecriture ecriture = EcritureDeLaFenetre();
        std::vector<wxString> attendus = EnTextes(LignesDuBilan(f.controleur->Mesure()->Etat(), 6, ecriture));
        const std::vector<wxString> cumul = EnTextes(LignesDuCumul(f.controleur->LeCumul(), ecriture));
        ASSERT_GE(cumul.size(), 3u);
        attendus.push_back(cumul[0] + " " + cumul[1]);  // the tally's heading leads its first item
        attendus.insert(attendus.end(), cumul.begin() + 2, cumul.end());
        const std::vector<wxString> forces =
            ForcesActives(ConfigurationDuRun(*f.controleur->Mesure()), SeparateurDecimal());
        ASSERT_EQ(forces.size(), 1u);
        EXPECT_NE(f.fichiers->LegendeActuelle().Find(forces[0]), wxNOT_FOUND);  // the forces' line, in the caption
        const wxString svg = dossier + wxString::Format("/bilan-%d.svg", langue);
        ASSERT_TRUE(f.fichiers->EnregistreImage(svg));
        GraphPrintout page("test", f.graphFrequences, f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
        const std::string papier = PageImprimeeEnSvg(page);
        for (const std::string& texte : {Lit(svg), papier}) {
            for (const wxString& attendu : attendus) {
                EXPECT_NE(texte.find(attendu.utf8_string()), std::string::npos) << attendu;
            }
            EXPECT_NE(texte.find(forces[0].utf8_string()), std::string::npos) << forces[0];
        }
    }
    IndiceLangue() = 0;
    // The PNG picture is taller by the summary than before the runs.
    const wxSize avec =
        ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, f.fichiers->TexteSousLesGraphes()).GetSize();
    const wxSize seul =
        ImageDesGraphiques(*f.graphFrequences, *f.graphEffectif, TexteSousGraphes(f.fichiers->LegendeActuelle()))
            .GetSize();
    EXPECT_EQ(avec.x, seul.x);
    EXPECT_GT(avec.y, seul.y);
    // A setting changed takes the run and its summary away: the picture says nothing of it.
    p.nbGenerations = 70;
    f.SignaleModification();
    Pompe();
    EXPECT_TRUE(f.fichiers->TexteSousLesGraphes().bilan.empty());
    ASSERT_TRUE(f.fichiers->EnregistreImage(sans));
    EXPECT_EQ(wxImage(sans, wxBITMAP_TYPE_PNG).GetSize(), seul);
}

TEST_F(Sorties, LeCsvDuTableurSeRelitCommeLeCsvDuRunner)
{
    // In French and Spanish, a semicolon between the fields and a decimal comma: read back by
    // those rules, the CSV of morvane-sim, which its note's command writes and which it says.
    ReglagesPeuCommuns(3);
    Commande(idMesure);
    for (int langue : {0, 2}) {
        IndiceLangue() = langue;
        const wxString csv = dossier + "/runner.csv";
        const wxString tableur = dossier + "/tableur.csv";
        ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
        ASSERT_TRUE(f.fichiers->ExporteDonnees(tableur, true));
        const std::string texte = Lit(tableur);
        EXPECT_EQ(texte.find('.'), std::string::npos);
        std::string relu;
        std::istringstream lignes(texte);
        for (std::string ligne; std::getline(lignes, ligne);) {
            std::istringstream champs(ligne);
            std::string champ;
            for (bool premier = true; std::getline(champs, champ, ';'); premier = false) {
                std::replace(champ.begin(), champ.end(), ',', '.');
                relu += (premier ? "" : ",") + champ;
            }
            relu += ligne.back() == ';' ? ",\n" : "\n";
        }
        EXPECT_EQ(relu, Lit(csv));
        const std::string note = Lit(tableur + ".txt");
        const std::string conventions = TexteDe(L"Dans ce fichier, un point-virgule sépare les champs et une virgule "
                                                L"les décimales ; morvane-sim les écrit avec une virgule et un point.")
                                            .utf8_string();
        EXPECT_NE(note.find("\n# " + conventions + "\n"), std::string::npos) << note;
        EXPECT_EQ(LanceLaNote(note, "tableur.csv"), Lit(csv));
    }
}

namespace {

// The export's dialog, cancelled once the kinds of file it offers are read.
class Filtres : public wxExpectModalBase<wxFileDialog> {
public:
    explicit Filtres(wxString& filtres) : filtres_(filtres) {}

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        filtres_ = dialogue->GetWildcard();
        return wxID_CANCEL;
    }

private:
    wxString& filtres_;
};

}  // namespace

namespace {

// The user of a file dialog types a name, with its extension, then picks the filter `filtre`;
// the dialog is to show `attendu` then.
class NomPuisFiltre : public wxExpectModalBase<wxFileDialog> {
public:
    NomPuisFiltre(const wxString& chemin, int filtre, const wxString& attendu)
        : chemin_(chemin), filtre_(filtre), attendu_(attendu)
    {
    }

protected:
    int OnInvoked(wxFileDialog* dialogue) const override
    {
        dialogue->SetPath(chemin_);
        EXPECT_TRUE(Attend([&] { return dialogue->GetPath() == chemin_; })) << dialogue->GetPath();
        dialogue->SetFilterIndex(filtre_);
        EXPECT_TRUE(Attend([&] { return dialogue->GetPath() == attendu_; })) << dialogue->GetPath();
        return wxID_OK;
    }

private:
    wxString chemin_;
    int filtre_;
    wxString attendu_;
};

}  // namespace

TEST_F(Sorties, LeNomPrendLExtensionDuFiltreChoisi)
{
    // The toolkit's dialog keeps the name as typed; the program gives it the extension of
    // the filter picked after, as the file that is then written has.
    Commande(idMesure);
    struct Cas {
        wxWindowID commande;
        const char* tape;
        int filtre;
        const char* ecrit;
        const char* debut;
    };
    const Cas cas[] = {
        {idEnregistreImage, "image.png", 1, "image.svg", "<?xml"},
        {idEnregistreImage, "image.svg", 0, "image.png", "\x89PNG"},
#ifdef MORVANE_XLSX
        {idExporteDonnees, "donnees.csv", 2, "donnees.xlsx", "PK"},
#endif
        {idExporteDonnees, "autres.csv", 1, "autres.csv", "run;seed;"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ecrit);
        wxTEST_DIALOG(Commande(c.commande), NomPuisFiltre(dossier + "/" + c.tape, c.filtre, dossier + "/" + c.ecrit));
        const std::string ecrit = Lit(dossier + "/" + c.ecrit);
        EXPECT_EQ(ecrit.substr(0, std::string(c.debut).size()), c.debut);
    }
    EXPECT_FALSE(wxFileExists(dossier + "/donnees.csv"));
}

TEST_F(Sorties, LeDialogueOffreLesSortesDeFichierDeLaLangue)
{
    // The CSV of morvane-sim; in the languages of a decimal comma, the CSV of their
    // spreadsheets; the workbook. A name without an extension takes the filter's.
    Commande(idMesure);
    const std::string runner = CsvDesReplicats(*f.controleur->Mesure(), Precision::QuatreDecimales);
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        std::vector<wxString> attendus = {"CSV (*.csv)|*.csv"};
        if (langue != 1) {
            attendus.push_back(TexteDe(L"CSV pour un tableur (point-virgule, virgule décimale) (*.csv)|*.csv"));
        }
#ifdef MORVANE_XLSX
        attendus.push_back(TexteDe(L"Classeur Excel (*.xlsx)|*.xlsx"));
#endif
        wxString filtres;
        wxTEST_DIALOG(Commande(idExporteDonnees), Filtres(filtres));
        wxString joints;
        for (const wxString& filtre : attendus) {
            joints << (joints.empty() ? "" : "|") << filtre;
        }
        EXPECT_EQ(filtres, joints);
        for (std::size_t i = 0; i < attendus.size(); ++i) {
            SCOPED_TRACE(attendus[i]);
            const wxString chemin = dossier + wxString::Format("/langue%d-filtre%zu", langue, i);
            wxTEST_DIALOG(Commande(idExporteDonnees), FichierChoisi(chemin, static_cast<int>(i)));
            const bool classeur = attendus[i].EndsWith("xlsx");
            const std::string ecrit = Lit(chemin + (classeur ? ".xlsx" : ".csv"));
            if (classeur) {
                EXPECT_EQ(ecrit.substr(0, 2), "PK");  // a zip container
            } else if (i == 0) {
                EXPECT_EQ(ecrit, runner);
            } else {
                EXPECT_EQ(ecrit.substr(0, ecrit.find('\n')), "run;seed;generation;headcount;freq_1;freq_2;panmixia");
            }
        }
    }
    IndiceLangue() = 0;
}

#ifdef MORVANE_XLSX
namespace {

// What the reader of workbooks finds in one (tests/formats/lit_classeur.py), a line per sheet,
// cell and curve; and those lines of one kind ("n" numbers, "t" texts), in order.
std::vector<std::string> CeQuOnLit(const wxString& chemin, const char* genre = nullptr)
{
    const wxString sortie = chemin + ".lu";
    const std::string commande = std::string(MORVANE_PYTHON " " MORVANE_LIT_CLASSEUR " ") +
                                 PourLeShell(std::string(chemin.fn_str())) + " > " +
                                 PourLeShell(std::string(sortie.fn_str()));
    EXPECT_EQ(std::system(commande.c_str()), 0) << commande;
    std::vector<std::string> lignes;
    std::istringstream lu(Lit(sortie));
    for (std::string ligne; std::getline(lu, ligne);) {
        std::istringstream mots(ligne);
        std::string rang, colonne, sorte;
        mots >> rang >> colonne >> sorte;
        if (!genre || sorte == genre) {
            lignes.push_back(ligne);
        }
    }
    wxRemoveFile(sortie);
    return lignes;
}

// The text of the cell of `feuille` in row `rang`, column `colonne`, in those lines; with
// `rang` negative, in the row whose first cell is `premiere`.
std::string Cellule(const std::vector<std::string>& lignes, const std::string& feuille, int rang, int colonne,
                    const std::string& premiere = std::string())
{
    bool dedans = false;
    for (const std::string& ligne : lignes) {
        if (ligne.rfind("sheet ", 0) == 0) {
            dedans = ligne == "sheet " + feuille;
            continue;
        }
        std::istringstream mots(ligne);
        int r = 0, c = 0;
        std::string sorte, texte;
        mots >> r >> c >> sorte;
        std::getline(mots >> std::ws, texte);
        if (dedans && sorte == "t" && c == 0 && rang < 0 && texte == premiere) {
            rang = r;
        } else if (dedans && sorte == "t" && r == rang && c == colonne) {
            return texte;
        }
    }
    return std::string();
}

}  // namespace

TEST_F(Sorties, LeClasseurALesNombresDuRunnerEtLesMotsDeLaLangue)
{
    // Every number that morvane-sim's workbook of the command in the settings sheet holds,
    // in the same cells; its sheets, headers and chart in the language of the moment.
    ReglagesPeuCommuns(3);
    Configuration::Instance().parametres.mutations[1] = 0.004f;
    f.parametresModifies = true;
    f.MiseAJour();
    Commande(idMesure);
    for (int langue : {0, 1, 2}) {
        IndiceLangue() = langue;
        SCOPED_TRACE(langue);
        const wxString nom = wxString::Format(L"classeur %d d'élève.xlsx", langue);
        ASSERT_TRUE(f.fichiers->ExporteClasseur(dossier + "/" + nom));
        const std::vector<std::string> lu = CeQuOnLit(dossier + "/" + nom);
        const std::string feuilleDesReglages = TexteDe(L"Réglages").utf8_string();
        const std::string commande = Cellule(lu, feuilleDesReglages, -1, 1, TexteDe(L"Commande").utf8_string());
        LanceLaCommande(commande, nom);
        EXPECT_EQ(CeQuOnLit(dossier + "/" + nom, "n"), CeQuOnLit(dossier + "/runner/" + nom, "n"));
        EXPECT_EQ(Cellule(lu, TexteDe(L"Fréquences").utf8_string(), 0, 0), TexteDe(L"Génération").utf8_string());
        EXPECT_EQ(Cellule(lu, TexteDe(L"Fréquences").utf8_string(), 0, 4),
                  wxString::Format(TexteDe(L"Population %u, allèle %u"), 2, 1).utf8_string());
        EXPECT_EQ(Cellule(lu, TexteDe(L"Génotypes").utf8_string(), 0, 4), "A1A1");
        EXPECT_EQ(Cellule(lu, TexteDe(L"Génotypes").utf8_string(), 0, 10),
                  wxString::Format(TexteDe(L"%s (un enfant par couple)"), L"χ²").utf8_string());
        EXPECT_NE(std::find(lu.begin(), lu.end(), "title " + TexteDe(L"Fréquences des allèles").utf8_string()),
                  lu.end());
        EXPECT_NE(std::find(lu.begin(), lu.end(),
                            "curve " + TexteDe(L"Fréquences").utf8_string() + " 1 B84F00 " +
                                wxString::Format(TexteDe(L"Allèle %u"), 1).utf8_string()),
                  lu.end());
    }
    IndiceLangue() = 0;
}

TEST_F(Sorties, UnGrandClasseurMontreOuIlEnEst)
{
    // 60 populations of 1000 generations: a dialog says how far the workbook has got while it
    // is written, and is gone once it is, the workbook in place.
    ReglagesPeuCommuns(60);
    Configuration::Instance().parametres.nbGenerations = 1000;
    f.parametresModifies = true;
    f.MiseAJour();
    Commande(idMesure);
    const auto progressions = [] {
        int n = 0;
        for (wxWindow* fenetre : wxTopLevelWindows) {
            n += dynamic_cast<wxGenericProgressDialog*>(fenetre) != nullptr;
        }
        return n;
    };
    int vues = 0;
    wxTimer minuterie;
    minuterie.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { vues = std::max(vues, progressions()); });
    minuterie.Start(1);
    const wxString chemin = dossier + "/grand.xlsx";
    ASSERT_TRUE(f.fichiers->ExporteClasseur(chemin));
    minuterie.Stop();
    Pompe();
    EXPECT_EQ(vues, 1);
    EXPECT_EQ(progressions(), 0);
    EXPECT_EQ(Lit(chemin).substr(0, 2), "PK");
    wxArrayString fichiers;
    EXPECT_EQ(wxDir::GetAllFiles(dossier, &fichiers), 1u);
}

TEST_F(Sorties, UnClasseurArreteOuImpossibleEstDit)
{
    ReglagesPeuCommuns(2);
    f.CallAfter([this] { Commande(idArret); });
    Commande(idMesure);
    const wxString chemin = dossier + "/arret.xlsx";
    ASSERT_TRUE(f.fichiers->ExporteClasseur(chemin));
    const std::vector<std::string> lu = CeQuOnLit(chemin);
    EXPECT_NE(std::find_if(lu.begin(), lu.end(),
                           [](const std::string& ligne) {
                               const std::string note = u8" 1 t La mesure a été arrêtée : le fichier s'arrête à la "
                                                        u8"génération 0.";
                               return ligne.size() > note.size() && ligne.substr(ligne.size() - note.size()) == note;
                           }),
              lu.end());
    const wxString absent = dossier + "/no/such/folder/data.xlsx";
    wxString message;
    wxTEST_DIALOG(EXPECT_FALSE(f.fichiers->ExporteClasseur(absent)), MessageAttendu(message));
    EXPECT_EQ(message, L"Les données n'ont pas été exportées, ce fichier n'a pas pu être écrit :\n" + absent +
                           L"\nCe dossier n'existe pas.\nAucun fichier n'a été modifié.");
}
#endif
