// The forces' tab: each force set through its fields gives morvane-sim's bytes for the same
// settings; the fields take what is typed as the settings window takes it, held within the
// ranges and rules of the table of settings with the window's notes; the panel and the
// caption name the forces that are on; a link carries them and gives them back.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { Exporte, kPage, Runner } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

// Typed in a field of the forces' tab ("cle:i", the i-th number of the setting), as a user
// types it, validated by Enter.
async function Tape(page, champ, texte) {
  const selecteur = `[data-force='${champ}']`;
  await page.fill(selecteur, texte);
  await page.press(selecteur, "Enter");
}

async function OuvreLesForces(lien, options = {}) {
  const page = await Ouvre(navigateur, kPage, { fragment: lien, ...options });
  await page.click("#onglet-forces");
  return page;
}

// Each case: the settings of the first tab in the link, what is then done in the forces'
// tab, and morvane-sim's arguments for the same run written independently of the page.
const cas = [
  { nom: "heterozygotes' lethalities", lien: "alleles=3&founders=200&cap=200&fertility=2.5&populations=4&generations=120&seed=3",
    tape: [["heterozygote_lethalities:0", "10"], ["heterozygote_lethalities:3", "25,5"]],
    runner: "--seed 3 --runs 4 --alleles 3 --het-lethal 0.1,0,0.255 --founders 200 --cap 200 --fertility 2.5 --generations 120" },
  { nom: "mutation per allele", lien: "founders=300&cap=300&fertility=2.5&populations=3&generations=200&seed=11",
    tape: [["mutations:0", "0,5"], ["mutations:1", "0.25 %"]],
    runner: "--seed 11 --runs 3 --mutation 0.005,0.0025 --founders 300 --cap 300 --fertility 2.5 --generations 200" },
  { nom: "migration among islands", lien: "founders=40&cap=40&fertility=2.5&populations=6&generations=150&seed=7",
    tape: [["migration:0", "5"]],
    runner: "--seed 7 --runs 6 --migration 0.05 --founders 40 --cap 40 --fertility 2.5 --generations 150" },
  { nom: "a bottleneck", lien: "founders=500&cap=500&fertility=2.5&populations=5&generations=100&seed=2",
    goulot: true, tape: [["bottleneck:0", "30"], ["bottleneck:1", "15"], ["bottleneck:2", "3"]],
    runner: "--seed 2 --runs 5 --bottleneck 30,15,3 --founders 500 --cap 500 --fertility 2.5 --generations 100" },
  { nom: "a bottleneck at the numbers proposed", lien: "founders=500&cap=500&fertility=2.5&populations=2&generations=100&seed=2",
    goulot: true, tape: [],
    runner: "--seed 2 --runs 2 --bottleneck 50,50,5 --founders 500 --cap 500 --fertility 2.5 --generations 100" },
  { nom: "every force, four alleles", lien: "alleles=4&founders=60&cap=60&fertility=3&populations=5&generations=100&seed=4294967295",
    goulot: true,
    tape: [["heterozygote_lethalities:2", "20"], ["heterozygote_lethalities:5", "7,5"], ["mutations:3", "1"], ["migration:0", "2,5"],
           ["bottleneck:0", "10"], ["bottleneck:1", "20"], ["bottleneck:2", "4"]],
    runner: "--seed 4294967295 --runs 5 --alleles 4 --het-lethal 0,0,0.2,0,0,0.075 --mutation 0,0,0,0.01 --migration 0.025 " +
            "--bottleneck 10,20,4 --founders 60 --cap 60 --fertility 3 --generations 100" },
];

