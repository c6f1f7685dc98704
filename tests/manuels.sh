#!/bin/sh
# The manual pages of a build tree against the programs beside them: each page documents
# the long options that its program's --help names, no more and no fewer, and the keys that
# a settings file may hold, as morvane-sim lists them when it refuses an unknown key; and
# man formats each page without a warning (as lintian formats it). Fails naming each
# difference.
#   manuels.sh <build directory>
# The pages are those that the build installs, <build>/share/man/man1/<program>.1.gz; the
# programs <build>/bin/<program>.
set -eu
construction=$1
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
. "$(dirname "$0")/fautes.sh"

# The long options that a text names, one a line, sorted.
options() {
  grep -o -- '--[a-z][a-z-]*' | LC_ALL=C sort -u
}

# The tags of the items (.TP) of section $1 of a page, read on standard input, with roff's
# escaped minus signs as plain ones.
etiquettes() {
  sed 's/\\-/-/g' | awk -v section="$1" '
    /^\.SH / { dedans = (substr($0, 5) == section); next }
    dedans && /^\.TP/ { suivante = 1; next }
    dedans && suivante { print; suivante = 0 }'
}

# The keys of a settings file, as morvane-sim names them when it refuses one it does not know.
printf 'cle_inconnue_du_manuel = 1\n' > "$travail/inconnue.morvane"
"$construction/bin/morvane-sim" --settings "$travail/inconnue.morvane" 2> "$travail/refus" && true
sed -n 's/.*(the keys are \(.*\))$/\1/p' "$travail/refus" | tr ',' '\n' | tr -d ' ' | LC_ALL=C sort > "$travail/cles"
if [ ! -s "$travail/cles" ]; then
  echo "manuels.sh: no list of keys in morvane-sim's refusal of an unknown key: $(cat "$travail/refus")" >&2
  exit 2
fi

# compare <what> <page> <expected file> <documented file>
compare() {
  if ! diff "$3" "$4" > "$travail/difference"; then
    faute "$2: the $1 differ from the program's (< the program only, > the page only):
$(grep '^[<>]' "$travail/difference")"
  fi
}

for programme in morvane morvane-sim; do
  page="$construction/share/man/man1/$programme.1.gz"
  if [ ! -f "$page" ]; then
    faute "$page: no manual page"
    continue
  fi
  "$construction/bin/$programme" --help | options > "$travail/options"
  gzip -dc "$page" | etiquettes OPTIONS | options > "$travail/options_page"
  compare options "$page" "$travail/options" "$travail/options_page"
  gzip -dc "$page" | etiquettes "SETTINGS FILES" | awk '{ print $2 }' | LC_ALL=C sort > "$travail/cles_page"
  compare "keys of a settings file" "$page" "$travail/cles" "$travail/cles_page"
  # As lintian formats a page: every warning of groff, on a terminal of 80 columns.
  avertissements=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
  [ -z "$avertissements" ] || faute "$page: man warns: $avertissements"
done

bilan "the manual pages" "the manual pages document the programs' options and keys"
