// Ways of looking at the graphs, which change no number of a run and are kept in no settings
// file, as the desktop's: the frequency axis whole or its foot for rare alleles, one allele
// of two drawn alone (the other is its mirror), one population of several followed over the
// others on both graphs (picked in its field or by a click on its curve), and what the
// pointer reads beside it.
import type { Echelle, Graphe, Lecture } from "./graphes";
import { t, tf } from "./mots";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The frequency axis's tops, with the decimals of their numbers, and their names.
const kEchelles = [
  { max: 100, decimales: 0, nom: "Fréquences de 0 à 100 %", bulle: "L'axe des fréquences en entier" },
  { max: 10, decimales: 0, nom: "Fréquences de 0 à 10 %",
    bulle: "L'axe des fréquences de 0 à 10 %, pour les allèles rares : une courbe plus haute sort par le haut" },
  { max: 1, decimales: 1, nom: "Fréquences de 0 à 1 %",
    bulle: "L'axe des fréquences de 0 à 1 %, pour les allèles très rares : une courbe plus haute sort par le haut" },
];
const kSeuls = [
  { id: "allele-1-seul", nom: "Allèle 1 seul", bulle: "Avec deux allèles, ne trace que l'allèle 1 : l'autre en est le miroir" },
  { id: "allele-2-seul", nom: "Allèle 2 seul", bulle: "Avec deux allèles, ne trace que l'allèle 2 : l'autre en est le miroir" },
];
const kEntreTextes = " \u00b7 ";

// x with that many decimals in the page's language, as the desktop writes it.
export type Decimales = (x: number, decimales: number) => string;

export class Regards {
  private echelle = 0;
  private alleleSeul = -1;      // the allele drawn alone, from 0; -1: every allele
  private deuxAlleles = false;
  private populations = 1;

  constructor(private readonly change: () => void) {
    $<HTMLSelectElement>("echelle").addEventListener("change", (e) => {
      this.echelle = (e.target as HTMLSelectElement).selectedIndex;
      this.change();
    });
    kSeuls.forEach((s, a) => $(s.id).addEventListener("click", () => {
      this.alleleSeul = this.alleleSeul === a ? -1 : a;
      this.Accorde(this.deuxAlleles ? 2 : 0, this.populations);
      this.change();
    }));
    $("suivie").addEventListener("change", () => {
      this.Suit(Number($<HTMLInputElement>("suivie").value));
    });
  }

  // A click on a graph: the population whose curve passes there is followed; a click away
  // from every curve lets it go.
  Clic(graphe: Graphe, e: MouseEvent): void {
    if (this.populations > 1) {
      const p = graphe.PopulationPres(e.offsetX, e.offsetY);
      this.Suit(p === null ? 0 : p + 1);
    }
  }

  // The population followed, from 1; 0 for none, and beyond the run's: none.
  private Suit(population: number): void {
    const p = Number.isInteger(population) && population >= 0 && population <= this.populations ? population : 0;
    $<HTMLInputElement>("suivie").value = String(p);
    this.change();
  }

  // Followed, from 0; none with one population alone.
  Suivie(): number | null {
    const p = Number($<HTMLInputElement>("suivie").value);
    return this.populations > 1 && p > 0 ? p - 1 : null;
  }

  // To the run shown (or the settings): one allele alone of two only, a population to
  // follow among several.
  Accorde(alleles: number, populations: number): void {
    this.deuxAlleles = alleles === 2;
    kSeuls.forEach((s, a) => {
      const bouton = $<HTMLButtonElement>(s.id);
      bouton.disabled = !this.deuxAlleles;
      bouton.setAttribute("aria-pressed", String(this.deuxAlleles && this.alleleSeul === a));
    });
    const champ = $<HTMLInputElement>("suivie");
    if (populations !== this.populations) {
      this.populations = populations;
      champ.max = String(populations);
      if (Number(champ.value) > populations) {
        champ.value = "0";  // beyond the new number: none, rather than the last
      }
    }
    $("suivie-place").hidden = populations < 2;
  }

  // The series of the frequency graph left out: the other allele of two, when one is drawn
  // alone.
  Cachees(alleles: number): boolean[] {
    return Array.from({ length: alleles }, (_, a) => alleles === 2 && this.alleleSeul === 1 - a);
  }

  EchelleDesFrequences(separateur: string): Echelle {
    const e = kEchelles[this.echelle];
    return { max: e.max, decimales: e.decimales, separateur };
  }

  // What the pointer reads, as the desktop writes it: "gén. 57 · pop. 3 · Allèle 1 : 23,4 %",
  // per cents to a tenth and to a hundredth below 1 %, counts whole.
  Lecture(noms: string[], pourcent: boolean, populations: number, decimales: Decimales): (l: Lecture) => string {
    return (l) => {
      let texte = tf("gén. %d", l.generation);
      if (l.serie === null) {
        return texte;
      }
      if (populations > 1) {
        texte += kEntreTextes + tf("pop. %u", l.population + 1);
      }
      const valeur = decimales(l.valeur, !pourcent ? 0 : Math.abs(l.valeur) < 1 ? 2 : 1) + (pourcent ? " %" : "");
      return texte + kEntreTextes + tf("%s : %s", noms[l.serie], valeur);
    };
  }

  // The names of the choices, in the page's language.
  Traduit(): void {
    const liste = $<HTMLSelectElement>("echelle");
    liste.replaceChildren(...kEchelles.map((e) => Object.assign(new Option(t(e.nom)), { title: t(e.bulle) })));
    liste.selectedIndex = this.echelle;
    for (const s of kSeuls) {
      $(s.id).textContent = t(s.nom);
      $(s.id).title = t(s.bulle);
    }
    const bulle = t("La population suivie, tracée en gras par-dessus les autres (0 : aucune) ; un clic sur une courbe la choisit aussi");
    $("suivie").title = bulle;
    $("suivie-nom").title = bulle;
  }
}
