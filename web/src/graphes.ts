// The two graphs, as the desktop draws them: the allele frequencies in per cent and the
// headcount, with numbered axes sharing the generation axis, every population's curve, the
// bold mean of the populations alive, the expected curve dashed in a lighter tone, a cross
// where a population died out and, at the frequency graph's right end, how many
// populations fixed and lost each allele.
// The populations' curves are drawn on a layer of their own, each update adding only the
// generations that came since the last (1000 populations of 1000 generations draw without
// the page waiting); the rest is drawn over it at each update.
import { Donnees } from "./donnees";
import { Palette, TraitsSurPapier, type Couleurs } from "./contraste";

// A colour laid over another at `part` (0 ... 1): a lighter tone over white, a darker shade
// over black.
function Melange(couleur: string, fond: string, part: number): string {
  const canal = (c: string, i: number) => parseInt(c.slice(1 + 2 * i, 3 + 2 * i), 16);
  const rgb = [0, 1, 2].map((i) => Math.round(canal(couleur, i) * part + canal(fond, i) * (1 - part)));
  return `rgb(${rgb.join(",")})`;
}

// What a graph writes, in the page's language.
export interface Textes {
  titre: string;           // the vertical axis's name and unit
  axeX: string;            // the generation axis's name
  parGraduation: string;   // " per graduation", after the step
  moyenne: string;         // the key of the mean
  attendue: string;        // the key of the expected curve
  fixe: string;
  perdu: string;
}

export interface Vue {
  donnees: Donnees;
  total: number;                  // the generations of the run: the axis's length
  plafond: number;                // the headcount graph's top
  attendue: Float32Array | null;  // per generation, each allele's expected frequency
  textes: Textes;
}

// A step of 1, 2 or 5 times a power of ten, that cuts `etendue` into at most `parts`.
export function Pas(etendue: number, parts: number): number {
  const brut = Math.max(etendue / parts, 1e-9);
  const puissance = Math.pow(10, Math.floor(Math.log10(brut)));
  for (const m of [1, 2, 5, 10]) {
    if (m * puissance >= brut) {
      return m * puissance;
    }
  }
  return 10 * puissance;
}

interface Plan {
  cle: { texte: string; tirets: boolean }[][];  // the key's rows, the first beside the title or under it
  hautDeLaCle: number;                           // the middle of its first row
  gauche: number;
  haut: number;
  largeur: number;
  hauteur: number;
  xMax: number;
  yMax: number;
}

const kPointsParImage = 200000;

// A picture of the graph rather than the screen's: drawn at `echelle` pixels per CSS pixel,
// every point at once and straight on the context (which may record it, as an SVG's does),
// its paths made by `chemin`.
export interface PourUneImage {
  echelle: number;
  chemin: () => Path2D;
}

// What a graph draws on: the page's canvas, or one of a picture.
export interface Toile {
  clientWidth: number;
  clientHeight: number;
  width: number;
  height: number;
  getContext(genre: "2d"): CanvasRenderingContext2D | null;
}

export class Graphe {
  private readonly ctx: CanvasRenderingContext2D;
  private readonly calque: HTMLCanvasElement;
  private readonly ctxCalque: CanvasRenderingContext2D;
  private dessinees = new Int32Array(0);  // per population, the generations on the layer
  private cle = "";                         // what the layer was drawn for
  private echelle = 1;
  private couleurs: Couleurs = Palette();
  // How long the last update took, in milliseconds.
  duree = 0;
  // Whether some of the generations received are still to be drawn.
  enRetard = false;
  // Where the last drawing wrote its texts, in CSS pixels: for the page's tests, which
  // check that none overlaps another or leaves the graph.
  boites: { texte: string; gauche: number; haut: number; droite: number; bas: number }[] = [];

  constructor(
    private readonly canvas: Toile,
    private readonly genre: "frequences" | "effectif",
    private readonly image: PourUneImage | null = null,
  ) {
    this.ctx = canvas.getContext("2d")!;
    this.calque = document.createElement("canvas");
    this.ctxCalque = image ? this.ctx : this.calque.getContext("2d")!;
  }

