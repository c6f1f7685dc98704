#!/bin/sh
# What a software centre and a desktop read of Morvane: the AppStream metadata that the
# build makes passes appstreamcli's validation (without network, failing on any finding but
# a pedantic one), the menu entry passes desktop-file-validate, and the three agree: the
# metadata names the menu entry, the entry's categories, the type of the settings files that
# the MIME package defines, programs that the build makes and screenshots that are in
# paquet/captures/ at the size it gives.
#   metadonnees.sh <build directory> <source tree>
set -eu
construction=$1 sources=$2
. "$(dirname "$0")/fautes.sh"

set -- "$construction"/share/metainfo/*.metainfo.xml
[ $# -eq 1 ] && [ -f "$1" ] || { echo "metadonnees.sh: not one metainfo file in $construction/share/metainfo" >&2; exit 2; }
metainfo=$1
entree="$sources/donnees/morvane.desktop"
mime="$sources/donnees/morvane.xml"

appstreamcli validate --no-net --strict --pedantic "$metainfo" >&2 || faute "$metainfo: appstreamcli refuses it"
desktop-file-validate "$entree" >&2 || faute "$entree: desktop-file-validate refuses it"

# The text of each element <$1> of the metadata (one a line, attributes aside).
elements() {
  sed -n "s|.*<$1[^>]*>\\([^<]*\\)</$1>.*|\\1|p" "$metainfo"
}
# The values of key $1 of the menu entry, one a line.
valeurs() {
  sed -n "s/^$1=//p" "$entree" | tr ';' '\n' | sed '/^$/d'
}

[ "$(elements launchable)" = "${entree##*/}" ] ||
  faute "$metainfo: launchable $(elements launchable), but the menu entry is ${entree##*/}"
[ "$(elements category)" = "$(valeurs Categories)" ] ||
  faute "$metainfo: categories $(elements category | tr '\n' ' ')against the menu entry's $(valeurs Categories | tr '\n' ' ')"
types=$(sed -n 's/.*<mime-type type="\([^"]*\)".*/\1/p' "$mime")
[ "$(elements mediatype)" = "$types" ] ||
  faute "$metainfo: media type $(elements mediatype), but ${mime##*/} defines $types"
[ "$(valeurs MimeType)" = "$types" ] || faute "$entree: MimeType $(valeurs MimeType), but ${mime##*/} defines $types"
for programme in $(elements binary); do
  [ -x "$construction/bin/$programme" ] || faute "$metainfo: provides $programme, which the build does not make"
done

# A PNG's width and height, from its header.
taille() {
  od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d %d", $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
                                                      $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }'
}
images=$(sed -n 's|.*<image [^>]*width="\([0-9]*\)" height="\([0-9]*\)"[^>]*>.*/\([^/<]*\)</image>.*|\3 \1 \2|p' "$metainfo")
[ -n "$images" ] || faute "$metainfo: no screenshot"
printf '%s\n' "$images" | {
  manquantes=0
  while read -r nom largeur hauteur; do
    image="$sources/paquet/captures/$nom"
    if [ ! -f "$image" ]; then
      echo "$metainfo: screenshot $nom is not in paquet/captures" >&2
      manquantes=$((manquantes + 1))
    elif [ "$(taille "$image")" != "$largeur $hauteur" ]; then
      echo "$metainfo: screenshot $nom is $(taille "$image"), not $largeur $hauteur" >&2
      manquantes=$((manquantes + 1))
    fi
  done
  exit "$manquantes"
} || faute "$metainfo: screenshots that do not match paquet/captures"

bilan "the metadata and the menu entry" "the metadata and the menu entry pass their validators and agree"
