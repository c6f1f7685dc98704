// The two graphs, as the desktop draws them: the allele frequencies in per cent and the
// headcount, with numbered axes sharing the generation axis, every population's curve, the
// bold mean of the populations alive, the expected curve dashed in a lighter tone, a cross
// where a population died out and, at the frequency graph's right end, how many
// populations fixed and lost each allele.
// The populations' curves are drawn on a layer of their own, each update adding only the
// generations that came since the last (1000 populations of 1000 generations draw without
// the page waiting); the rest is drawn over it at each update.
import { Donnees } from "./donnees";

// The alleles' colours and the headcount's, as the desktop's palette gives them.
export const kCouleurs = ["#ff0000", "#0000ff", "#008000", "#808080"];
export const kCouleurEffectif = "#008000";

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
  gauche: number;
  haut: number;
  largeur: number;
  hauteur: number;
  xMax: number;
  yMax: number;
}

export class Graphe {
  private readonly ctx: CanvasRenderingContext2D;
  private readonly calque: HTMLCanvasElement;
  private readonly ctxCalque: CanvasRenderingContext2D;
  private dessinees = new Int32Array(0);  // per population, the generations on the layer
  private cle = "";                         // what the layer was drawn for
  private echelle = 1;
  // How long the last update took, in milliseconds.
  duree = 0;

  constructor(
    private readonly canvas: HTMLCanvasElement,
    private readonly genre: "frequences" | "effectif",
  ) {
    this.ctx = canvas.getContext("2d")!;
    this.calque = document.createElement("canvas");
    this.ctxCalque = this.calque.getContext("2d")!;
  }

