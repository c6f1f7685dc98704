// Ways of looking at the graphs, which change no number: what the pointer reads beside it,
// one population followed over the others (a click on its curve, or its field), one allele
// of two drawn alone, the frequency axis's foot for rare alleles, a bottleneck's band on the
// headcount graph. Where the graphs put their axes comes from their last drawing, so that
// the tests point at the pixels of the runner's own numbers.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage, Runner } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

// morvane-sim's lines, by run and generation: [headcount, freq_1, ...].
function Lignes(args) {
  const lignes = Runner(args.split(" ")).trim().split("\n").slice(1).map((l) => l.split(",").map(Number));
  return (run, g) => lignes.find((l) => l[0] === run && l[2] === g).slice(3);
}

// Where a value of a generation is on graph i (0 the frequencies, 1 the headcount), in the
// page's pixels.
async function Pixel(page, i, g, valeur) {
  const { plan } = (await page.evaluate(() => window.morvane.textes()))[i];
  const boite = await page.locator(i === 0 ? "#canvas-frequences" : "#canvas-effectif").boundingBox();
  return { x: boite.x + plan.gauche + (g / plan.xMax) * plan.largeur, y: boite.y + plan.haut + plan.hauteur - (valeur / plan.yMax) * plan.hauteur };
}

// The colour of a pixel of graph i's canvas, at the page's pixel (x, y).
async function Couleur(page, i, { x, y }) {
  const boite = await page.locator(i === 0 ? "#canvas-frequences" : "#canvas-effectif").boundingBox();
  return page.evaluate(([id, x, y]) => [...document.getElementById(id).getContext("2d").getImageData(Math.round(x), Math.round(y), 1, 1).data].slice(0, 3),
                       [i === 0 ? "canvas-frequences" : "canvas-effectif", x - boite.x, y - boite.y]);
}

// Once the graphs are drawn again.
function Image(page) {
  return page.evaluate(() => new Promise((fait) => requestAnimationFrame(() => requestAnimationFrame(fait))));
}

async function Lu(page, i) {
  await Image(page);
  return (await page.evaluate(() => window.morvane.textes()))[i].lu;
}

test("readout: the generation under the pointer and the value of the curve nearest it, as the desktop writes them", async () => {
  const lien = "founders=80&cap=80&fertility=2.5&generations=60&seed=21";
  const ligne = Lignes("--seed 21 --founders 80 --cap 80 --fertility 2.5 --generations 60");
  const page = await Ouvre(navigateur, kPage, { fragment: lien + "&run" });
  await AttendLaFin(page);
  for (const g of [0, 17, 59]) {
    const [effectif, f1] = ligne(1, g);
    const ici = await Pixel(page, 0, g, f1);
    await page.mouse.move(ici.x, ici.y);
    const lu = (await Lu(page, 0)).match(/^gen\. (\d+) · Allele (\d): ([\d.]+) %$/);
    assert.ok(lu, await Lu(page, 0));
    assert.equal(Number(lu[1]), g);
    // Allele 1's point, or allele 2's where both lie at the same height.
    const valeur = ligne(1, g)[Number(lu[2])];
    assert.ok(Math.abs(Number(lu[3]) - valeur) <= (valeur < 1 ? 0.0051 : 0.051), `${lu[3]} read, ${valeur} in the CSV`);
    const ailleurs = await Pixel(page, 1, g, effectif);
    await page.mouse.move(ailleurs.x, ailleurs.y);
    assert.equal(await Lu(page, 1), `gen. ${g} · Headcount: ${effectif}`);
  }
  // Off the axes, nothing is read.
  const boite = await page.locator("#canvas-frequences").boundingBox();
  await page.mouse.move(boite.x + 2, boite.y + 2);
  assert.equal(await Lu(page, 0), "");
  await page.context().close();
});

