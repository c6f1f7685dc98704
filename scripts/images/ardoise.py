#!/usr/bin/env python3
"""Pencil sketch of a mouse hanging from a bar, for the About window (images/ardoise.xpm).

The drawing is made on a paper four times finer than the picture: every pencil line is
a wobbly stroke whose darkness follows the pressure and the grain of the paper, the
shading is hatched. The paper is then reduced to 100 x 96 pixels and a few grey levels.
All the randomness comes from fixed seeds, so the output never changes.

Usage: python3 scripts/images/ardoise.py   (from the top of the work tree)
"""

import math
import os
import random
import sys

sys.dont_write_bytecode = True  # keep the work tree free of __pycache__
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import dessin  # noqa: E402

RACINE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))

L, H, S = 100, 96, 4          # picture size and paper subdivision
NIVEAUX = 24                  # grey levels kept in the picture
FORCE = 1.3                   # pencil pressure and width, all strokes alike
EPAISSEUR = 1.3


# --- Curves ---------------------------------------------------------------------------

def catmull(points, ferme=False, pas=0.5):
    """Catmull-Rom curve through the points, sampled about every pas pixels."""
    p = list(points)
    if ferme:
        etendu = [p[-1]] + p + [p[0], p[1]]
        n = len(p)
    else:
        etendu = [p[0]] + p + [p[-1]]
        n = len(p) - 1
    sortie = []
    for i in range(n):
        p0, p1, p2, p3 = etendu[i:i + 4]
        longueur = math.dist(p1, p2)
        k = max(2, int(longueur / pas))
        for j in range(k):
            t = j / k
            t2, t3 = t * t, t * t * t
            sortie.append(tuple(
                0.5 * (2 * p1[c] + (-p0[c] + p2[c]) * t + (2 * p0[c] - 5 * p1[c] + 4 * p2[c] - p3[c]) * t2 +
                       (-p0[c] + 3 * p1[c] - 3 * p2[c] + p3[c]) * t3) for c in (0, 1)))
    sortie.append(p[0] if ferme else p[-1])
    return sortie


def ellipse_points(cx, cy, rx, ry, angle=0.0, a0=0.0, a1=2 * math.pi, pas=0.5):
    n = max(8, int(abs(a1 - a0) * max(rx, ry) / pas))
    c, s = math.cos(angle), math.sin(angle)
    pts = []
    for i in range(n + 1):
        t = a0 + (a1 - a0) * i / n
        u, v = rx * math.cos(t), ry * math.sin(t)
        pts.append((cx + u * c - v * s, cy + u * s + v * c))
    return pts


def dans_polygone(poly):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    boite = (min(xs), min(ys), max(xs), max(ys))
    aretes = list(zip(poly, poly[1:] + poly[:1]))

    def dedans(x, y):
        if x < boite[0] or x > boite[2] or y < boite[1] or y > boite[3]:
            return False
        c = False
        for (ax, ay), (bx, by) in aretes:
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                c = not c
        return c

    dedans.boite = boite
    return dedans


def longueur(pts):
    return sum(math.dist(a, b) for a, b in zip(pts, pts[1:]))


def troncon(pts, d0, d1):
    """Part of a polyline between arc lengths d0 and d1."""
    sortie, s = [], 0.0
    for a, b in zip(pts, pts[1:]):
        l = math.dist(a, b)
        if s + l >= d0 and s <= d1:
            if not sortie:
                t = (d0 - s) / l if l else 0.0
                sortie.append((a[0] + (b[0] - a[0]) * max(t, 0), a[1] + (b[1] - a[1]) * max(t, 0)))
            if s + l > d1:
                t = (d1 - s) / l
                sortie.append((a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t))
                break
            sortie.append(b)
        s += l
    return sortie


# --- Paper and pencil -----------------------------------------------------------------

