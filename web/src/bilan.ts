// The summary of a finished run and the tally of the runs made with the same settings, in
// the desktop's words and order (fenetre/bilan.cpp).
import { t, tf } from "./mots";

export interface Bilan {
  fixations: number[];
  polymorphes: number;
  eteintes: number;
  sommeDesFixations: number;
}

// x with one decimal in the page's language.
type Decimale = (x: number) => string;

function Fixees(b: Bilan): number {
  return b.fixations.reduce((s, f) => s + f, 0);
}

function LignesDesDevenirs(b: Bilan, decimale: Decimale, fixe: (a: number, n: number) => string): string[] {
  const lignes = b.fixations.map((n, a) => fixe(a + 1, n));
  lignes.push(tf("polymorphes : %u, éteintes : %u", b.polymorphes, b.eteintes));
  if (Fixees(b) > 0) {
    lignes.push(tf("fixation moyenne : gén. %s", decimale(b.sommeDesFixations / Fixees(b))));
  }
  return lignes;
}

export function LignesDuBilan(b: Bilan, populations: number, decimale: Decimale): string[] {
  return [tf("Populations : %u", populations), ...LignesDesDevenirs(b, decimale, (a, n) => tf("allèle %u fixé : %u", a, n))];
}

export interface Cumul {
  mesures: number;
  populations: number;
  bilan: Bilan;
  reglages: string;
  graines: number[];
  repetee: boolean;
  Compte(b: Bilan, populations: number, reglages: string, graine: number): void;
}

export function NouveauCumul(): Cumul {
  return {
    mesures: 0,
    populations: 0,
    bilan: { fixations: [], polymorphes: 0, eteintes: 0, sommeDesFixations: 0 },
    reglages: "",
    graines: [],
    repetee: false,
    // A run that went to its end: counted with the others, the first of a new tally when
    // its settings differ, or not counted when it repeats one of them (the same seed).
    Compte(b, populations, reglages, graine) {
      if (this.mesures === 0 || reglages !== this.reglages || b.fixations.length !== this.bilan.fixations.length) {
        Object.assign(this, NouveauCumul(), { reglages, bilan: { ...b, fixations: b.fixations.map(() => 0), polymorphes: 0, eteintes: 0, sommeDesFixations: 0 } });
      }
      this.repetee = this.graines.includes(graine);
      if (this.repetee) {
        return;
      }
      this.graines.push(graine);
      ++this.mesures;
      this.populations += populations;
      this.bilan.fixations = this.bilan.fixations.map((f, a) => f + b.fixations[a]);
      this.bilan.polymorphes += b.polymorphes;
      this.bilan.eteintes += b.eteintes;
      this.bilan.sommeDesFixations += b.sommeDesFixations;
    },
  };
}

// The tally's lines: nothing until it holds two runs, but that the last repeated one.
export function LignesDuCumul(c: Cumul, decimale: Decimale): string[] {
  const repetition = c.repetee ? [t("La même mesure qu'une mesure déjà comptée (même graine) : pas comptée deux fois.")] : [];
  if (c.mesures < 2) {
    return repetition;
  }
  const fois = (n: number) => (n === 1 ? t("1 fois") : tf("%u fois", n));
  return [
    tf("Sur %u mesures, %s populations :", c.mesures, c.populations),
    ...LignesDesDevenirs(c.bilan, decimale, (a, n) => tf("allèle %u fixé %s", a, fois(n))),
    ...repetition,
  ];
}
