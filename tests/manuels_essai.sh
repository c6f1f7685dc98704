#!/bin/sh
# manuels.sh on a build tree whose pages or programs were changed in each way that makes a
# page and its program drift apart: each case fails, naming what differs; the tree as it is
# passes.
#   manuels_essai.sh <manuels.sh> <build directory>
set -u
manuels=$1 construction=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
echecs=0

# A build tree of its own: the programs of the real one (or a stand-in), and the pages of
# the real one as the build makes them (<build>/paquet) after the sed script given for each.
# cas <name> <expected status> <expected line> <sed script for morvane.1> <sed script for morvane-sim.1> [<usage of morvane>]
cas() {
  nom=$1 statut=$2 attendu=$3
  arbre="$travail/$nom"
  mkdir -p "$arbre/bin" "$arbre/share/man/man1"
  ln -s "$construction/bin/morvane-sim" "$arbre/bin/morvane-sim"
  if [ -n "${6-}" ]; then
    printf '#!/bin/sh\necho "%s"\n' "$6" > "$arbre/bin/morvane"
    chmod +x "$arbre/bin/morvane"
  else
    ln -s "$construction/bin/morvane" "$arbre/bin/morvane"
  fi
  sed "$4" "$construction/paquet/morvane.1" | gzip -9n > "$arbre/share/man/man1/morvane.1.gz"
  sed "$5" "$construction/paquet/morvane-sim.1" | gzip -9n > "$arbre/share/man/man1/morvane-sim.1.gz"
  sh "$manuels" "$arbre" > "$travail/$nom.sortie" 2>&1
  obtenu=$?
  if [ "$obtenu" -ne "$statut" ] || ! grep -qF -- "$attendu" "$travail/$nom.sortie"; then
    echo "$nom: status $obtenu (expected $statut), no line with \"$attendu\" in:"
    sed 's/^/  /' "$travail/$nom.sortie"
    echecs=$((echecs + 1))
  fi
}

cas tel_quel 0 "document the programs' options and keys" '' ''
# An option of the runner that its page leaves out (the item and its text).
cas option_absente 1 "< --jobs" '' '/^\.BI \\-\\-jobs/,/^\.TP/{/^\.TP/!d}'
# An option that the program gains, which its page does not name.
cas option_nouvelle 1 "< --full-screen" '' '' 'usage: morvane [--help] [--full-screen] [FILE.morvane]'
# A key that no settings file may hold, and a key left out.
cas cle_en_trop 1 "> colour" '/^\.SH SETTINGS FILES/,/^\.SH/s/^\.B alleles$/.B colour\n.TP\n.B alleles/' ''
cas cle_absente 1 "< display" '' '/^\.SH SETTINGS FILES/,/^\.SH/{/^\.B display$/,/^\.PP/{/^\.PP/!d}}'
# A line that groff cannot break.
cas avertissement 1 "man warns" '' 's/^Print the usage and exit\.$/\\%aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa/'

[ "$echecs" -eq 0 ] && echo "manuels_essai: all cases passed"
exit "$echecs"
