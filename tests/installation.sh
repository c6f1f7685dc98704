#!/bin/sh
# Installs the build tree into a scratch prefix and checks that it holds a working program:
# the two programs, the data the program reads, the menu entry, the type of the settings
# files, the icons, the manual pages and the software centre's entry.
#   installation.sh <build directory>
set -eu
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$1" --prefix "$prefixe" >/dev/null
for fichier in \
  bin/morvane bin/morvane-sim \
  share/morvane/morvanefrahlp.zip share/morvane/morvaneenghlp.zip share/morvane/morvaneesphlp.zip \
  share/morvane/DisclaimimageFra.png share/morvane/DisclaimimageEng.png share/morvane/DisclaimimageEsp.png \
  share/morvane/exercises/ex_derive.morvane share/morvane/exercises/ex_fixation.morvane \
  share/morvane/exercises/ex_letal.morvane share/morvane/exercises/ex_hardy.morvane \
  share/morvane/exercises/ex_extinction.morvane share/morvane/exercises/ex_heterozygotie.morvane \
  share/applications/morvane.desktop share/mime/packages/morvane.xml \
  share/icons/hicolor/16x16/apps/morvane.png share/icons/hicolor/48x48/apps/morvane.png \
  share/icons/hicolor/scalable/apps/morvane.svg \
  share/man/man1/morvane.1.gz share/man/man1/morvane-sim.1.gz share/metainfo/org.example.morvane.metainfo.xml; do
  [ -f "$prefixe/$fichier" ] || { echo "missing after installation: $fichier"; exit 1; }
done
[ -x "$prefixe/bin/morvane" ] || { echo "bin/morvane is not executable"; exit 1; }
# A double-click on a settings file opens it: the menu entry takes a file and declares the
# type that the MIME package gives to *.morvane.
entree="$prefixe/share/applications/morvane.desktop"
grep -q '^Exec=morvane %f$' "$entree" ||
  { echo "the menu entry does not pass the file: $(grep '^Exec=' "$entree")"; exit 1; }
type=$(sed -n 's/^MimeType=\([^;]*\);$/\1/p' "$entree")
[ -n "$type" ] || { echo "the menu entry declares no file type"; exit 1; }
paquet="$prefixe/share/mime/packages/morvane.xml"
grep -q "<mime-type type=\"$type\">" "$paquet" || { echo "morvane.xml does not define $type"; exit 1; }
if command -v update-mime-database >/dev/null; then
  update-mime-database "$prefixe/share/mime"
  grep -qx "$type:\*.morvane" "$prefixe/share/mime/globs" || { echo "*.morvane is not given the type $type"; exit 1; }
else
  echo "update-mime-database not found: the MIME package is not compiled"
fi
# The installed runner runs from anywhere.
cd /
lignes=$("$prefixe/bin/morvane-sim" --seed 1 --generations 10 | wc -l)
[ "$lignes" -eq 11 ] || { echo "morvane-sim wrote $lignes lines instead of 11"; exit 1; }
# The first exercise: twenty populations of 200 generations, and the header.
lignes=$("$prefixe/bin/morvane-sim" --settings "$prefixe/share/morvane/exercises/ex_derive.morvane" | wc -l)
[ "$lignes" -eq 4001 ] || { echo "morvane-sim --settings ex_derive.morvane wrote $lignes lines instead of 4001"; exit 1; }
echo "installation complete in $prefixe"
