#!/bin/sh
# Installs the build tree into a scratch prefix and checks that it holds a working program:
# the two programs, the data the program reads, the menu entry and the icons.
#   installation.sh <build directory>
set -eu
prefixe=$(mktemp -d)
trap 'rm -rf "$prefixe"' EXIT
cmake --install "$1" --prefix "$prefixe" >/dev/null
for fichier in \
  bin/morvane bin/morvane-sim \
  share/morvane/morvanefrahlp.zip share/morvane/morvaneenghlp.zip share/morvane/morvaneesphlp.zip \
  share/morvane/DisclaimimageFra.png share/morvane/DisclaimimageEng.png share/morvane/DisclaimimageEsp.png \
  share/applications/morvane.desktop \
  share/icons/hicolor/16x16/apps/morvane.png share/icons/hicolor/48x48/apps/morvane.png \
  share/icons/hicolor/scalable/apps/morvane.svg; do
  [ -f "$prefixe/$fichier" ] || { echo "missing after installation: $fichier"; exit 1; }
done
[ -x "$prefixe/bin/morvane" ] || { echo "bin/morvane is not executable"; exit 1; }
grep -q '^Exec=morvane$' "$prefixe/share/applications/morvane.desktop"
# The installed runner runs from anywhere.
cd /
lignes=$("$prefixe/bin/morvane-sim" --seed 1 --generations 10 | wc -l)
[ "$lignes" -eq 11 ] || { echo "morvane-sim wrote $lignes lines instead of 11"; exit 1; }
echo "installation complete in $prefixe"
