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

# Processor milliseconds (user and system, every thread) of one run of the command, its
# output thrown away: steadier than the wall clock on a shared machine.
processeur_ms() {
  local TIMEFORMAT='%3U %3S' mesure
  mesure=$( { time "$@" >/dev/null; } 2>&1 | tail -1)
  awk -v m="$mesure" 'BEGIN { split(m, t, " "); printf "%d\n", (t[1] + t[2]) * 1000 }'
}
