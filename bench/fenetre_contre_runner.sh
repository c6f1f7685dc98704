#!/usr/bin/env bash
# The heavy run in the window against morvane-sim on the same parameters, on one machine;
# and 1000 populations of 100 over 1000 generations in the window against morvane-sim's 1000
# runs on two threads.
#   bench/fenetre_contre_runner.sh [build directory]
set -euo pipefail
# The window computes on every processor it may use, morvane-sim here on two: on a machine
# of more, both are held to the same two, as on the two-processor machines the figures are
# for.
if [ "$(nproc)" -gt 2 ] && command -v taskset >/dev/null; then
  exec taskset -c 0,1 "$0" "$@"
fi
construction=${1:-build}
source "$(dirname "$0")/chrono.sh"
parametres=(--seed 2026 --founders 10000 --cap 10000 --fertility 2.5 --alleles 4 --generations 1000)
temps=()
for i in 1 2 3 4 5; do
  temps+=("$(duree_ms "$construction/bin/morvane-sim" "${parametres[@]}")")
done
resume "morvane-sim" " ms" "${temps[@]}"
mille=(--seed 2026 --runs 1000 --jobs 2 --founders 100 --cap 100 --fertility 2.5 --alleles 2 --generations 1000)
temps=()
processeur=()
for i in 1 2 3; do
  temps+=("$(duree_ms "$construction/bin/morvane-sim" "${mille[@]}")")
  processeur+=("$(processeur_ms "$construction/bin/morvane-sim" "${mille[@]}")")
done
resume "morvane-sim, 1000 runs of 100 over 1000 generations, 2 threads" " ms" "${temps[@]}"
resume "  its processor time" " ms" "${processeur[@]}"
if [ -n "${DISPLAY:-}" ]; then
  "$construction/bin/bench_fenetre"
else
  xvfb-run -a -s "-screen 0 1280x1024x24" "$construction/bin/bench_fenetre"
fi
