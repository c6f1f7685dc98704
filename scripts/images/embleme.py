#!/usr/bin/env python3
"""Desktop icon: images/morvane.svg and its renderings morvane-32/48/128.png.

Two allele frequencies (red and blue, the colours of alleles 1 and 2 in the graphs)
leave the same point and drift apart, generation by generation, on a small chart.
The SVG and the PNGs are made from the same geometry below; the 16 px rendering is the
hand-placed pixel icon written by icones.py.

Usage: python3 scripts/images/embleme.py   (from the top of the work tree)
"""

import os
import sys

sys.dont_write_bytecode = True  # keep the work tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dessin  # noqa: E402

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
IMAGES = os.path.join(RACINE, 'images')

# Geometry in a 128 x 128 box.
CADRE = (6, 6, 122, 122, 16)          # x0, y0, x1, y1, corner radius
TRAIT_CADRE = 5
FOND_HAUT, FOND_BAS = '#FFFFFF', '#E6EDF6'
BORD = '#3B4B5E'
GRILLE = '#D3DCE7'
AXE = '#6A7A8E'
ROUGE = '#D7263D'
BLEU = '#1F5FC9'
X_AXE, Y_AXE = 24, 104                # vertical axis at x, horizontal axis at y
LIGNES = (32, 56, 80)                 # horizontal grid lines
COLONNES = (48, 72, 96)               # vertical grid lines
ABSCISSES = [24 + 7.5 * i for i in range(12)]
Y_ROUGE = [64, 61, 63, 56, 54, 56, 48, 44, 46, 38, 33, 29]
Y_BLEU = [64, 67, 64, 70, 73, 71, 78, 82, 80, 87, 90, 94]
EPAISSEUR = 7.5


def courbe(ys):
    return list(zip(ABSCISSES, ys))


def svg():
    x0, y0, x1, y1, r = CADRE
    d = TRAIT_CADRE / 2

    def pts(p):
        return ' '.join('%g,%g' % q for q in p)

    morceaux = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">',
        '  <title>Morvane</title>',
        '  <defs>',
        '    <linearGradient id="fond" x1="0" y1="0" x2="0" y2="1">',
        '      <stop offset="0" stop-color="%s"/>' % FOND_HAUT,
        '      <stop offset="1" stop-color="%s"/>' % FOND_BAS,
        '    </linearGradient>',
        '  </defs>',
        '  <rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#fond)" stroke="%s" '
        'stroke-width="%g"/>' % (x0 + d, y0 + d, x1 - x0 - 2 * d, y1 - y0 - 2 * d, r - d, BORD, TRAIT_CADRE),
        '  <g stroke="%s" stroke-width="2" stroke-linecap="round">' % GRILLE,
    ]
    for y in LIGNES:
        morceaux.append('    <line x1="%g" y1="%g" x2="%g" y2="%g"/>' % (X_AXE, y, 108, y))
    for x in COLONNES:
        morceaux.append('    <line x1="%g" y1="%g" x2="%g" y2="%g"/>' % (x, 20, x, Y_AXE))
    morceaux += [
        '  </g>',
        '  <polyline points="%s" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round" '
        'stroke-linejoin="round"/>' % (pts([(X_AXE, 20), (X_AXE, Y_AXE), (108, Y_AXE)]), AXE),
        '  <g fill="none" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round">' % (EPAISSEUR + 4),
        '    <polyline points="%s" stroke="#FFFFFF"/>' % pts(courbe(Y_BLEU)),
        '    <polyline points="%s" stroke="#FFFFFF"/>' % pts(courbe(Y_ROUGE)),
        '  </g>',
        '  <g fill="none" stroke-width="%g" stroke-linecap="round" stroke-linejoin="round">' % EPAISSEUR,
        '    <polyline points="%s" stroke="%s"/>' % (pts(courbe(Y_BLEU)), BLEU),
        '    <polyline points="%s" stroke="%s"/>' % (pts(courbe(Y_ROUGE)), ROUGE),
        '  </g>',
        '</svg>',
    ]
    return '\n'.join(morceaux) + '\n'


def melange(a, b, t):
    ca, cb = dessin.couleur(a), dessin.couleur(b)
    return '#%02X%02X%02X' % tuple(int(round(u + (v - u) * t)) for u, v in zip(ca, cb))


def rendu(taille):
    k = taille / 128.0
    t = dessin.Toile(taille, taille)
    x0, y0, x1, y1, r = [v * k for v in CADRE]
    e = TRAIT_CADRE * k

    m = t.masque()
    m.rectangle_arrondi(x0, y0, x1, y1, r)
    t.peint(m, BORD)
    m = t.masque()
    m.rectangle_arrondi(x0 + e, y0 + e, x1 - e, y1 - e, max(r - e, 0.5))
    t.peint(m, lambda x, y: melange(FOND_HAUT, FOND_BAS, (y - y0) / (y1 - y0)))

    m = t.masque()
    for y in LIGNES:
        m.ligne([(X_AXE * k, y * k), (108 * k, y * k)], 2 * k)
    for x in COLONNES:
        m.ligne([(x * k, 20 * k), (x * k, Y_AXE * k)], 2 * k)
    t.peint(m, GRILLE)
    m = t.masque()
    m.ligne([(X_AXE * k, 20 * k), (X_AXE * k, Y_AXE * k), (108 * k, Y_AXE * k)], 3 * k)
    t.peint(m, AXE)

    m = t.masque()
    for ys in (Y_BLEU, Y_ROUGE):
        m.ligne([(x * k, y * k) for x, y in courbe(ys)], (EPAISSEUR + 4) * k)
    t.peint(m, '#FFFFFF')
    for ys, c in ((Y_BLEU, BLEU), (Y_ROUGE, ROUGE)):
        m = t.masque()
        m.ligne([(x * k, y * k) for x, y in courbe(ys)], EPAISSEUR * k)
        t.peint(m, c)
    return t


def main():
    with open(os.path.join(IMAGES, 'morvane.svg'), 'w', encoding='utf-8', newline='\n') as f:
        f.write(svg())
    print('images/morvane.svg')
    for taille in (32, 48, 128):
        dessin.toile_png(rendu(taille), os.path.join(IMAGES, 'morvane-%d.png' % taille))
        print('images/morvane-%d.png' % taille)


if __name__ == '__main__':
    main()
