// What scripts/web gives the bundle at build time: the dictionary that morvane-mots
// exports, the model's module and the workers' code, as text.
declare module "virtuel:mots" {
  const entrees: [string, string, string][];
  export default entrees;
}
declare module "virtuel:module" {
  const texte: string;
  export default texte;
}
declare module "virtuel:travail" {
  const texte: string;
  export default texte;
}
