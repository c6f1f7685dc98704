// The legend boxes beside a graph, as the desktop draws them: each series's last value in a
// box framed in its colour, its name under it.
import type { Decimales } from "./regards";

export interface Boite {
  nom: string;
  couleur: string;
  valeur: string;
}

export function Boites(conteneur: HTMLElement, boites: Boite[]): void {
  conteneur.replaceChildren(
    ...boites.map((b) => {
      const boite = document.createElement("div");
      boite.className = "boite";
      const cadre = document.createElement("div");
      cadre.className = "cadre";
      cadre.style.borderColor = b.couleur;
      cadre.textContent = b.valeur;
      boite.append(cadre, document.createTextNode(b.nom));
      return boite;
    }),
  );
}

// A per cent as a legend box writes it: "0" and "100" at the ends; elsewhere one decimal,
// two within 10 of an end, where a whole number would hide a rare allele (3,03 or 1,20);
// "< 0,01" and "> 99,99" where even two would round it to an end. A dash where the
// populations all died out (NaN), nothing before any value (null).
export function TexteDePourcent(x: number | null, decimales: Decimales): string {
  if (x === null) {
    return "";
  }
  if (Number.isNaN(x)) {
    return "\u2013";
  }
  if (!(x > 0)) {
    return "0";
  }
  if (x >= 100) {
    return "100";
  }
  const texte = decimales(x, Math.min(x, 100 - x) < 10 ? 2 : 1);
  if (texte === decimales(0, 2)) {
    return "< " + decimales(0.01, 2);
  }
  if (texte === decimales(100, 2)) {
    return "> " + decimales(99.99, 2);
  }
  return texte;
}
