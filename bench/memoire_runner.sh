#!/usr/bin/env bash
# Peak memory of morvane-sim on its longest runs with migration: 1000 islands of 100 over
# 10000 generations, the whole CSV and the summary alone. The islands are computed together,
# so that what each output keeps of every generation is what the memory holds.
#   bench/memoire_runner.sh [build directory] [repetitions, default 3]
set -euo pipefail
RACINE=$(cd "$(dirname "$0")/.." && pwd)
construction=${1:-build}
fois=${2:-3}
source "$RACINE/scripts/dependances.sh"
source "$RACINE/bench/chrono.sh"
installe_paquets time
sim="$construction/bin/morvane-sim"
iles=(--seed 2026 --runs 1000 --founders 100 --cap 100 --fertility 2.5 --generations 10000 --migration 0.01)

# The peak resident memory in MB and the wall-clock seconds of one run, its output thrown away.
pic_et_duree() {
  /usr/bin/time -f '%M %e' "$@" 2>&1 >/dev/null | tail -1
}

for sortie in csv resume; do
  options=("${iles[@]}")
  [ "$sortie" = resume ] && options+=(--summary)
  pics=() durees=()
  for ((i = 0; i < fois; i++)); do
    read -r pic duree < <(pic_et_duree "$sim" "${options[@]}")
    pics+=("$(awk -v k="$pic" 'BEGIN { printf "%.0f", k / 1024 }')")
    durees+=("$duree")
  done
  resume "1000 islands x 10000 generations, $sortie: peak memory" " MB" "${pics[@]}"
  resume "  its time" " s" "${durees[@]}"
done
