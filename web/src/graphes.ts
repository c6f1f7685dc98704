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
  // The ways of looking (regards.ts): the population followed, drawn over the others, the
  // series left out, a bottleneck's band, the top of a per cent axis, the series' own
  // colours, and the text of what the pointer reads.
  suivie?: number | null;
  cachees?: boolean[];
  bande?: Bande | null;
  echelle?: Echelle;
  couleurs?: string[];
  lecture?: (l: Lecture) => string;
}

// A span of generations shaded behind the curves, with a level drawn across it: on the
// headcount graph, a bottleneck's generations and its cap.
export interface Bande {
  debut: number;  // the first and last generations shaded
  fin: number;
  niveau: number;
}

// The top of a per cent axis and the decimals of its numbers, with the language's
// separator: the whole of the frequencies, or their foot for rare alleles.
export interface Echelle {
  max: number;
  decimales: number;
  separateur: string;
}

// What the pointer reads at a generation: of the curves shown there, the one whose point is
// nearest the pointer's height; none where no curve has a point.
export interface Lecture {
  generation: number;
  serie: number | null;
  population: number;
  valeur: number;
}

// Where a graph wrote a text, in CSS pixels.
export interface BoiteDeTexte {
  texte: string;
  gauche: number;
  haut: number;
  droite: number;
  bas: number;
}

// A text written, its box kept.
export function EcritEtGarde(ctx: CanvasRenderingContext2D, boites: BoiteDeTexte[], texte: string, x: number, y: number,
                             align: CanvasTextAlign, base: CanvasTextBaseline): void {
  ctx.textAlign = align;
  ctx.textBaseline = base;
  ctx.fillText(texte, x, y);
  const m = ctx.measureText(texte);
  boites.push({
    texte,
    gauche: x - m.actualBoundingBoxLeft,
    droite: x + m.actualBoundingBoxRight,
    haut: y - m.actualBoundingBoxAscent,
    bas: y + m.actualBoundingBoxDescent,
  });
}

