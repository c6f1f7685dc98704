#pragma once

// A rate limiter: TousLesN(n) answers true at the first call and then at every (n + 1)-th
// call. Its user owns it; the main window keeps one for the whole process, so that the
// panmixia gauge's rhythm (every 11 generations with n = 10) carries over from one run to
// the next.
class CompteurTousLesN {
public:
    bool TousLesN(unsigned n);

    unsigned compteur = 0;
};
