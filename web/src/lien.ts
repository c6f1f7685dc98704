// A run shared as a link: the settings and seed in the address's fragment, with the
// settings files' keys and values ("#founders=100&cap=100&seed=5", lists comma-separated),
// and "run" to run them at once.

export interface Lien {
  texte: string;  // the fragment's settings as a settings file's lines
  lance: boolean;
}

// The settings file that a fragment gives: a "key = value" line for each of its pairs, in
// order, so that a wrong pair gets the settings files' message with its place as the line.
export function LitLeLien(fragment: string): Lien {
  const morceaux = fragment.replace(/^#/, "").split("&").filter((m) => m !== "");
  let lance = false;
  const lignes: string[] = [];
  for (const morceau of morceaux) {
    let texte: string;
    try {
      texte = decodeURIComponent(morceau.replace(/\+/g, " "));
    } catch {
      texte = morceau;
    }
    if (texte === "run") {
      lance = true;
      lignes.push("# run");  // a line still, so that the others keep their places
      continue;
    }
    const egal = texte.indexOf("=");
    lignes.push(egal < 0 ? texte : `${texte.slice(0, egal)} = ${texte.slice(egal + 1)}`);
  }
  return { texte: lignes.map((l) => l.replace(/[\r\n]/g, " ") + "\n").join(""), lance };
}

// The fragment of these values (by key, lists comma-separated), those left at their
// default (`defauts`) left out.
export function FragmentDe(valeurs: Record<string, string>, defauts: Record<string, string | null>): string {
  const paires: string[] = [];
  for (const [cle, valeur] of Object.entries(valeurs)) {
    if (defauts[cle] !== valeur) {
      paires.push(`${cle}=${encodeURIComponent(valeur).replace(/%2C/g, ",")}`);
    }
  }
  return paires.join("&");
}
