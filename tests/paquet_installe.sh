#!/bin/sh
# Installs the Debian package of a build tree as a technician would, with apt, checks that
# both programs work from where it put them, then removes it with --purge and checks that
# it left nothing behind: the files of the system are the same before and after. Needs root
# and apt; run by .ci/run, not by ctest.
#   paquet_installe.sh <build directory> [<folder for the screenshots>]
#   paquet_installe.sh --propre <build directory> [<folder for the screenshots>]
# With --propre, the same check runs in a fresh Debian 12 made by debootstrap (minbase,
# from Debian's mirror), which holds nothing but what the check uses and what the package
# says it depends on: a dependency that it does not name is missing there. (The script
# runs itself there with --dedans and the package's path.) The screenshots go to
# <build>/captures by default.
set -eu

if [ "$(id -u)" -ne 0 ]; then
  echo "paquet_installe.sh: needs root (apt installs the package)" >&2
  exit 2
fi

# Installs those of the packages named that are missing.
installe() {
  manquants=
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants="$manquants $p"
  done
  [ -z "$manquants" ] && return 0
  apt-get update -qq
  # shellcheck disable=SC2086  # one word a package
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $manquants >/dev/null
}

# Every file and folder of the system that a package may touch, one a line, sorted. apt's
# and dpkg's own records of what they did (logs, caches, the -old copies of the status) are
# left out: they say that something was installed, not what is there.
inventaire() {
  find /usr /etc /opt /var/lib -xdev \
    -path /var/lib/apt/lists -prune -o -path /var/lib/dpkg/updates -prune -o \
    -path /var/lib/dpkg/status-old -prune -o -path /var/lib/dpkg/diversions-old -prune -o \
    -path /var/lib/dpkg/statoverride-old -prune -o -path /var/lib/dpkg/triggers/Lock -prune -o \
    -path /var/lib/dpkg/lock -prune -o -path /var/lib/dpkg/lock-frontend -prune -o \
    -print | LC_ALL=C sort
}

echoue() {
  echo "paquet_installe.sh: $1" >&2
  exit 1
}

# The packages installed, one a line, sorted.
paquets() {
  dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 == "ii" { print $2 }' | LC_ALL=C sort
}

# Removes the package as a technician would, with --purge; and any package that apt would
# have brought in with it (none, as its dependencies are there before it).
retire() {
  DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq morvane >/dev/null
  paquets | LC_ALL=C comm -13 "$travail/paquets-avant" - > "$travail/amenes"
  if [ -s "$travail/amenes" ]; then
    # shellcheck disable=SC2046  # one word a package
    DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq $(cat "$travail/amenes") >/dev/null
  fi
}