test("follow: a click on a population's curve follows it on both graphs, in full colour over the others faded; a click away lets it go", async () => {
  const lien = "founders=100&cap=100&fertility=2.5&generations=80&populations=2&seed=6";
  const ligne = Lignes("--seed 6 --runs 2 --founders 100 --cap 100 --fertility 2.5 --generations 80");
  // The generation where the four curves and the means stand furthest apart.
  let g = 0;
  let ecart = 0;
  for (let h = 1; h < 80; ++h) {
    const [a, b] = [ligne(1, h)[1], ligne(2, h)[1]];
    const valeurs = [a, b, 100 - a, 100 - b, (a + b) / 2, 100 - (a + b) / 2].sort((x, y) => x - y);
    const plusPetit = Math.min(...valeurs.slice(1).map((v, i) => v - valeurs[i]));
    if (plusPetit > ecart) {
      [g, ecart] = [h, plusPetit];
    }
  }
  assert.ok(ecart > 4, `curves apart by ${ecart} %`);
  const page = await Ouvre(navigateur, kPage, { fragment: lien + "&run" });
  await AttendLaFin(page);
  const deux = await Pixel(page, 0, g, ligne(2, g)[1]);
  const un = await Pixel(page, 0, g, ligne(1, g)[1]);
  await page.mouse.click(deux.x, deux.y);
  assert.equal(await page.inputValue("#suivie"), "2");
  await page.mouse.move(0, 0);
  await Image(page);
  const [suivie, autre] = [await Couleur(page, 0, deux), await Couleur(page, 0, un)];
  assert.ok(suivie[0] > 200 && suivie[1] < 60 && suivie[2] < 60, `followed: rgb(${suivie})`);
  assert.ok(autre[0] > 200 && autre[1] > 120, `the other, faded: rgb(${autre})`);
  // A click away from every curve lets it go; its field follows one too.
  const boite = await page.locator("#canvas-frequences").boundingBox();
  await page.mouse.click(boite.x + 3, boite.y + 3);
  assert.equal(await page.inputValue("#suivie"), "0");
  await page.fill("#suivie", "1");
  await page.press("#suivie", "Enter");
  await page.mouse.move(0, 0);
  await Image(page);
  assert.ok((await Couleur(page, 0, un))[1] < 60);
  // On the headcount graph too.
  const effectif = await Pixel(page, 1, g, ligne(2, g)[0]);
  await page.mouse.click(effectif.x, effectif.y);
  assert.equal(await page.inputValue("#suivie"), "2");
  await page.context().close();
  // One population alone: none to follow.
  const seule = await Ouvre(navigateur, kPage, { fragment: "seed=1" });
  assert.equal(await seule.isVisible("#suivie"), false);
  await seule.context().close();
});

test("one allele alone: of two, either drawn without its mirror, its box alone; not of more", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=100&cap=100&generations=50&seed=3&run" });
  await AttendLaFin(page);
  const boites = async () => {
    await Image(page);
    return page.$$eval("#boites-frequences .boite", (b) => b.map((e) => e.lastChild.textContent));
  };
  assert.deepEqual(await boites(), ["Allele 1", "Allele 2"]);
  await page.click("#allele-2-seul");
  assert.deepEqual(await boites(), ["Allele 2"]);
  assert.equal(await page.getAttribute("#allele-2-seul", "aria-pressed"), "true");
  await page.click("#allele-1-seul");
  assert.deepEqual(await boites(), ["Allele 1"]);
  assert.equal(await page.getAttribute("#allele-2-seul", "aria-pressed"), "false");
  // The pointer reads the allele drawn only.
  const { plan } = (await page.evaluate(() => window.morvane.textes()))[0];
  const boite = await page.locator("#canvas-frequences").boundingBox();
  for (const y of [0.1, 0.5, 0.9]) {
    await page.mouse.move(boite.x + plan.gauche + plan.largeur / 2, boite.y + plan.haut + y * plan.hauteur);
    assert.match(await Lu(page, 0), /· Allele 1: /);
  }
  await page.click("#allele-1-seul");
  assert.deepEqual(await boites(), ["Allele 1", "Allele 2"]);
  await page.selectOption("#alleles", "3");
  assert.equal(await page.isDisabled("#allele-1-seul"), false);  // the run shown has two
  await page.click("#lance");
  await AttendLaFin(page);
  assert.equal(await page.isDisabled("#allele-1-seul"), true);
  assert.equal(await page.isDisabled("#allele-2-seul"), true);
  await page.context().close();
});

test("zoom: the frequency axis from 0 to 100, 10 or 1 %, its numbers in the language's decimals; the counts at its end whatever it shows", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=30&cap=30&fertility=3.5&populations=20&generations=100&seed=5&run", langue: "fr-FR" });
  await AttendLaFin(page);
  await Image(page);
  const axe = async () => {
    const { boites, plan } = (await page.evaluate(() => window.morvane.textes()))[0];
    return boites.filter((b) => b.droite <= plan.gauche && b.haut >= plan.haut - 10).map((b) => b.texte);
  };
  const comptes = async () => (await page.evaluate(() => window.morvane.textes()))[0].boites.map((b) => b.texte).filter((t) => /^(fixé|perdu) /.test(t));
  const avant = await comptes();
  assert.ok(avant.length > 0);
  for (const [choix, nombres] of [[1, ["0", "2", "4", "6", "8", "10"]], [2, ["0,0", "0,2", "0,4", "0,6", "0,8", "1,0"]], [0, ["0", "20", "40", "60", "80", "100"]]]) {
    await page.selectOption("#echelle", { index: choix });
    await Image(page);
    assert.deepEqual(await axe(), nombres);
    assert.deepEqual(await comptes(), avant);
  }
  await page.context().close();
});

