#include "controleur.h"

#include <algorithm>

#include "legende.h"
#include "modele/atelier.h"
#include "modele/graine.h"
#include "modele/regles.h"
#include "modele/replicats.h"

EtatDuRun Transition(EtatDuRun etat, Ordre ordre)
{
    using E = EtatDuRun;
    // Closing is for good; the front-end closing stops any run, and the loop's end brings
    // any other run to rest.
    if (etat == E::Fermeture || ordre == Ordre::Ferme) {
        return E::Fermeture;
    }
    if (ordre == Ordre::Termine) {
        return E::Repos;
    }
    switch (etat) {
    case E::Repos:
        // Stop and Pause at rest have nothing to act on.
        return ordre == Ordre::Lance || ordre == Ordre::Continue ? E::EnCours : ordre == Ordre::Pas ? E::EnPause : etat;
    case E::EnCours:
        return ordre == Ordre::Pause ? E::EnPause : ordre == Ordre::Arrete ? E::Arret : etat;
    case E::EnPause:
        return ordre == Ordre::Pause ? E::EnCours : ordre == Ordre::Arrete ? E::Arret : etat;
    default:
        // Asked to stop, a run ends as it is: a pause or a step would only hold its end.
        return etat;
    }
}

Configuration ConfigurationDuRun(const Replicats& run)
{
    return Configuration{run.ParametresDuRun(), Lot{run.NbPopulations(), run.Graine()}, {}};
}

Controleur::Controleur(ObservateurDuRun& observateur, unsigned nbFils)
    : observateur_(observateur), atelier_(std::make_unique<Atelier>(std::max(nbFils, 1u)))
{
}

Controleur::~Controleur() = default;

void Controleur::Demarre(const Configuration& reglages)
{
    const std::uint32_t graine = reglages.lot.graine ? *reglages.lot.graine : NouvelleGraine();
    // The last run goes once the new one is there, its generations computed ahead waited for.
    mesure_ = std::make_unique<Replicats>(reglages.parametres, reglages.lot.nbPopulations, graine);
    lot_ = reglages.lot;
    debut_ = 0;
}

bool Controleur::Lance(const Configuration& reglages)
{
    if (etat_ != EtatDuRun::Repos) {
        return false;
    }
    Demarre(reglages);
    etat_ = Transition(etat_, Ordre::Lance);
    return true;
}

bool Controleur::Pas(const Configuration& reglages)
{
    if (etat_ == EtatDuRun::EnPause) {
        ++pasDemandes_;
        return false;
    }
    if (etat_ != EtatDuRun::Repos) {
        return false;
    }
    Demarre(reglages);
    pasDemandes_ = 1;
    etat_ = Transition(etat_, Ordre::Pas);
    return true;
}

bool Controleur::Continue(std::uint32_t generations)
{
    if (!Prolongeable(generations)) {
        return false;
    }
    mesure_->Prolonge(generations);
    debut_ = mesure_->NbGenerations();
    etat_ = Transition(etat_, Ordre::Continue);
    return true;
}

void Controleur::Pause()
{
    etat_ = Transition(etat_, Ordre::Pause);
    pasDemandes_ = 0;
}

void Controleur::Arrete()
{
    etat_ = Transition(etat_, Ordre::Arrete);
}

void Controleur::Ferme()
{
    etat_ = Transition(etat_, Ordre::Ferme);
}

bool Controleur::Prolongeable(std::uint32_t generations) const
{
    return etat_ == EtatDuRun::Repos && mesure_ && mesure_->NbGenerations() > 0 &&
           mesure_->NbGenerations() + std::uint64_t{generations} <= kGenerationsMaxiDUnRun;
}

bool Controleur::Fini() const
{
    return mesure_ && mesure_->NbGenerations() >= mesure_->ParametresDuRun().nbGenerations;
}

void Controleur::Avance()
{
    // A paused run computes a generation only for a step asked.
    const bool enPause = etat_ == EtatDuRun::EnPause;
    if (etat_ == EtatDuRun::Repos || !mesure_ || Fini() || (enPause && pasDemandes_ == 0)) {
        return;
    }
    if (enPause) {
        --pasDemandes_;
    }
    mesure_->Avance(*atelier_);
    observateur_.GenerationEnregistree(mesure_->NbGenerations() - 1);
}

void Controleur::Termine()
{
    if (etat_ == EtatDuRun::Repos) {
        return;
    }
    // The batch is the one the run started with: the settings take no change during a run.
    if (mesure_ && debut_ == 0 && Fini()) {
        cumul_.Compte(mesure_->Etat(), mesure_->ParametresDuRun(), lot_, mesure_->Graine());
    }
    pasDemandes_ = 0;
    etat_ = Transition(etat_, Ordre::Termine);
    observateur_.RunTermine();
}

void Controleur::Oublie()
{
    if (etat_ != EtatDuRun::Repos) {
        return;
    }
    mesure_.reset();
    cumul_ = Cumul();
}

void Controleur::RemetLeCumulAZero()
{
    cumul_ = Cumul();
}

bool Controleur::Resumable() const
{
    return mesure_ && etat_ == EtatDuRun::Repos;
}

ResumeDuRun Controleur::LeResume(const Ecriture& ecriture) const
{
    ResumeDuRun resume;
    if (!Resumable()) {
        return resume;
    }
    resume.forces = TextesDesForces(ConfigurationDuRun(*mesure_), ecriture);
    resume.lignes = LignesDuBilan(mesure_->Etat(), mesure_->NbPopulations(), ecriture);
    resume.debutDuCumul = resume.lignes.size();
    const std::vector<std::wstring> cumul = LignesDuCumul(cumul_, ecriture);
    resume.lignes.insert(resume.lignes.end(), cumul.begin(), cumul.end());
    return resume;
}

std::vector<std::vector<std::wstring>> Controleur::ParagraphesDuResume(const Ecriture& ecriture) const
{
    if (!Resumable()) {
        return {};
    }
    return ParagraphesDuBilan(mesure_->Etat(), mesure_->NbPopulations(), cumul_, ecriture);
}
