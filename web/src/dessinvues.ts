// The drawings of the lower graph's views that are no curves, as the desktop draws them
// (graphique/vues.cpp): the histogram of an allele's frequency over the populations, and a
// population's genotype table with its bars, the counts observed against those expected
// under Hardy-Weinberg proportions.
import { Palette, type Couleurs } from "./contraste";
import { AccordeLaTaille, EcritEtGarde, Pas, type BoiteDeTexte } from "./graphes";

// A histogram: class k spans [k x largeur, (k + 1) x largeur) of per cents, its height its
// count; two more bars in the axes' colour stand just outside the ends, each with its count
// and name above it.
export interface Histogramme {
  titreX: string;       // the horizontal axis's name, unit included
  titreY: string;
  yMax: number;
  classes: number[];
  gauche: number;       // the populations that lost the allele
  droite: number;       // and those that fixed it
  texteGauche: string;
  texteDroite: string;
  couleur: string;
}

// A table: a title, a header row and rows of cells (the first column left-aligned, the
// others right-aligned), then notes under it, one of them in the strong colour; beside it or
// under it, bars of each genotype.
export interface Tableau {
  titre: string;
  lignes: string[][];
  notes: string[];
  noteForte: number;
  barres: Barres | null;
}

export interface Barres {
  noms: string[];
  observes: number[];
  attendus: number[];
  nomObserves: string;
  nomAttendus: string;
  couleur: string;
}

const kPolice = 12;

// The smallest of 1, 2 and 5 times a power of ten at or above x, for x >= 1: a scale's top.
function Arrondi125(x: number): number {
  for (let puissance = 1; ; puissance *= 10) {
    for (const m of [1, 2, 5]) {
      if (m * puissance >= x) {
        return m * puissance;
      }
    }
  }
}

export class DessinDeVue {
  private readonly ctx: CanvasRenderingContext2D;
  // Where the last drawing wrote its texts, in CSS pixels, and what it drew.
  boites: BoiteDeTexte[] = [];
  dernier: Histogramme | Tableau | null = null;
  private couleurs: Couleurs = Palette();  // the display's, taken at each drawing

  constructor(private readonly canvas: HTMLCanvasElement) {
    this.ctx = canvas.getContext("2d")!;
  }

  Largeur(): number {
    return this.canvas.clientWidth;
  }

  Hauteur(): number {
    return this.canvas.clientHeight;
  }

  // The canvas at its size on the screen, cleared to the graphs' background.
  private Prepare(): { l: number; h: number } {
    const { ratio, l, h } = AccordeLaTaille(this.canvas);
    const ctx = this.ctx;
    this.couleurs = Palette();
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    ctx.fillStyle = this.couleurs.cadre;
    ctx.fillRect(0, 0, l, h);
    ctx.font = `${kPolice}px sans-serif`;
    ctx.lineWidth = 1;
    this.boites = [];
    return { l: this.canvas.clientWidth, h: this.canvas.clientHeight };
  }

  private Ecrit(texte: string, x: number, y: number, align: CanvasTextAlign, base: CanvasTextBaseline): void {
    EcritEtGarde(this.ctx, this.boites, texte, x, y, align, base);
  }

  private Trait(x1: number, y1: number, x2: number, y2: number): void {
    this.ctx.beginPath();
    this.ctx.moveTo(x1, y1);
    this.ctx.lineTo(x2, y2);
    this.ctx.stroke();
  }

