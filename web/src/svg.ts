// A canvas's 2D context that writes SVG instead of pixels: the part of the context that the
// graphs draw with (rectangles, paths, texts, dashes, clipping, a uniform scale), so that
// the same drawing code makes the SVG picture as it makes the screen. Texts are measured
// on a real canvas in the same font.

// A path recorded in the coordinates it is given, for ContexteSvg's stroke and fill.
export class CheminSvg {
  morceaux: { x: number; y: number; debut: boolean }[] = [];

  moveTo(x: number, y: number): void {
    this.morceaux.push({ x, y, debut: true });
  }

  lineTo(x: number, y: number): void {
    this.morceaux.push({ x, y, debut: this.morceaux.length === 0 });
  }

  rect(x: number, y: number, l: number, h: number): void {
    this.moveTo(x, y);
    this.lineTo(x + l, y);
    this.lineTo(x + l, y + h);
    this.lineTo(x, y + h);
    this.lineTo(x, y);
  }

  closePath(): void {
    const premier = [...this.morceaux].reverse().find((m) => m.debut);
    if (premier) {
      this.lineTo(premier.x, premier.y);
    }
  }
}

interface Etat {
  echelle: number;
  fillStyle: string;
  strokeStyle: string;
  lineWidth: number;
  tirets: number[];
  font: string;
  textAlign: CanvasTextAlign;
  textBaseline: CanvasTextBaseline;
  decoupe: string;  // the clip path's id, or ""
}

function Nombre(x: number): string {
  return String(Math.round(x * 100) / 100);
}

function Echappe(texte: string): string {
  return texte.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

export class ContexteSvg {
  private etat: Etat = {
    echelle: 1,
    fillStyle: "#000000",
    strokeStyle: "#000000",
    lineWidth: 1,
    tirets: [],
    font: "10px sans-serif",
    textAlign: "start",
    textBaseline: "alphabetic",
    decoupe: "",
  };
  private readonly pile: Etat[] = [];
  private chemin = new CheminSvg();
  private readonly elements: string[] = [];
  private readonly definitions: string[] = [];
  private readonly mesure = document.createElement("canvas").getContext("2d")!;

  constructor(private readonly prefixe: string) {}

  get fillStyle(): string { return this.etat.fillStyle; }
  set fillStyle(c: string) { this.etat.fillStyle = c; }
  get strokeStyle(): string { return this.etat.strokeStyle; }
  set strokeStyle(c: string) { this.etat.strokeStyle = c; }
  get lineWidth(): number { return this.etat.lineWidth; }
  set lineWidth(l: number) { this.etat.lineWidth = l; }
  get font(): string { return this.etat.font; }
  set font(f: string) { this.etat.font = f; }
  get textAlign(): CanvasTextAlign { return this.etat.textAlign; }
  set textAlign(a: CanvasTextAlign) { this.etat.textAlign = a; }
  get textBaseline(): CanvasTextBaseline { return this.etat.textBaseline; }
  set textBaseline(b: CanvasTextBaseline) { this.etat.textBaseline = b; }

  // The graphs scale their drawing by the same factor on both axes, and translate nothing.
  setTransform(a: number): void {
    this.etat.echelle = a;
  }

  save(): void {
    this.pile.push({ ...this.etat, tirets: [...this.etat.tirets] });
  }

  restore(): void {
    this.etat = this.pile.pop() ?? this.etat;
  }

  setLineDash(tirets: number[]): void {
    this.etat.tirets = [...tirets];
  }

  beginPath(): void {
    this.chemin = new CheminSvg();
  }

  moveTo(x: number, y: number): void {
    this.chemin.moveTo(x, y);
  }

  lineTo(x: number, y: number): void {
    this.chemin.lineTo(x, y);
  }

  rect(x: number, y: number, l: number, h: number): void {
    this.chemin.rect(x, y, l, h);
  }

  closePath(): void {
    this.chemin.closePath();
  }

  clip(): void {
    const id = `${this.prefixe}-${this.definitions.length}`;
    this.definitions.push(`<clipPath id="${id}"><path d="${this.D(this.chemin)}"/></clipPath>`);
    this.etat.decoupe = id;
  }

  fillRect(x: number, y: number, l: number, h: number): void {
    const e = this.etat.echelle;
    this.Ajoute(`<rect x="${Nombre(x * e)}" y="${Nombre(y * e)}" width="${Nombre(l * e)}" height="${Nombre(h * e)}" fill="${this.etat.fillStyle}"/>`);
  }

  stroke(chemin: CheminSvg = this.chemin): void {
    const d = this.D(chemin);
    if (d === "") {
      return;
    }
    const e = this.etat.echelle;
    const tirets = this.etat.tirets.length > 0 ? ` stroke-dasharray="${this.etat.tirets.map((t) => Nombre(t * e)).join(" ")}"` : "";
    this.Ajoute(`<path d="${d}" fill="none" stroke="${this.etat.strokeStyle}" stroke-width="${Nombre(this.etat.lineWidth * e)}"${tirets}/>`);
  }

  fill(chemin: CheminSvg = this.chemin): void {
    const d = this.D(chemin);
    if (d !== "") {
      this.Ajoute(`<path d="${d}" fill="${this.etat.fillStyle}"/>`);
    }
  }

  measureText(texte: string): TextMetrics {
    this.mesure.font = this.etat.font;
    this.mesure.textAlign = this.etat.textAlign;
    this.mesure.textBaseline = this.etat.textBaseline;
    return this.mesure.measureText(texte);
  }

  // A text at the place and with the alignment that a canvas would give it: its alphabetic
  // baseline found from where the canvas puts the same letters over each baseline.
  fillText(texte: string, x: number, y: number): void {
    const e = this.etat.echelle;
    this.mesure.font = this.etat.font;
    const haut = (base: CanvasTextBaseline) => {
      this.mesure.textBaseline = base;
      return this.mesure.measureText("Hg").actualBoundingBoxAscent;
    };
    const alphabetique = y - haut(this.etat.textBaseline) + haut("alphabetic");
    const ancre = { left: "start", start: "start", center: "middle", right: "end", end: "end" }[this.etat.textAlign];
    const taille = /([\d.]+)px/.exec(this.etat.font);
    const famille = this.etat.font.replace(/^.*?[\d.]+px\s*/, "") || "sans-serif";
    const gras = /\bbold\b/.test(this.etat.font) ? ` font-weight="bold"` : "";
    this.Ajoute(`<text x="${Nombre(x * e)}" y="${Nombre(alphabetique * e)}" font-family="${Echappe(famille)}" font-size="${Nombre(Number(taille?.[1] ?? 10) * e)}"${gras} text-anchor="${ancre}" fill="${this.etat.fillStyle}">${Echappe(texte)}</text>`);
  }

  // What was drawn, as the inside of an SVG element.
  Contenu(): string {
    return (this.definitions.length > 0 ? `<defs>${this.definitions.join("")}</defs>` : "") + this.elements.join("\n");
  }

  private D(chemin: CheminSvg): string {
    const e = this.etat.echelle;
    return chemin.morceaux.map((m) => `${m.debut ? "M" : "L"}${Nombre(m.x * e)} ${Nombre(m.y * e)}`).join("");
  }

  private Ajoute(element: string): void {
    this.elements.push(this.etat.decoupe ? element.replace(/^<(\w+)/, `<$1 clip-path="url(#${this.etat.decoupe})"`) : element);
  }
}
