// What the page asks of its own copy of the model about the forces' fields and the lower
// graph's views (web/module/interface.h, after mv_legende).
import type { Instance } from "./noyau";

// A field typed: the settings after it, as a settings file writes them, and the French key
// of the note that the settings window shows under the field, or "".
export interface Saisie {
  texte: string;
  note: string;
}

// Each genotype's fitness, w = 1 - its lethality, as the settings window writes it beside
// its field: the homozygotes of each allele, the heterozygotes in the order of all pairs.
export interface Selectives {
  homozygotes: string[];
  heterozygotes: string[];
}

export class ModuleDesVues {
  constructor(private readonly m: Instance) {}

  Saisie(texte: string, cle: string, i: number, saisie: string): Saisie {
    return JSON.parse(this.m.ccall("mv_saisie", "string", ["string", "string", "number", "string"], [texte, cle, i, saisie]));
  }

  // The forces that are on, a text each in the page's words (Noyau.Mots gives them).
  Forces(texte: string): string[] {
    return this.m.ccall("mv_forces", "string", ["string"], [texte]).split("\n").filter((l: string) => l !== "");
  }

  Selectives(texte: string): Selectives {
    return JSON.parse(this.m.ccall("mv_selectives", "string", ["string"], [texte]));
  }

  // The effective size of drift alone over the heterozygosity's rows of every generation
  // (0: none to quote), and morvane-sim --view's text of a view's rows.
  EffectifEfficace(rangs: Float64Array, generations: number): number {
    this.Donne(rangs);
    return this.m.ccall("mv_effectif_efficace", "number", ["number"], [generations]);
  }

  Lignes(vue: "heterozygotie" | "distribution", rangs: Float64Array, generations: number): string {
    this.Donne(rangs);
    return this.m.ccall(`mv_lignes_${vue}`, "string", ["number"], [generations]);
  }

  EnTeteGenotypes(nbAlleles: number): string {
    return this.m.ccall("mv_entete_genotypes", "string", ["number"], [nbAlleles]);
  }

  // The rows into the module's room for them.
  private Donne(rangs: Float64Array): void {
    const adresse = this.m.ccall("mv_tampon", "number", ["number"], [rangs.length]);
    this.m.HEAPF64.set(rangs, adresse / 8);
  }
}
