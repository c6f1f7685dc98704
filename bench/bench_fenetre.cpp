// A whole run in the main window, from the Run command to the idle state, in the heavy
// case: 10000 founders, cap 10000, fertility 2.5, 4 alleles at 0.25, 1000 generations; and
// a run of 20 populations of the default settings; 1000 populations of 100 over 1000
// generations (fertility 2.5, 2 alleles), with the time of each repaint of the graphs
// measured inside their windows, and the longest the window went without handling its events.
// Prints the times of five runs, and the cost per generation over 1000 and over 100
// generations, with the graphs repainted at the screen's rate (as the program does) and
// after every generation. Run on a display; bench/fenetre_contre_runner.sh compares it with
// morvane-sim on the same parameters.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <functional>

#include <sys/resource.h>

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/timer.h>
#include <wx/window.h>

#include "app/projetdebaseapp.h"
#include "ecran/pagea4.h"
#include "fenetre/identifiants.h"
#include "fenetre/mainframe.h"
#include "fenetre/vues.h"
#include "fenetre/fichiers.h"
#include "partage/controleur.h"
#include "graphique/exporte.h"
#include "graphique/impression.h"
#include "graphique/tgraphique.h"
#include "langue/dictionnaire.h"
#include "modele/replicats.h"
#include "modele/parametres.h"

wxIMPLEMENT_APP_NO_MAIN(ProjetdeBaseApp);