  Largeur(): number {
    return this.canvas.clientWidth;
  }

  Hauteur(): number {
    return this.canvas.clientHeight;
  }

  Dessine(vue: Vue | null, textes: Textes, couleurs: Couleurs = Palette()): void {
    const debut = performance.now();
    this.couleurs = couleurs;
    const ratio = this.image ? this.image.echelle : window.devicePixelRatio || 1;
    const l = Math.max(1, Math.round(this.canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(this.canvas.clientHeight * ratio));
    if (this.canvas.width !== l || this.canvas.height !== h) {
      this.canvas.width = l;
      this.canvas.height = h;
    }
    this.echelle = ratio;
    const ctx = this.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = couleurs.cadre;
    ctx.fillRect(0, 0, l, h);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.boites = [];
    ctx.font = "12px sans-serif";
    const plan = this.Plan(vue, l / ratio, h / ratio, textes);
    this.Axes(plan, textes);
    if (vue) {
      this.Courbes(plan, vue, l, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
      ctx.clip();
      this.Attendues(plan, vue);
      this.Moyennes(plan, vue);
      this.Extinctions(plan, vue);
      ctx.restore();
      this.Comptes(plan, vue);
      this.Cle(plan);
    }
    this.duree = performance.now() - debut;
  }

  private Plan(vue: Vue | null, l: number, h: number, textes: Textes): Plan {
    const xMax = Math.max(1, (vue ? vue.total : 100) - 1);
    const yMax = this.genre === "frequences" ? 100 : Math.max(2, vue ? vue.plafond : 100);
    const gauche = 44;
    // The same margins on both graphs, so that their generation axes line up; the right one
    // holds the frequency graph's counts.
    const droite = 62;
    const largeur = Math.max(10, l - gauche - droite);
    // The key beside the title when both fit on one line, else under it, in as many rows
    // as the axis's width takes.
    const elements = vue ? this.ElementsDeLaCle(vue) : [];
    const largeurDe = (e: { texte: string }) => this.ctx.measureText(e.texte).width + 46;
    const titre = this.ctx.measureText(textes.titre).width;
    const toute = elements.reduce((s, e) => s + largeurDe(e), 0);
    let cle = [elements];
    let hautDeLaCle = 14;
    let haut = 24;
    if (4 + titre + 12 + toute > gauche + largeur) {
      cle = [];
      for (const e of elements) {
        const rangee = cle[cle.length - 1];
        if (rangee && rangee.reduce((s, x) => s + largeurDe(x), 0) + largeurDe(e) <= largeur) {
          rangee.push(e);
        } else {
          cle.push([e]);
        }
      }
      hautDeLaCle = 30;
      haut = 24 + 16 * cle.length + 4;
    }
    return { cle, hautDeLaCle, gauche, haut, largeur, hauteur: Math.max(10, h - haut - 36), xMax, yMax };
  }

  // A text written, its box kept.
  private Ecrit(texte: string, x: number, y: number, align: CanvasTextAlign, base: CanvasTextBaseline): void {
    const ctx = this.ctx;
    ctx.textAlign = align;
    ctx.textBaseline = base;
    ctx.fillText(texte, x, y);
    const m = ctx.measureText(texte);
    this.boites.push({
      texte,
      gauche: x - m.actualBoundingBoxLeft,
      droite: x + m.actualBoundingBoxRight,
      haut: y - m.actualBoundingBoxAscent,
      bas: y + m.actualBoundingBoxDescent,
    });
  }

  private X(plan: Plan, g: number): number {
    return plan.gauche + (g / plan.xMax) * plan.largeur;
  }

  private Y(plan: Plan, v: number): number {
    return plan.haut + plan.hauteur - (v / plan.yMax) * plan.hauteur;
  }

  private Axes(plan: Plan, textes: Textes): void {
    const ctx = this.ctx;
    ctx.fillStyle = this.couleurs.fond;
    ctx.fillRect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
    ctx.strokeStyle = this.couleurs.axes;
    ctx.fillStyle = this.couleurs.axes;
    ctx.lineWidth = 1;
    ctx.font = "12px sans-serif";
    ctx.beginPath();
    ctx.moveTo(plan.gauche, plan.haut);
    ctx.lineTo(plan.gauche, plan.haut + plan.hauteur);
    ctx.lineTo(plan.gauche + plan.largeur, plan.haut + plan.hauteur);
    ctx.stroke();
    const pasY = Pas(plan.yMax, 5);
    for (let v = 0; v <= plan.yMax + 1e-9; v += pasY) {
      const y = Math.round(this.Y(plan, v)) + 0.5;
      ctx.beginPath();
      ctx.moveTo(plan.gauche - 4, y);
      ctx.lineTo(plan.gauche, y);
      ctx.stroke();
      this.Ecrit(String(Math.round(v)), plan.gauche - 6, y, "right", "middle");
    }
    const pasX = Pas(plan.xMax, Math.max(2, Math.floor(plan.largeur / 50)));
    for (let g = 0; g <= plan.xMax + 1e-9; g += pasX) {
      const x = Math.round(this.X(plan, g)) + 0.5;
      ctx.beginPath();
      ctx.moveTo(x, plan.haut + plan.hauteur);
      ctx.lineTo(x, plan.haut + plan.hauteur + 4);
      ctx.stroke();
      this.Ecrit(String(Math.round(g)), x, plan.haut + plan.hauteur + 6, "center", "top");
    }
    this.Ecrit(textes.titre, 4, 4, "left", "top");
    this.Ecrit(`${textes.axeX} (${pasX}${textes.parGraduation})`, plan.gauche + plan.largeur, plan.haut + plan.hauteur + 20,
               "right", "top");
  }

  // Each series's curve of each population, on the layer, from where the layer stops.
  private Courbes(plan: Plan, vue: Vue, l: number, h: number): void {
    const d = vue.donnees;
    const cle = [l, h, vue.total, d.nbPopulations, d.nbAlleles, this.genre, vue.plafond, this.couleurs.alleles].join();
    if (this.image || cle !== this.cle || this.dessinees.length !== d.nbPopulations) {
      this.cle = cle;
      if (!this.image) {
        this.calque.width = l;
        this.calque.height = h;
      }
      this.dessinees = new Int32Array(d.nbPopulations);
    }
    const ctx = this.ctxCalque;
    ctx.setTransform(this.echelle, 0, 0, this.echelle, 0, 0);
    ctx.save();
    ctx.beginPath();
    ctx.rect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
    ctx.clip();
    const series = this.Series(d);
    const chemins = series.map(() => (this.image ? this.image.chemin() : new Path2D()));
    // At most so many points at each update: a run that comes faster than it draws is drawn
    // over the next frames, each short.
    let reste = this.image ? Infinity : kPointsParImage;
    for (let p = 0; p < d.nbPopulations && reste > 0; ++p) {
      const debut = Math.max(0, this.dessinees[p] - 1);
      const fin = Math.min(d.recues[p], debut + Math.ceil(reste / series.length));
      const base = p * d.capacite;
      series.forEach((serie, s) => {
        for (let g = debut; g < fin && d.effectifs[base + g] > 0; ++g) {
          const x = this.X(plan, g);
          const y = this.Y(plan, serie.valeurs[base + g]);
          if (g === debut) {
            chemins[s].moveTo(x, y);
          } else {
            chemins[s].lineTo(x, y);
          }
        }
      });
      reste -= (fin - debut) * series.length;
      this.dessinees[p] = fin;
    }
    series.forEach((serie, s) => {
      this.StyloCourbe(ctx, serie.couleur, s, d.nbPopulations > 1);
      ctx.stroke(chemins[s]);
    });
    ctx.setLineDash([]);
    ctx.restore();
    this.enRetard = this.dessinees.some((n, p) => n < d.recues[p]);
    if (this.image) {
      return;
    }
    this.ctx.setTransform(1, 0, 0, 1, 0, 0);
    this.ctx.drawImage(this.calque, 0, 0);
    this.ctx.setTransform(this.echelle, 0, 0, this.echelle, 0, 0);
  }

  // Each curve's values and colour: each allele's, or the headcount's.
  private Series(d: Donnees): { valeurs: Float32Array; couleur: string }[] {
    return this.genre === "frequences" ? d.frequences.map((f, a) => ({ valeurs: f, couleur: this.couleurs.alleles[a] }))
                                       : [{ valeurs: d.effectifs, couleur: this.couleurs.effectif }];
  }

  // A population's curve: of one population, in its colour (on paper, black with its
  // series's dashes); among several, in a lighter tone (on paper, light enough that a
  // hundred of them stay grey where they cross).
  private StyloCourbe(ctx: CanvasRenderingContext2D, couleur: string, serie: number, parmiPlusieurs: boolean): void {
    const c = this.couleurs;
    ctx.lineWidth = c.papier && parmiPlusieurs ? 1 : c.epaisseur;
    ctx.strokeStyle = c.papier ? (parmiPlusieurs ? "#aaaaaa" : "#000000") : parmiPlusieurs ? Melange(couleur, c.fond, 0.75) : couleur;
    ctx.setLineDash(c.papier && !parmiPlusieurs ? TraitsSurPapier(serie, c.epaisseur) : []);
  }

  private Ligne(plan: Plan, valeur: (g: number) => number, fin: number): void {
    const ctx = this.ctx;
    ctx.beginPath();
    let ouverte = false;
    for (let g = 0; g < fin; ++g) {
      const v = valeur(g);
      if (Number.isNaN(v)) {
        ouverte = false;
        continue;
      }
      if (ouverte) {
        ctx.lineTo(this.X(plan, g), this.Y(plan, v));
      } else {
        ctx.moveTo(this.X(plan, g), this.Y(plan, v));
        ouverte = true;
      }
    }
    ctx.stroke();
  }

  private Attendues(plan: Plan, vue: Vue): void {
    if (this.genre !== "frequences" || !vue.attendue) {
      return;
    }
    const k = vue.donnees.nbAlleles;
    const ctx = this.ctx;
    ctx.setLineDash([6, 4]);
    ctx.lineWidth = 2;
    for (let a = 0; a < k; ++a) {
      ctx.strokeStyle = this.couleurs.papier ? "#808080" : Melange(this.couleurs.alleles[a], this.couleurs.fond, 0.5);
      this.Ligne(plan, (g) => vue.attendue![g * k + a], Math.min(vue.total, vue.attendue.length / k));
    }
    ctx.setLineDash([]);
  }

  private Moyennes(plan: Plan, vue: Vue): void {
    const d = vue.donnees;
    if (d.nbPopulations < 2) {
      return;
    }
    const ctx = this.ctx;
    const moyennes = this.genre === "frequences" ? d.moyennes : [d.moyenneEffectif];
    this.Series(d).forEach((serie, s) => {
      this.StyloMoyenne(serie.couleur, s);
      this.Ligne(plan, (g) => moyennes[s][g], d.communes);
    });
    ctx.setLineDash([]);
  }

  // The mean of several populations: bolder than their curves, in a darker shade (on
  // paper, black with its series's dashes, twice as bold).
  private StyloMoyenne(couleur: string, serie: number): void {
    const c = this.couleurs;
    this.ctx.lineWidth = c.epaisseur + 2;
    this.ctx.strokeStyle = c.papier ? "#000000" : Melange(couleur, "#000000", 0.6);
    this.ctx.setLineDash(c.papier ? TraitsSurPapier(serie, c.epaisseur + 2) : []);
  }

  // A cross at the end of each curve of a population that died out.
  private Extinctions(plan: Plan, vue: Vue): void {
    const d = vue.donnees;
    const ctx = this.ctx;
    ctx.lineWidth = 1.5;
    for (const serie of this.Series(d)) {
      ctx.strokeStyle = serie.couleur;
      ctx.beginPath();
      for (let p = 0; p < d.nbPopulations; ++p) {
        const r = d.recues[p];
        const base = p * d.capacite;
        if (r === 0 || d.effectifs[base + r - 1] > 0) {
          continue;
        }
        let g = r - 1;
        while (g > 0 && d.effectifs[base + g] <= 0) {
          --g;
        }
        if (d.effectifs[base + g] <= 0) {
          continue;  // dead from its first generation: no curve to end
        }
        const x = this.X(plan, g);
        const y = this.Y(plan, serie.valeurs[base + g]);
        ctx.moveTo(x - 4, y - 4);
        ctx.lineTo(x + 4, y + 4);
        ctx.moveTo(x - 4, y + 4);
        ctx.lineTo(x + 4, y - 4);
      }
      ctx.stroke();
    }
  }

  // At the frequency graph's right end, how many populations alive have fixed each allele
  // (at 100 %) and lost it (at 0 %).
  private Comptes(plan: Plan, vue: Vue): void {
    const d = vue.donnees;
    if (this.genre !== "frequences" || d.nbPopulations < 2 || d.communes === 0) {
      return;
    }
    const g = d.communes - 1;
    const ctx = this.ctx;
    const x = plan.gauche + plan.largeur + 4;
    let enHaut = 0;
    let enBas = 0;
    for (let a = 0; a < d.nbAlleles; ++a) {
      let fixes = 0;
      let perdus = 0;
      for (let p = 0; p < d.nbPopulations; ++p) {
        const place = p * d.capacite + g;
        if (d.effectifs[place] > 0) {
          fixes += d.frequences[a][place] >= 100 ? 1 : 0;
          perdus += d.frequences[a][place] <= 0 ? 1 : 0;
        }
      }
      ctx.fillStyle = this.couleurs.alleles[a];
      if (fixes > 0) {
        this.Ecrit(`${vue.textes.fixe} ${fixes}`, x, plan.haut + 14 * enHaut++, "left", "top");
      }
      if (perdus > 0) {
        this.Ecrit(`${vue.textes.perdu} ${perdus}`, x, plan.haut + plan.hauteur - 14 * enBas++, "left", "bottom");
      }
    }
  }

  // The key at the top: the mean's line and the expected curve's.
  private ElementsDeLaCle(vue: Vue): { texte: string; tirets: boolean }[] {
    const elements: { texte: string; tirets: boolean }[] = [];
    if (vue.donnees.nbPopulations > 1) {
      elements.push({ texte: vue.textes.moyenne, tirets: false });
    }
    if (this.genre === "frequences" && vue.attendue) {
      elements.push({ texte: vue.textes.attendue, tirets: true });
    }
    return elements;
  }

  private Cle(plan: Plan): void {
    plan.cle.forEach((rangee, r) => this.RangeeDeLaCle(plan, rangee, plan.hautDeLaCle + 16 * r));
  }

  private RangeeDeLaCle(plan: Plan, rangee: { texte: string; tirets: boolean }[], y: number): void {
    const ctx = this.ctx;
    let x = plan.gauche + plan.largeur;
    for (const e of [...rangee].reverse()) {
      x -= ctx.measureText(e.texte).width;
      ctx.fillStyle = this.couleurs.axes;
      this.Ecrit(e.texte, x, y, "left", "middle");
      x -= 34;
      ctx.strokeStyle = this.genre === "frequences" || this.couleurs.papier ? "#000000" : Melange(this.couleurs.effectif, "#000000", 0.6);
      ctx.lineWidth = e.tirets ? 2 : 3;
      ctx.setLineDash(e.tirets ? [6, 4] : []);
      ctx.beginPath();
      ctx.moveTo(x, y);
      ctx.lineTo(x + 28, y);
      ctx.stroke();
      ctx.setLineDash([]);
      x -= 12;
    }
  }
}