class Papier:
    def __init__(self):
        self.LS, self.HS = L * S, H * S
        self.noir = [0.0] * (self.LS * self.HS)
        alea = random.Random(1789)
        # Paper grain: pencil leaves less graphite in the hollows.
        self.grain = [0.62 + 0.38 * alea.random() for _ in range(self.LS * self.HS)]
        self.alea = random.Random(42)

    def tremble(self, pts, ampleur):
        """Resamples a polyline and lets it wander a little, as a hand does."""
        if ampleur <= 0 or len(pts) < 2:
            return pts
        a = self.alea
        f1, f2 = a.uniform(0.15, 0.3), a.uniform(0.5, 0.9)
        p1, p2 = a.uniform(0, 6.3), a.uniform(0, 6.3)
        sortie, s = [], 0.0
        for i, p in enumerate(pts):
            if i:
                s += math.dist(pts[i - 1], p)
            q = pts[min(i + 1, len(pts) - 1)]
            o = pts[max(i - 1, 0)]
            dx, dy = q[0] - o[0], q[1] - o[1]
            n = math.hypot(dx, dy) or 1.0
            d = ampleur * (math.sin(f1 * s + p1) + 0.4 * math.sin(f2 * s + p2))
            sortie.append((p[0] - dy / n * d, p[1] + dx / n * d))
        return sortie

    def trait(self, pts, pression=0.8, largeur=0.75, ampleur=0.25, effile=0.25):
        """One pencil stroke along pts; effile is the share of each end that tapers."""
        pts = self.tremble(pts, ampleur)
        total = longueur(pts) or 1.0
        pression = min(1.0, pression * FORCE)
        r = largeur * EPAISSEUR / 2.0
        couverture = {}
        s = 0.0
        for a, b in zip(pts, pts[1:]):
            l = math.dist(a, b)
            if l == 0:
                continue
            dx, dy = b[0] - a[0], b[1] - a[1]
            i0 = max(0, int((min(a[0], b[0]) - r) * S))
            i1 = min(self.LS, int((max(a[0], b[0]) + r) * S) + 2)
            j0 = max(0, int((min(a[1], b[1]) - r) * S))
            j1 = min(self.HS, int((max(a[1], b[1]) + r) * S) + 2)
            for j in range(j0, j1):
                y = (j + 0.5) / S
                for i in range(i0, i1):
                    x = (i + 0.5) / S
                    t = ((x - a[0]) * dx + (y - a[1]) * dy) / (l * l)
                    t = 0.0 if t < 0 else 1.0 if t > 1 else t
                    d = math.hypot(a[0] + t * dx - x, a[1] + t * dy - y)
                    if d >= r:
                        continue
                    c = 1.0 if d < 0.55 * r else (r - d) / (0.45 * r)
                    u = (s + t * l) / total
                    if effile > 0:
                        c *= min(1.0, u / effile, (1.0 - u) / effile) * 0.75 + 0.25
                    k = j * self.LS + i
                    if c > couverture.get(k, 0.0):
                        couverture[k] = c
            s += l
        for k, c in couverture.items():
            v = pression * c * self.grain[k]
            self.noir[k] = 1.0 - (1.0 - self.noir[k]) * (1.0 - v)

    def contour(self, pts, pression=0.8, largeur=0.8, repasse=True):
        """A drawn outline: a firm line, then a lighter second pass slightly off it."""
        self.trait(pts, pression, largeur, 0.25, 0.2)
        if repasse and len(pts) > 4:
            self.trait(pts, pression * 0.35, largeur * 0.8, 0.45, 0.35)

    def gomme(self, dedans, marge=0.0):
        """Erases everything inside a shape (it hides what was drawn behind it)."""
        x0, y0, x1, y1 = dedans.boite
        for j in range(max(0, int((y0 - 1) * S)), min(self.HS, int((y1 + 1) * S) + 1)):
            for i in range(max(0, int((x0 - 1) * S)), min(self.LS, int((x1 + 1) * S) + 1)):
                if dedans((i + 0.5) / S, (j + 0.5) / S):
                    self.noir[j * self.LS + i] = 0.0

    def hachures(self, dedans, densite, angle, ecart=1.5, pression=0.45, largeur=0.55,
                 morceau=(5.0, 10.0)):
        """Parallel pencil strokes where dedans holds, darker where densite (0 ... 1) is high."""
        x0, y0, x1, y1 = dedans.boite
        cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
        R = math.hypot(x1 - x0, y1 - y0) / 2 + 1
        ux, uy = math.cos(angle), math.sin(angle)
        nx, ny = -uy, ux
        a = self.alea
        c = -R + a.uniform(0, ecart)
        while c < R:
            course = []
            s = -R
            while s <= R:
                x, y = cx + c * nx + s * ux, cy + c * ny + s * uy
                v = densite(x, y) if dedans(x, y) else 0.0
                if v > 0.05:
                    course.append((x, y, v))
                elif course:
                    self._hachure(course, pression, largeur, morceau)
                    course = []
                s += 0.35
            if course:
                self._hachure(course, pression, largeur, morceau)
            c += ecart * a.uniform(0.85, 1.15)

    def _hachure(self, course, pression, largeur, morceau):
        a = self.alea
        i = int(a.uniform(0, 4))
        while i < len(course) - 3:
            n = int(a.uniform(*morceau) / 0.35)
            part = course[i:i + n]
            if len(part) > 3:
                v = sum(p[2] for p in part) / len(part)
                self.trait([(p[0], p[1]) for p in part], pression * min(1.0, v), largeur, 0.12, 0.3)
            i += n + int(a.uniform(1, 4))

    def taches(self, dedans, pression):
        """Solid graphite fill (eye, nose)."""
        x0, y0, x1, y1 = dedans.boite
        for j in range(max(0, int(y0 * S) - 1), min(self.HS, int(y1 * S) + 2)):
            for i in range(max(0, int(x0 * S) - 1), min(self.LS, int(x1 * S) + 2)):
                if dedans((i + 0.5) / S, (j + 0.5) / S):
                    k = j * self.LS + i
                    v = pression * (0.8 + 0.2 * self.grain[k])
                    self.noir[k] = 1.0 - (1.0 - self.noir[k]) * (1.0 - v)

    def pixels(self):
        """Reduces the paper to the picture, as '#RRGGBB' greys."""
        rangs = []
        for y in range(H):
            rang = []
            for x in range(L):
                t = 0.0
                for j in range(y * S, y * S + S):
                    base = j * self.LS + x * S
                    t += sum(self.noir[base:base + S])
                d = t / (S * S)
                blanc = 1.0 - min(1.0, d * 1.08)
                n = round(blanc * (NIVEAUX - 1)) / (NIVEAUX - 1)
                v = int(round(n * 255))
                rang.append('#%02X%02X%02X' % (v, v, v))
            rangs.append(rang)
        return rangs


