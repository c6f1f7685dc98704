#pragma once
#include <cstdint>

// What the run's controller (controleur.h) tells its front-end.
class ObservateurDuRun {
public:
    // Generation `generation` (from 0) of every population has just been recorded.
    virtual void GenerationEnregistree(std::uint32_t generation) = 0;
    // The run has ended (at its last generation, or stopped), and been tallied if it was a
    // whole run of its own.
    virtual void RunTermine() = 0;

protected:
    ~ObservateurDuRun() = default;
};
