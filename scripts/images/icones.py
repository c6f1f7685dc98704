#!/usr/bin/env python3
"""Pixel-art icons of the program: the 16 px window icon and the toolbar pictures.

Each picture is drawn pixel by pixel below (one letter per pixel, '.' is transparent),
then written to images/NAME.xpm as a C++ array NAME_xpm. The window icon is also
written to images/morvane-16.png for the desktop icon set.

Usage: python3 scripts/images/icones.py   (from the top of the work tree)
"""

import math
import os
import sys

sys.dont_write_bytecode = True  # keep the work tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dessin  # noqa: E402

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
IMAGES = os.path.join(RACINE, 'images')

# Colours of alleles 1 and 2 in the graphs.
ROUGE = '#D7263D'
BLEU = '#1F5FC9'


def grille(rangs, palette):
    """Letters -> rows of colours; '.' is transparent."""
    largeur = len(rangs[0])
    pixels = []
    for n, r in enumerate(rangs):
        if len(r) != largeur:
            raise ValueError('row %d is %d wide, not %d' % (n, len(r), largeur))
        pixels.append([None if c == '.' else palette[c] for c in r])
    return pixels


def vide(largeur=16, hauteur=16):
    return [['.'] * largeur for _ in range(hauteur)]


def texte(g):
    return [''.join(r) for r in g]


# --- Window icon: two allele frequencies drifting apart on a small chart ----------------

def icone():
    g = vide()
    for y in range(16):
        for x in range(16):
            bord = x in (0, 15) or y in (0, 15)
            g[y][x] = 'k' if bord else 'w'
    for x, y in ((0, 0), (15, 0), (0, 15), (15, 15)):
        g[y][x] = '.'
    for i in range(1, 15):
        for c in (5, 10):
            g[i][c] = 'g'
            g[c][i] = 'g'
    # Upper row of each two-pixel stroke, columns 1 ... 14.
    rouge = [6, 6, 5, 5, 5, 4, 4, 4, 3, 3, 3, 2, 2, 2]
    bleu = [8, 8, 9, 9, 8, 9, 10, 10, 10, 11, 11, 11, 12, 12]
    for x, (yr, yb) in enumerate(zip(rouge, bleu), start=1):
        g[yr][x] = g[yr + 1][x] = 'r'
        g[yb][x] = g[yb + 1][x] = 'b'
    return texte(g), {'k': '#3B4B5E', 'w': '#F8FAFD', 'g': '#D3DCE7', 'r': ROUGE, 'b': BLEU}


# --- Toolbar ---------------------------------------------------------------------------

LANCE = [
    "................",
    "..oo............",
    "..ohoo..........",
    "..ohhhoo........",
    "..ohgggggo......",
    "..ohgggggggo....",
    "..ohgggggggggo..",
    "..ohggggggggggo.",
    "..ohggggggggggo.",
    "..ohggggggggso..",
    "..ohggggggsoo...",
    "..ohggggsoo.....",
    "..ohggsoo.......",
    "..ohsoo.........",
    "..ooo...........",
    "................",
]
LANCE_COULEURS = {'o': '#1D5E22', 'h': '#8ED68F', 'g': '#3FAE45', 's': '#2C8A33'}

ARRET = [
    "................",
    "....oooooooo....",
    "...ohhhhhhhho...",
    "..ohrrrrrrrrro..",
    ".ohrrrrrrrrrrro.",
    ".ohrrwwwwwwrrso.",
    ".ohrrwwwwwwrrso.",
    ".ohrrwwwwwwrrso.",
    ".ohrrwwwwwwrrso.",
    ".ohrrwwwwwwrrso.",
    ".ohrrwwwwwwrrso.",
    ".orrrrrrrrrrrso.",
    "..orrrrrrrrrso..",
    "...ossssssssoo..",
    "....oooooooo....",
    "................",
]
ARRET_COULEURS = {'o': '#8A1C1C', 'h': '#F07A72', 'r': '#E0352F', 's': '#B82520', 'w': '#FFFFFF'}

