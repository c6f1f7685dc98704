// The page's summary, tally, languages and workers.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage, Runner } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

const lignes = (page, id) => page.$$eval(`#${id} li`, (l) => l.map((e) => e.textContent));

test("summary: the outcomes of morvane-sim's runs, and the tally of runs with the same settings", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=50&cap=50&fertility=2.5&populations=30&generations=300&seed=8&run" });
  await AttendLaFin(page);
  const resume = Runner("--seed 8 --runs 30 --founders 50 --cap 50 --fertility 2.5 --generations 300 --summary".split(" "))
    .trim().split("\n").slice(1).map((l) => l.split(","));
  const fixes = (a) => resume.filter((l) => l[6] === String(a)).length;
  const eteintes = resume.filter((l) => l[8] === "1").length;
  const moyenne = resume.filter((l) => l[6] !== "").reduce((s, l) => s + Number(l[7]), 0) / (fixes(1) + fixes(2));
  assert.deepEqual(await lignes(page, "bilan"), [
    "Populations: 30",
    `allele 1 fixed: ${fixes(1)}`,
    `allele 2 fixed: ${fixes(2)}`,
    `polymorphic: ${30 - fixes(1) - fixes(2) - eteintes}, died out: ${eteintes}`,
    `mean fixation: gen. ${moyenne.toFixed(1)}`,
  ]);
  assert.deepEqual(await lignes(page, "cumul"), []);
  // The same run again is not counted twice; with no seed fixed, each run draws its own and
  // the runs of the same settings are tallied.
  await page.click("#lance");
  await AttendLaFin(page);
  assert.deepEqual(await lignes(page, "cumul"), ["The same run as one already tallied (same seed): not counted twice."]);
  await page.fill("#seed", "");
  await page.press("#seed", "Enter");
  for (let i = 0; i < 2; ++i) {
    await page.click("#lance");
    await AttendLaFin(page);
  }
  const cumul = await lignes(page, "cumul");
  assert.equal(cumul[0], "Over 2 runs, 60 populations:");
  assert.equal(cumul.length, 5);
  await page.context().close();
});

test("languages: switched live by the three buttons, the start language from the browser's", async () => {
  const cas = [
    { locale: "fr-CA", lance: "Mesure" },
    { locale: "es-MX", lance: "Medida" },
    { locale: "en-GB", lance: "Run" },
    { locale: "de-DE", lance: "Run" },
  ];
  for (const c of cas) {
    const page = await Ouvre(navigateur, kPage, { langue: c.locale });
    assert.equal(await page.textContent("#lance"), c.lance, c.locale);
    await page.context().close();
  }
  const page = await Ouvre(navigateur, kPage, { langue: "fr-FR", fragment: "populations=4&seed=3&run" });
  await AttendLaFin(page);
  for (const [bouton, lance, bilan, lang] of [["1", "Run", "Populations: 4", "en"], ["2", "Medida", "Poblaciones: 4", "es"],
                                              ["0", "Mesure", "Populations : 4", "fr"]]) {
    await page.click(`[data-langue='${bouton}']`);
    assert.equal(await page.textContent("#lance"), lance);
    assert.equal((await lignes(page, "bilan"))[0], bilan);
    assert.equal(await page.getAttribute("html", "lang"), lang);
    assert.equal(await page.getAttribute(`[data-langue='${bouton}']`, "aria-pressed"), "true");
  }
  await page.context().close();
});

test("workers: populations apart shared among one per processor, islands in one", async () => {
  const page = await Ouvre(navigateur, kPage);
  const processeurs = await page.evaluate(() => navigator.hardwareConcurrency);
  assert.equal(await page.evaluate(() => window.morvane.workers(1000, false)), processeurs);
  assert.equal(await page.evaluate(() => window.morvane.workers(1, false)), 1);
  assert.equal(await page.evaluate(() => window.morvane.workers(1000, true)), 1);
  await page.context().close();
});
