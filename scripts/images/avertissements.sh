#!/bin/sh
# Draws the three disclaimer pictures shown by Help > Disclaimer:
#   donnees/DisclaimimageFra.png, donnees/DisclaimimageEng.png, donnees/DisclaimimageEsp.png
# Needs ImageMagick (convert) and the DejaVu fonts. Run from anywhere:
#   sh scripts/images/avertissements.sh
# The output carries no date, time or text chunk, so running it again gives the same files.
set -eu

ici=$(cd "$(dirname "$0")" && pwd)
racine=$(cd "$ici/../.." && pwd)
sortie="$racine/donnees"
icone="$racine/images/morvane-48.png"

polices=/usr/share/fonts/truetype/dejavu
normal="$polices/DejaVuSans.ttf"
gras="$polices/DejaVuSans-Bold.ttf"
for f in "$normal" "$gras" "$icone"; do
    [ -r "$f" ] || { echo "missing: $f" >&2; exit 1; }
done

# Calm colours: pale paper, slate text, a thin blue-grey frame.
fond='#F7F9FC'
cadre='#6F839C'
filet='#CDD6E2'
titre='#1F3550'
sous_titre='#5A6B80'
texte='#2B3440'
appui='#7A2230'

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# dessine FICHIER TITRE SOUS-TITRE PARAGRAPHE1 PARAGRAPHE2
dessine() {
    # The message, then centred in the space under the rule (y 91 ... 273).
    convert -background none -size 460x -font "$normal" -pointsize 15 -interline-spacing 3 \
        -fill "$texte" "caption:$4" \
        -size 460x14 xc:none \
        -size 460x -font "$gras" -pointsize 15 -interline-spacing 3 \
        -fill "$appui" "caption:$5" \
        -append "$tmp/message.png"
    h=$(identify -format '%h' "$tmp/message.png")
    y=$(( 91 + (182 - h) / 2 ))
    convert -size 520x280 "xc:$fond" \
        -fill none -strokewidth 1 \
        -stroke "$cadre" -draw 'rectangle 0.5,0.5 519.5,279.5' \
        -stroke "$filet" -draw 'rectangle 6.5,6.5 513.5,273.5' \
        -stroke none \
        "$icone" -geometry +30+26 -composite \
        -fill "$titre" -font "$gras" -pointsize 24 -annotate +94+50 "$2" \
        -fill "$sous_titre" -font "$normal" -pointsize 13 -annotate +95+71 "$3" \
        -fill "$filet" -draw 'rectangle 30,90 489,90' \
        "$tmp/message.png" -geometry "+30+$y" -composite \
        -strip +set date:create +set date:modify \
        -define png:exclude-chunks=date,time,tEXt,zTXt,iTXt \
        -define png:compression-level=9 \
        "PNG24:$sortie/$1"
    echo "donnees/$1"
}

mkdir -p "$sortie"

# French spacing: a no-break space before ';' and ':'.
nbsp=$(printf '\302\240')

dessine DisclaimimageFra.png \
    'Avertissement' \
    'Morvane — simulateur de génétique des populations' \
    "Morvane est un modèle d’enseignement de la génétique des populations. Ses résultats illustrent des principes${nbsp}; ils ne décrivent aucune population réelle." \
    "Ne les utilisez pas pour prendre des décisions concernant des populations réelles${nbsp}: conservation, élevage ou santé."

dessine DisclaimimageEng.png \
    'Disclaimer' \
    'Morvane — a teaching simulator of population genetics' \
    'Morvane is a teaching model of population genetics. Its results illustrate principles; they describe no real population.' \
    'Do not use them to make decisions about real populations, whether in conservation, breeding or health.'

dessine DisclaimimageEsp.png \
    'Advertencia' \
    'Morvane — simulador didáctico de genética de poblaciones' \
    'Morvane es un modelo didáctico de genética de poblaciones. Sus resultados ilustran principios y no describen ninguna población real.' \
    'No los utilice para tomar decisiones sobre poblaciones reales, ya sea en conservación, cría o salud.'