IMPRIME = [
    "...oooooooooo...",
    "...owwwwwwwwo...",
    "...owwwwwwwwo...",
    ".oooooooooooooo.",
    "oLLLLLLLLLLLLLLo",
    "oBBBBBBBBBBBBBBo",
    "oBBBBBBBBBBBvVBo",
    "oBBBBBBBBBBBBBBo",
    "oDDooooooooooDDo",
    "oDDowwwwwwwwoDDo",
    ".ooowttttttwooo.",
    "...owwwwwwwwo...",
    "...owttttwwwo...",
    "...oooooooooo...",
]
IMPRIME_COULEURS = {'o': '#3D4148', 'w': '#FFFFFF', 'L': '#E9EBEE', 'B': '#C3C8CF',
                    'D': '#9EA5AF', 'v': '#3FAE45', 'V': '#1D5E22', 't': '#7F93AD'}

AIDE = [
    ".....oooooo.....",
    "...oohhhhhhoo...",
    "..ohhhwwwwbbbo..",
    ".ohhhwwwwwwbbbo.",
    ".ohhwwbbbbwwbbo.",
    "ohhbwwbbbbwwbbso",
    "obbbbbbbbbwwbbso",
    "obbbbbbbbwwwbbso",
    "obbbbbbbwwwbbbso",
    "obbbbbbbwwbbbbso",
    "obbbbbbbwwbbbbso",
    ".obbbbbbbbbbbso.",
    ".obbbbbbwwbbbso.",
    "..obbbbbwwbbso..",
    "...oossssssoo...",
    ".....oooooo.....",
]
AIDE_COULEURS = {'o': '#173F7E', 'h': '#6FA5EE', 'b': '#2F6FD6', 's': '#2358AE', 'w': '#FFFFFF'}

QUITTER = [
    "................",
    ".ooooooooo......",
    ".oWwwwwwwo......",
    ".oWwwwwwwo...a..",
    ".oWwwwwwwo...aa.",
    ".oWwwwwwwo...aRa",
    ".oWwaaaaaaaaaRRa",
    ".oWwaRRRRRRRRRRR",
    ".oWwaSSSSSSSSSSa",
    ".oWwaaaaaaaaaSSa",
    ".oWwwwwwwo...aSa",
    ".oWwwwwywo...aa.",
    ".oWwwwwwwo...a..",
    ".oWwwwwwwo......",
    ".ooooooooo......",
    "................",
]
QUITTER_COULEURS = {'o': '#4A2F1E', 'W': '#CF9A62', 'w': '#A9713F', 'y': '#F2C94C',
                    'a': '#8A1C1C', 'R': '#E0352F', 'S': '#B82520'}


def parametres():
    """Three slider knobs on vertical tracks, as on a mixing desk."""
    g = vide()
    pistes = (3, 8, 13)
    boutons = (9, 2, 6)  # top row of each knob
    for x in pistes:
        for y in range(1, 15):
            g[y][x] = 't'
        g[1][x] = g[14][x] = 'T'
    for x, y0 in zip(pistes, boutons):
        for y in range(y0, y0 + 5):
            for dx in range(-2, 3):
                bord = y in (y0, y0 + 4) or abs(dx) == 2
                if bord:
                    c = 'o'
                elif y == y0 + 1:
                    c = 'h'
                elif y == y0 + 3:
                    c = 's'
                else:
                    c = 'k'
                g[y][x + dx] = c
        g[y0 + 2][x - 1] = 'l'
        g[y0 + 2][x] = 'l'
        g[y0 + 2][x + 1] = 'l'
    # Rounded knob corners.
    for x, y0 in zip(pistes, boutons):
        for y in (y0, y0 + 4):
            for dx in (-2, 2):
                g[y][x + dx] = 't' if 1 <= y <= 14 and dx == 0 else '.'
    return texte(g), {'t': '#6B7684', 'T': '#A3ACB7', 'o': '#1E3F6E', 'h': '#9CC1F2',
                      'k': '#4F86D9', 's': '#3566B5', 'l': '#E8F0FC'}


