#!/usr/bin/env bash
# morvane-sim on the heavy case (10000 founders, cap 10000, fertility 2.5, 4 alleles at
# 0.25, 1000 generations, full CSV): the single run, and 20 replicates on one thread
# against two. The forms alternate at every repetition, so that a drift of the machine's
# speed falls on all of them; the ratio of the two batch times is taken pair by pair.
# What two threads can gain depends on what else the machine runs: the last line is the
# same ratio for two processes of 10 runs at once, which share nothing.
#   bench/runner.sh [build directory] [repetitions, default 7]
set -euo pipefail
construction=${1:-build}
fois=${2:-7}
source "$(dirname "$0")/chrono.sh"
sim="$construction/bin/morvane-sim"
lourd=(--seed 2026 --founders 10000 --cap 10000 --fertility 2.5 --alleles 4 --generations 1000)
# Two processes of the command at once.
en_parallele() {
  "$@" >/dev/null &
  "$@" >/dev/null
  wait
}

seul=() un=() deux=() rapports=() machine=()
for ((i = 0; i < fois; i++)); do
  seul+=("$(duree_ms "$sim" "${lourd[@]}" --jobs 1)")
  a=$(duree_ms "$sim" "${lourd[@]}" --runs 20 --jobs 1)
  b=$(duree_ms "$sim" "${lourd[@]}" --runs 20 --jobs 2)
  c=$(duree_ms en_parallele "$sim" "${lourd[@]}" --runs 10 --jobs 1)
  un+=("$a") deux+=("$b")
  rapports+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.3f", b / a }')")
  machine+=("$(awk -v a="$a" -v c="$c" 'BEGIN { printf "%.3f", c / a }')")
done
resume "single heavy run" " ms" "${seul[@]}"
resume "20 heavy runs, --jobs 1" " ms" "${un[@]}"
resume "20 heavy runs, --jobs 2" " ms" "${deux[@]}"
resume "--jobs 2 / --jobs 1" "" "${rapports[@]}"
resume "two processes of 10 runs at once / --jobs 1" "" "${machine[@]}"
