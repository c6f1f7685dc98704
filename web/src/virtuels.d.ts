// What scripts/web gives the bundle at build time: the dictionary that morvane-mots
// exports, the model's module and the workers' code, as text, and the exercises' files.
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
declare module "virtuel:exercices" {
  // The exercises in the books' order, each by its name and the French key of its title,
  // and each one's settings file.
  const exercices: { liste: { nom: string; titre: string }[]; fichiers: Record<string, string> };
  export default exercices;
}
