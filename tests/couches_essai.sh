#!/bin/sh
# couches.sh on a tree of two folders, `bas/` then `haut/`: it takes the tree as it should
# be, and refuses each way of breaking its order.
#   couches_essai.sh <couches.sh>
set -eu
couches=$1
arbre=$(mktemp -d)
trap 'rm -rf "$arbre"' EXIT

# The tree as it should be: haut/ includes and links bas/.
Fait() {
  rm -rf "$arbre"/*
  mkdir -p "$arbre/bas" "$arbre/haut"
  printf '# Essai\n\n- Layout: `bas/` (below), `haut/` (above it).\n- Tests: none.\n' > "$arbre/README.md"
  printf 'add_subdirectory(bas)\nadd_subdirectory(haut)\n' > "$arbre/CMakeLists.txt"
  printf 'add_library(bas STATIC b.cpp)\n' > "$arbre/bas/CMakeLists.txt"
  printf 'add_library(haut STATIC h.cpp)\ntarget_link_libraries(haut\n  PUBLIC bas)\n' > "$arbre/haut/CMakeLists.txt"
  printf '#include "b.h"\n' > "$arbre/bas/b.cpp"
  printf '#include "bas/b.h"\n' > "$arbre/haut/h.cpp"
}

# $1: what is broken; $2: 0 when the tree must be taken, 1 when refused.
Attend() {
  statut=0
  sh "$couches" "$arbre" 2> "$arbre/../couches-essai-$$" || statut=$?
  if [ "$statut" -ne "$2" ]; then
    echo "$1: couches.sh exited with $statut, not $2" >&2
    cat "$arbre/../couches-essai-$$" >&2
    rm -f "$arbre/../couches-essai-$$"
    exit 1
  fi
  rm -f "$arbre/../couches-essai-$$"
}

Fait
Attend "the tree as it should be" 0
Fait
printf '#include "haut/h.h"\n' >> "$arbre/bas/b.cpp"
Attend "bas/ including haut/" 1
Fait
printf '  #  include  "haut/h.h"\n' > "$arbre/bas/b.h"
Attend "a header of bas/ including haut/, spaced" 1
Fait
printf 'target_link_libraries(bas PRIVATE haut)\n' >> "$arbre/bas/CMakeLists.txt"
Attend "bas/ linking haut" 1
Fait
mkdir "$arbre/autre" && printf 'add_subdirectory(autre)\n' >> "$arbre/CMakeLists.txt"
Attend "a folder that the layout does not name" 1

# A front-end after bas/: it uses bas/, and the tests use it; haut/, after it, may not.
Fait
mkdir -p "$arbre/avant" "$arbre/tests"
printf '# Essai\n\n- Layout: `bas/` (below), `avant/` (a front-end on bas/), `haut/` (above),\n  `tests/`.\n' > "$arbre/README.md"
printf 'add_subdirectory(bas)\nadd_subdirectory(avant)\nadd_subdirectory(haut)\nadd_subdirectory(tests)\n' > "$arbre/CMakeLists.txt"
printf 'add_library(avant STATIC a.cpp)\ntarget_link_libraries(avant PRIVATE bas)\n' > "$arbre/avant/CMakeLists.txt"
printf '#include "bas/b.h"\n' > "$arbre/avant/a.cpp"
printf '#include "avant/a.h"\n' > "$arbre/tests/t.cpp"
printf 'add_executable(t t.cpp)\ntarget_link_libraries(t PRIVATE avant)\n' > "$arbre/tests/CMakeLists.txt"
Attend "a front-end that the tests use" 0
printf '#include "avant/a.h"\n' >> "$arbre/haut/h.cpp"
Attend "a folder after a front-end including it" 1
sed -i '$d' "$arbre/haut/h.cpp"
printf 'target_link_libraries(haut PRIVATE avant)\n' >> "$arbre/haut/CMakeLists.txt"
Attend "a folder after a front-end linking it" 1
Fait
mkdir "$arbre/doc"
printf '# Essai\n\n## Layout\n\n- `bas/`: below.\n- `haut/`: above it.\n\n## Next\n\n- `autre/`\n' \
  > "$arbre/doc/developpeurs.md"
Attend "the developers' page in the layout's order" 0
printf '# Essai\n\n## Layout\n\n- `haut/`: above.\n- `bas/`: below it.\n' > "$arbre/doc/developpeurs.md"
Attend "the developers' page in another order" 1