  // The histogram over numbered axes: per cents from -5 to 105, the ends' bars outside 0
  // and 100; the counts of the ends above their bars, right of the vertical axis and clear
  // of its top, on a patch of the background, readable over a bar that leaves them no room.
  Histogramme(h: Histogramme): void {
    const { l, h: hauteurTotale } = this.Prepare();
    this.dernier = h;
    const ctx = this.ctx;
    const gauche = 44;
    const haut = 24;
    const largeur = Math.max(10, l - gauche - 12);
    const hauteur = Math.max(10, hauteurTotale - haut - 36);
    const pas = 100 / h.classes.length;
    const X = (v: number) => gauche + ((v + pas) / (100 + 2 * pas)) * largeur;
    const Y = (n: number) => haut + hauteur - (n / h.yMax) * hauteur;
    ctx.fillStyle = this.couleurs.fond;
    ctx.fillRect(gauche, haut, largeur, hauteur);
    ctx.strokeStyle = this.couleurs.axes;
    ctx.fillStyle = this.couleurs.axes;
    this.Trait(gauche, haut, gauche, haut + hauteur);
    this.Trait(gauche, haut + hauteur, gauche + largeur, haut + hauteur);
    const pasY = Pas(h.yMax, 5);
    for (let v = 0; v <= h.yMax + 1e-9; v += pasY) {
      const y = Math.round(Y(v)) + 0.5;
      this.Trait(gauche - 4, y, gauche, y);
      this.Ecrit(String(Math.round(v)), gauche - 6, y, "right", "middle");
    }
    for (let v = 0; v <= 100; v += 10) {
      const x = Math.round(X(v)) + 0.5;
      this.Trait(x, haut + hauteur, x, haut + hauteur + 4);
      this.Ecrit(String(v), x, haut + hauteur + 6, "center", "top");
    }
    this.Ecrit(h.titreY, 4, 4, "left", "top");
    this.Ecrit(h.titreX, gauche + largeur, haut + hauteur + 20, "right", "top");
    const barre = (de: number, compte: number, couleur: string) => {
      if (compte > 0) {
        ctx.fillStyle = couleur;
        ctx.fillRect(X(de), Y(compte), X(de + pas) - X(de), Y(0) - Y(compte));
        ctx.strokeRect(Math.round(X(de)) + 0.5, Math.round(Y(compte)) + 0.5, Math.round(X(de + pas) - X(de)), Math.round(Y(0) - Y(compte)));
      }
    };
    h.classes.forEach((n, k) => barre(k * pas, n, h.couleur));
    for (const [de, compte, nom] of [[-pas, h.gauche, h.texteGauche], [100, h.droite, h.texteDroite]] as const) {
      barre(de, compte, this.couleurs.axes);
      const texte = `${nom} ${compte}`;
      const t = ctx.measureText(texte).width;
      const x = Math.max(gauche + 3, Math.min((X(de) + X(de + pas)) / 2 - t / 2, gauche + largeur - t));
      const y = Math.max(haut + 2, Y(compte) - kPolice - 4);
      ctx.fillStyle = this.couleurs.cadre;
      ctx.fillRect(x - 1, y - 1, t + 2, kPolice + 3);
      ctx.fillStyle = this.couleurs.axes;
      this.Ecrit(texte, x, y, "left", "top");
    }
  }

  // The height that the table takes at the canvas's width: its lines, and its bars beside it
  // or under it.
  HauteurDuTableau(t: Tableau): number {
    const p = this.Disposition(t, this.Largeur());
    return Math.ceil(p.hauteurTableau + (p.dessous ? p.hauteurBarres : 0));
  }