  Dessine(vue: Vue | null, textes: Textes): void {
    const debut = performance.now();
    const ratio = window.devicePixelRatio || 1;
    const l = Math.max(1, Math.round(this.canvas.clientWidth * ratio));
    const h = Math.max(1, Math.round(this.canvas.clientHeight * ratio));
    if (this.canvas.width !== l || this.canvas.height !== h) {
      this.canvas.width = l;
      this.canvas.height = h;
    }
    this.echelle = ratio;
    const ctx = this.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = "#c0c0c0";
    ctx.fillRect(0, 0, l, h);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    const plan = this.Plan(vue, l / ratio, h / ratio);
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
      this.Cle(plan, vue);
    }
    this.duree = performance.now() - debut;
  }

  private Plan(vue: Vue | null, l: number, h: number): Plan {
    const xMax = Math.max(1, (vue ? vue.total : 100) - 1);
    const yMax = this.genre === "frequences" ? 100 : Math.max(2, vue ? vue.plafond : 100);
    const gauche = 44;
    // The same margins on both graphs, so that their generation axes line up; the right one
    // holds the frequency graph's counts.
    const droite = 62;
    return { gauche, haut: 24, largeur: Math.max(10, l - gauche - droite), hauteur: Math.max(10, h - 24 - 36), xMax, yMax };
  }

  private X(plan: Plan, g: number): number {
    return plan.gauche + (g / plan.xMax) * plan.largeur;
  }

  private Y(plan: Plan, v: number): number {
    return plan.haut + plan.hauteur - (v / plan.yMax) * plan.hauteur;
  }

  private Axes(plan: Plan, textes: Textes): void {
    const ctx = this.ctx;
    ctx.fillStyle = "#ffffff";
    ctx.fillRect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
    ctx.strokeStyle = "#000000";
    ctx.fillStyle = "#000000";
    ctx.lineWidth = 1;
    ctx.font = "12px sans-serif";
    ctx.beginPath();
    ctx.moveTo(plan.gauche, plan.haut);
    ctx.lineTo(plan.gauche, plan.haut + plan.hauteur);
    ctx.lineTo(plan.gauche + plan.largeur, plan.haut + plan.hauteur);
    ctx.stroke();
    const pasY = Pas(plan.yMax, 5);
    ctx.textAlign = "right";
    ctx.textBaseline = "middle";
    for (let v = 0; v <= plan.yMax + 1e-9; v += pasY) {
      const y = Math.round(this.Y(plan, v)) + 0.5;
      ctx.beginPath();
      ctx.moveTo(plan.gauche - 4, y);
      ctx.lineTo(plan.gauche, y);
      ctx.stroke();
      ctx.fillText(String(Math.round(v)), plan.gauche - 6, y);
    }
    const pasX = Pas(plan.xMax, Math.max(2, Math.floor(plan.largeur / 50)));
    ctx.textAlign = "center";
    ctx.textBaseline = "top";
    for (let g = 0; g <= plan.xMax + 1e-9; g += pasX) {
      const x = Math.round(this.X(plan, g)) + 0.5;
      ctx.beginPath();
      ctx.moveTo(x, plan.haut + plan.hauteur);
      ctx.lineTo(x, plan.haut + plan.hauteur + 4);
      ctx.stroke();
      ctx.fillText(String(Math.round(g)), x, plan.haut + plan.hauteur + 6);
    }
    ctx.textAlign = "left";
    ctx.fillText(textes.titre, 4, 4);
    ctx.textAlign = "right";
    ctx.fillText(`${textes.axeX} (${pasX}${textes.parGraduation})`, plan.gauche + plan.largeur, plan.haut + plan.hauteur + 20);
  }

  // Each series's curve of each population, on the layer, from where the layer stops.
  private Courbes(plan: Plan, vue: Vue, l: number, h: number): void {
    const d = vue.donnees;
    const cle = [l, h, vue.total, d.nbPopulations, d.nbAlleles, this.genre, vue.plafond].join();
    if (cle !== this.cle || this.dessinees.length !== d.nbPopulations) {
      this.cle = cle;
      this.calque.width = l;
      this.calque.height = h;
      this.dessinees = new Int32Array(d.nbPopulations);
    }
    const ctx = this.ctxCalque;
    ctx.setTransform(this.echelle, 0, 0, this.echelle, 0, 0);
    ctx.save();
    ctx.beginPath();
    ctx.rect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
    ctx.clip();
    ctx.lineWidth = 1;
    const series = this.genre === "frequences" ? d.frequences.map((f, a) => ({ valeurs: f, couleur: kCouleurs[a] }))
                                               : [{ valeurs: d.effectifs, couleur: kCouleurEffectif }];
    for (const serie of series) {
      ctx.strokeStyle = d.nbPopulations > 1 ? Melange(serie.couleur, "#ffffff", 0.75) : serie.couleur;
      ctx.beginPath();
      for (let p = 0; p < d.nbPopulations; ++p) {
        const debut = Math.max(0, this.dessinees[p] - 1);
        const fin = d.recues[p];
        const base = p * d.capacite;
        for (let g = debut; g < fin && d.effectifs[base + g] > 0; ++g) {
          const x = this.X(plan, g);
          const y = this.Y(plan, serie.valeurs[base + g]);
          if (g === debut) {
            ctx.moveTo(x, y);
          } else {
            ctx.lineTo(x, y);
          }
        }
      }
      ctx.stroke();
    }
    ctx.restore();
    for (let p = 0; p < d.nbPopulations; ++p) {
      this.dessinees[p] = d.recues[p];
    }
    this.ctx.setTransform(1, 0, 0, 1, 0, 0);
    this.ctx.drawImage(this.calque, 0, 0);
    this.ctx.setTransform(this.echelle, 0, 0, this.echelle, 0, 0);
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
      ctx.strokeStyle = Melange(kCouleurs[a], "#ffffff", 0.5);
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
    ctx.lineWidth = 3;
    if (this.genre === "frequences") {
      d.moyennes.forEach((m, a) => {
        ctx.strokeStyle = Melange(kCouleurs[a], "#000000", 0.6);
        this.Ligne(plan, (g) => m[g], d.communes);
      });
    } else {
      ctx.strokeStyle = Melange(kCouleurEffectif, "#000000", 0.6);
      this.Ligne(plan, (g) => d.moyenneEffectif[g], d.communes);
    }
  }

  // A cross at the end of each curve of a population that died out.
  private Extinctions(plan: Plan, vue: Vue): void {
    const d = vue.donnees;
    const ctx = this.ctx;
    ctx.lineWidth = 1.5;
    const series = this.genre === "frequences" ? d.frequences.map((f, a) => ({ valeurs: f, couleur: kCouleurs[a] }))
                                               : [{ valeurs: d.effectifs, couleur: kCouleurEffectif }];
    for (const serie of series) {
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
    ctx.font = "12px sans-serif";
    ctx.textAlign = "left";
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
      ctx.fillStyle = kCouleurs[a];
      if (fixes > 0) {
        ctx.textBaseline = "top";
        ctx.fillText(`${vue.textes.fixe} ${fixes}`, x, plan.haut + 14 * enHaut++);
      }
      if (perdus > 0) {
        ctx.textBaseline = "bottom";
        ctx.fillText(`${vue.textes.perdu} ${perdus}`, x, plan.haut + plan.hauteur - 14 * enBas++);
      }
    }
  }

  // The key at the top: the mean's line and the expected curve's.
  private Cle(plan: Plan, vue: Vue): void {
    const elements: { texte: string; tirets: boolean }[] = [];
    if (vue.donnees.nbPopulations > 1) {
      elements.push({ texte: vue.textes.moyenne, tirets: false });
    }
    if (this.genre === "frequences" && vue.attendue) {
      elements.push({ texte: vue.textes.attendue, tirets: true });
    }
    const ctx = this.ctx;
    ctx.font = "12px sans-serif";
    ctx.textBaseline = "middle";
    ctx.textAlign = "left";
    let x = plan.gauche + plan.largeur;
    const y = plan.haut - 10;
    for (const e of elements.reverse()) {
      x -= ctx.measureText(e.texte).width;
      ctx.fillStyle = "#000000";
      ctx.fillText(e.texte, x, y);
      x -= 34;
      ctx.strokeStyle = this.genre === "frequences" ? "#000000" : Melange(kCouleurEffectif, "#000000", 0.6);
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
