"""Small drawing toolkit shared by the picture scripts (Python 3 standard library only).

Shapes are marked on a supersampled boolean mask, then composited onto an RGBA canvas
with their coverage as alpha. Output goes to PNG (no time or text chunks, so the files
are byte-for-byte reproducible) or to an XPM that C++ code can include.
"""

import math
import struct
import zlib


def couleur(hexa):
    """'#RRGGBB' -> (r, g, b) in 0 ... 255."""
    hexa = hexa.lstrip('#')
    return tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))


class Masque:
    """Boolean coverage on a grid ss times finer than the picture."""

    def __init__(self, largeur, hauteur, ss=4):
        self.l, self.h, self.ss = largeur, hauteur, ss
        self.L, self.H = largeur * ss, hauteur * ss
        self.bits = bytearray(self.L * self.H)

    def _plage(self, x0, y0, x1, y1):
        s = self.ss
        i0 = max(0, int(math.floor(x0 * s)))
        i1 = min(self.L, int(math.ceil(x1 * s)) + 1)
        j0 = max(0, int(math.floor(y0 * s)))
        j1 = min(self.H, int(math.ceil(y1 * s)) + 1)
        return i0, i1, j0, j1

    def marque_si(self, dedans, x0, y0, x1, y1):
        """Marks every sample in the box whose centre passes dedans(x, y) (picture units)."""
        s = self.ss
        i0, i1, j0, j1 = self._plage(x0, y0, x1, y1)
        for j in range(j0, j1):
            y = (j + 0.5) / s
            base = j * self.L
            for i in range(i0, i1):
                if dedans((i + 0.5) / s, y):
                    self.bits[base + i] = 1

    def segment(self, a, b, largeur):
        (ax, ay), (bx, by) = a, b
        r = largeur / 2.0
        dx, dy = bx - ax, by - ay
        n2 = dx * dx + dy * dy or 1e-12
        r2 = r * r

        def dedans(x, y):
            t = ((x - ax) * dx + (y - ay) * dy) / n2
            t = 0.0 if t < 0 else 1.0 if t > 1 else t
            px, py = ax + t * dx - x, ay + t * dy - y
            return px * px + py * py <= r2

        self.marque_si(dedans, min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r)

    def ligne(self, points, largeur):
        """Polyline with round joins and caps."""
        for a, b in zip(points, points[1:]):
            self.segment(a, b, largeur)

    def disque(self, cx, cy, r):
        self.marque_si(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                       cx - r, cy - r, cx + r, cy + r)

    def ellipse(self, cx, cy, rx, ry, angle=0.0):
        c, s = math.cos(angle), math.sin(angle)

        def dedans(x, y):
            u = (x - cx) * c + (y - cy) * s
            v = -(x - cx) * s + (y - cy) * c
            return (u / rx) ** 2 + (v / ry) ** 2 <= 1.0

        r = max(rx, ry)
        self.marque_si(dedans, cx - r, cy - r, cx + r, cy + r)

    def rectangle_arrondi(self, x0, y0, x1, y1, r):
        def dedans(x, y):
            qx = max(x0 + r - x, 0.0, x - (x1 - r))
            qy = max(y0 + r - y, 0.0, y - (y1 - r))
            return qx * qx + qy * qy <= r * r

        self.marque_si(dedans, x0, y0, x1, y1)

    def polygone(self, points):
        """Even-odd fill of a closed polygon."""
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        aretes = list(zip(points, points[1:] + points[:1]))

        def dedans(x, y):
            c = False
            for (ax, ay), (bx, by) in aretes:
                if (ay > y) != (by > y):
                    if x < ax + (y - ay) * (bx - ax) / (by - ay):
                        c = not c
            return c

        self.marque_si(dedans, min(xs), min(ys), max(xs), max(ys))

    def inter(self, autre):
        """Keeps only the samples also marked in autre."""
        for k, v in enumerate(autre.bits):
            if not v:
                self.bits[k] = 0
        return self

    def couverture(self):
        """Per-pixel coverage 0 ... 1 as a list of rows."""
        s, L = self.ss, self.L
        n = float(s * s)
        rangs = []
        for y in range(self.h):
            rang = []
            for x in range(self.l):
                t = 0
                for j in range(y * s, y * s + s):
                    base = j * L + x * s
                    t += sum(self.bits[base:base + s])
                rang.append(t / n)
            rangs.append(rang)
        return rangs


