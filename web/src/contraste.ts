// The graphs' colours and lines in the three looks that the desktop gives them
// (graphique/palette.cpp, dessin.cpp): the normal display; the high-contrast display, for a
// projector or a reader who tells few colours apart (a white background, black axes, darker
// shades of a palette that colour-blind eyes tell apart, each at least 4.5 : 1 against the
// white, curves twice as thick); and paper, black on white, the series told apart by their
// dashes, for print. The page's choice of display is kept by the browser between visits.

export interface Couleurs {
  alleles: string[];   // each allele's colour
  effectif: string;    // the headcount's
  cadre: string;       // around the plot, where the axes are numbered
  fond: string;        // the plot's background
  axes: string;        // the axes and their texts
  epaisseur: number;   // a population's curve
  papier: boolean;     // black curves with dashes, several populations a grey bundle
}

const kNormal: Couleurs = {
  alleles: ["#ff0000", "#0000ff", "#008000", "#808080"],
  effectif: "#008000",
  cadre: "#c0c0c0",
  fond: "#ffffff",
  axes: "#000000",
  epaisseur: 1,
  papier: false,
};

const kContraste: Couleurs = {
  alleles: ["#b84f00", "#0072b2", "#007a59", "#5e5e5e"],
  effectif: "#007a59",
  cadre: "#ffffff",
  fond: "#ffffff",
  axes: "#000000",
  epaisseur: 2,
  papier: false,
};

export const kPapier: Couleurs = {
  alleles: ["#000000", "#000000", "#000000", "#000000"],
  effectif: "#000000",
  cadre: "#ffffff",
  fond: "#ffffff",
  axes: "#000000",
  epaisseur: 2,
  papier: true,
};

// The dashes of each series on paper, in pixels of a line 4 wide or less: solid, long
// dashes, short dashes, dot and dash, as the desktop prints them.
const kTraits = [[], [19, 9], [9, 6], [9, 6, 3, 6]];

export function TraitsSurPapier(serie: number, largeur: number): number[] {
  const echelle = Math.max(4, largeur) / 4;
  return kTraits[serie % kTraits.length].map((l) => l * echelle);
}

const kCle = "morvane.contraste";
let contraste = Lu();

// The choice kept by the browser; the normal display where it keeps nothing (storage
// refused, as some locked-down browsers do).
function Lu(): boolean {
  try {
    return localStorage.getItem(kCle) === "1";
  } catch {
    return false;
  }
}

export function EnContraste(): boolean {
  return contraste;
}

export function ChoisitContraste(oui: boolean): void {
  contraste = oui;
  try {
    localStorage.setItem(kCle, oui ? "1" : "0");
  } catch {
    // kept for this visit only
  }
  document.body.classList.toggle("contraste", oui);
}

// The colours of the display chosen.
export function Palette(): Couleurs {
  return contraste ? kContraste : kNormal;
}
