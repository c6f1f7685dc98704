/*
 * Runs batches of numbered tasks on an Atelier and checks that each task is done once, whatever
 * the number of threads. Execute returns when its batch is done; Lance only starts one, which
 * Attend, the next batch or the destructor finishes. Tasks run at the same time, so they count in
 * atomics or under a mutex, and totals are read once the batch is over. The last test, for Linux,
 * checks the count of available processors.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "modele/atelier.h"

#ifdef __linux__
#include <sched.h>
#endif

TEST(Atelier, ChaqueTacheUneFoisParLot)
{
    for (unsigned fils : {1u, 2u, 3u, 8u}) {
        Atelier atelier(fils);
        EXPECT_EQ(atelier.NbFils(), fils);
        // Many small batches in a row, as one generation of several populations each.
        for (std::size_t n : {0u, 1u, 2u, 7u, 100u, 3u, 1000u}) {
            // Built at its final size, with counters at 0, since atomics can be neither copied nor
            // moved.
            std::vector<std::atomic<int>> faites(n);
            atelier.Execute(n, [&](std::size_t i) { ++faites[i]; });
            for (std::size_t i = 0; i < n; ++i) {
                // Exactly 1: a task skipped would leave 0, one taken by two threads 2.
                ASSERT_EQ(faites[i].load(), 1) << fils << " threads, task " << i << " of " << n;
            }
        }
    }
}

TEST(Atelier, LesFilsDurentDUnLotALAutre)
{
    Atelier atelier(3);
    std::mutex verrou;
    std::set<std::thread::id> vus;
    for (int lot = 0; lot < 50; ++lot) {
        atelier.Execute(12, [&](std::size_t) {
            // The sleep is outside the lock, so that tasks overlap and the other threads have time
            // to take some.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            std::lock_guard<std::mutex> garde(verrou);
            vus.insert(std::this_thread::get_id());
        });
    }
    // Three threads with the caller among them, over 50 batches of 12 tasks; threads made anew for
    // each batch could show more ids.
    EXPECT_LE(vus.size(), 3u);
    EXPECT_EQ(vus.count(std::this_thread::get_id()), 1u);  // the caller takes part
}

TEST(Atelier, UneExceptionRevientAuDemandeurApresLesAutres)
{
    Atelier atelier(2);
    std::atomic<int> faites{0};
    EXPECT_THROW(atelier.Execute(20,
                                 [&](std::size_t i) {
                                     if (i == 5) {
                                         throw std::runtime_error("task 5");
                                     }
                                     ++faites;
                                 }),
                 std::runtime_error);
    // All but task 5: the exception does not stop the remaining tasks.
    EXPECT_EQ(faites.load(), 19);
    // The workshop still serves.
    faites = 0;
    atelier.Execute(4, [&](std::size_t) { ++faites; });
    EXPECT_EQ(faites.load(), 4);
}

TEST(Atelier, UnLotLanceSeFaitPendantQueLeDemandeurTravaille)
{
    for (unsigned fils : {1u, 2u, 3u}) {
        SCOPED_TRACE(testing::Message() << fils << " threads");
        Atelier atelier(fils);
        for (std::size_t n : {1u, 2u, 50u}) {
            std::vector<std::atomic<int>> faites(n);
            atelier.Lance(n, [&](std::size_t i) { ++faites[i]; });
            // With one thread there is only the caller, and the batch waits for Attend.
            if (fils > 1) {
                // Another thread takes up the batch without the caller: it is done even
                // if the caller only waits.
                const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(60);
                while (std::chrono::steady_clock::now() < limite &&
                       std::any_of(faites.begin(), faites.end(), [](const std::atomic<int>& f) { return f == 0; })) {
                    std::this_thread::yield();
                }
            }
            atelier.Attend();
            for (std::size_t i = 0; i < n; ++i) {
                ASSERT_EQ(faites[i].load(), 1) << "task " << i << " of " << n;
            }
        }
        // A batch started and not waited for is finished by the next one, and by the end.
        std::atomic<int> faites{0};
        atelier.Lance(10, [&](std::size_t) { ++faites; });
        atelier.Execute(3, [&](std::size_t) { ++faites; });
        // 10 + 3: Execute also finishes the batch started before it.
        EXPECT_EQ(faites.load(), 13);
        atelier.Lance(10, [&](std::size_t) { ++faites; });
        atelier.Lance(5, [&](std::size_t) { ++faites; });
        atelier.Attend();
        // 13 + 10 + 5, the second Lance having kept the first one's tasks.
        EXPECT_EQ(faites.load(), 28);
        EXPECT_THROW(
            {
                atelier.Lance(4, [](std::size_t i) {
                    if (i == 2) {
                        throw std::runtime_error("task 2");
                    }
                });
                atelier.Attend();
            },
            std::runtime_error);
    }
    // Declared outside the block, so that it outlives the tasks the destructor finishes.
    std::atomic<int> faites{0};
    {
        Atelier atelier(2);
        atelier.Lance(20, [&](std::size_t) { ++faites; });
    }
    EXPECT_EQ(faites.load(), 20);
}

#ifdef __linux__
TEST(Atelier, UnProcessusRetenuAQuelquesProcesseursNEnCompteQueCeuxLa)
{
    // As under taskset, or in a container given fewer processors than the machine has:
    // the thread's own mask, restored at the end.
    cpu_set_t avant;
    ASSERT_EQ(sched_getaffinity(0, sizeof avant, &avant), 0);
    cpu_set_t un;
    CPU_ZERO(&un);
    // Takes the first processor of the present mask, not simply number 0, which the mask may leave
    // out.
    for (int c = 0; c < CPU_SETSIZE; ++c) {
        if (CPU_ISSET(c, &avant)) {
            CPU_SET(c, &un);
            break;
        }
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof un, &un), 0);
    EXPECT_EQ(ProcesseursDisponibles(), 1u);
    // Put back before the last check, which needs the full mask, as do the tests that follow on
    // this thread.
    ASSERT_EQ(sched_setaffinity(0, sizeof avant, &avant), 0);
    EXPECT_EQ(ProcesseursDisponibles(), static_cast<unsigned>(CPU_COUNT(&avant)));
}
#endif
