# Installs the Debian packages that are missing, with apt-get (through sudo when not root).
# Sourced by the other scripts: installe_paquets PAQUET...
installe_paquets() {
  local manquants=()
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
  done
  [ ${#manquants[@]} -eq 0 ] && return 0
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  echo "Installing: ${manquants[*]}"
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
}

# What building the program needs, and the toolkit's own texts in French and Spanish; GTK's
# headers for where Print to File writes; libxlsxwriter for the workbooks.
PAQUETS_CONSTRUCTION=(cmake g++ ninja-build pkg-config libwxgtk3.2-dev libgtk-3-dev wx3.2-i18n fonts-dejavu-core
                      libxlsxwriter-dev)
# What the tests need on top: GoogleTest, a virtual screen for the windows and the display
# library's headers to read it back, and memcheck for what the toolkit does with memory the
# program gave it; a reader of workbooks apart from the library that writes them, the sources
# of the locales that write numbers with a comma, and GNU parallel for the sweeps' recipe.
PAQUETS_TESTS=(libgtest-dev xvfb xauth libx11-dev valgrind python3-openpyxl locales parallel)

# Configures the tree in $1 (more cmake arguments may follow). With ccache on the machine,
# the build trees of one checkout share their compiled files, and so do the checkouts of the
# project on the machine.
configure_arbre() {
  local dossier=$1
  shift
  local cache=()
  if command -v ccache >/dev/null; then
    export CCACHE_BASEDIR="$RACINE"
    cache=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  fi
  cmake -S "$RACINE" -B "$dossier" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${cache[@]}" "$@"
}

# Configures and builds the whole tree in $1 (more cmake arguments may follow).
construit() {
  configure_arbre "$@"
  cmake --build "$1" -j2
}

# What making the Debian package needs (dpkg-shlibdeps, and file, with which cpack finds the
# programs), and what checks it and its documents: lintian, the validators of the software
# centre's metadata and of the menu entry, and man.
PAQUETS_PAQUET=(dpkg-dev file lintian appstream desktop-file-utils man-db)
