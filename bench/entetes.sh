#!/usr/bin/env bash
# What an edit costs: for each of the project's most-included headers (or those named),
# how many objects include it and the seconds that the build takes again once it is
# touched, on J processors. The build tree must be built with Ninja and without a compiler
# cache, which would hide the cost of a header whose text has not changed.
#   bench/entetes.sh [build directory] [repetitions, default 3] [J, default 2] [header...]
set -euo pipefail
construction=$(cd "${1:-build}" && pwd)
fois=${2:-3}
coeurs=${3:-2}
shift $(($# < 3 ? $# : 3))
source "$(dirname "$0")/chrono.sh"
racine=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$construction/CMakeCache.txt")
if grep -q '^CMAKE_CXX_COMPILER_LAUNCHER:[A-Z]*=.' "$construction/CMakeCache.txt"; then
  echo "$construction compiles through a launcher (a compiler cache?): configure a tree without one" >&2
  exit 2
fi
ninja -C "$construction" >/dev/null

# "count header" for every header of the sources that some object includes, most first.
inclusions() {
  ninja -C "$construction" -t deps | awk -v r="$racine/" '
    /^    / && index($1, r) == 1 && $1 ~ /\.h$/ { c[substr($1, length(r) + 1)]++ }
    END { for (h in c) print c[h], h }' | sort -k1,1nr -k2
}

if [ $# -eq 0 ]; then
  mapfile -t entetes < <(inclusions | head -5 | awk '{ print $2 }')
else
  entetes=("$@")
fi
for entete in "${entetes[@]}"; do
  touch "$racine/$entete"
  objets=$(ninja -C "$construction" -n | grep -c 'Building CXX object' || true)
  secondes=()
  for ((i = 0; i < fois; i++)); do
    touch "$racine/$entete"
    secondes+=("$(awk -v ms="$(duree_ms ninja -C "$construction" -j "$coeurs")" 'BEGIN { printf "%.1f", ms / 1000 }')")
  done
  resume "$entete, $objets objects" " s" "${secondes[@]}"
done