class Toile:
    """RGBA picture, channels as floats 0 ... 1 (straight alpha)."""

    def __init__(self, largeur, hauteur, fond=None):
        self.l, self.h = largeur, hauteur
        if fond is None:
            px = (0.0, 0.0, 0.0, 0.0)
        else:
            r, g, b = couleur(fond)
            px = (r / 255.0, g / 255.0, b / 255.0, 1.0)
        self.px = [[px for _ in range(largeur)] for _ in range(hauteur)]

    def masque(self, ss=4):
        return Masque(self.l, self.h, ss)

    def peint(self, masque, teinte, opacite=1.0):
        """Source-over of a colour (or a function (x, y) -> '#RRGGBB') through a mask."""
        cov = masque.couverture()
        for y in range(self.h):
            for x in range(self.l):
                a = cov[y][x] * opacite
                if a <= 0.0:
                    continue
                c = teinte(x + 0.5, y + 0.5) if callable(teinte) else teinte
                r, g, b = (v / 255.0 for v in couleur(c))
                dr, dg, db, da = self.px[y][x]
                oa = a + da * (1.0 - a)
                if oa <= 0.0:
                    continue
                self.px[y][x] = ((r * a + dr * da * (1 - a)) / oa,
                                 (g * a + dg * da * (1 - a)) / oa,
                                 (b * a + db * da * (1 - a)) / oa, oa)

    def octets(self):
        for rang in self.px:
            yield bytes(int(round(max(0.0, min(1.0, v)) * 255)) for p in rang for v in p)


def ecrit_png(chemin, largeur, hauteur, rangs_rgba):
    """rangs_rgba: iterable of rows, each bytes of length 4 * largeur."""
    brut = b''.join(b'\x00' + bytes(r) for r in rangs_rgba)

    def bloc(nom, donnees):
        return (struct.pack('>I', len(donnees)) + nom + donnees +
                struct.pack('>I', zlib.crc32(nom + donnees) & 0xffffffff))

    with open(chemin, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n')
        f.write(bloc(b'IHDR', struct.pack('>IIBBBBB', largeur, hauteur, 8, 6, 0, 0, 0)))
        f.write(bloc(b'IDAT', zlib.compress(brut, 9)))
        f.write(bloc(b'IEND', b''))


def toile_png(toile, chemin):
    ecrit_png(chemin, toile.l, toile.h, toile.octets())


# Characters usable inside an XPM string (no quote, no backslash).
_CARACTERES = ('.#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789'
               '+@$%&*=-;:>,<1/()[]{}^~_|!?')


def ecrit_xpm(chemin, nom, pixels, cpp=1, commentaire=None):
    """pixels: rows of '#RRGGBB' strings or None (transparent).

    The colour table lists None first, then the colours in order of first use, so the
    output only depends on the picture.
    """
    h = len(pixels)
    l = len(pixels[0])
    ordre = []
    vus = set()
    if any(p is None for r in pixels for p in r):
        ordre.append(None)
        vus.add(None)
    for r in pixels:
        assert len(r) == l, 'ragged row in %s' % nom
        for p in r:
            if p not in vus:
                vus.add(p)
                ordre.append(p)
    if cpp == 1:
        codes = list(_CARACTERES)
    else:
        codes = [a + b for a in _CARACTERES for b in _CARACTERES]
    if len(ordre) > len(codes):
        raise ValueError('too many colours for %d character(s) per pixel' % cpp)
    code = {c: codes[i] for i, c in enumerate(ordre)}
    lignes = ['/* XPM */']
    if commentaire:
        lignes.append('/* %s */' % commentaire)
    lignes.append('static const char *const %s_xpm[] = {' % nom)
    lignes.append('"%d %d %d %d",' % (l, h, len(ordre), cpp))
    for c in ordre:
        lignes.append('"%s c %s",' % (code[c], 'None' if c is None else c.upper()))
    for i, r in enumerate(pixels):
        fin = ',' if i < h - 1 else ''
        lignes.append('"%s"%s' % (''.join(code[p] for p in r), fin))
    lignes.append('};')
    with open(chemin, 'w', encoding='ascii', newline='\n') as f:
        f.write('\n'.join(lignes) + '\n')
