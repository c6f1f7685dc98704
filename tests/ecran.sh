#!/bin/sh
# Runs a window test program on the current display, or on a virtual one of its own when there
# is none. The virtual server picks a free display itself and tells its number (-displayfd):
# xvfb-run -a looks for a free number before starting its server, so that two tests started
# together could take the same one, and the second then failed on the first one's authorization.
if [ -n "${DISPLAY:-}" ]; then
  exec "$@"
fi
dossier=$(mktemp -d)
serveur=
fin() {
  if [ -n "$serveur" ]; then
    kill "$serveur" 2>/dev/null
    wait "$serveur" 2>/dev/null
  fi
  rm -rf "$dossier"
}
trap fin EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
mkfifo "$dossier/numero"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dossier/numero" 2>"$dossier/journal" &
serveur=$!
numero=
read -r numero <"$dossier/numero"
if [ -z "$numero" ]; then
  echo "ecran.sh: the virtual display did not start:" >&2
  cat "$dossier/journal" >&2
  exit 1
fi
DISPLAY=":$numero" "$@"
etat=$?
exit "$etat"
