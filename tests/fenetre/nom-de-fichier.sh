#!/bin/sh
# Runs a start-up test with the program given a settings file under a name of its own: a
# copy of a settings file (or no file at all) in a scratch folder, under a name given with
# printf's escapes, so that it may hold any bytes.
#   nom-de-fichier.sh <ecran.sh> <test program> <test> <settings file or -> <name> [locale]
set -eu
ecran=$1 programme=$2 test=$3 source=$4 nom=$5
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
fichier=$(printf "%s/$nom" "$dossier")
[ "$source" = - ] || cp "$source" "$fichier"
if [ $# -ge 6 ]; then
  export LC_ALL="$6" MORVANE_ESSAI_LOCALE=1
fi
"$ecran" "$programme" --gtest_filter="$test" "$fichier"
