// A worker's answers about the lower graph's views, from its own copy of the model's slice.
import { type Instance } from "./noyau";
import type { DemandeDeVue, ReponseDeVue } from "./messagesvues";

// The rows given, with the slice's populations added to them.
function Ajoute(m: Instance, rangs: Float64Array, ajoute: () => number): Float64Array {
  const adresse = m.ccall("mv_tampon", "number", ["number"], [rangs.length]);
  m.HEAPF64.set(rangs, adresse / 8);
  const rendu = ajoute();
  return m.HEAPF64.slice(rendu / 8, rendu / 8 + rangs.length);
}

export function RepondVue(m: Instance, d: DemandeDeVue): ReponseDeVue {
  const reponse = { type: "vue" as const, demande: d.demande };
  switch (d.vue) {
    case "heterozygotie":
      return { ...reponse, rangs: Ajoute(m, d.rangs, () => m.ccall("mv_heterozygotie", "number", ["number", "number"], [d.debut, d.derniere])) };
    case "distribution":
      return {
        ...reponse,
        rangs: Ajoute(m, d.rangs, () => m.ccall("mv_distribution", "number", ["number", "number", "number"], [d.allele, d.debut, d.derniere])),
      };
    case "genotypes":
      return { ...reponse, texte: m.ccall("mv_genotypes", "string", ["number", "number"], [d.population, d.generation]) };
    case "lignesGenotypes":
      return { ...reponse, texte: m.ccall("mv_lignes_genotypes", "string", [], []) };
  }
}