for (const c of cas) {
  test(`forces: ${c.nom} set in its fields gives morvane-sim's CSV`, async () => {
    const page = await OuvreLesForces(c.lien);
    if (c.goulot) {
      await page.check("#goulot");
    }
    for (const [champ, texte] of c.tape) {
      await Tape(page, champ, texte);
    }
    await page.click("#lance");
    await AttendLaFin(page);
    const { csv } = await Exporte(page);
    assert.equal(csv, Runner(c.runner.split(" ")));
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

test("forces: what is typed is held within its range given the others, and the note says so", async () => {
  const page = await OuvreLesForces("alleles=3&cap=200&generations=100&populations=4&bottleneck=40,20,5");
  // Each: the field, what is typed, what the field shows then, and its note.
  const saisies = [
    ["heterozygote_lethalities:1", "12,5", "12.5", ""],
    ["heterozygote_lethalities:3", "150", "100.0", "held at max"],
    ["heterozygote_lethalities:0", "-4", "0.0", "held at min"],
    ["heterozygote_lethalities:0", "1e2", "0.0", "not a number"],
    ["mutations:2", "0.05", "0.05", ""],
    ["mutations:0", "0,123", "0.12", ""],
    ["mutations:1", "3", "1.00", "held at max"],
    ["migration:0", "80", "50.0", "held at max"],
    ["bottleneck:0", "150", "99", "held at max"],
    ["bottleneck:1", "300", "200", "held at max"],
    ["bottleneck:1", "1", "2", "held at min"],
    ["bottleneck:2", "0", "1", "held at min"],
    ["bottleneck:2", "abc", "1", "not a number"],
  ];
  for (const [champ, texte, montre, note] of saisies) {
    await Tape(page, champ, texte);
    const selecteur = `[data-force='${champ}']`;
    assert.equal(await page.inputValue(selecteur), montre, `${champ} ${texte}`);
    const notes = await page.$$eval(".note:not([hidden])", (n) => n.map((e) => e.textContent));
    assert.deepEqual(notes, note === "" ? [] : [note], `${champ} ${texte}`);
  }
  // The settings are those of the numbers shown, as a file writes them.
  assert.match(await page.evaluate(() => window.morvane.reglages()),
               /\nheterozygote_lethalities = 0, 0\.125, 1\nmutations = 0\.0012, 0\.01, 0\.0005\nmigration = 0\.5\nbottleneck = 99, 2, 1\n/);
  // Each heterozygote's fitness beside its field, w = 1 - its lethality.
  assert.deepEqual(await page.$$eval(".selective", (w) => w.filter((e) => e.checkVisibility({ visibilityProperty: true })).map((e) => e.textContent)),
                   ["w₁₂ = 1.000", "w₁₃ = 0.875", "w₂₃ = 0.000"]);
  // The generations and the cap coming down in the first tab hold the bottleneck within
  // them, as the settings window holds it.
  await page.click("#onglet-population");
  for (const [champ, valeur] of [["#generations", "30"], ["#cap", "10"]]) {
    await page.fill(champ, valeur);
    await page.press(champ, "Enter");
  }
  assert.match(await page.evaluate(() => window.morvane.reglages()), /\nbottleneck = 29, 2, 1\n/);
  await page.click("#onglet-forces");
  await Tape(page, "bottleneck:1", "500");
  assert.match(await page.evaluate(() => window.morvane.reglages()), /\nbottleneck = 29, 10, 1\n/);
  await page.context().close();
});

test("forces: the fields of the alleles and pairs in use, migration among two populations or more, a bottleneck's numbers while it is on", async () => {
  const page = await OuvreLesForces("alleles=3&populations=1");
  const visibles = (prefixe) => page.$$eval(`[data-force^='${prefixe}']`, (c) => c.filter((e) => e.checkVisibility({ visibilityProperty: true })).map((e) => e.dataset.force));
  assert.deepEqual(await visibles("heterozygote"), ["heterozygote_lethalities:0", "heterozygote_lethalities:1", "heterozygote_lethalities:3"]);
  assert.deepEqual(await visibles("mutations"), ["mutations:0", "mutations:1", "mutations:2"]);
  assert.equal(await page.isDisabled("[data-force='migration:0']"), true);
  for (let i = 0; i < 3; ++i) {
    assert.equal(await page.isDisabled(`[data-force='bottleneck:${i}']`), true);
  }
  // While it is off, its fields show what turning it on sets: the middle of the run, a tenth
  // of the cap, five generations.
  assert.deepEqual(await Promise.all([0, 1, 2].map((i) => page.inputValue(`[data-force='bottleneck:${i}']`))), ["50", "200", "5"]);
  await page.click("#onglet-population");
  await page.fill("#populations", "2");
  await page.press("#populations", "Enter");
  await page.selectOption("#alleles", "2");
  await page.click("#onglet-forces");
  assert.equal(await page.isDisabled("[data-force='migration:0']"), false);
  assert.deepEqual(await visibles("heterozygote"), ["heterozygote_lethalities:0"]);
  await page.check("#goulot");
  assert.equal(await page.isDisabled("[data-force='bottleneck:0']"), false);
  assert.match(await page.evaluate(() => window.morvane.reglages()), /\nbottleneck = 50, 200, 5\n/);
  await page.uncheck("#goulot");
  assert.doesNotMatch(await page.evaluate(() => window.morvane.reglages()), /bottleneck/);
  await page.context().close();
});

test("forces: the panel and the caption name those that are on, in the page's language", async () => {
  const cas = [
    { locale: "en-GB", forces: "Lethality 1-2: 5 % · Mutation 0.10 % · Migration 2 % · Bottleneck 50–54: 20" },
    { locale: "fr-FR", forces: "Létalité 1-2 : 5 % · Mutation 0,10 % · Migration 2 % · Goulot 50–54 : 20" },
    { locale: "es-ES", forces: null },
  ];
  for (const c of cas) {
    const page = await Ouvre(navigateur, kPage, {
      fragment: "heterozygote_lethalities=0.05&mutations=0.001,0.001&migration=0.02&populations=3&bottleneck=50,20,5", langue: c.locale });
    const forces = await page.textContent("#forces");
    if (c.forces) {
      assert.equal(forces, c.forces);
    }
    assert.ok((await page.textContent("#legende")).endsWith(forces), c.locale);
    assert.deepEqual(await page.evaluate(() => window.morvane.manquants()), []);
    await page.context().close();
  }
  // No force on, nothing named; migration with one population alone does nothing.
  const page = await Ouvre(navigateur, kPage, { fragment: "migration=0.02" });
  assert.equal(await page.textContent("#forces"), "");
  await page.context().close();
});

test("forces: a link carries them, and the page it opens holds the same settings", async () => {
  const page = await OuvreLesForces("alleles=3&populations=4&seed=12");
  await page.check("#goulot");
  for (const [champ, texte] of [["heterozygote_lethalities:1", "3,5"], ["mutations:2", "0,07"], ["migration:0", "12,5"], ["bottleneck:1", "40"]]) {
    await Tape(page, champ, texte);
  }
  await page.click("#lien");
  const lien = page.url();
  assert.match(lien, /&heterozygote_lethalities=0,0\.035,0&mutations=0,0,0\.0007&migration=0\.125&bottleneck=50,40,5&/);
  const autre = await OuvreLesForces(lien.slice(lien.indexOf("#") + 1));
  assert.equal(await autre.evaluate(() => window.morvane.reglages()), await page.evaluate(() => window.morvane.reglages()));
  for (const champ of ["heterozygote_lethalities:1", "mutations:2", "migration:0", "bottleneck:0", "bottleneck:1", "bottleneck:2"]) {
    assert.equal(await autre.inputValue(`[data-force='${champ}']`), await page.inputValue(`[data-force='${champ}']`), champ);
  }
  assert.equal(await autre.isChecked("#goulot"), true);
  await page.context().close();
  await autre.context().close();
});
