#!/bin/sh
# The Debian package of a build tree, made as the README says (cpack -G DEB), holds what an
# installed Morvane needs, under /usr and owned by root, depends on the libraries that the
# programs link, and passes lintian: no error, and no warning but those explained below.
#   paquet.sh <build directory> <source tree>
set -eu
construction=$(cd "$1" && pwd)
sources=$2
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
. "$(dirname "$0")/fautes.sh"

(cd "$construction" && cpack -G DEB -B "$travail" > "$travail/cpack.log" 2>&1) || { cat "$travail/cpack.log" >&2; exit 1; }
set -- "$travail"/morvane_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "paquet.sh: cpack made no package morvane_*.deb" >&2; exit 1; }
deb=$1

# What it holds: the programs, their manual pages, the data they read, what the desktop and
# the software centre read, and the documents Debian wants.
dpkg-deb -c "$deb" > "$travail/contenu"
awk '{ print $6 }' "$travail/contenu" | sed 's|^\./||' > "$travail/chemins"
attendus="usr/bin/morvane usr/bin/morvane-sim
usr/share/man/man1/morvane.1.gz usr/share/man/man1/morvane-sim.1.gz
usr/share/morvane/morvanefrahlp.zip usr/share/morvane/morvaneenghlp.zip usr/share/morvane/morvaneesphlp.zip
usr/share/morvane/DisclaimimageFra.png usr/share/morvane/DisclaimimageEng.png usr/share/morvane/DisclaimimageEsp.png
usr/share/applications/morvane.desktop usr/share/mime/packages/morvane.xml
usr/share/icons/hicolor/48x48/apps/morvane.png usr/share/icons/hicolor/scalable/apps/morvane.svg
usr/share/doc/morvane/copyright usr/share/doc/morvane/changelog.Debian.gz"
for exercice in "$sources"/donnees/exercices/*.morvane; do
  attendus="$attendus usr/share/morvane/exercises/${exercice##*/}"
done
for fichier in $attendus; do
  grep -qx "$fichier" "$travail/chemins" || faute "$deb: no $fichier"
done
grep -q '^usr/share/metainfo/[^/]*\.metainfo\.xml$' "$travail/chemins" || faute "$deb: no AppStream metadata"
ailleurs=$(grep -v '^usr/' "$travail/chemins" | grep -v '^$' || true)
[ -z "$ailleurs" ] || faute "$deb: outside /usr: $ailleurs"
autrui=$(awk '$2 != "root/root" { print $6 }' "$travail/contenu")
[ -z "$autrui" ] || faute "$deb: not owned by root: $autrui"

# Its dependencies: those that dpkg-shlibdeps found in the programs, and the toolkit's
# translations.
depend=$(dpkg-deb -f "$deb" Depends)
for paquet in libwxgtk3.2 libwxbase3.2 libstdc++6 libc6 wx3.2-i18n; do
  case " $depend" in
    *" $paquet"*) ;;
    *) faute "$deb: does not depend on $paquet: $depend" ;;
  esac
done

# lintian's verdict. The warnings that remain, and why they stay:
#   initial-upload-closes-no-bugs: the first entry of the changelog closes no bug of
#     Debian's, as Debian's own packages' first uploads do (their request to package it);
#     this package is made by the project, for schools, not uploaded to Debian.
acceptees="initial-upload-closes-no-bugs"
lintian --display-info --pedantic "$deb" > "$travail/lintian" 2>/dev/null || true
sed 's/^/lintian: /' "$travail/lintian"
erreurs=$(grep '^E: ' "$travail/lintian" || true)
[ -z "$erreurs" ] || faute "$deb: lintian finds errors: $erreurs"
for etiquette in $(sed -n 's/^W: [^ ]* \([^ ]*\).*/\1/p' "$travail/lintian" | sort -u); do
  case " $acceptees " in
    *" $etiquette "*) ;;
    *) faute "$deb: lintian warns $etiquette" ;;
  esac
done

bilan "the package" "$(basename "$deb") holds Morvane whole and passes lintian"
