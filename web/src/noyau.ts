// The model's module, as the page and each worker load it from the text built into the
// page: its C interface (web/module/interface.cpp) wrapped for TypeScript.
import texteDuModule from "virtuel:module";

export interface Instance {
  ccall(nom: string, retour: string | null, types: string[], args: unknown[]): any;
  HEAPF32: Float32Array;
  HEAPF64: Float64Array;
}
type Fabrique = () => Promise<Instance>;

// A row of the table of settings (web/module/interface.cpp, mv_table).
export interface Rangee {
  cle: string;
  sorte: "entier" | "decimal" | "parAllele" | "parPaire" | "goulot" | "ouiNon" | "affichage";
  groupe: "population" | "force" | "lot" | "affichage";
  nom: string;  // a key of the dictionary
  unite: number;
  decimales: number;
  min: number;
  max: number;
  defaut: string | null;
  panneau: boolean;
}

// Settings read: their text as a settings file writes them, each value by key, each row's
// numbers as the settings window shows them and the panel's texts; or the English sentence
// of the refusal.
export type Lecture =
  | { ok: true; texte: string; valeurs: Record<string, string>; nombres: Record<string, (string | null)[]>; panneau: Record<string, string>; affichage?: "contrast" | "normal" }
  | { ok: false; phrase: string };

export function ChargeModule(): Promise<Instance> {
  const fabrique = new Function(texteDuModule + "\nreturn MorvaneModule;")() as Fabrique;
  return fabrique();
}

// The floats the module returned at `adresse`, copied out of its memory.
export function Flottants(m: Instance, adresse: number, nombre: number): Float32Array {
  return m.HEAPF32.slice(adresse / 4, adresse / 4 + nombre);
}

// What the page asks of the model in its own thread: the settings and what is worked out
// from them alone.
export class Noyau {
  constructor(readonly m: Instance) {}

  static async Charge(): Promise<Noyau> {
    return new Noyau(await ChargeModule());
  }

  Table(): Rangee[] {
    return JSON.parse(this.m.ccall("mv_table", "string", [], []));
  }

  Lit(texte: string): Lecture {
    return JSON.parse(this.m.ccall("mv_lit", "string", ["string"], [texte]));
  }

  // A settings file's bytes (null: the browser could not read it), read as the program
  // reads a file; the display it names, if any.
  LitFichier(octets: Uint8Array | null): Lecture {
    const o = octets ?? new Uint8Array(0);
    return JSON.parse(this.m.ccall("mv_lit_fichier", "string", ["array", "number", "number"], [o, o.length, octets ? 1 : 0]));
  }

  // The settings after the i-th number of a setting is set to x as the settings window
  // sets it (web/module/interface.cpp, mv_fixe).
  Fixe(texte: string, cle: string, i: number, x: number): string {
    return this.m.ccall("mv_fixe", "string", ["string", "string", "number", "number"], [texte, cle, i, x]);
  }

  // The message of the last settings refused, naming them `nom`, from its sentence in the
  // page's language.
  Message(nom: string, phrase: string): string {
    return this.m.ccall("mv_message", "string", ["string", "string"], [nom, phrase]);
  }

  Commande(texte: string, graine: number, generations: number): string {
    return this.m.ccall("mv_commande", "string", ["string", "number", "number"], [texte, graine, generations]);
  }

  EnTete(nbAlleles: number): string {
    return this.m.ccall("mv_entete", "string", ["number"], [nbAlleles]);
  }

  // For each generation, each allele's expected frequency in per cent.
  Attendue(texte: string, generations: number): Float32Array {
    const adresse = this.m.ccall("mv_attendue", "number", ["string", "number"], [texte, generations]);
    return Flottants(this.m, adresse, this.m.ccall("mv_nb_points", "number", [], []));
  }

  // The page's words in its language, for the captions that the model writes.
  Mots(entrees: [string, string][], separateur: string): void {
    const texte = entrees.map(([cle, mot]) => `${cle}\x1f${mot}\x1e`).join("");
    this.m.ccall("mv_mots", null, ["string", "number"], [texte, separateur.charCodeAt(0)]);
  }

  // The graphs' caption of these settings, a text each, with this seed (none: null).
  Legende(texte: string, graine: number | null): string[] {
    return this.m.ccall("mv_legende", "string", ["string", "number"], [texte, graine ?? -1]).split("\n").filter((l: string) => l !== "");
  }

  Decimales(x: number, decimales: number): string {
    return this.m.ccall("mv_decimales", "string", ["number", "number"], [x, decimales]);
  }
}