// A canvas's pixels as many as it has on the screen: its size in them and their ratio.
// A picture's canvas takes the ratio it is drawn at.
export function AccordeLaTaille(canvas: Toile, ratio = window.devicePixelRatio || 1): { ratio: number; l: number; h: number } {
  const l = Math.max(1, Math.round(canvas.clientWidth * ratio));
  const h = Math.max(1, Math.round(canvas.clientHeight * ratio));
  if (canvas.width !== l || canvas.height !== h) {
    canvas.width = l;
    canvas.height = h;
  }
  return { ratio, l, h };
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

// The square of the distance from (x, y) to the segment from a to b.
function Distance2(x: number, y: number, a: { x: number; y: number }, b: { x: number; y: number }): number {
  const dx = b.x - a.x;
  const dy = b.y - a.y;
  const longueur = dx * dx + dy * dy;
  const t = longueur > 0 ? Math.min(1, Math.max(0, ((x - a.x) * dx + (y - a.y) * dy) / longueur)) : 0;
  const ex = a.x + t * dx - x;
  const ey = a.y + t * dy - y;
  return ex * ex + ey * ey;
}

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
  private donneesDuCalque: Donnees | null = null;  // whose curves: a new run starts it again
  private echelle = 1;
  // The last drawing's layout and data, which a click and the pointer are read on.
  private plan: Plan | null = null;
  private vue: Vue | null = null;
  // Where the pointer stands over the graph, in CSS pixels; none when it is elsewhere; and
  // what it read there at the last drawing.
  pointeur: { x: number; y: number } | null = null;
  lu = "";
  private couleurs: Couleurs = Palette();
  // How long the last update took, in milliseconds.
  duree = 0;
  // Whether some of the generations received are still to be drawn.
  enRetard = false;
  // Where the last drawing wrote its texts, in CSS pixels: for the page's tests, which
  // check that none overlaps another or leaves the graph.
  boites: BoiteDeTexte[] = [];

  constructor(
    private readonly canvas: Toile,
    private readonly genre: "frequences" | "effectif",
    change: () => void = () => {},
    private readonly image: PourUneImage | null = null,
  ) {
    this.ctx = canvas.getContext("2d")!;
    this.calque = document.createElement("canvas");
    this.ctxCalque = image ? this.ctx : this.calque.getContext("2d")!;
    if (image) {
      return;  // a picture is drawn once, never pointed at
    }
    // What the pointer reads is drawn beside it at each drawing.
    const ecran = canvas as HTMLCanvasElement;
    ecran.addEventListener("pointermove", (e) => {
      this.pointeur = { x: e.offsetX, y: e.offsetY };
      change();
    });
    ecran.addEventListener("pointerleave", () => {
      this.pointeur = null;
      change();
    });
  }

  Largeur(): number {
    return this.canvas.clientWidth;
  }

  Hauteur(): number {
    return this.canvas.clientHeight;
  }

  // Where the last drawing put its axes, in CSS pixels: for the page's tests.
  Disposition(): { gauche: number; haut: number; largeur: number; hauteur: number; xMax: number; yMax: number } | null {
    return this.plan && { gauche: this.plan.gauche, haut: this.plan.haut, largeur: this.plan.largeur, hauteur: this.plan.hauteur,
                          xMax: this.plan.xMax, yMax: this.plan.yMax };
  }

  Dessine(vue: Vue | null, textes: Textes, couleurs: Couleurs = Palette()): void {
    const debut = performance.now();
    this.couleurs = couleurs;
    const { ratio, l, h } = AccordeLaTaille(this.canvas, this.image ? this.image.echelle : undefined);
    this.echelle = ratio;
    const ctx = this.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.fillStyle = couleurs.cadre;
    ctx.fillRect(0, 0, l, h);
    ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
    this.boites = [];
    ctx.font = "12px sans-serif";
    const plan = this.Plan(vue, l / ratio, h / ratio, textes);
    this.Axes(plan, textes, vue?.echelle);
    this.lu = "";
    this.plan = plan;
    this.vue = vue;
    if (vue) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
      ctx.clip();
      this.DessineBande(plan, vue);
      ctx.restore();
      this.Courbes(plan, vue, l, h);
      ctx.save();
      ctx.beginPath();
      ctx.rect(plan.gauche, plan.haut, plan.largeur, plan.hauteur);
      ctx.clip();
      this.Suivie(plan, vue);
      this.Attendues(plan, vue);
      this.Moyennes(plan, vue);
      this.Extinctions(plan, vue);
      ctx.restore();
      this.Comptes(plan, vue);
      this.Cle(plan);
      this.Lecture(plan, vue);
    }
    this.duree = performance.now() - debut;
  }

  private Plan(vue: Vue | null, l: number, h: number, textes: Textes): Plan {
    const xMax = Math.max(1, (vue ? vue.total : 100) - 1);
    const yMax = this.genre === "frequences" ? vue?.echelle?.max ?? 100 : Math.max(2, vue ? vue.plafond : 100);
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

  private Ecrit(texte: string, x: number, y: number, align: CanvasTextAlign, base: CanvasTextBaseline): void {
    EcritEtGarde(this.ctx, this.boites, texte, x, y, align, base);
  }

  private X(plan: Plan, g: number): number {
    return plan.gauche + (g / plan.xMax) * plan.largeur;
  }

  private Y(plan: Plan, v: number): number {
    return plan.haut + plan.hauteur - (v / plan.yMax) * plan.hauteur;
  }

  private Axes(plan: Plan, textes: Textes, echelle: Echelle | undefined): void {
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
      const decimales = echelle?.decimales ?? 0;
      this.Ecrit(v.toFixed(decimales).replace(".", echelle?.separateur ?? "."), plan.gauche - 6, y, "right", "middle");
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
    const cle = [l, h, vue.total, d.nbPopulations, d.nbAlleles, this.genre, vue.plafond, plan.yMax, plan.haut,
                 vue.suivie ?? -1, vue.cachees ?? [], vue.couleurs ?? [], this.couleurs.alleles].join();
    if (this.image || cle !== this.cle || this.dessinees.length !== d.nbPopulations || d !== this.donneesDuCalque) {
      this.cle = cle;
      this.donneesDuCalque = d;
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
    const series = this.Series(vue);
    const chemins = series.map(() => (this.image ? this.image.chemin() : new Path2D()));
    // At most so many points at each update: a run that comes faster than it draws is drawn
    // over the next frames, each short.
    const suivie = this.AvecSuivie(vue) ? vue.suivie : -1;  // drawn over the layer
    let reste = this.image ? Infinity : kPointsParImage;
    for (let p = 0; p < d.nbPopulations && reste > 0; ++p) {
      const debut = Math.max(0, this.dessinees[p] - 1);
      const fin = Math.min(d.recues[p], debut + Math.ceil(reste / series.length));
      const base = p * d.capacite;
      series.forEach((serie, s) => {
        for (let g = debut; g < fin && d.effectifs[base + g] > 0 && p !== suivie && serie.montree; ++g) {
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
    // The others a third of their colour over the background where one is followed: the
    // bundle stays seen behind it.
    const part = d.nbPopulations < 2 ? 1 : this.AvecSuivie(vue) ? 1 / 3 : 0.75;
    series.forEach((serie, s) => {
      this.StyloCourbe(ctx, serie.couleur, s, part);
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

  // Each series with its values, its colour and whether it is drawn: the alleles'
  // frequencies (or a view's own series, in their colours), or the headcount.
  private Series(vue: Vue): { valeurs: Float32Array; couleur: string; montree: boolean }[] {
    const d = vue.donnees;
    if (this.genre === "effectif") {
      return [{ valeurs: d.effectifs, couleur: this.couleurs.effectif, montree: true }];
    }
    return d.frequences.map((f, a) => ({ valeurs: f, couleur: (vue.couleurs ?? this.couleurs.alleles)[a], montree: !vue.cachees?.[a] }));
  }

  // Whether one population of several is followed.
  private AvecSuivie(vue: Vue): boolean {
    const n = vue.donnees.nbPopulations;
    return n > 1 && vue.suivie !== undefined && vue.suivie !== null && vue.suivie < n;
  }

  // Behind the curves, a bottleneck's generations shaded, from half a generation before the
  // first to half after the last (a band of one generation is seen too), and its cap across
  // them.
  private DessineBande(plan: Plan, vue: Vue): void {
    const b = vue.bande;
    if (!b || this.genre !== "effectif" || b.debut > plan.xMax) {
      return;
    }
    const x = (g: number) => this.X(plan, Math.min(Math.max(g, 0), plan.xMax));
    const gauche = x(b.debut - 0.5);
    const droite = Math.max(x(b.fin + 0.5), gauche + 2);
    const ctx = this.ctx;
    // Greys that read on the plot's white background in every display, and print as greys.
    ctx.fillStyle = "#e0e0e0";
    ctx.fillRect(gauche, plan.haut, droite - gauche, plan.hauteur);
    const y = Math.round(this.Y(plan, Math.min(Math.max(b.niveau, 0), plan.yMax))) + 0.5;
    ctx.strokeStyle = "#707070";
    ctx.lineWidth = 1;
    ctx.setLineDash([4, 3]);
    ctx.beginPath();
    ctx.moveTo(gauche, y);
    ctx.lineTo(droite, y);
    ctx.stroke();
    ctx.setLineDash([]);
  }

  // The population followed, over the others, thicker and in full colour.
  private Suivie(plan: Plan, vue: Vue): void {
    if (!this.AvecSuivie(vue)) {
      return;
    }
    const d = vue.donnees;
    const p = vue.suivie!;
    const base = p * d.capacite;
    this.ctx.lineWidth = this.couleurs.epaisseur + 2;
    for (const serie of this.Series(vue).filter((x) => x.montree)) {
      this.ctx.strokeStyle = serie.couleur;
      this.Ligne(plan, (g) => (d.effectifs[base + g] > 0 ? serie.valeurs[base + g] : NaN), d.recues[p]);
    }
  }

  // Whether population p has a point at generation g: received, and alive.
  private APoint(d: Donnees, p: number, g: number): boolean {
    return g >= 0 && g < d.recues[p] && d.effectifs[p * d.capacite + g] > 0;
  }

  // What the pointer reads: the generation under it and, of the curves shown, the one whose
  // point there is nearest the pointer's height, the population followed first among
  // equals, as it is drawn over the others; nothing off the axes.
  private LectureEn(plan: Plan, vue: Vue): Lecture | null {
    const p = this.pointeur;
    if (!p || p.x < plan.gauche - 3 || p.x > plan.gauche + plan.largeur + 3 || p.y < plan.haut - 3 ||
        p.y > plan.haut + plan.hauteur + 3) {
      return null;
    }
    const generation = Math.min(Math.max(Math.round(((p.x - plan.gauche) / plan.largeur) * plan.xMax), 0), plan.xMax);
    const lecture: Lecture = { generation, serie: null, population: 0, valeur: 0 };
    const d = vue.donnees;
    let plusProche = Infinity;
    this.Series(vue).forEach((serie, s) => {
      for (let q = 0; q < d.nbPopulations && serie.montree; ++q) {
        if (!this.APoint(d, q, generation)) {
          continue;
        }
        const valeur = serie.valeurs[q * d.capacite + generation];
        const ecart = Math.abs(Math.round(this.Y(plan, valeur)) - p.y);
        if (ecart < plusProche || (ecart === plusProche && q === vue.suivie)) {
          plusProche = ecart;
          Object.assign(lecture, { serie: s, population: q, valeur });
        }
      }
    });
    return lecture;
  }

  // What the pointer reads, in a box beside it (below and right of it, or on its other side
  // where the graph ends), and the point read ringed on its curve.
  private Lecture(plan: Plan, vue: Vue): void {
    const lecture = this.LectureEn(plan, vue);
    this.lu = lecture && vue.lecture ? vue.lecture(lecture) : "";
    if (!lecture || !vue.lecture) {
      return;
    }
    const ctx = this.ctx;
    if (lecture.serie !== null) {
      ctx.strokeStyle = this.Series(vue)[lecture.serie].couleur;
      ctx.lineWidth = 2;
      ctx.beginPath();
      ctx.arc(this.X(plan, lecture.generation), this.Y(plan, Math.min(lecture.valeur, plan.yMax)), 5, 0, 2 * Math.PI);
      ctx.stroke();
    }
    const texte = this.lu;
    ctx.font = "bold 12px sans-serif";
    const largeur = ctx.measureText(texte).width + 10;
    const hauteur = 20;
    const p = this.pointeur!;
    let x = p.x + 12;
    let y = p.y + 12;
    if (x + largeur > this.Largeur()) {
      x = Math.max(0, p.x - 12 - largeur);
    }
    if (y + hauteur > this.Hauteur()) {
      y = Math.max(0, p.y - 12 - hauteur);
    }
    ctx.fillStyle = this.couleurs.fond;
    ctx.strokeStyle = this.couleurs.axes;
    ctx.lineWidth = 1;
    ctx.fillRect(x, y, largeur, hauteur);
    ctx.strokeRect(Math.round(x) + 0.5, Math.round(y) + 0.5, Math.round(largeur), hauteur);
    ctx.fillStyle = this.couleurs.axes;
    ctx.textAlign = "left";
    ctx.textBaseline = "middle";
    ctx.fillText(texte, x + 5, y + hauteur / 2);
    ctx.font = "12px sans-serif";
  }

  // The population whose curve, of a series shown, passes nearest to the point (x, y) of
  // the last drawing, in CSS pixels, within a few pixels of it: only the generations within
  // reach are looked at. None when no curve passes so near, or with one population alone.
  PopulationPres(x: number, y: number): number | null {
    const plan = this.plan;
    const vue = this.vue;
    if (!plan || !vue || vue.donnees.nbPopulations < 2) {
      return null;
    }
    const d = vue.donnees;
    const parGeneration = plan.largeur / plan.xMax;
    const rayon = 6;
    const generation = (x - plan.gauche) / parGeneration;
    const debut = Math.floor(generation - rayon / parGeneration) - 1;
    const fin = Math.ceil(generation + rayon / parGeneration) + 1;
    let plusProche = rayon * rayon;
    let trouvee: number | null = null;
    for (const serie of this.Series(vue).filter((s) => s.montree)) {
      for (let p = 0; p < d.nbPopulations; ++p) {
        const point = (g: number) => ({ x: this.X(plan, g), y: this.Y(plan, serie.valeurs[p * d.capacite + g]) });
        let distance = Infinity;
        for (let g = Math.max(0, debut); g <= fin && g < d.recues[p]; ++g) {
          if (!this.APoint(d, p, g)) {
            continue;
          }
          const b = point(g);
          distance = Math.min(distance, Distance2(x, y, this.APoint(d, p, g - 1) ? point(g - 1) : b, b));
        }
        if (distance <= plusProche) {
          plusProche = distance;
          trouvee = p;
        }
      }
    }
    return trouvee;
}

  // A population's curve: alone, in its colour (on paper, black with its series's dashes);
  // among several, at `part` of its colour over the background (on paper, light enough that
  // a hundred of them stay grey where they cross).
  private StyloCourbe(ctx: CanvasRenderingContext2D, couleur: string, serie: number, part: number): void {
    const c = this.couleurs;
    const parmiPlusieurs = part < 1;
    ctx.lineWidth = c.papier && parmiPlusieurs ? 1 : c.epaisseur;
    ctx.strokeStyle = c.papier ? (parmiPlusieurs ? "#aaaaaa" : "#000000") : parmiPlusieurs ? Melange(couleur, c.fond, part) : couleur;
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
      if (vue.cachees?.[a]) {
        continue;
      }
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
    this.Series(vue).forEach((serie, s) => {
      if (serie.montree) {
        this.StyloMoyenne(serie.couleur, s);
        this.Ligne(plan, (g) => moyennes[s][g], d.communes);
      }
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
    for (const serie of this.Series(vue).filter((x) => x.montree)) {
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
      if (vue.cachees?.[a]) {
        continue;
      }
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
