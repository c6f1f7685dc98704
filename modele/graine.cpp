#include "graine.h"

#include <unistd.h>

#include <chrono>
#include <random>

#include "alea.h"

std::uint32_t NouvelleGraine()
{
    std::random_device entropie;
    const std::uint64_t systeme = (static_cast<std::uint64_t>(entropie()) << 32) | entropie();
    const auto nanosecondes = static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    const auto processus = static_cast<std::uint64_t>(getpid());
    // Each source goes through the output function before the next is added, so that no
    // two of them can cancel out.
    std::uint64_t m = SortieSplitmix(systeme);
    m = SortieSplitmix(m ^ nanosecondes);
    m = SortieSplitmix(m ^ (processus * kPasSplitmix));
    return static_cast<std::uint32_t>(m >> 32);
}

std::uint32_t GraineDuRun(std::uint32_t graine, std::uint64_t run)
{
    if (run <= 1) {
        return graine;
    }
    // splitmix64's state only adds its step, so the (r - 1)-th state is reached at once.
    const std::uint64_t etat = graine + (run - 1) * kPasSplitmix;
    return static_cast<std::uint32_t>(SortieSplitmix(etat) >> 32);
}
