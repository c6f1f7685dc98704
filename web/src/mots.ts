// The page's words: the desktop program's dictionary, exported at build time, looked up by
// the French text as the program looks them up. 0 French, 1 English, 2 Spanish.
import entrees from "virtuel:mots";

export type Langue = 0 | 1 | 2;

const parCle = new Map<string, [string, string, string]>(entrees.map((e) => [e[0], e]));
let langue: Langue = 0;
// The keys asked for that the dictionary lacks: none, which the page's tests check.
export const manquants = new Set<string>();

export function LangueActuelle(): Langue {
  return langue;
}

export function ChoisitLangue(l: Langue): void {
  langue = l;
  document.documentElement.lang = ["fr", "en", "es"][l];
}

// The start language: French or Spanish when the browser prefers them, English otherwise.
export function LangueDuNavigateur(preferees: readonly string[]): Langue {
  const premiere = (preferees[0] ?? "").toLowerCase();
  return premiere.startsWith("fr") ? 0 : premiere.startsWith("es") ? 2 : 1;
}

// Every entry's French key and its text in the current language.
export function MotsDeLaLangue(): [string, string][] {
  return entrees.map((e) => [e[0], e[langue]]);
}

// A French key in the current language.
export function t(cle: string): string {
  const entree = parCle.get(cle);
  if (!entree) {
    manquants.add(cle);
    return cle;
  }
  return entree[langue];
}

// A text given in any of the three languages, in the current one: the last entry in key
// order that holds it, as the program's TraduitTexte.
export function TraduitTexte(texte: string): string {
  for (let i = entrees.length - 1; i >= 0; --i) {
    if (entrees[i].includes(texte)) {
      return entrees[i][langue];
    }
  }
  return texte;
}

// A key with fields %u, %d and %s filled in order, as the program's Format.
export function tf(cle: string, ...valeurs: (string | number)[]): string {
  let i = 0;
  return t(cle).replace(/%[uds]/g, () => String(valeurs[i++]));
}

// The decimal separator: a comma in French and Spanish, a point in English.
export function Separateur(): string {
  return langue === 1 ? "." : ",";
}
