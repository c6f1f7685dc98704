// What the help books cost the page: its size with them and without them (the same page with
// its books' block emptied), whole and gzipped; its time to a first generation opened from
// a file with a link that runs, both pages in turn, in a browser already started; and the
// time from the Help button to the book's first page shown, which opens the packed books.
//   node bench/web/livres.mjs [N]      (after scripts/web; N rounds, 10 by default)
import { mkdtempSync, readFileSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";
import { kPage } from "../../web/tests/commun.mjs";
import { Navigateur } from "../../web/tests/navigateur.mjs";
import { Resume } from "./mesures.mjs";

const tours = Number(process.argv[2] ?? 10);
const avec = readFileSync(kPage, "utf8");
const sansLivres = avec.replace(/(<script type="application\/octet-stream" id="livres">)[^<]*/, "$1");
const kSans = join(mkdtempSync(join(tmpdir(), "morvane-")), "morvane.html");
writeFileSync(kSans, sansLivres);

const taille = (html) => `${(Buffer.byteLength(html) / 1024).toFixed(0)} KB, gzipped ${(gzipSync(html, { level: 9 }).length / 1024).toFixed(0)} KB`;
console.log(`size with the books ${taille(avec)}; without ${taille(sansLivres)}`);

const navigateur = await Navigateur();

// Milliseconds from opening the file to the model loaded, and to a first generation shown.
async function PremiereGeneration(fichier, avecLeLivre) {
  const contexte = await navigateur.newContext();
  const page = await contexte.newPage();
  const debut = Date.now();
  await page.goto(pathToFileURL(fichier).href + "#founders=100&cap=100&fertility=2.5&populations=20&seed=5&run");
  await page.waitForSelector("body[data-pret='1']");
  const pret = Date.now() - debut;
  await page.waitForFunction(() => Number(document.body.dataset.calculees) >= 1);
  const premiere = Date.now() - debut;
  // The book, opened once the run is shown.
  const aide = Date.now();
  if (avecLeLivre) {
    await page.click("#aide");
    await page.waitForFunction(() => document.querySelector("#livre-page h2") !== null);
  }
  const livre = Date.now() - aide;
  await contexte.close();
  return { pret, premiere, livre };
}

const mesures = { avec: [], sans: [] };
for (let i = 0; i < tours; ++i) {
  mesures.avec.push(await PremiereGeneration(kPage, true));
  mesures.sans.push(await PremiereGeneration(kSans, false));
}
console.log(`${tours} rounds, milliseconds (min / median / max), from file://:`);
for (const [nom, m] of [["with the books", mesures.avec], ["without", mesures.sans]]) {
  console.log(`  ${nom}: the model loaded ${Resume(m.map((x) => x.pret))}, a first generation shown ${Resume(m.map((x) => x.premiere))}`);
}
console.log(`  Help to the book's first page (the books opened): ${Resume(mesures.avec.map((x) => x.livre))}`);
await navigateur.close();
