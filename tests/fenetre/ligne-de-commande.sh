#!/bin/sh
# What the program says of its command line, before it opens any window (so with no display):
# a usage line and status 2 for anything but one settings file, the usage on standard output
# and status 0 when asked for; with no display to open a window on, a line and status 1.
#   ligne-de-commande.sh <morvane>
set -u
morvane=$1
sortie=$(mktemp) erreurs=$(mktemp)
trap 'rm -f "$sortie" "$erreurs"' EXIT
echecs=0
# cas <status> <expected stdout> <expected stderr> <arguments...>
cas() {
  statut=$1 attendu=$2 attenduErreurs=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY "$morvane" "$@" >"$sortie" 2>"$erreurs"
  obtenu=$?
  if [ "$obtenu" != "$statut" ] || [ "$(cat "$sortie")" != "$attendu" ] ||
     [ "$(cat "$erreurs")" != "$attenduErreurs" ]; then
    echo "morvane $*: status $obtenu (expected $statut)"
    echo "  stdout: $(cat "$sortie")"
    echo "  stderr: $(cat "$erreurs")"
    echecs=$((echecs + 1))
  fi
}
usage='usage: morvane [--help] [FILE.morvane]'
cas 2 '' "morvane: unknown option '--foo'; $usage" --foo
cas 2 '' "morvane: unknown option '-x'; $usage" -x classe.morvane
# Quoted as morvane-sim quotes it: no byte reaches the terminal that would act on it or garble it.
cas 2 '' "morvane: unknown option '--\\x1b[31mred\\x07'; $usage" "$(printf -- '--\033[31mred\007')"
cas 2 '' "morvane: unknown option '--caf\\xe9'; $usage" "$(printf -- '--caf\351')"
cas 2 '' "morvane: one settings file at most; $usage" a.morvane b.morvane
cas 2 '' "morvane: one settings file at most; $usage" -- a.morvane b.morvane
cas 2 '' "morvane: the settings file has no name; $usage" ''
cas 0 "$usage" '' --help
cas 0 "$usage" '' -h
cas 1 '' "morvane: no display to open the window on (is DISPLAY set?)"
cas 1 '' "morvane: no display to open the window on (is DISPLAY set?)" classe.morvane
[ "$echecs" -eq 0 ] && echo "ligne-de-commande: all cases passed"
exit "$echecs"
