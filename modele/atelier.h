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
// Execute takes part in the batch and returns as soon as every task is done, without
// waiting for threads that had no time to join in; the tasks must not touch the toolkit.
// The processors this process may run on: those of its affinity mask where the system
// tells them (a process started under taskset or in a container with fewer processors than
// the machine), else the machine's; at least 1.
unsigned ProcesseursDisponibles();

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
    // others have finished. At most 2^32 - 1 tasks; not to be called from inside a task.
    // A batch started by Lance is finished first.
    void Execute(std::size_t n, const std::function<void(std::size_t)>& tache);

    // The same batch started on the other threads while the caller goes on with its own
    // work: the tasks' data is theirs until Attend, which takes part in the tasks not
    // started yet and returns (or throws) as Execute does. A batch already started is
    // finished first. With no other thread, the tasks all run in Attend.
    void Lance(std::size_t n, std::function<void(std::size_t)> tache);
    void Attend();

private:
    struct Lot {
        std::uint32_t numero;
        const std::function<void(std::size_t)>* tache;
        std::uint32_t nbTaches;
    };

    void Travaille();
    Lot Publie(std::size_t n, const std::function<void(std::size_t)>* tache);
    void Acheve(const Lot& lot);
    void PrendDesTaches(const Lot& lot);

    std::mutex verrou_;
    std::condition_variable lotPret_;
    std::condition_variable lotFini_;
    Lot lot_{0, nullptr, 0};
    // The batch's number in the high half and its next task in the low half: a thread that
    // wakes late sees another number and takes nothing from a batch that is not its own.
    std::atomic<std::uint64_t> prochaine_{0};
    std::atomic<std::uint32_t> restantes_{0};  // tasks of the batch not finished yet
    bool arret_ = false;
    std::exception_ptr erreur_;
    // The batch started by Lance and not yet waited for, and its task.
    bool lance_ = false;
    Lot lotLance_{0, nullptr, 0};
    std::function<void(std::size_t)> tacheLancee_;
    std::vector<std::thread> ouvriers_;
};