# The check on this system, of the package file $1; the screenshot goes into $2.
verifie() {
  deb=$1 captures=$2
  if dpkg-query -W -f='${Status}' morvane 2>/dev/null | grep -q "install ok installed"; then
    echoue "morvane is installed already: remove it first (apt-get remove --purge morvane)"
  fi
  # What the check itself uses: a virtual screen, a list of its windows, a keyboard to press
  # F1 with, a picture of it, and man.
  installe xvfb xauth x11-utils xdotool imagemagick man-db
  # The packages that the package depends on, installed first, as apt would install them for
  # it (with those they recommend): what the system holds before and after the package is
  # then compared with nothing else between.
  # shellcheck disable=SC2046  # one word a package
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
    $(dpkg-deb -f "$deb" Depends | sed 's/([^)]*)//g; s/,/ /g') >/dev/null
  # The icon caches, which a trigger makes at the first package that installs icons and then
  # only updates, made now as that package would, so that only what Morvane installs is
  # compared.
  if [ -x /usr/sbin/update-icon-caches ]; then
    update-icon-caches /usr/share/icons/*
  fi
  travail=$(mktemp -d)
  trap 'rm -rf "$travail"' EXIT
  paquets > "$travail/paquets-avant"
  inventaire > "$travail/avant"
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
  [ "$(paquets | LC_ALL=C comm -13 "$travail/paquets-avant" -)" = morvane ] ||
    echoue "apt installed more than morvane with it: $(paquets | LC_ALL=C comm -13 "$travail/paquets-avant" - | tr '\n' ' ')"
  # From here on, the package comes out again whatever fails.
  trap 'retire; rm -rf "$travail"' EXIT

  [ "$(command -v morvane)" = /usr/bin/morvane ] || echoue "morvane is not /usr/bin/morvane"
  [ "$(command -v morvane-sim)" = /usr/bin/morvane-sim ] || echoue "morvane-sim is not /usr/bin/morvane-sim"
  # The runner on the first exercise: twenty populations of 200 generations, and the header.
  cd "$travail"
  lignes=$(morvane-sim --seed 1 --settings /usr/share/morvane/exercises/ex_derive.morvane | wc -l)
  [ "$lignes" -eq 4001 ] || echoue "morvane-sim on ex_derive.morvane wrote $lignes lines instead of 4001"
  # The manual pages, through man.
  for page in morvane morvane-sim; do
    man -P cat "$page" 2>/dev/null | grep -q "^EXIT STATUS" || echoue "man $page does not show the page"
  done
  # The type of the settings files, compiled by the MIME database's trigger, opens in the
  # program that the menu entry in the Education category starts.
  [ -f /usr/share/mime/application/x-morvane.xml ] || echoue "the MIME database has no application/x-morvane"
  grep -q '^Categories=Education;' /usr/share/applications/morvane.desktop ||
    echoue "the menu entry is not in the Education category"
  # The program on a virtual screen, in French, with the settings of an exercise: its
  # window shows, and F1 opens the help books that it reads from /usr/share/morvane.
  LC_ALL=fr_FR.UTF-8 xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
    # attend <title>: waits until a window of that title shows, at most 10 s.
    attend() {
      for essai in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        LC_ALL=C.UTF-8 xwininfo -root -tree | grep -q "$1" && return 0
        sleep 0.5
      done
      return 1
    }
    morvane /usr/share/morvane/exercises/ex_letal.morvane & programme=$!
    attend "\"Génétique des populations\""
    sleep 1
    import -window root morvane-installe.png
    xdotool search --name "Génétique des populations" windowfocus --sync key F1
    attend "\"Aide : Morvane — aide\""
    sleep 1
    LC_ALL=C.UTF-8 xwininfo -root -tree > fenetres.txt
    import -window root morvane-installe-aide.png
    kill "$programme"
    wait "$programme" 2>/dev/null || true'
  grep -q '"Génétique des populations": ("morvane" "morvane")' fenetres.txt ||
    echoue "no main window of morvane on the screen: $(cat fenetres.txt)"
  grep -q '"Aide : Morvane — aide": ("morvane" "morvane")' fenetres.txt ||
    echoue "F1 opened no help book: $(cat fenetres.txt)"
  mkdir -p "$captures"
  cp morvane-installe.png morvane-installe-aide.png "$captures/"
  cd /

  retire
  trap 'rm -rf "$travail"' EXIT
  inventaire > "$travail/apres"
  if ! diff "$travail/avant" "$travail/apres" > "$travail/difference"; then
    echoue "the system differs after removing the package:
$(cat "$travail/difference")"
  fi
  echo "paquet_installe.sh: installed, morvane and morvane-sim work, removed without a trace ($(wc -l < "$travail/avant") files compared)"
}

# The package of build tree $1, made in folder $2; prints its path.
fabrique() {
  (cd "$1" && cpack -G DEB -B "$2" > "$2/cpack.log" 2>&1) || { cat "$2/cpack.log" >&2; exit 1; }
  ls "$2"/morvane_*.deb
}

# The folder of the screenshot: $2 if given, else <build>/captures.
captures() {
  mkdir -p "${2:-$1/captures}"
  cd "${2:-$1/captures}" && pwd
}

case "${1-}" in
--dedans)
  # In the fresh system, of the package put there.
  verifie "$2" /verification/captures
  ;;
--propre)
  # A fresh Debian 12 in a folder, with this script and the package in it; apt there reads
  # the names of hosts as this machine does.
  construction=$(cd "$2" && pwd)
  captures=$(captures "$construction" "${3-}")
  installe debootstrap
  racine=$(mktemp -d /var/tmp/morvane-propre.XXXXXX)
  # A system's root is open to all (apt's and man's own users read it).
  chmod 755 "$racine"
  # The system goes once nothing is mounted in it any more, and never while something is.
  trap 'umount "$racine/dev/pts" 2>/dev/null; umount "$racine/proc" 2>/dev/null
        if grep -q " $racine/" /proc/mounts; then echo "paquet_installe.sh: $racine is left, still mounted" >&2
        else rm -rf "$racine"; fi' EXIT
  debootstrap --variant=minbase bookworm "$racine" http://deb.debian.org/debian >/dev/null
  cp /etc/resolv.conf "$racine/etc/resolv.conf"
  mount -t proc proc "$racine/proc"
  mount -t devpts devpts "$racine/dev/pts"
  mkdir -p "$racine/verification"
  deb=$(fabrique "$construction" "$racine/verification")
  cp "$0" "$racine/verification/paquet_installe.sh"
  chroot "$racine" sh /verification/paquet_installe.sh --dedans "/verification/${deb##*/}"
  for image in morvane-installe morvane-installe-aide; do
    cp "$racine/verification/captures/$image.png" "$captures/$image-propre.png"
  done
  ;;
*)
  construction=$(cd "$1" && pwd)
  captures=$(captures "$construction" "${2-}")
  dossier=$(mktemp -d)
  trap 'rm -rf "$dossier"' EXIT
  ( verifie "$(fabrique "$construction" "$dossier")" "$captures" )
  ;;
esac
