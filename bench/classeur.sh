#!/usr/bin/env bash
# morvane-sim --xlsx against the CSV of the same runs and the CSV of the genotypes' view
# (the workbook holds both and more): a class's batch (20 runs of 100 over 1000 generations)
# and a large one (1000 runs of 100, 4 alleles, 1000 generations: 4000 columns of
# frequencies, a million lines of genotypes over two sheets), with the workbook's size and
# the peak memory of the large one. The forms alternate at every repetition.
#   bench/classeur.sh [build directory] [repetitions, default 5]
set -euo pipefail
construction=${1:-build}
fois=${2:-5}
source "$(dirname "$0")/chrono.sh"
sim="$construction/bin/morvane-sim"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
classe=(--seed 7 --runs 20 --founders 100 --cap 100 --fertility 2.5 --generations 1000)
grand=(--seed 7 --runs 1000 --founders 100 --cap 100 --fertility 2.5 --alleles 4 --generations 1000)

for lot in classe grand; do
  declare -n options=$lot
  csv=() vue=() xlsx=()
  for ((i = 0; i < fois; i++)); do
    csv+=("$(duree_ms "$sim" "${options[@]}")")
    vue+=("$(duree_ms "$sim" "${options[@]}" --view genotypes)")
    xlsx+=("$(duree_ms "$sim" "${options[@]}" --xlsx "$dossier/$lot.xlsx" --replace)")
  done
  resume "$lot: CSV" " ms" "${csv[@]}"
  resume "$lot: --view genotypes" " ms" "${vue[@]}"
  resume "$lot: --xlsx" " ms" "${xlsx[@]}"
  echo "$lot: workbook $(( $(stat -c %s "$dossier/$lot.xlsx") / 1024 )) KB"
done
memoire=$( { /usr/bin/time -f %M "$sim" "${grand[@]}" --xlsx "$dossier/grand.xlsx" --replace; } 2>&1 | tail -1)
echo "grand: --xlsx peak memory $((memoire / 1024)) MB"
