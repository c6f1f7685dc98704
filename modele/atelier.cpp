/*
 * Shares numbered tasks between the calling thread and waiting workers. Publie posts a batch under
 * the mutex and wakes the workers; they, and the caller through Acheve, then claim task indices
 * from one atomic counter without that lock. Acheve sleeps until no task is unfinished, then
 * rethrows the first exception kept. One batch is open at a time, so Execute and Lance both begin
 * with Attend.
 */
#include "atelier.h"

#include <algorithm>
#include <utility>

#ifdef __linux__
#include <sched.h>
#endif

unsigned ProcesseursDisponibles()
{
#ifdef __linux__
    cpu_set_t ensemble;
    CPU_ZERO(&ensemble);
    if (sched_getaffinity(0, sizeof ensemble, &ensemble) == 0 && CPU_COUNT(&ensemble) > 0) {
        return static_cast<unsigned>(CPU_COUNT(&ensemble));
    }
#endif
    // hardware_concurrency may return 0 when the count is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
}

Atelier::Atelier(unsigned nbFils)
{
    for (unsigned i = 1; i < nbFils; ++i) {
        ouvriers_.emplace_back([this] { Travaille(); });
    }
}

Atelier::~Atelier()
{
    try {
        Attend();  // the tasks of a batch started own their data: they all run
    } catch (...) {
        // thrown by a task of a batch that nobody waits for any more
    }
    {
        // Set under the mutex so that a worker between its test and its sleep cannot miss the
        // wake-up.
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
    Attend();
    if (n == 0) {
        return;
    }
    if (n == 1) {
        tache(0);  // nothing to share: no thread is woken for it
        return;
    }
    Acheve(Publie(n, &tache));
}

void Atelier::Lance(std::size_t n, std::function<void(std::size_t)> tache)
{
    Attend();
    if (n == 0) {
        return;
    }
    // Publie keeps only a pointer, so the task moves into a member that outlives this call; Attend
    // has already finished the batch that used the previous one.
    tacheLancee_ = std::move(tache);
    lotLance_ = Publie(n, &tacheLancee_);
    lance_ = true;
}

void Atelier::Attend()
{
    if (lance_) {
        // Cleared first because Acheve may throw: a later Attend must not finish the same batch
        // again.
        lance_ = false;
        Acheve(lotLance_);
    }
}

Atelier::Lot Atelier::Publie(std::size_t n, const std::function<void(std::size_t)>* tache)
{
    Lot lot;
    {
        std::lock_guard<std::mutex> garde(verrou_);
        lot = Lot{lot_.numero + 1, tache, static_cast<std::uint32_t>(n)};
        lot_ = lot;
        erreur_ = nullptr;
        restantes_ = lot.nbTaches;
        // Set last: claims do not take the mutex, so a thread that sees the new number must find
        // restantes_ already filled in.
        prochaine_ = std::uint64_t{lot.numero} << 32;
    }
    lotPret_.notify_all();
    return lot;
}

void Atelier::Acheve(const Lot& lot)
{
    PrendDesTaches(lot);
    std::unique_lock<std::mutex> verrou(verrou_);
    lotFini_.wait(verrou, [this] { return restantes_ == 0; });
    lot_.tache = nullptr;
    if (erreur_) {
        std::rethrow_exception(erreur_);
    }
}

void Atelier::Travaille()
{
    std::uint32_t dernier = 0;
    std::unique_lock<std::mutex> verrou(verrou_);
    for (;;) {
        lotPret_.wait(verrou, [&] { return arret_ || (lot_.numero != dernier && lot_.tache != nullptr); });
        if (arret_) {
            return;
        }
        const Lot lot = lot_;
        dernier = lot.numero;
        verrou.unlock();
        PrendDesTaches(lot);
        verrou.lock();
    }
}

void Atelier::PrendDesTaches(const Lot& lot)
{
    const std::uint64_t numero = std::uint64_t{lot.numero} << 32;
    std::uint64_t suivante = prochaine_.load();
    for (;;) {
        // Batch 3 with 2 tasks runs from 3 << 32 to (3 << 32) + 2, where the low half reaches
        // nbTaches and claiming stops.
        if ((suivante & ~std::uint64_t{0xFFFFFFFF}) != numero || (suivante & 0xFFFFFFFF) >= lot.nbTaches) {
            return;
        }
        // On failure, `suivante` is reloaded with what another thread left there.
        if (!prochaine_.compare_exchange_weak(suivante, suivante + 1)) {
            continue;
        }
        try {
            (*lot.tache)(static_cast<std::size_t>(suivante & 0xFFFFFFFF));
        } catch (...) {
            std::lock_guard<std::mutex> garde(verrou_);
            if (!erreur_) {
                erreur_ = std::current_exception();
            }
        }
        // A task that threw counts as finished too. Notifying under the mutex keeps the signal
        // from falling between the waiter's test of restantes_ and its sleep.
        if (--restantes_ == 0) {
            std::lock_guard<std::mutex> garde(verrou_);
            lotFini_.notify_all();
        }
        suivante = prochaine_.load();
    }
}