def ombre(cx, cy, rayon, dx=-0.55, dy=0.85, debut=0.0):
    """Shading that grows towards (dx, dy): light comes from the upper right."""
    n = math.hypot(dx, dy)
    dx, dy = dx / n, dy / n

    def f(x, y):
        v = ((x - cx) * dx + (y - cy) * dy) / rayon
        return max(0.0, min(1.0, (v - debut) / (1.0 - debut))) if v > debut else 0.0

    return f


def union(*formes):
    def dedans(x, y):
        return any(f(x, y) for f in formes)

    dedans.boite = (min(f.boite[0] for f in formes), min(f.boite[1] for f in formes),
                    max(f.boite[2] for f in formes), max(f.boite[3] for f in formes))
    return dedans


def tube(centre, largeurs):
    """Outline of a tapering tube (the tail) around a centre line."""
    gauche, droite = [], []
    n = len(centre)
    for i, p in enumerate(centre):
        q = centre[min(i + 1, n - 1)]
        o = centre[max(i - 1, 0)]
        dx, dy = q[0] - o[0], q[1] - o[1]
        m = math.hypot(dx, dy) or 1.0
        w = largeurs[0] + (largeurs[1] - largeurs[0]) * i / (n - 1)
        gauche.append((p[0] - dy / m * w / 2, p[1] + dx / m * w / 2))
        droite.append((p[0] + dy / m * w / 2, p[1] - dx / m * w / 2))
    return gauche, droite


# --- The drawing ----------------------------------------------------------------------

