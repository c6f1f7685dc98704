// Settings files through the page's file picker and downloads are the desktop's: a file
// saved by the page runs in morvane-sim --settings as in the page, a file written for the
// desktop runs in the page as in morvane-sim, a wrong file gets the same message and
// changes nothing, and the display goes with the file as it goes in the window.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { dirname, basename } from "node:path";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { Exporte, kPage } from "./commun.mjs";
import { Exercice, FichierTemporaire, OuvreLeFichier, RunnerDans, Telechargement } from "./classe.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

// The CSV of a run of the page's current settings, as its Export button writes it.
async function CsvDeLaPage(page) {
  await page.click("#lance");
  await AttendLaFin(page);
  return (await Exporte(page)).csv;
}

test("files: settings saved by the page run in morvane-sim --settings as in the page, every force on", async () => {
  const page = await Ouvre(navigateur, kPage, {
    fragment: "alleles=3&frequencies=0.2,0.3,0.5&lethalities=0.5,0,0.1&heterozygote_lethalities=0.1,0,0.05&mutations=0.001,0,0.002" +
              "&bottleneck=20,30,5&founders=100&cap=100&fertility=3&generations=60&populations=4&seed=8",
  });
  const { nom, octets } = await Telechargement(page, () => page.click("#enregistre"));
  assert.equal(nom, "settings.morvane");
  assert.equal(octets.toString("utf8"), await page.evaluate(() => window.morvane.reglages()));
  const chemin = FichierTemporaire(nom, octets);
  const runner = RunnerDans(dirname(chemin), ["--settings", basename(chemin)]);
  assert.equal(runner.statut, 0);
  assert.equal(await CsvDeLaPage(page), runner.sortie);
  await page.context().close();
});

test("files: a file written for the desktop (comments, CR LF, islands) runs in the page as in morvane-sim", async () => {
  const texte = "# a class's file\r\nalleles = 2\r\nfrequencies = 0.3, 0.7   # allele 1 rare\r\nfounders = 50\r\ncap = 50\r\n" +
                "fertility = 2.5\r\ngenerations = 80\r\npopulations = 5\r\nmigration = 0.05\r\nseed = 12\r\n";
  const chemin = FichierTemporaire("classe.morvane", texte);
  const runner = RunnerDans(dirname(chemin), ["--settings", "classe.morvane"]);
  const page = await Ouvre(navigateur, kPage);
  await OuvreLeFichier(page, "classe.morvane", texte);
  await page.waitForFunction(() => document.querySelector("#populations").value === "5");
  assert.equal(await page.textContent("#message"), "");
  assert.equal(await CsvDeLaPage(page), runner.sortie);
  assert.deepEqual(page.erreurs, []);
  await page.context().close();
});

test("files: an exercise's file opened from the picker gives morvane-sim's run of it", async () => {
  const texte = Exercice("ex_goulot");
  const chemin = FichierTemporaire("ex_goulot.morvane", texte);
  const page = await Ouvre(navigateur, kPage);
  await OuvreLeFichier(page, "ex_goulot.morvane", texte);
  await page.waitForFunction(() => document.querySelector("#populations").value === "20");
  assert.equal(await CsvDeLaPage(page), RunnerDans(dirname(chemin), ["--settings", "ex_goulot.morvane"]).sortie);
  await page.context().close();
});

// Wrong files: the message of morvane-sim for the same file under the same name (without
// its own prefix, and the name unquoted as the window writes it).
const refuses = [
  { nom: "unknown key", octets: Buffer.from("alleles = 2\nfoo = 3\n") },
  { nom: "a value out of range", octets: Buffer.from("cap = 100\nfounders = 20000\n") },
  { nom: "frequencies not adding up to 1", octets: Buffer.from("frequencies = 0.3, 0.3\n") },
  { nom: "a NUL byte", octets: Buffer.from("alleles = 2\u0000\n") },
  { nom: "no UTF-8 before a comment", octets: Buffer.from([0x63, 0x61, 0x70, 0xe9, 0x20, 0x3d, 0x20, 0x31, 0x0a]) },
  { nom: "a repeated key", octets: Buffer.from("cap = 100\r\ncap = 200\r\n") },
  { nom: "a bottleneck after the last generation", octets: Buffer.from("generations = 50\nbottleneck = 60, 10, 2\n") },
  { nom: "a display that is none", octets: Buffer.from("display = dark\n") },
  { nom: "too large", octets: Buffer.alloc(65537, "#") },
];

