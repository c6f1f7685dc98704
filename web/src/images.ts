// Both graphs as one picture, as the desktop makes it (graphique/exporte.cpp): the allele
// frequencies above the headcount at their size on the page, then the caption and the
// summary of a finished run under them, each joined into lines of the picture's width. A
// PNG twice as fine as the screen, an SVG drawn by the same code in vectors; the print's
// page is the SVG in the paper look.
import { Graphe, type PourUneImage, type Textes, type Toile, type Vue } from "./graphes";
import { kPapier, type Couleurs } from "./contraste";
import { CheminSvg, ContexteSvg } from "./svg";

export interface GrapheDeLaScene {
  genre: "frequences" | "effectif";
  vue: Vue | null;
  textes: Textes;
  largeur: number;  // on the page, in CSS pixels
  hauteur: number;
}

// What a picture shows: the graphs as on the page, the caption's texts, the summary's
// paragraphs (each a list of texts).
export interface Scene {
  graphes: GrapheDeLaScene[];
  legende: string[];
  bilan: string[][];
}

const kPolice = "12px sans-serif";
const kEntreTextes = " \u00b7 ";

// Texts joined by " · " into as few lines as hold them within `largeur`; a text wider than
// that alone has a line of its own.
export function LignesJointes(textes: string[], largeur: number, largeurDe: (t: string) => number): string[] {
  const lignes: string[] = [];
  for (const texte of textes) {
    const derniere = lignes.length - 1;
    if (derniere >= 0 && largeurDe(lignes[derniere] + kEntreTextes + texte) <= largeur) {
      lignes[derniere] += kEntreTextes + texte;
    } else {
      lignes.push(texte);
    }
  }
  return lignes;
}

interface Disposition {
  largeur: number;
  hauteurs: number[];  // each graph's
  lignes: string[];
  interligne: number;
  hauteur: number;     // the whole picture's
}

function Dispose(scene: Scene, mesure: CanvasRenderingContext2D): Disposition {
  const largeur = Math.max(100, ...scene.graphes.map((g) => g.largeur));
  const hauteurs = scene.graphes.map((g) => g.hauteur);
  mesure.font = kPolice;
  const largeurDe = (t: string) => mesure.measureText(t).width;
  const paragraphes = [scene.legende, ...scene.bilan].filter((p) => p.length > 0);
  const lignes = paragraphes.flatMap((p) => LignesJointes(p, (largeur * 19) / 20, largeurDe));
  const interligne = 16;
  const textes = lignes.length === 0 ? 0 : lignes.length * interligne + interligne / 2;
  return { largeur, hauteurs, lignes, interligne, hauteur: hauteurs.reduce((s, h) => s + h, 0) + textes };
}

// A graph drawn alone on a toile of its size, for a picture.
function DessineLeGraphe(g: GrapheDeLaScene, toile: Toile, image: PourUneImage, couleurs: Couleurs): void {
  new Graphe(toile, g.genre, () => {}, image).Dessine(g.vue, g.textes, couleurs);
}

// The lines under the graphs, in black, from `haut` down.
function EcritLesLignes(ctx: CanvasRenderingContext2D | ContexteSvg, d: Disposition, haut: number): void {
  ctx.font = kPolice;
  ctx.fillStyle = "#000000";
  ctx.textAlign = "left";
  ctx.textBaseline = "top";
  d.lignes.forEach((ligne, i) => ctx.fillText(ligne, d.largeur / 40, haut + d.interligne / 4 + i * d.interligne));
}

// The picture as a PNG file's bytes, at twice the page's size.
export async function Png(scene: Scene, couleurs: Couleurs): Promise<Blob> {
  const echelle = 2;
  const canvas = document.createElement("canvas");
  const ctx = canvas.getContext("2d")!;
  const d = Dispose(scene, ctx);
  canvas.width = Math.round(d.largeur * echelle);
  canvas.height = Math.round(d.hauteur * echelle);
  ctx.fillStyle = couleurs.cadre;
  ctx.fillRect(0, 0, canvas.width, canvas.height);
  let haut = 0;
  scene.graphes.forEach((g, i) => {
    const toile = document.createElement("canvas");
    const surToile: Toile = Object.assign(toile, {});
    Object.defineProperty(surToile, "clientWidth", { value: d.largeur });
    Object.defineProperty(surToile, "clientHeight", { value: d.hauteurs[i] });
    DessineLeGraphe(g, surToile, { echelle, chemin: () => new Path2D() }, couleurs);
    ctx.drawImage(toile, 0, Math.round(haut * echelle));
    haut += d.hauteurs[i];
  });
  ctx.setTransform(echelle, 0, 0, echelle, 0, 0);
  EcritLesLignes(ctx, d, haut);
  return new Promise((fait, echec) => canvas.toBlob((b) => (b ? fait(b) : echec(new Error("no PNG"))), "image/png"));
}

// The picture as an SVG file's text, in CSS pixels.
export function Svg(scene: Scene, couleurs: Couleurs): string {
  const d = Dispose(scene, document.createElement("canvas").getContext("2d")!);
  const parties: string[] = [];
  let haut = 0;
  scene.graphes.forEach((g, i) => {
    const ctx = new ContexteSvg(`decoupe${i}`);
    const toile: Toile = {
      clientWidth: d.largeur,
      clientHeight: d.hauteurs[i],
      width: 0,
      height: 0,
      getContext: () => ctx as unknown as CanvasRenderingContext2D,
    };
    DessineLeGraphe(g, toile, { echelle: 1, chemin: () => new CheminSvg() as unknown as Path2D }, couleurs);
    parties.push(`<g transform="translate(0 ${haut})">${ctx.Contenu()}</g>`);
    haut += d.hauteurs[i];
  });
  const textes = new ContexteSvg("textes");
  EcritLesLignes(textes, d, haut);
  const l = Math.round(d.largeur);
  const h = Math.round(d.hauteur);
  return `<?xml version="1.0" encoding="UTF-8"?>\n<svg xmlns="http://www.w3.org/2000/svg" width="${l}" height="${h}" viewBox="0 0 ${l} ${h}">\n` +
         `<rect width="100%" height="100%" fill="${couleurs.cadre}"/>\n${parties.join("\n")}\n${textes.Contenu()}\n</svg>\n`;
}

// The print's page: the picture in the paper look, black on white, at a size of its own
// whatever the screen's (which a print may hide), the graphs sharing its height as the
// desktop's page shares it.
export function SvgSurPapier(scene: Scene): string {
  const parts = { frequences: 550, effectif: 380 };
  return Svg({ ...scene, graphes: scene.graphes.map((g) => ({ ...g, largeur: 1000, hauteur: parts[g.genre] })) }, kPapier);
}
