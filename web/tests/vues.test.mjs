// The lower graph's views against morvane-sim --view, over a table of runs with each force
// on: the numbers that the page works out, byte for byte, and what each view shows of them
// (the heterozygosity's legend boxes, the distribution's bars of every allele at several
// generations, a population's genotype table), counted again here from the runner's
// genotypes.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage, Runner } from "./commun.mjs";
import { ChoisitLaVue, Genotypes } from "./vues.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

// Each case: the link's settings, and morvane-sim's arguments for the same run written
// independently of the page.
const cas = [
  { nom: "drift alone, 12 populations of 3 alleles", lien: "alleles=3&founders=40&cap=50&fertility=2.5&populations=12&generations=60&seed=2026",
    runner: "--seed 2026 --runs 12 --alleles 3 --founders 40 --cap 50 --fertility 2.5 --generations 60" },
  { nom: "heterozygotes' lethalities", lien: "alleles=3&heterozygote_lethalities=0.1,0.3,0&founders=60&cap=60&fertility=3&populations=8&generations=80&seed=4",
    runner: "--seed 4 --runs 8 --alleles 3 --het-lethal 0.1,0.3,0 --founders 60 --cap 60 --fertility 3 --generations 80" },
  { nom: "mutation", lien: "mutations=0.01,0.004&founders=30&cap=30&fertility=3&populations=6&generations=90&seed=17",
    runner: "--seed 17 --runs 6 --mutation 0.01,0.004 --founders 30 --cap 30 --fertility 3 --generations 90" },
  { nom: "islands exchanging migrants", lien: "migration=0.1&founders=25&cap=25&fertility=2.5&populations=6&generations=80&seed=9",
    runner: "--seed 9 --runs 6 --migration 0.1 --founders 25 --cap 25 --fertility 2.5 --generations 80" },
  { nom: "a bottleneck", lien: "bottleneck=20,12,4&founders=100&cap=100&fertility=3&populations=10&generations=60&seed=5",
    runner: "--seed 5 --runs 10 --bottleneck 20,12,4 --founders 100 --cap 100 --fertility 3 --generations 60" },
  { nom: "one population of 4 alleles with lethality", lien: "alleles=4&lethalities=0.2,0,0,0.5&founders=400&cap=400&generations=40&seed=0",
    runner: "--seed 0 --alleles 4 --lethal 0.2,0,0,0.5 --founders 400 --cap 400 --generations 40" },
  { nom: "200 populations among every worker", lien: "founders=20&cap=20&fertility=3&populations=200&generations=30&seed=33",
    runner: "--seed 33 --runs 200 --founders 20 --cap 20 --fertility 3 --generations 30" },
];

const kVues = [["heterozygotie", "heterozygosity"], ["distribution", "distribution"], ["genotypes", "genotypes"]];

// Numbers as the page writes them in English, and within what their decimals allow.
const Proche = (texte, attendu, ecart, quoi) =>
  assert.ok(Math.abs(Number(texte) - attendu) <= ecart, `${quoi}: ${texte} shown, ${attendu} expected`);

async function VerifieLHeterozygotie(page, lignes) {
  await ChoisitLaVue(page, { vue: 1 });
  const derniere = lignes.trim().split("\n").at(-1).split(",").map(Number);
  const [vivantes, observee, attendue, derive] = derniere.slice(1);
  const boites = await page.$$eval("#boites-effectif .boite", (b) => b.map((e) => ({ valeur: e.firstChild.textContent, nom: e.lastChild.textContent })));
  assert.deepEqual(boites.map((b) => b.nom.replace(/, Nₑ ≈ \d+$/, "")), ["Observed", "Expected 1 − Σp²", "Drift alone"]);
  if (vivantes === 0) {
    assert.deepEqual(boites.map((b) => b.valeur), ["–", "–", "–"]);
    return;
  }
  [observee, attendue, derive].forEach((x, s) => Proche(boites[s].valeur, 100 * x, 0.051 + 0.005, boites[s].nom));
  const titres = (await page.evaluate(() => window.morvane.textes())).at(-1).boites.map((b) => b.texte);
  assert.ok(titres.some((t) => t.startsWith(vivantes === 1 ? "Heterozygosity" : `Mean heterozygosity of the ${vivantes} living`)), titres.join(" | "));
}

// Each allele's spread at the first, a middle and the last generation, counted from each
// run's genotypes; allele 1's is morvane-sim --view distribution's line too.
async function VerifieLaDistribution(page, genotypes, distribution, alleles, generations) {
  for (let a = 0; a < alleles; ++a) {
    for (const g of [0, Math.floor(generations / 2), generations - 1]) {
      const { dessin } = await ChoisitLaVue(page, { vue: 2, allele: a, generation: g });
      const attendu = { perdues: 0, fixees: 0, classes: new Array(20).fill(0) };
      for (const l of genotypes.filter((l) => l.generation === g && l.effectif > 0)) {
        const copies = l.copies[a];
        if (copies === 0) {
          ++attendu.perdues;
        } else if (copies === 2 * l.effectif) {
          ++attendu.fixees;
        } else {
          ++attendu.classes[Math.floor((copies * 20) / (2 * l.effectif))];
        }
      }
      assert.deepEqual({ perdues: dessin.gauche, fixees: dessin.droite, classes: dessin.classes }, attendu, `allele ${a + 1}, generation ${g}`);
      assert.equal(dessin.titreX, `Frequency of allele ${a + 1} at generation ${g}(%)`);
      if (a === 0) {
        assert.equal([g, attendu.perdues + attendu.fixees + attendu.classes.reduce((s, n) => s + n, 0), attendu.perdues, attendu.fixees, ...attendu.classes].join(","),
                     distribution.split("\n")[g + 1]);
      }
    }
  }
}

