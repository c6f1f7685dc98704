#!/bin/sh
# The layers of the project: each folder uses only those before it in the README's layout
# (the "Layout:" item of its "For developers" part). Fails, naming each place, when a file
# of a folder includes a header of a folder after it, when a folder's CMakeLists.txt links
# a library that a folder after it builds, when a folder that the build enters is not in
# the layout, or when the developers' page (doc/developpeurs.md), where there is one, lists
# other folders or another order in its "Layout" part. A folder that the layout calls a
# front-end ("`web/` (a front-end ...") uses those before it, and no folder after it uses it
# but the tests and benchmarks (`tests/` and what follows it).
#   couches.sh <source tree>
set -eu
racine=$1

# The folders in the layout's order, one a line.
ordre=$(awk '/^- Layout:/ { dedans = 1; print; next }
             dedans && /^- / { exit }
             dedans { print }' "$racine/README.md" | grep -o '`[a-z_]*/`' | tr -d '`/')
if [ -z "$ordre" ]; then
  echo "couches.sh: no layout in $racine/README.md" >&2
  exit 2
fi

# The front-ends, one a line.
frontaux=$(awk '/^- Layout:/ { dedans = 1; print; next }
                dedans && /^- / { exit }
                dedans { print }' "$racine/README.md" | tr '\n' ' ' | grep -o '`[a-z_]*/` (a front-end' | grep -o '[a-z_]*/' |
           tr -d '/' || true)

# The place of a folder in the layout, from 1; 0 when it is not there.
rang() {
  printf '%s\n' "$ordre" | awk -v nom="$1" '$0 == nom { print NR; trouve = 1; exit } END { if (!trouve) print 0 }'
}

fautes=0
faute() {
  echo "$1" >&2
  fautes=$((fautes + 1))
}

# Whether folder $1 (at place $2) may use folder $3 (at place $4): one before it, but for a
# front-end, which only the tests and what follows them may use.
permis() {
  [ "$4" -le "$2" ] || return 1
  [ "$1" = "$3" ] && return 0
  printf '%s\n' "$frontaux" | grep -qx "$3" || return 0
  [ "$2" -ge "$(rang tests)" ] && [ "$(rang tests)" -gt 0 ]
}

# The developers' page describes the same folders, in the same order: an item each.
page="$racine/doc/developpeurs.md"
if [ -f "$page" ]; then
  decrits=$(awk '/^## / { dedans = ($0 == "## Layout"); next } dedans' "$page" | sed -n 's/^- `\([a-z_]*\)\/`.*/\1/p')
  [ "$(echo $decrits)" = "$(echo $ordre)" ] ||
    faute "doc/developpeurs.md: its layout lists $(echo $decrits); the README's is $(echo $ordre)"
fi

# Every folder that the build enters is in the layout.
for dossier in $(sed -n 's/^ *add_subdirectory(\([a-z_]*\)).*/\1/p' "$racine/CMakeLists.txt"); do
  [ "$(rang "$dossier")" -gt 0 ] || faute "$dossier/: a folder of the build that the README's layout does not name"
done

# The library or program that each CMakeLists.txt builds, with its folder: "target folder".
cibles=$(for dossier in $ordre; do
  [ -d "$racine/$dossier" ] || continue
  find "$racine/$dossier" -name CMakeLists.txt -exec sed -n \
    's/^ *add_\(library\|executable\)( *\([A-Za-z0-9_-]*\).*/\2/p' {} + | sed "s|\$| $dossier|"
done)

for dossier in $ordre; do
  [ -d "$racine/$dossier" ] || continue
  ici=$(rang "$dossier")
  # #include "folder/...": the folder named first.
  for ligne in $(grep -rnoE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[a-z_]+/' "$racine/$dossier" \
                   --include='*.cpp' --include='*.h' 2>/dev/null | tr -d ' \t' || true); do
    ou=${ligne%:*}
    inclus=$(printf '%s\n' "$ligne" | sed 's/.*include"\([a-z_]*\)\/$/\1/')
    la=$(rang "$inclus")
    if [ "$la" -gt "$ici" ]; then
      faute "${ou#"$racine"/}: $dossier/ includes $inclus/, which comes after it"
    elif ! permis "$dossier" "$ici" "$inclus" "$la"; then
      faute "${ou#"$racine"/}: $dossier/ includes $inclus/, a front-end"
    fi
  done
  # The targets that its CMakeLists.txt files link.
  for cmake in $(find "$racine/$dossier" -name CMakeLists.txt); do
    for lie in $(tr '\n' ' ' < "$cmake" | grep -o 'target_link_libraries([^)]*)' | sed 's/target_link_libraries(//; s/)//' |
                 tr ' ' '\n' | sed '/^$/d'); do
      origine=$(printf '%s\n' "$cibles" | awk -v nom="$lie" '$1 == nom { print $2; exit }')
      [ -n "$origine" ] || continue
      if [ "$(rang "$origine")" -gt "$ici" ]; then
        faute "${cmake#"$racine"/}: $dossier/ links $lie, built in $origine/, which comes after it"
      elif ! permis "$dossier" "$ici" "$origine" "$(rang "$origine")"; then
        faute "${cmake#"$racine"/}: $dossier/ links $lie, built in $origine/, a front-end"
      fi
    done
  done
done

if [ "$fautes" -gt 0 ]; then
  echo "couches.sh: $fautes use(s) of a later folder; the order is: $(echo $ordre)" >&2
  exit 1
fi
