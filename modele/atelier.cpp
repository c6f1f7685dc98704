#include "atelier.h"

Atelier::Atelier(unsigned nbFils)
{
    for (unsigned i = 1; i < nbFils; ++i) {
        ouvriers_.emplace_back([this] { Travaille(); });
    }
}

Atelier::~Atelier()
{
    {
        std::lock_guard<std::mutex> garde(verrou_);
        arret_ = true;
    }
    lotPret_.notify_all();
    for (std::thread& ouvrier : ouvriers_) {
        ouvrier.join();
    }
}

void Atelier::Execute(std::size_t n, const std::function<void(std::size_t)>& tache)
{
    {
        std::lock_guard<std::mutex> garde(verrou_);
        tache_ = &tache;
        nbTaches_ = n;
        prochaine_ = 0;
        erreur_ = nullptr;
        ouvriersActifs_ = ouvriers_.size();
        ++lot_;
    }
    lotPret_.notify_all();
    PrendDesTaches();
    std::unique_lock<std::mutex> verrou(verrou_);
    // Every worker goes through every batch, so none can still be reading this one's task
    // when the next begins.
    lotFini_.wait(verrou, [this] { return ouvriersActifs_ == 0; });
    tache_ = nullptr;
    if (erreur_) {
        std::rethrow_exception(erreur_);
    }
}

void Atelier::Travaille()
{
    std::uint64_t dernierLot = 0;
    std::unique_lock<std::mutex> verrou(verrou_);
    for (;;) {
        lotPret_.wait(verrou, [&] { return arret_ || lot_ != dernierLot; });
        if (arret_) {
            return;
        }
        dernierLot = lot_;
        verrou.unlock();
        PrendDesTaches();
        verrou.lock();
        if (--ouvriersActifs_ == 0) {
            lotFini_.notify_all();
        }
    }
}

void Atelier::PrendDesTaches()
{
    for (std::size_t i = prochaine_++; i < nbTaches_; i = prochaine_++) {
        try {
            (*tache_)(i);
        } catch (...) {
            std::lock_guard<std::mutex> garde(verrou_);
            if (!erreur_) {
                erreur_ = std::current_exception();
            }
        }
    }
}