// The table of the first and the last population at the first and the last generation:
// each genotype's count and that of one child per couple, the headcount and couples, and
// the χ² of one child per couple.
async function VerifieLesGenotypes(page, genotypes, populations, generations) {
  for (const p of [1, populations]) {
    for (const g of [0, generations - 1]) {
      const { dessin } = await ChoisitLaVue(page, { vue: 3, population: p, generation: g });
      const l = genotypes.find((x) => x.run === p && x.generation === g);
      const individus = l.effectif === 1 ? "1 individual" : `${l.effectif} individuals`;
      const couples = l.familles === 1 ? "1 couple" : `${l.familles} couples`;
      assert.equal(dessin.titre, `Population ${p} at generation ${g}: ${individus}, ${couples}`);
      const lignes = dessin.lignes.slice(1);
      for (const [nom, observes, attendus, aines] of lignes) {
        assert.equal(Number(observes), l.comptes[nom], `${nom} of population ${p} at generation ${g}`);
        assert.equal(Number(aines), l.aines[nom], `${nom} of population ${p} at generation ${g}`);
        assert.ok(Number(attendus) >= 0);
      }
      // Every genotype of the alleles present has its row.
      const presents = l.copies.filter((c) => c > 0).length;
      assert.equal(lignes.length, l.effectif === 0 ? 0 : (presents * (presents + 1)) / 2);
      const test = dessin.notes[0].match(/^One child per couple: χ² = ([\d.]+);/);
      if (test) {
        Proche(test[1], l.khiDeux, 0.0051, "χ² of one child per couple");
      }
    }
  }
}

for (const c of cas) {
  test(`views: ${c.nom}, as morvane-sim --view`, async () => {
    const page = await Ouvre(navigateur, kPage, { fragment: c.lien + "&run" });
    await AttendLaFin(page);
    const args = c.runner.split(" ");
    const sorties = {};
    for (const [vue, option] of kVues) {
      sorties[vue] = Runner([...args, "--view", option]);
      assert.equal(await page.evaluate((v) => window.morvane.csvVue(v), vue), sorties[vue], option);
    }
    const alleles = Number(c.lien.match(/alleles=(\d)/)?.[1] ?? 2);
    const populations = Number(c.lien.match(/populations=(\d+)/)?.[1] ?? 1);
    const generations = Number(c.lien.match(/generations=(\d+)/)[1]);
    const genotypes = Genotypes(sorties.genotypes, alleles);
    await VerifieLHeterozygotie(page, sorties.heterozygotie);
    await VerifieLaDistribution(page, genotypes, sorties.distribution, alleles, generations);
    await VerifieLesGenotypes(page, genotypes, populations, generations);
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

test("views: the generation field follows the run at its maximum, and stays where it is put", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=200&cap=200&populations=4&generations=1000&seed=8" });
  await page.selectOption("#vitesse", { index: 2 });  // 30 generations a second
  await page.selectOption("#vue", { index: 2 });
  await page.click("#lance");
  await page.waitForFunction(() => Number(document.body.dataset.calculees) >= 5);
  const suit = async () => Number(await page.inputValue("#vue-generation")) === Number(await page.getAttribute("body", "data-calculees")) - 1;
  await page.waitForFunction(() => window.morvane.vue().complete && Number(document.querySelector("#vue-generation").value) > 3);
  // Put at generation 3: it stays there while the run goes on.
  await page.fill("#vue-generation", "3");
  await page.press("#vue-generation", "Enter");
  await page.waitForFunction(() => Number(document.body.dataset.calculees) >= 20);
  assert.equal(await page.inputValue("#vue-generation"), "3");
  assert.match((await page.evaluate(() => window.morvane.vue())).dessin.titreX, /at generation 3\(%\)$/);
  // Back at its maximum, it follows the run again.
  await page.fill("#vue-generation", "99999");
  await page.press("#vue-generation", "Enter");
  await page.keyboard.press("Escape");
  await page.waitForSelector("body[data-phase='arretee']");
  await page.waitForFunction(() => window.morvane.vue().complete);
  assert.ok(await suit());
  await page.context().close();
});

test("views: followed through the run, the heterozygosity is that of the run at its end", async () => {
  // Populations dying out on the way: the means of every generation are over those alive at
  // the last, made again whole when one dies, only the new generations added otherwise.
  const lien = "founders=30&cap=30&fertility=2.8&populations=10&generations=150&seed=13";
  const args = "--seed 13 --runs 10 --founders 30 --cap 30 --fertility 2.8 --generations 150".split(" ");
  const page = await Ouvre(navigateur, kPage, { fragment: lien });
  await page.selectOption("#vitesse", { index: 1 });  // 100 generations a second
  await page.selectOption("#vue", { index: 1 });
  await page.click("#lance");
  await AttendLaFin(page);
  await page.waitForFunction(() => window.morvane.vue().complete);
  const lignes = Runner([...args, "--view", "heterozygosity"]);
  assert.match(lignes, /\n149,4,/);  // four alive at the end, of ten
  assert.equal((await page.evaluate(() => window.morvane.vue())).heterozygotie, lignes);
  await page.context().close();
});
