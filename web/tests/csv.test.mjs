// The page's exported data are morvane-sim's bytes for the same settings and seed, over a
// table of cases; the note's command computes them again.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { ArgumentsDeLaNote, Exporte, kPage, Runner } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

// Each case: the link's fragment, what the page does after its run (continue so many
// times), and morvane-sim's arguments for the same run written independently of the page.
const cas = [
  { nom: "the defaults, one population", lien: "seed=1", runner: "--seed 1 --founders 300 --cap 2000 --generations 100 --fertility 2.1" },
  { nom: "three alleles with lethality", lien: "alleles=3&frequencies=0.2,0.3,0.5&lethalities=0.5,0,0.1&founders=500&cap=800&fertility=2.5&generations=300&seed=7",
    runner: "--seed 7 --alleles 3 --freq 0.2,0.3,0.5 --lethal 0.5,0,0.1 --founders 500 --cap 800 --fertility 2.5 --generations 300" },
  { nom: "four alleles, 200 populations", lien: "alleles=4&populations=200&founders=50&cap=50&fertility=3&generations=150&seed=11",
    runner: "--seed 11 --runs 200 --alleles 4 --founders 50 --cap 50 --fertility 3 --generations 150" },
  { nom: "a long run", lien: "founders=2000&cap=2000&fertility=2.5&generations=1000&seed=3",
    runner: "--seed 3 --founders 2000 --cap 2000 --fertility 2.5 --generations 1000" },
  { nom: "a run continued twice", lien: "founders=100&cap=100&fertility=2.5&populations=5&generations=100&seed=9", continue: 2,
    runner: "--seed 9 --runs 5 --founders 100 --cap 100 --fertility 2.5 --generations 300" },
  { nom: "seed 0", lien: "seed=0&populations=3", runner: "--seed 0 --runs 3" },
  { nom: "the largest seed", lien: "seed=4294967295&populations=3", runner: "--seed 4294967295 --runs 3" },
  { nom: "every force but migration, through the link", lien: "alleles=3&heterozygote_lethalities=0.1,0.2,0&mutations=0.001,0.002,0&bottleneck=20,10,5&founders=100&cap=100&fertility=2.5&populations=8&generations=80&seed=21",
    runner: "--seed 21 --runs 8 --alleles 3 --het-lethal 0.1,0.2,0 --mutation 0.001,0.002,0 --bottleneck 20,10,5 --founders 100 --cap 100 --fertility 2.5 --generations 80" },
  { nom: "islands exchanging migrants", lien: "migration=0.05&founders=50&cap=50&fertility=2.5&populations=6&generations=120&seed=3",
    runner: "--seed 3 --runs 6 --migration 0.05 --founders 50 --cap 50 --fertility 2.5 --generations 120" },
];

for (const c of cas) {
  test(`CSV: ${c.nom}`, async () => {
    const page = await Ouvre(navigateur, kPage, { fragment: c.lien + "&run" });
    await AttendLaFin(page);
    for (let i = 0; i < (c.continue ?? 0); ++i) {
      await page.click("#continue");
      await page.waitForSelector("body[data-phase='marche'], body[data-phase='finie']");
      await AttendLaFin(page);
    }
    const { csv, note, nom, nomDeLaNote } = await Exporte(page);
    const attendu = Runner(c.runner.split(" "));
    assert.equal(csv, attendu);
    assert.equal(Runner(ArgumentsDeLaNote(note)), attendu);
    assert.equal(nomDeLaNote, nom + ".txt");
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

test("CSV: a run stopped part way is the run of the generations it made, and its note says so", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=1000&cap=1000&populations=40&generations=1000&fertility=2.5&seed=4" });
  await page.selectOption("#vitesse", { index: 1 });  // 100 generations a second
  await page.click("#lance");
  await page.waitForFunction(() => Number(document.body.dataset.calculees) > 20);
  await page.keyboard.press("Escape");
  await page.waitForSelector("body[data-phase='arretee']");
  await page.waitForFunction(() => !document.querySelector("#exporte").disabled);
  const { csv, note } = await Exporte(page);
  const calculees = Number(await page.evaluate(() => document.body.dataset.calculees));
  assert.ok(calculees < 1000);
  assert.equal(csv, Runner(`--seed 4 --runs 40 --founders 1000 --cap 1000 --fertility 2.5 --generations ${calculees}`.split(" ")));
  assert.match(note, new RegExp(`generation ${calculees - 1}\\.`));
  await page.context().close();
});
