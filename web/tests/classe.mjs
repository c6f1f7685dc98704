// What the tests of the classroom's commands share: the files the page offers, settings
// files given to it as through its file picker, and settings files written for morvane-sim.
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { execFileSync } from "node:child_process";
import { kRunner } from "./commun.mjs";

async function Octets(telechargement) {
  const morceaux = [];
  for await (const m of await telechargement.createReadStream()) {
    morceaux.push(m);
  }
  return Buffer.concat(morceaux);
}

// The file that `action` makes the page offer: its name and its bytes.
export async function Telechargement(page, action) {
  const [d] = await Promise.all([page.waitForEvent("download"), action()]);
  return { nom: d.suggestedFilename(), octets: await Octets(d) };
}

// A settings file given to the page through its Open settings button's file picker.
export async function OuvreLeFichier(page, nom, octets) {
  const [choix] = await Promise.all([page.waitForEvent("filechooser"), page.click("#ouvre")]);
  await choix.setFiles({ name: nom, mimeType: "application/octet-stream", buffer: Buffer.from(octets) });
}

// A file of these bytes under this name in a folder of its own.
export function FichierTemporaire(nom, octets) {
  const chemin = join(mkdtempSync(join(tmpdir(), "morvane-")), nom);
  writeFileSync(chemin, octets);
  return chemin;
}

// What morvane-sim writes on stdout, or on stderr with its exit status, for these
// arguments, run in `dossier`.
export function RunnerDans(dossier, args) {
  try {
    return { sortie: execFileSync(kRunner, args, { cwd: dossier, maxBuffer: 1 << 30, stdio: ["ignore", "pipe", "pipe"] }).toString("utf8"), statut: 0 };
  } catch (e) {
    return { erreur: e.stderr.toString("utf8"), statut: e.status };
  }
}

export const kExercices = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "donnees", "exercices");

export function Exercice(nom) {
  return readFileSync(join(kExercices, `${nom}.morvane`), "utf8");
}