test("bottleneck: its generations shaded on the headcount graph, its cap across them", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=100&cap=100&fertility=3&generations=60&bottleneck=20,10,5&seed=2&run" });
  await AttendLaFin(page);
  await Image(page);
  const dedans = await Couleur(page, 1, await Pixel(page, 1, 22, 60));
  const avant = await Couleur(page, 1, await Pixel(page, 1, 10, 60));
  const apres = await Couleur(page, 1, await Pixel(page, 1, 40, 60));
  assert.deepEqual(dedans, [224, 224, 224]);
  assert.deepEqual(avant, [255, 255, 255]);
  assert.deepEqual(apres, [255, 255, 255]);
  await page.context().close();
});

test("legend boxes: 0 and 100 at the ends, two decimals within 10 of them, a dash once the population died out", async () => {
  const cas = [
    { lien: "founders=12&cap=12&fertility=5&generations=200&seed=4", frequences: ["0", "100"], effectif: "12" },
    { lien: "founders=12&cap=12&fertility=5&generations=200&seed=7", frequences: ["–", "–"], effectif: "–" },
    { lien: "frequencies=0.03,0.97&founders=10000&cap=10000&fertility=2.5&generations=10&seed=1", frequences: [/^3\.\d\d$/, /^96\.\d\d$/], effectif: "10000" },
    { lien: "founders=1000&cap=1000&populations=3&generations=20&seed=1", frequences: [/^\d\d\.\d$/, /^\d\d\.\d$/], effectif: /^\d+$/ },
  ];
  for (const c of cas) {
    const page = await Ouvre(navigateur, kPage, { fragment: c.lien + "&run" });
    await AttendLaFin(page);
    await Image(page);
    const valeurs = (id) => page.$$eval(`#${id} .cadre`, (b) => b.map((e) => e.textContent));
    const frequences = await valeurs("boites-frequences");
    c.frequences.forEach((f, a) => assert.match(frequences[a], f instanceof RegExp ? f : new RegExp(`^${f}$`), c.lien));
    assert.match((await valeurs("boites-effectif"))[0], c.effectif instanceof RegExp ? c.effectif : new RegExp(`^${c.effectif}$`), c.lien);
    await page.context().close();
  }
});

test("a new run: the graphs draw its curves only, none of the run before it", async () => {
  const reglages = "--founders 60 --cap 60 --fertility 2.5 --generations 80 --runs 3";
  const avant = Lignes(`--seed 31 ${reglages}`);
  const apres = Lignes(`--seed 32 ${reglages}`);
  // A generation and a population where the first run's allele 1 stood far from every curve
  // of the second.
  let [g, p, ecart] = [0, 1, 0];
  for (let h = 0; h < 80; ++h) {
    const moyenne = [1, 2, 3].reduce((s, q) => s + apres(q, h)[1], 0) / 3;
    const courbes = [1, 2, 3].flatMap((q) => [apres(q, h)[1], apres(q, h)[2]]).concat([moyenne, 100 - moyenne]);
    for (const q of [1, 2, 3]) {
      const e = Math.min(...courbes.map((v) => Math.abs(v - avant(q, h)[1])));
      [g, p, ecart] = e > ecart ? [h, q, e] : [g, p, ecart];
    }
  }
  assert.ok(ecart > 5);
  // A window tall enough that the summary's lines bring no scroll bar, which would draw the
  // graphs again whole at a new width.
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=60&cap=60&fertility=2.5&generations=80&populations=3&seed=31&run",
                                                taille: { width: 1366, height: 1400 } });
  await AttendLaFin(page);
  await Image(page);
  const ici = await Pixel(page, 0, g, avant(p, g)[1]);
  assert.ok((await Couleur(page, 0, ici))[1] < 250, "the first run's curve");
  await page.fill("#seed", "32");
  await page.press("#seed", "Enter");
  await page.click("#lance");
  await page.waitForFunction(() => document.body.dataset.phase === "finie" && document.querySelector("#p-seed").textContent === "32");
  await Image(page);
  assert.deepEqual(await Couleur(page, 0, ici), [255, 255, 255]);
  await page.context().close();
});