  // The table beside its bars where both fit, in the font of the graphs, else over them;
  // where its columns are too wide for the width, its header on several lines, and in a
  // smaller font only where that is not enough. The title and the notes go on below where a
  // line is too long.
  private Disposition(t: Tableau, l: number) {
    const marge = 8;
    const ecart = 12;  // between two columns
    const barres = t.barres ? 220 : 0;
    const mesure = (x: string) => this.ctx.measureText(x).width;
    const largeurDe = (colonnes: number[]) => 2 * marge + colonnes.reduce((s, x) => s + x, 0) + ecart * Math.max(0, colonnes.length - 1);
    const entete = t.lignes[0] ?? [];
    let police = kPolice + 1;
    let choix: { colonnes: number[]; zone: number; dessous: boolean } | null = null;
    while (!choix && police > 8) {
      this.ctx.font = `${--police}px sans-serif`;
      const donnees = entete.map((_, c) => Math.max(0, ...t.lignes.slice(1).map((ligne) => mesure(ligne[c]))));
      const entieres = entete.map((e, c) => Math.max(donnees[c], mesure(e)));
      const coupees = entete.map((e, c) => Math.max(donnees[c], ...e.split(" ").map(mesure)));
      if (largeurDe(entieres) + barres <= l) {
        choix = { colonnes: entieres, zone: Math.max(largeurDe(entieres), Math.min(l - barres, 0.55 * l)), dessous: false };
      } else if (largeurDe(entieres) <= l) {
        choix = { colonnes: entieres, zone: l, dessous: true };
      } else if (largeurDe(coupees) <= l || police === 8) {
        // The room left widens the columns whose headers were cut, the most cut first, so
        // that they take fewer lines.
        let reste = l - largeurDe(coupees);
        const colonnes = [...coupees];
        for (const c of colonnes.map((_, c) => c).sort((a, b) => entieres[b] - coupees[b] - (entieres[a] - coupees[a]))) {
          const plus = Math.max(0, Math.min(reste, entieres[c] - coupees[c]));
          reste -= plus;
          colonnes[c] += plus;
        }
        choix = { colonnes, zone: l, dessous: true };
      }
    }
    const { colonnes, zone, dessous } = choix!;
    const ligne = Math.round(police * 1.25);
    const lignesDEntete = entete.map((e, c) => this.Coupe(e, colonnes[c]));
    const hauteurDEntete = Math.max(0, ...lignesDEntete.map((x) => x.length));
    const titre = this.Coupe(t.titre, zone - 2 * marge);
    const notes = t.notes.map((n, i) => this.Coupe(n, zone - 2 * marge).map((texte) => ({ texte, forte: i === t.noteForte }))).flat();
    const hauteurTableau = 2 * marge + ligne * (titre.length + hauteurDEntete + t.lignes.length - 1 + notes.length + 0.5);
    return { marge, ecart, police, ligne, colonnes, lignesDEntete, hauteurDEntete, titre, notes, largeur: zone, dessous,
             hauteurTableau, hauteurBarres: 180 };
  }

  // A text on as few lines of at most `largeur` as its words allow, in the current font; a
  // sign alone (":", "–") stays with the word before it.
  private Coupe(texte: string, largeur: number): string[] {
    const mots: string[] = [];
    for (const mot of texte.split(" ")) {
      if (mots.length > 0 && /^[:;!?=–]$/.test(mot)) {
        mots[mots.length - 1] += ` ${mot}`;
      } else {
        mots.push(mot);
      }
    }
    const lignes: string[] = [];
    for (const mot of mots) {
      const derniere = lignes.length > 0 ? `${lignes[lignes.length - 1]} ${mot}` : mot;
      if (lignes.length > 0 && this.ctx.measureText(derniere).width <= largeur) {
        lignes[lignes.length - 1] = derniere;
      } else {
        lignes.push(mot);
      }
    }
    return lignes;
  }

  Tableau(t: Tableau): void {
    const { l, h } = this.Prepare();
    this.dernier = t;
    const p = this.Disposition(t, l);
    const ctx = this.ctx;
    ctx.font = `${p.police}px sans-serif`;
    ctx.fillStyle = this.couleurs.axes;
    ctx.strokeStyle = this.couleurs.axes;
    let y = p.marge;
    for (const morceau of p.titre) {
      this.Ecrit(morceau, p.marge, y, "left", "top");
      y += p.ligne;
    }
    // The columns' left edges; the first one's texts from it, the others' to their right.
    const bords = p.colonnes.map((_, c) => p.marge + p.colonnes.slice(0, c).reduce((s, x) => s + x + p.ecart, 0));
    const Cellule = (texte: string, c: number, y: number) =>
      this.Ecrit(texte, c === 0 ? bords[c] : bords[c] + p.colonnes[c], y, c === 0 ? "left" : "right", "top");
    p.lignesDEntete.forEach((morceaux, c) => morceaux.forEach((m, i) => Cellule(m, c, y + (p.hauteurDEntete - morceaux.length + i) * p.ligne)));
    y += p.hauteurDEntete * p.ligne;
    if (p.colonnes.length > 0) {
      const fin = bords[bords.length - 1] + p.colonnes[p.colonnes.length - 1];
      this.Trait(p.marge, Math.round(y - 2) + 0.5, fin, Math.round(y - 2) + 0.5);
    }
    for (const ligne of t.lignes.slice(1)) {
      ligne.forEach((cellule, c) => Cellule(cellule, c, y));
      y += p.ligne;
    }
    y += p.ligne / 2;
    for (const note of p.notes) {
      ctx.fillStyle = note.forte ? this.couleurs.alleles[0] : this.couleurs.axes;
      this.Ecrit(note.texte, p.marge, y, "left", "top");
      y += p.ligne;
    }
    ctx.fillStyle = this.couleurs.axes;
    if (t.barres) {
      const zone = p.dessous ? { x: 0, y: p.hauteurTableau, l, h: h - p.hauteurTableau }
                             : { x: p.largeur, y: 0, l: l - p.largeur, h };
      this.Barres(t.barres, zone);
    }
    ctx.font = `${kPolice}px sans-serif`;
  }

