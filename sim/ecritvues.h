#pragma once
#include <memory>

#include "execution.h"
#include "options.h"

// What the runner writes, instead of the runs' lines, of what the view of options.vue in
// the window's lower graph shows for the runs of the options, which play the window's
// populations (formats/csvvues.h): the means over the runs alive, the distribution of
// allele 1 over them, or each run's genotypes.
std::unique_ptr<SortieDesRuns> SortieDeLaVue(const Options& options);
