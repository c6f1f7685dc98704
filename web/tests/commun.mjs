// What the page's tests share: where the page and native morvane-sim are, and the data the
// page exports.
import { execFileSync } from "node:child_process";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const racine = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
export const kDossier = process.env.MORVANE_WEB || join(racine, "build-web");
export const kPage = join(kDossier, "morvane.html");
export const kRunner = join(kDossier, "natif", "bin", "morvane-sim");

// morvane-sim's output for these arguments.
export function Runner(args) {
  return execFileSync(kRunner, args, { maxBuffer: 1 << 30 }).toString("utf8");
}

// The arguments of the morvane-sim command that a note gives (its second line), up to its
// redirection.
export function ArgumentsDeLaNote(note) {
  const ligne = note.split("\n")[1];
  return ligne.slice(0, ligne.indexOf(" > ")).split(" ").slice(1);
}

async function Texte(telechargement) {
  const morceaux = [];
  for await (const m of await telechargement.createReadStream()) {
    morceaux.push(m);
  }
  return Buffer.concat(morceaux).toString("utf8");
}

// The data and the note that the Export button downloads, with their names.
export async function Exporte(page) {
  const fichiers = [];
  const recus = new Promise((fait) => {
    page.on("download", async (d) => {
      fichiers.push({ nom: d.suggestedFilename(), texte: await Texte(d) });
      if (fichiers.length === 2) {
        fait();
      }
    });
  });
  await page.click("#exporte");
  await recus;
  const csv = fichiers.find((f) => f.nom.endsWith(".csv"));
  const note = fichiers.find((f) => f.nom.endsWith(".txt"));
  return { csv: csv.texte, note: note.texte, nom: csv.nom, nomDeLaNote: note.nom };
}
