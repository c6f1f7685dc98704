// What the page asks its workers of the lower graph's views, and what they answer
// (web/module/vues.h): each request names its own number, which its answer gives back.

// The heterozygosity's sums or an allele's counts of generations debut ... derniere, the
// worker adding its slice's populations to the rows given (a row of `colonnes` numbers a
// generation); a population's genotypes at a generation; the genotypes' lines of every
// population of the slice.
export type DemandeDeVue = { type: "vue"; demande: number } & (
  | { vue: "heterozygotie"; debut: number; derniere: number; rangs: Float64Array }
  | { vue: "distribution"; allele: number; debut: number; derniere: number; rangs: Float64Array }
  | { vue: "genotypes"; population: number; generation: number }
  | { vue: "lignesGenotypes" }
);

export type ReponseDeVue = { type: "vue"; demande: number } & (
  | { rangs: Float64Array }
  | { texte: string }
);

// The numbers of a generation's row of each view's sums.
export const kColonnesHeterozygotie = 5;
export const kColonnesDistribution = 22;
