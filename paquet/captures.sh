#!/bin/sh
# Takes the software centre's screenshots (paquet/captures/NAME_LANG.png, named in
# morvane.metainfo.xml.in) from the program of a build tree, on a virtual screen, as a
# person would: start it with an exercise's settings and a fixed seed, choose the language
# with its flag, run with F5, and take the window once the run is over. The build never
# runs it: the pictures are committed, and put on the project's site under the same names.
#   sh paquet/captures.sh <build directory>
# Needs xvfb, xauth, xdotool and imagemagick.
set -eu
ici=$(cd "$(dirname "$0")" && pwd)
construction=$(cd "$1" && pwd)
travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT

# capture <picture> <exercise> <seed>: the picture in the three languages.
capture() {
  grep -v '^seed = ' "$construction/share/morvane/exercises/$2.morvane" > "$travail/$1.morvane"
  echo "seed = $3" >> "$travail/$1.morvane"
  # The flags are the toolbar's 16th, 17th and 18th tools from the window's left edge.
  for langue in fra:390 eng:428 esp:464; do
    suffixe=${langue%:*} drapeau=${langue#*:}
    LC_ALL=C xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
      "$1/bin/morvane" "$2" & programme=$!
      for essai in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do
        fenetre=$(xdotool search --name population 2>/dev/null | head -1) || true
        [ -n "$fenetre" ] && break
        sleep 0.5
      done
      eval "$(xdotool getwindowgeometry --shell "$fenetre")"
      xdotool mousemove $((X + $3)) $((Y + 45)) click 1
      # The pointer out of the window, where it shows no tip.
      xdotool mousemove 1020 760 windowfocus --sync "$fenetre" key F5
      sleep 6
      import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$4"
      kill "$programme"
      wait "$programme" 2>/dev/null || true' \
      capture "$construction" "$travail/$1.morvane" "$drapeau" "$ici/captures/$1_$suffixe.png"
  done
}

mkdir -p "$ici/captures"
capture derive ex_derive 12
capture goulot ex_goulot 77
# No time stamp or other text chunk, so that a picture taken again of the same window is the
# same file.
for image in "$ici"/captures/*.png; do
  mogrify -strip "$image"
done