def drapeau(peint):
    """16 x 16 picture holding a 16 x 13 flag (rows 1 ... 13) with a thin dark frame.

    peint(i, j) gives the letter of inner pixel i (0 ... 13) of row j (0 ... 10).
    """
    g = vide()
    for y in range(1, 14):
        for x in range(16):
            if x in (0, 15) or y in (1, 13):
                g[y][x] = 'o'
            else:
                g[y][x] = peint(x - 1, y - 2)
    # Soft shadow under the flag.
    for x in range(1, 16):
        g[14][x] = 'z'
    return texte(g)


def francais():
    rangs = drapeau(lambda i, j: 'b' if i < 5 else ('w' if i < 9 else 'r'))
    return rangs, {'o': '#44484F', 'z': '#C4C7CC', 'b': '#0A4FA8', 'w': '#FFFFFF', 'r': '#E1343C'}


def castellano():
    rangs = drapeau(lambda i, j: 'r' if j < 3 or j > 7 else 'y')
    return rangs, {'o': '#44484F', 'z': '#C4C7CC', 'r': '#C8102E', 'y': '#FFC400'}


def english():
    """Simplified Union Flag, each pixel taking the colour that covers most of it."""
    L, H = 14, 11

    def classe(u, v):  # u in 0 ... 60, v in 0 ... 30
        if abs(u - 30) <= 3 or abs(v - 15) <= 3:
            return 'r'
        if abs(u - 30) <= 5 or abs(v - 15) <= 5:
            return 'w'
        n = math.hypot(30, 60)
        d1 = (30 * u - 60 * v) / n  # from the top-left corner
        d2 = (30 * (60 - u) - 60 * v) / n  # from the top-right corner
        for d in (d1, d2):
            if abs(d) <= 3:
                return 'w'
        return 'b'

    def peint(i, j):
        compte = {}
        for a in range(6):
            for b in range(6):
                u = (i + (a + 0.5) / 6) / L * 60
                v = (j + (b + 0.5) / 6) / H * 30
                c = classe(u, v)
                compte[c] = compte.get(c, 0) + 1
        return max(sorted(compte), key=lambda c: compte[c])

    rangs = drapeau(peint)
    return rangs, {'o': '#44484F', 'z': '#C4C7CC', 'b': '#1B2F7A', 'w': '#FFFFFF', 'r': '#D0202E'}


ICONES = [
    ('icone', icone),
    ('lance', lambda: (LANCE, LANCE_COULEURS)),
    ('arret', lambda: (ARRET, ARRET_COULEURS)),
    ('imprime', lambda: (IMPRIME, IMPRIME_COULEURS)),
    ('parametres', parametres),
    ('francais', francais),
    ('english', english),
    ('castellano', castellano),
    ('aide', lambda: (AIDE, AIDE_COULEURS)),
    ('quitter', lambda: (QUITTER, QUITTER_COULEURS)),
]


def main():
    os.makedirs(IMAGES, exist_ok=True)
    for nom, fabrique in ICONES:
        rangs, palette = fabrique()
        pixels = grille(rangs, palette)
        dessin.ecrit_xpm(os.path.join(IMAGES, nom + '.xpm'), nom, pixels)
        if nom == 'icone':
            octets = []
            for r in pixels:
                ligne = bytearray()
                for p in r:
                    ligne += bytes(dessin.couleur(p) + (255,)) if p else bytes(4)
                octets.append(bytes(ligne))
            dessin.ecrit_png(os.path.join(IMAGES, 'morvane-16.png'), 16, 16, octets)
        print('images/%s.xpm  %dx%d' % (nom, len(rangs[0]), len(rangs)))


if __name__ == '__main__':
    main()
