// What the page and its workers say to each other.
import type { DemandeDeVue, ReponseDeVue } from "./messagesvues";

// How a worker's slice stands (mv_etat).
export interface Etat {
  generations: number;
  total: number;
  populations: number;
  panmixies: number;
  vivantes: number;
  fixations: number[];
  polymorphes: number;
  eteintes: number;
  sommeDesFixations: number;
}

// Each names the run it is about, and each answer the run of its request.
export type Demande = { course: number } & (
  | { type: "demarre"; texte: string; graine: number; premiere: number; nombre: number }
  | { type: "prolonge"; generations: number }
  // Up to `generations` more, for at most `budget` milliseconds of computing.
  | { type: "avance"; generations: number; budget: number }
  | { type: "csv"; exacte: boolean }
  | { type: "arrete" }
  | DemandeDeVue
);

export type Reponse = { course: number } & (
  // The generations made since the last answer: per generation, per population of the
  // slice, the headcount and each allele's frequency in per cent.
  | { type: "points"; points: Float32Array; etat: Etat }
  | { type: "csv"; texte: string }
  | ReponseDeVue
);