for (const r of refuses) {
  test(`files: ${r.nom} is refused with morvane-sim's message, nothing changed`, async () => {
    const chemin = FichierTemporaire("mauvais.morvane", r.octets);
    const runner = RunnerDans(dirname(chemin), ["--settings", "mauvais.morvane"]);
    assert.equal(runner.statut, 2);
    const attendu = runner.erreur.trim().replace(/^morvane-sim: --settings: /, "").replace("'mauvais.morvane'", "mauvais.morvane");
    const page = await Ouvre(navigateur, kPage, { fragment: "founders=70&cap=90" });
    const avant = await page.evaluate(() => window.morvane.reglages());
    await OuvreLeFichier(page, "mauvais.morvane", r.octets);
    await page.waitForFunction(() => document.querySelector("#message").textContent !== "");
    assert.equal(await page.textContent("#message"), attendu);
    assert.equal(await page.evaluate(() => window.morvane.reglages()), avant);
    await page.context().close();
  });
}

test("files: the message in the page's language names the file and its line", async () => {
  const page = await Ouvre(navigateur, kPage, { langue: "fr-FR" });
  await OuvreLeFichier(page, "réglages de la classe.morvane", "alleles = 2\nfoo = 3\n");
  await page.waitForFunction(() => document.querySelector("#message").textContent !== "");
  assert.match(await page.textContent("#message"), /^réglages de la classe\.morvane, ligne 2 : clé inconnue/);
  await page.context().close();
});

test("files: no file is opened during a run, with the desktop's words", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=1000&cap=1000&populations=40&generations=1000&seed=4" });
  await page.selectOption("#vitesse", { index: 5 });  // a generation a second
  await page.click("#lance");
  await page.waitForSelector("body[data-phase='marche']");
  const avant = await page.evaluate(() => window.morvane.reglages());
  await OuvreLeFichier(page, "autre.morvane", "cap = 200\n");
  await page.waitForFunction(() => document.querySelector("#message").textContent !== "");
  assert.equal(await page.textContent("#message"), "A run is in progress: stop it before loading other settings.");
  assert.equal(await page.evaluate(() => window.morvane.reglages()), avant);
  await page.context().close();
});

// The display goes with a file as in the window: a file that names it sets it, one that
// does not leaves it; a file saved in the high-contrast display says so.
const affichages = [
  { ligne: "display = contrast\n", avant: false, apres: true },
  { ligne: "display = normal\n", avant: true, apres: false },
  { ligne: "", avant: true, apres: true },
  { ligne: "", avant: false, apres: false },
];

for (const a of affichages) {
  test(`files: "${a.ligne.trim() || "no display"}" with the high contrast ${a.avant ? "on" : "off"} leaves it ${a.apres ? "on" : "off"}`, async () => {
    const page = await Ouvre(navigateur, kPage);
    if (a.avant) {
      await page.click("#contraste");
    }
    await OuvreLeFichier(page, "affichage.morvane", "cap = 300\n" + a.ligne);
    await page.waitForFunction(() => document.querySelector("#cap").value === "300");
    assert.equal(await page.getAttribute("#contraste", "aria-pressed"), String(a.apres));
    const { octets } = await Telechargement(page, () => page.click("#enregistre"));
    const texte = octets.toString("utf8");
    assert.equal(texte.endsWith("display = contrast\n"), a.apres);
    assert.equal(texte.includes("display"), a.apres);
    await page.context().close();
  });
}
