// A run shared as a link: settings set in the page, their link, and the page that the link
// opens holding the same settings; a wrong key or value gets the settings files' message
// and the page keeps its defaults.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { spawnSync } from "node:child_process";
import { mkdtempSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage, kRunner } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

async function Saisit(page, selecteur, valeur) {
  await page.fill(selecteur, valeur);
  await page.press(selecteur, "Enter");
}

test("link: the settings set in the page come back whole from their link", async () => {
  const page = await Ouvre(navigateur, kPage);
  await page.selectOption("#alleles", "3");
  await Saisit(page, "[data-allele='frequencies:0']", "20");
  await Saisit(page, "[data-allele='lethalities:2']", "35");
  for (const [champ, valeur] of [["#founders", "50"], ["#cap", "80"], ["#generations", "300"], ["#fertility", "3.1"],
                                 ["#populations", "7"], ["#seed", "4294967295"]]) {
    await Saisit(page, champ, valeur);
  }
  await page.check("#expected");
  const reglages = await page.evaluate(() => window.morvane.reglages());
  assert.match(reglages, /alleles = 3\nfrequencies = 0\.2, 0\.4, 0\.4\nlethalities = 0, 0, 0\.35\nfounders = 50\ncap = 80\n/);
  await page.click("#lien");
  const lien = page.url();
  assert.match(lien, /#alleles=3&frequencies=0\.2,0\.4,0\.4&/);
  const autre = await Ouvre(navigateur, kPage, { fragment: lien.slice(lien.indexOf("#") + 1) });
  assert.equal(await autre.evaluate(() => window.morvane.reglages()), reglages);
  assert.equal(await autre.inputValue("#seed"), "4294967295");
  assert.equal(await autre.isChecked("#expected"), true);
  await page.context().close();
  await autre.context().close();
});

test("link: 'run' in the link runs its settings at once, the seed the link gives", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=100&cap=100&fertility=2.5&populations=20&seed=5&run" });
  await page.waitForSelector("body[data-phase='finie']");
  assert.equal(await page.textContent("#p-seed"), "5");
  assert.match(await page.evaluate(() => window.morvane.lien()), /#founders=100&cap=100&fertility=2\.5&populations=20&seed=5$/);
  await page.context().close();
});

// morvane-sim's message for a settings file of these lines, from its line number on.
function MessageDuRunner(lignes) {
  const fichier = join(mkdtempSync(join(tmpdir(), "morvane-")), "lien.morvane");
  writeFileSync(fichier, lignes);
  const r = spawnSync(kRunner, ["--settings", fichier]);
  const message = r.stderr.toString("utf8").trim();
  return message.slice(message.indexOf(", line"));
}

const fautifs = [
  { lien: "founders=100&colour=red", lignes: "founders = 100\ncolour = red\n" },
  { lien: "cap=100&founders=20000", lignes: "cap = 100\nfounders = 20000\n" },
  { lien: "frequencies=0.2,0.2", lignes: "frequencies = 0.2,0.2\n" },
  { lien: "alleles=3&lethalities=0,0", lignes: "alleles = 3\nlethalities = 0,0\n" },
  { lien: "seed=12x", lignes: "seed = 12x\n" },
  { lien: "run&fertility", lignes: "# run\nfertility\n" },
];

for (const f of fautifs) {
  test(`link: ${f.lien} is refused with the settings files' message, the defaults kept`, async () => {
    const page = await Ouvre(navigateur, kPage, { fragment: f.lien });
    const defauts = await (await Ouvre(navigateur, kPage)).evaluate(() => window.morvane.reglages());
    const message = await page.textContent("#message");
    assert.equal(message, "the link" + MessageDuRunner(f.lignes));
    assert.equal(await page.evaluate(() => window.morvane.reglages()), defauts);
    assert.equal(await page.getAttribute("body", "data-phase"), "repos");
    await page.context().close();
  });
}

test("link: the message in the browser's language", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=100&colour=red", langue: "fr-FR" });
  assert.match(await page.textContent("#message"), /^le lien, ligne 2 : clé inconnue 'colour' \(les clés sont /);
  await page.context().close();
});