def dessine():
    p = Papier()

    # Tail, drawn first: everything else is in front of it.
    axe = catmull([(42, 70), (35, 77), (31, 85), (35, 91.5), (46, 93), (60, 90.5), (71, 91.5), (79, 88.5)])
    g, d = tube(axe, (3.0, 0.7))
    queue = dans_polygone(g + d[::-1])
    p.hachures(queue, lambda x, y: 0.55, math.radians(60), ecart=1.3, pression=0.35, morceau=(2, 4))
    p.contour(g, 0.75, 0.7)
    p.contour(d, 0.6, 0.65, repasse=False)
    p.trait([axe[-1], (80.2, 87.9)], 0.5, 0.5)

    # Far arm, behind the body and the head.
    bras_loin_g = catmull([(50, 16), (48.5, 24), (47, 34)])
    bras_loin_d = catmull([(55.8, 16), (55.5, 23), (55, 30)])
    bras_loin = dans_polygone(bras_loin_g + bras_loin_d[::-1])
    p.hachures(bras_loin, lambda x, y: 0.6, math.radians(50), ecart=1.2, pression=0.4)
    p.contour(bras_loin_g, 0.6, 0.7)
    p.contour(bras_loin_d, 0.5, 0.65, repasse=False)

    # Far hind foot, hanging, toes forward.
    loin_g = catmull([(45.5, 76), (45, 81), (46.5, 85), (50, 87.2)])
    loin_d = catmull([(49.2, 77.5), (49.3, 81.3), (50.8, 84), (52.6, 85.6)])
    p.hachures(dans_polygone(loin_g + loin_d[::-1]), lambda x, y: 0.6, math.radians(45), ecart=1.2, pression=0.4)
    p.contour(loin_g, 0.6, 0.7)
    p.contour(loin_d, 0.5, 0.65, repasse=False)
    p.trait(catmull([(50, 87.2), (51.8, 87), (52.6, 85.6)]), 0.6, 0.6, 0.05, 0.2)

    # Body.
    corps_pts = catmull([(56, 37), (48, 39.5), (42.5, 47), (39.5, 59), (41, 70.5), (47, 77.5),
                         (55, 77), (60.5, 70), (62.5, 60), (62.5, 52), (60.5, 47)], ferme=True)
    corps = dans_polygone(corps_pts)
    p.gomme(corps)
    p.hachures(corps, ombre(51, 58, 19, debut=-0.15), math.radians(55), ecart=1.4, pression=0.55)
    p.hachures(corps, ombre(51, 58, 19, debut=0.35), math.radians(-35), ecart=1.6, pression=0.45)
    dos = troncon(corps_pts, 4, 47)
    ventre = troncon(corps_pts, 47, longueur(corps_pts) - 2)
    p.contour(dos, 0.85, 0.85)
    p.contour(ventre, 0.7, 0.75)
    # Fur: short flicks along the back and the rump.
    for k in range(int((longueur(dos) - 10) / 4.2)):
        s = 6 + k * 4.2
        a, b = troncon(dos, s, s + 0.6)[0], troncon(dos, s + 0.6, s + 1.2)[0]
        dx, dy = b[0] - a[0], b[1] - a[1]
        m = math.hypot(dx, dy) or 1.0
        p.trait([(a[0] + dy / m * 0.3, a[1] - dx / m * 0.3),
                 (a[0] - dy / m * 1.6 + dx / m * 1.4, a[1] + dx / m * 1.6 + dy / m * 1.4)], 0.5, 0.5, 0, 0.4)

    # Near hind leg and foot.
    cuisse = catmull([(54, 64.5), (59.5, 68), (60.5, 74), (58.5, 77.5)])
    p.contour(cuisse, 0.65, 0.7)
    pied_g = catmull([(56.3, 76.8), (56.8, 81), (59.3, 85.2), (63.6, 87.8)])
    pied_d = catmull([(60.2, 76.4), (60.8, 80.2), (62.5, 83.5), (65.4, 85.8)])
    pied = dans_polygone(pied_g + pied_d[::-1] + [(56.3, 76.8)])
    p.gomme(pied)
    p.hachures(pied, ombre(60, 81, 4, dx=-1, dy=0.6, debut=-0.6), math.radians(45), ecart=1.2, pression=0.4)
    p.contour(pied_g, 0.75, 0.7)
    p.contour(pied_d, 0.65, 0.7, repasse=False)
    # Toes.
    for k in range(3):
        x, y = 63.4 + k * 0.8, 87.9 - k * 0.9
        p.trait(ellipse_points(x, y, 0.7, 0.6, -0.6, a0=-1.6, a1=1.9), 0.7, 0.55, 0, 0.2)

    # The bar, with the round shade of a wooden rod.
    barre = dans_polygone([(2, 10), (98, 10), (98, 16), (2, 16)])
    haut = catmull([(3, 10), (30, 9.9), (60, 10.05), (97.5, 10)], pas=1.0)
    bas = catmull([(3, 16), (35, 16.05), (70, 15.95), (97, 16)], pas=1.0)
    p.hachures(barre, lambda x, y: max(0.0, (y - 12.2) / 3.8), 0.0, ecart=0.9, pression=0.45, morceau=(8, 18))
    p.hachures(barre, lambda x, y: max(0.0, (y - 14.5) / 1.5) * 0.8, math.radians(-20), ecart=1.6, pression=0.35)
    p.contour(haut, 0.8, 0.8)
    p.contour(bas, 0.85, 0.85)
    p.contour(ellipse_points(3.2, 13, 1.3, 3.0), 0.7, 0.7, repasse=False)
    p.trait(ellipse_points(98.2, 13, 1.2, 3.0, a0=math.pi / 2, a1=3 * math.pi / 2), 0.35, 0.6, 0.1)
    # Wood grain.
    for y0, x0, x1 in ((11.6, 12, 30), (12.2, 70, 92), (11.5, 40, 48)):
        p.trait(catmull([(x0, y0), ((x0 + x1) / 2, y0 + 0.2), (x1, y0)]), 0.2, 0.5, 0.1, 0.4)

    # Near arm, in front of the body.
    bras_g = catmull([(59, 16), (57, 25), (53.5, 35), (51, 40)])
    bras_d = catmull([(66.2, 16), (65, 25), (62, 33)])
    bras = dans_polygone(bras_g + bras_d[::-1])
    p.gomme(bras)
    p.hachures(bras, ombre(62, 26, 6, dx=-1, dy=0.3, debut=-0.3), math.radians(50), ecart=1.3, pression=0.45)
    p.contour(bras_g, 0.8, 0.8)
    p.contour(bras_d, 0.85, 0.8)

    # Paws: fingers curled over the top of the bar.
    for base, n, pr in ((50.0, 3, 0.7), (59.0, 4, 0.95)):
        doigts = []
        for k in range(n):
            x = base + k * 1.75
            doigts.append(dans_polygone(ellipse_points(x + 0.8, 11.6, 1.05, 2.4, 0.15)))
        main = union(*doigts)
        p.gomme(main)
        for k in range(n):
            x = base + k * 1.75
            p.trait(ellipse_points(x + 0.8, 11.6, 1.05, 2.4, 0.15, a0=-math.pi * 1.05, a1=math.pi * 0.6),
                    pr, 0.7, 0.05, 0.15)
            p.trait([(x + 0.5, 13.9), (x + 1.1, 14.3)], pr, 0.6, 0, 0.2)  # claw

    # Head.
    tete_pts = catmull([(84, 44), (78.5, 38.5), (71, 34.5), (63, 33.5), (56, 37), (54, 44),
                        (58, 50), (67, 50.8), (76.5, 48.2)], ferme=True)
    tete = dans_polygone(tete_pts)
    p.gomme(tete)
    p.hachures(tete, ombre(67, 42, 10, debut=0.05), math.radians(55), ecart=1.4, pression=0.45)
    p.hachures(tete, ombre(67, 42, 10, debut=0.6), math.radians(-35), ecart=1.6, pression=0.35)
    p.contour(troncon(tete_pts, 0, 26), 0.8, 0.8)
    p.contour(troncon(tete_pts, 25, longueur(tete_pts)), 0.75, 0.8)
    # Cheek line.
    p.trait(catmull([(62, 47.5), (66, 48.6), (70, 48.2)]), 0.3, 0.55)

    # Ear, in front of the head.
    oreille_pts = ellipse_points(58.5, 31, 6.6, 7.6, -0.35)
    oreille = dans_polygone(oreille_pts)
    p.gomme(oreille)
    interieur = dans_polygone(ellipse_points(59.3, 31.6, 4.1, 5.1, -0.35))
    p.hachures(interieur, ombre(59.3, 31.6, 5, dx=-0.4, dy=1, debut=-0.6), math.radians(70),
               ecart=1.0, pression=0.4, morceau=(3, 6))
    p.contour(oreille_pts, 0.85, 0.85)
    p.trait(ellipse_points(59.3, 31.6, 4.1, 5.1, -0.35, a0=1.2, a1=4.6), 0.5, 0.6)

    # Eye with its highlight, nose, mouth.
    oeil = dans_polygone(ellipse_points(71.2, 39.8, 2.0, 2.2))
    reflet = dans_polygone(ellipse_points(71.9, 39.0, 0.62, 0.62))

    def pupille(x, y):
        return oeil(x, y) and not reflet(x, y)

    pupille.boite = oeil.boite
    p.taches(pupille, 0.92)
    p.trait(ellipse_points(71.2, 39.8, 2.6, 2.8, a0=3.6, a1=5.9), 0.35, 0.55, 0.05)
    nez = dans_polygone(ellipse_points(84.0, 43.7, 1.25, 1.05))
    p.taches(nez, 0.9)
    p.trait(catmull([(80.5, 47.0), (78.8, 48.3), (76.8, 48.4)]), 0.6, 0.6)

    # Whiskers.
    for bout, milieu in (((97.5, 37.5), (90, 40)), ((98.5, 44.5), (91, 44)), ((96, 51), (89.5, 48)),
                         ((93.5, 33.5), (88, 38)), ((91, 53.5), (86, 49))):
        p.trait(catmull([(81.5, 45), milieu, bout]), 0.55, 0.5, 0.1, 0.6)
    for x, y in ((79.5, 44.2), (80.2, 45.6), (78.9, 46.3)):
        p.taches(dans_polygone(ellipse_points(x, y, 0.35, 0.35)), 0.5)

    return p.pixels()


def main():
    pixels = dessine()
    chemin = os.path.join(RACINE, 'images', 'ardoise.xpm')
    dessin.ecrit_xpm(chemin, 'ardoise', pixels, cpp=2)
    print('images/ardoise.xpm  %dx%d' % (L, H))


if __name__ == '__main__':
    main()
