# Timing helpers for the benchmark scripts (sourced, not run).

# Wall-clock milliseconds of one run of the command, its output thrown away.
duree_ms() {
  local debut
  debut=$(date +%s%N)
  "$@" >/dev/null
  echo $(( ($(date +%s%N) - debut) / 1000000 ))
}

# "NAME: min X  median Y  max Z" of the numbers given after the name and the unit.
resume() {
  local nom=$1 unite=$2
  shift 2
  printf '%s\n' "$@" | sort -g | awk -v nom="$nom" -v unite="$unite" '
    { v[NR] = $1 }
    END { printf "%s: min %s%s  median %s%s  max %s%s\n", nom, v[1], unite, v[int((NR + 1) / 2)], unite, v[NR], unite }'
}
