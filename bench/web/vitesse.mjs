// The page against native morvane-sim, in Debian's chromium, each pair in turn so that a
// drift of the machine's speed falls on both: the heavy case (10000 founders, cap 10000,
// fertility 2.5, 4 alleles, 1000 generations: one population, one worker) against
// morvane-sim writing its CSV; 1000 populations of 100 over 1000 generations with two
// workers against morvane-sim --jobs 2; the page's size, whole and gzipped; and its time to
// a first generation opened from a file with a link that runs, in a browser already started.
//   node bench/web/vitesse.mjs [N]      (after scripts/web; N pairs, 5 by default)
import { execFileSync } from "node:child_process";
import { readFileSync } from "node:fs";
import { gzipSync } from "node:zlib";
import { pathToFileURL } from "node:url";
import { kPage, kRunner } from "../../web/tests/commun.mjs";
import { AttendLaFin, Navigateur, Ouvre } from "../../web/tests/navigateur.mjs";
import { Resume } from "./mesures.mjs";

const tours = Number(process.argv[2] ?? 5);
const navigateur = await Navigateur();

// Milliseconds of the page's run of these settings, from Run to its end, with so many
// processors for its workers.
async function Page(lien, processeurs) {
  const contexte = await navigateur.newContext({ viewport: { width: 1366, height: 768 } });
  await contexte.addInitScript((n) => Object.defineProperty(Navigator.prototype, "hardwareConcurrency", { get: () => n }), processeurs);
  const page = await contexte.newPage();
  await page.goto(pathToFileURL(kPage).href + "#" + lien);
  await page.waitForSelector("body[data-pret='1']");
  await page.click("#lance");
  await AttendLaFin(page, 600000);
  // From Run to the end of the run, as the page measures it.
  const duree = Number(await page.getAttribute("body", "data-duree"));
  await contexte.close();
  return duree;
}

function Natif(args) {
  const debut = Date.now();
  execFileSync(kRunner, args, { stdio: ["ignore", "ignore", "inherit"], maxBuffer: 1 << 30 });
  return Date.now() - debut;
}

const cas = [
  { nom: "heavy case, one population", lien: "founders=10000&cap=10000&fertility=2.5&alleles=4&generations=1000&seed=2026", processeurs: 1,
    natif: "--seed 2026 --founders 10000 --cap 10000 --fertility 2.5 --alleles 4 --generations 1000 --jobs 1" },
  { nom: "1000 populations of 100, 1000 generations, 2 workers / --jobs 2",
    lien: "founders=100&cap=100&fertility=2.5&populations=1000&generations=1000&seed=2026", processeurs: 2,
    natif: "--seed 2026 --runs 1000 --jobs 2 --founders 100 --cap 100 --fertility 2.5 --alleles 2 --generations 1000" },
];

console.log(`${tours} pairs, milliseconds and ratios (min / median / max):`);
for (const c of cas) {
  const page = [];
  const natif = [];
  const rapports = [];
  for (let i = 0; i < tours; ++i) {
    page.push(await Page(c.lien, c.processeurs));
    natif.push(Natif(c.natif.split(" ")));
    rapports.push(page[i] / natif[i]);
  }
  console.log(`  ${c.nom}:\n    page ${Resume(page)}   morvane-sim ${Resume(natif)}   page / morvane-sim ${Resume(rapports, 2)}`);
}

const html = readFileSync(kPage);
console.log(`  size: ${(html.length / 1024).toFixed(0)} KB, gzipped ${(gzipSync(html, { level: 9 }).length / 1024).toFixed(0)} KB`);

const premiere = [];
const pret = [];
for (let i = 0; i < tours; ++i) {
  const contexte = await navigateur.newContext();
  const page = await contexte.newPage();
  const debut = Date.now();
  await page.goto(pathToFileURL(kPage).href + "#founders=100&cap=100&fertility=2.5&populations=20&seed=5&run");
  await page.waitForSelector("body[data-pret='1']");
  pret.push(Date.now() - debut);
  await page.waitForFunction(() => Number(document.body.dataset.calculees) >= 1);
  premiere.push(Date.now() - debut);
  await contexte.close();
}
console.log(`  from file://, the model loaded ${Resume(pret)}, a first generation shown ${Resume(premiere)}`);
await navigateur.close();