  // Two bars for each genotype over a scale of counts: the count observed filled, the count
  // expected outlined beside it, the genotype's name under the pair, and what each bar is in
  // a line above them.
  private Barres(b: Barres, zone: { x: number; y: number; l: number; h: number }): void {
    const ctx = this.ctx;
    ctx.font = `${kPolice}px sans-serif`;
    const marge = 8;
    const texte = kPolice + 3;
    const sommet = Arrondi125(Math.max(1, ...b.observes, ...b.attendus));
    const gauche = zone.x + marge + ctx.measureText(String(sommet)).width + 4;
    const haut = zone.y + marge + 2 * texte;
    const bas = zone.y + zone.h - marge - texte;
    const largeur = zone.x + zone.l - marge - gauche;
    if (b.noms.length === 0 || bas <= haut || largeur <= b.noms.length) {
      return;
    }
    let x = gauche;
    const cote = 9;
    for (const plein of [true, false]) {
      ctx.fillStyle = b.couleur;
      if (plein) {
        ctx.fillRect(x, zone.y + marge + 3, cote, cote);
      }
      ctx.strokeRect(x + 0.5, zone.y + marge + 3.5, cote, cote);
      ctx.fillStyle = this.couleurs.axes;
      const nom = plein ? b.nomObserves : b.nomAttendus;
      this.Ecrit(nom, x + cote + 4, zone.y + marge, "left", "top");
      x += cote + ctx.measureText(nom).width + 24;
    }
    const Y = (v: number) => bas - ((bas - haut) * Math.min(v, sommet)) / sommet;
    for (const v of [0, sommet / 2, sommet]) {
      const y = Math.round(Y(v)) + 0.5;
      this.Trait(gauche, y, gauche + largeur, y);
      this.Ecrit(String(Math.round(v)), gauche - 4, y, "right", "middle");
    }
    const pas = largeur / b.noms.length;
    const barre = Math.max(1, Math.floor(pas * 0.38));
    // The names smaller where narrow pairs of bars would make them touch.
    const plusLarge = Math.max(...b.noms.map((nom) => ctx.measureText(nom).width)) + 4;
    ctx.font = `${plusLarge > pas ? Math.max(8, Math.floor((kPolice * pas) / plusLarge)) : kPolice}px sans-serif`;
    b.noms.forEach((nom, i) => {
      const milieu = gauche + Math.floor(pas * i + pas / 2);
      ctx.fillStyle = b.couleur;
      ctx.fillRect(milieu - barre, Y(b.observes[i]), barre, bas - Y(b.observes[i]));
      ctx.lineWidth = 1;
      ctx.strokeRect(milieu - barre + 0.5, Math.round(Y(b.observes[i])) + 0.5, barre, Math.round(bas - Y(b.observes[i])));
      ctx.lineWidth = 2;
      ctx.strokeRect(milieu + 2, Math.round(Y(b.attendus[i])) + 1, barre, Math.round(bas - Y(b.attendus[i])) - 1);
      ctx.lineWidth = 1;
      ctx.fillStyle = this.couleurs.axes;
      this.Ecrit(nom, milieu, bas + 2, "center", "top");
    });
    ctx.font = `${kPolice}px sans-serif`;
  }
}
