#pragma once
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// A fixed set of threads that run batches of independent tasks: the runs of morvane-sim, or
// one generation of each of several populations. The threads stay alive from one batch to
// the next, so that a batch per generation costs no thread creation. The thread that calls
// Execute takes part in the batch; the tasks must not touch the toolkit.
class Atelier {
public:
    // nbFils threads in all (at least 1), the caller's included.
    explicit Atelier(unsigned nbFils);
    ~Atelier();
    Atelier(const Atelier&) = delete;
    Atelier& operator=(const Atelier&) = delete;

    unsigned NbFils() const { return static_cast<unsigned>(ouvriers_.size()) + 1; }

    // Runs tache(0) ... tache(n - 1) on the threads, in no fixed order, and returns once all
    // have finished. The first exception a task throws is thrown again here, once the
    // others have finished. Not to be called from inside a task.
    void Execute(std::size_t n, const std::function<void(std::size_t)>& tache);

private:
    void Travaille();
    void PrendDesTaches();

    std::mutex verrou_;
    std::condition_variable lotPret_;
    std::condition_variable lotFini_;
    const std::function<void(std::size_t)>* tache_ = nullptr;
    std::size_t nbTaches_ = 0;
    std::atomic<std::size_t> prochaine_{0};
    std::uint64_t lot_ = 0;      // number of the current batch: a change wakes the workers
    std::size_t ouvriersActifs_ = 0;
    bool arret_ = false;
    std::exception_ptr erreur_;
    std::vector<std::thread> ouvriers_;
};