namespace {

double Ms(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Placed in front of a window's own handlers: the time that each paint event takes there.
class ChronoPeinture : public wxEvtHandler {
public:
    explicit ChronoPeinture(wxWindow* fenetre) : fenetre(fenetre) { fenetre->PushEventHandler(this); }
    ~ChronoPeinture() override { fenetre->RemoveEventHandler(this); }

    bool ProcessEvent(wxEvent& evenement) override
    {
        if (evenement.GetEventType() != wxEVT_PAINT) {
            return wxEvtHandler::ProcessEvent(evenement);
        }
        const auto debut = std::chrono::steady_clock::now();
        const bool traite = wxEvtHandler::ProcessEvent(evenement);
        durees.push_back(Ms(std::chrono::steady_clock::now() - debut));
        return traite;
    }

    std::vector<double> durees;

private:
    wxWindow* fenetre;
};

// A timer due every millisecond: the gaps between its calls are the times that the window
// went without handling its events, drawing included, which no repaint's time shows.
class ChronoReponse : public wxTimer {
public:
    ChronoReponse() : dernier(std::chrono::steady_clock::now()) { Start(1); }

    void Notify() override
    {
        const auto maintenant = std::chrono::steady_clock::now();
        ecarts.push_back(Ms(maintenant - dernier));
        dernier = maintenant;
    }

    std::vector<double> ecarts;

private:
    std::chrono::steady_clock::time_point dernier;
};

// Whether to run the case named: all of them, unless MORVANE_BENCH names one (lourd, vingt,
// mille, longue).
bool Cas(const char* nom)
{
    const char* choisi = std::getenv("MORVANE_BENCH");
    return choisi == nullptr || std::strcmp(choisi, nom) == 0;
}

void Imprime(const char* quoi, std::vector<double> v, const char* unite)
{
    std::sort(v.begin(), v.end());
    std::printf("%s: min %.3f%s  median %.3f%s  max %.3f%s (%zu)\n", quoi, v.front(), unite, v[v.size() / 2], unite,
                v.back(), unite, v.size());
}

// A thousand populations of 100 of that many alleles, fertility 2.5, seed 2026, put in place.
void MilleDeCent(MainFrame& f, std::uint32_t alleles)
{
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    p = Parametres();
    config.lot = Lot{1000, 2026};
    p.effectifMini = 100;
    p.effectifMaxi = 100;
    p.fecondite = 2.5f;
    p.FixeNbAlleles(alleles);
    f.parametresModifies = true;
    f.Refresh();
    f.Update();
}

}  // namespace

int main(int argc, char** argv)
{
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxTheApp->CallOnInit();
    MainFrame& f = *FenetrePrincipale();
    while (f.aRetraduire) {
        wxTheApp->Yield(true);
    }
    Configuration& config = Configuration::Instance();
    Parametres& p = config.parametres;
    using Horloge = MainFrame::Horloge;
    p.effectifMaxi = 10000;
    p.effectifMini = 10000;
    p.fecondite = 2.5f;
    p.FixeNbAlleles(4);
    p.nbGenerations = 1000;
    config.lot.graine = 2026;
    f.parametresModifies = true;
    f.Refresh();
    f.Update();

    // A run of 1000 generations and one of 100, from the same seed: with the headcount at
    // its cap from the start, the cost of a generation must not grow along the run.
    const auto run = [&f, &p](std::uint32_t generations) {
        p.nbGenerations = generations;
        const auto debut = Horloge::now();
        wxCommandEvent lance(wxEVT_MENU, idMesure);
        f.ProcessWindowEvent(lance);
        return Ms(Horloge::now() - debut);
    };
    for (const auto& [nom, delai] : {std::pair{"screen rate", f.delaiAffichage},
                                      std::pair{"every generation", Horloge::duration::zero()}}) {
        if (!Cas("lourd")) {
            break;
        }
        f.delaiAffichage = delai;
        std::vector<double> longs;
        std::vector<double> courts;
        for (int repetition = 0; repetition < 5; ++repetition) {
            longs.push_back(run(1000));
            courts.push_back(run(100));
        }
        std::sort(longs.begin(), longs.end());
        std::sort(courts.begin(), courts.end());
        std::printf("window run, repainted at %s: min %.0f ms  median %.0f ms  max %.0f ms; "
                    "per generation %.3f ms over 1000, %.3f ms over 100 (medians)\n",
                    nom, longs.front(), longs[2], longs.back(), longs[2] / 1000, courts[2] / 100);
    }

    // Twenty populations of the default settings side by side, as a class would start:
    // the whole Run command, at the screen's rate.
    f.delaiAffichage = MainFrame::kDelaiAffichage;
    p = Parametres();
    config.lot.nbPopulations = 20;
    config.lot.graine = 2026;
    f.parametresModifies = true;
    f.Refresh();
    f.Update();
    std::vector<double> vingt;
    for (int repetition = 0; Cas("vingt") && repetition < 9; ++repetition) {
        vingt.push_back(run(p.nbGenerations));
    }
    if (!vingt.empty()) {
        Imprime("window run of 20 default populations", vingt, " ms");
    }

    // A thousand small populations, as fast as possible, repainted at the screen's rate; the
    // repaints of both graphs timed in their windows.
    MilleDeCent(f, 2);
    std::vector<double> mille;
    std::vector<double> processeur;
    std::vector<double> peintures;
    std::vector<double> ecarts;
    for (int repetition = 0; Cas("mille") && repetition < 3; ++repetition) {
        ChronoPeinture frequences(f.graphFrequences);
        ChronoPeinture effectif(f.graphEffectif);
        ChronoReponse reponse;
        const std::clock_t debut = std::clock();
        mille.push_back(run(1000));
        processeur.push_back(1000.0 * static_cast<double>(std::clock() - debut) / CLOCKS_PER_SEC);
        for (const ChronoPeinture* c : {&frequences, &effectif}) {
            peintures.insert(peintures.end(), c->durees.begin(), c->durees.end());
        }
        ecarts.insert(ecarts.end(), reponse.ecarts.begin(), reponse.ecarts.end());
    }
    if (!mille.empty()) {
        Imprime("window run of 1000 populations of 100 over 1000 generations", mille, " ms");
        Imprime("  its processor time (every thread)", processeur, " ms");
        Imprime("  its repaints of a graph", peintures, " ms");
        Imprime("  the gaps between two handlings of its events", ecarts, " ms");
    }
    // The largest run: 1000 populations of 4 alleles, 1000 generations continued nine times to
    // 10000; then the time of each action that draws the whole history again, and the peak
    // memory of the process.
    if (Cas("longue")) {
        MilleDeCent(f, 4);
        const double premiere = run(1000);
        std::vector<double> suites;
        for (int k = 0; k < 9; ++k) {
            const auto debut = Horloge::now();
            wxCommandEvent continue_(wxEVT_MENU, idContinue);
            f.ProcessWindowEvent(continue_);
            suites.push_back(Ms(Horloge::now() - debut));
        }
        std::printf("largest run: %.0f ms for the first 1000 generations; continued to %u\n", premiere,
                    f.controleur->Mesure() ? f.controleur->Mesure()->NbGenerations() : 0u);
        Imprime("  each continuation of 1000 generations", suites, " ms");
        const auto chrono = [](const char* quoi, const std::function<void()>& action) {
            std::vector<double> durees;
            for (int repetition = 0; repetition < 3; ++repetition) {
                const auto debut = Horloge::now();
                action();
                durees.push_back(Ms(Horloge::now() - debut));
            }
            Imprime(quoi, durees, " ms");
        };
        const wxSize taille = f.GetSize();
        bool grande = false;
        chrono("  a resize, repainted", [&] {
            grande = !grande;
            f.SetSize(grande ? taille + wxSize(200, 100) : taille);
            f.Refresh();
            f.Update();
        });
        int langue = 0;
        chrono("  a change of language, repainted", [&] {
            langue = (langue + 1) % 3;
            IndiceLangue() = langue;
            f.aRetraduire = true;
            f.Refresh();
            f.Update();
        });
        chrono("  high contrast on or off, repainted", [&] {
            wxCommandEvent contraste(wxEVT_MENU, idContraste);
            f.ProcessWindowEvent(contraste);
            f.Update();
        });
        chrono("  the printed page drawn", [&] {
            GraphPrintout page("bench", f.graphFrequences, f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
            wxBitmap bitmap(827, 1169);
            wxMemoryDC dc(bitmap);
            ImprimeSurA4(page, dc);
        });
        chrono("  the PNG picture made", [&] {
            ImageDesGraphiques(*f.graphFrequences, *f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
        });
        chrono("  the SVG picture made", [&] {
            SvgDesGraphiques(*f.graphFrequences, *f.vues->GrapheDuBas(), f.fichiers->TexteSousLesGraphes());
        });
        const wxString donnees = wxFileName::CreateTempFileName("morvane-bench") + ".csv";
        chrono("  the data exported", [&] { f.fichiers->ExporteDonnees(donnees); });
        wxRemoveFile(donnees);
        wxRemoveFile(donnees + ".txt");
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::printf("  peak memory: %.0f MB\n", usage.ru_maxrss / 1024.0);
        // Where it goes: the populations' records, and the graphs' points (each a generation
        // and a value, in every series of every population and in the means).
        std::size_t releves = 0;
        for (unsigned population = 0; population < f.controleur->Mesure()->NbPopulations(); ++population) {
            releves += f.controleur->Mesure()->Releves(population).Octets();
        }
        std::size_t points = 0;
        for (const Tgraphique* graphe : {f.graphFrequences, f.graphEffectif}) {
            for (unsigned s = 0; s < graphe->NbCourbes(); ++s) {
                for (unsigned population = 0; population < graphe->NbPopulations(); ++population) {
                    points += graphe->Courbes()[s].DePopulation(population).size();
                }
                points += graphe->Moyenne(s).size();
            }
        }
        const double generations =
            static_cast<double>(f.controleur->Mesure()->NbPopulations()) * f.controleur->Mesure()->NbGenerations();
        std::printf("  records: %.0f MB, %.1f bytes per population and generation; graph points: %.0f MB at %zu "
                    "bytes, %.1f per population and generation\n",
                    releves / 1e6, releves / generations, points * sizeof(Points::value_type) / 1e6,
                    sizeof(Points::value_type), points * sizeof(Points::value_type) / generations);
    }
    f.Destroy();
    wxTheApp->OnExit();
    wxEntryCleanup();
    return 0;
}
