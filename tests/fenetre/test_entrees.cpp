// What comes into the window as the runner and settings files take it. Frequencies typed in
// the settings window give the run that morvane-sim gives for the values the window shows,
// with --freq and with a settings file: the window's export against the runner's output,
// byte for byte, on a sample of the splits that the model's tests check all of. And a pipe
// given for a settings file is refused at once, as the runner refuses it.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <wx/textctrl.h>

#include "dialogues.h"
#include "ecran/harnais.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/fichiers.h"
#include "memesreglages.h"
#include "modele/parametres.h"
#include "reglages/reglages.h"

namespace {

std::string Lit(const std::string& chemin)
{
    std::ifstream fichier(chemin, std::ios::binary);
    std::stringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

std::string Runner(const std::string& arguments)
{
    std::string sortie;
    FILE* flux = popen((std::string(MORVANE_SIM) + " " + arguments).c_str(), "r");
    if (flux == nullptr) {
        return sortie;
    }
    char tampon[4096];
    for (std::size_t n; (n = std::fread(tampon, 1, sizeof tampon, flux)) > 0;) {
        sortie.append(tampon, n);
    }
    pclose(flux);
    return sortie;
}

class Entrees : public ::testing::Test {
protected:
    void SetUp() override { Retablit(); }
    void TearDown() override { Retablit(); }

    // The count of alleles set, then one allele's field typed in per cent, then Enter.
    void Tape(unsigned alleles, unsigned allele, const wxString& pourCent)
    {
        Configuration& config = Configuration::Instance();
        Parametres& p = config.parametres;
        p.FixeNbAlleles(alleles);
        p.effectifMini = p.effectifMaxi = 60;
        p.nbGenerations = 10;
        config.lot.graine = 42u;
        f.reglages->Recharge();
        wxTextCtrl* saisie = f.reglages->champsFrequence[allele].saisie;
        saisie->ChangeValue(pourCent);
        saisie->MarkDirty();
        wxCommandEvent entree(wxEVT_TEXT_ENTER, saisie->GetId());
        entree.SetEventObject(saisie);
        saisie->GetEventHandler()->ProcessEvent(entree);
    }

    // The frequencies that the settings window shows, as fractions, joined by `separateur`.
    std::string Montrees(const char* separateur) const
    {
        std::string liste;
        for (unsigned a = 0; a < Configuration::Instance().parametres.nbAlleles; ++a) {
            wxString texte = f.reglages->champsFrequence[a].saisie->GetValue();
            texte.Replace(",", ".");
            double pourCent = 0.0;
            EXPECT_TRUE(texte.ToCDouble(&pourCent)) << texte;
            char fraction[32];
            std::snprintf(fraction, sizeof fraction, "%.4g", pourCent / 100.0);
            liste += (liste.empty() ? "" : separateur) + std::string(fraction);
        }
        return liste;
    }

    MainFrame& f = Principale();
    DossierTemporaire temporaire;
};

}  // namespace

TEST_F(Entrees, LaFenetreExporteCeQueLeRunnerCalculeDesValeursMontrees)
{
    struct Cas {
        unsigned alleles, allele;
        const char* pourCent;
    };
    // Values that single precision leaves short of their thousandth in the founders'
    // table, others spread over the range, and some with three and four alleles.
    const Cas cas[] = {{2, 0, "50.2"}, {2, 0, "51.1"}, {2, 0, "25.1"}, {2, 0, "0.1"}, {2, 1, "99.9"},
                       {2, 0, "33.3"}, {2, 1, "70.7"}, {2, 0, "86"},   {3, 2, "20.1"}, {3, 0, "0.5"},
                       {4, 1, "25.1"}, {4, 3, "50.6"}};
    const std::string reglages = "--seed 42 --founders 60 --cap 60 --generations 10";
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.alleles << " alleles, allele " << c.allele + 1 << " at " << c.pourCent);
        Tape(c.alleles, c.allele, c.pourCent);
        Commande(idMesure);
        const std::string csv = temporaire.Chemin("fenetre.csv").ToStdString();
        ASSERT_TRUE(f.fichiers->ExporteDonnees(csv));
        const std::string exporte = Lit(csv);
        const std::string alleles = " --alleles " + std::to_string(c.alleles);
        EXPECT_EQ(exporte, Runner(reglages + alleles + " --freq " + Montrees(","))) << Montrees(",");
        const std::string fichier = temporaire.Chemin("montrees.morvane").ToStdString();
        std::ofstream(fichier) << "alleles = " << c.alleles << "\nfrequencies = " << Montrees(", ") << "\n";
        EXPECT_EQ(exporte, Runner(reglages + " --settings " + fichier)) << Montrees(", ");
        std::remove(fichier.c_str());
    }
}

TEST_F(Entrees, UnTubeEstRefuseSansAttendre)
{
    const wxString tube = temporaire.Chemin("tube.morvane");
    ASSERT_EQ(mkfifo(tube.fn_str(), 0600), 0);
    Configuration::Instance().parametres.nbGenerations = 500;
    const Configuration avant = Configuration::Instance();
    // Should the window wait for a writer, one that comes and goes lets it go on, and the
    // test fails instead of hanging.
    std::atomic<bool> fini{false};
    std::atomic<bool> attendu{false};
    std::thread gardien([&] {
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!fini && std::chrono::steady_clock::now() < limite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        while (!fini) {
            const int ecrivain = open(tube.fn_str(), O_WRONLY | O_NONBLOCK);
            attendu = attendu || ecrivain >= 0;
            close(ecrivain);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    const wxString refus = tube + L" n'est pas un fichier (c'est un dossier, un périphérique ou un tube)";
    // Open settings, once the file is chosen.
    wxString message;
    wxTEST_DIALOG(EXPECT_FALSE(f.fichiers->ChargeReglages(tube)), MessageAttendu(message));
    EXPECT_EQ(message, refus);
    // The file of the command line, said once the window is on screen.
    message.clear();
    const auto ditCeQuIlEn = [&message] { return !message.empty(); };
    wxTEST_DIALOG(f.fichiers->ChargeAuDemarrage(std::string(tube.fn_str()));
                  EXPECT_TRUE(Attend(ditCeQuIlEn)), MessageAttendu(message));
    EXPECT_EQ(message, refus);
    fini = true;
    gardien.join();
    EXPECT_FALSE(attendu);
    ExpectMemesReglages(Configuration::Instance(), avant, "nothing of the pipe");
}
