// The page for every reader: no serious or critical fault that axe-core (from npm, pinned,
// put in the page by the test, nothing fetched) finds against WCAG 2.1 A and AA, in both
// displays and three languages, with the book and the lists open; the focus always seen;
// the classroom's commands worked by keyboard alone and named with their state in the
// page's language; the graphs told in words; the high contrast kept between visits and
// drawn in the desktop's colours; a phone's touch, the panel above the graphs on a phone
// and beside them on a tablet.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { createRequire } from "node:module";
import { pathToFileURL } from "node:url";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage } from "./commun.mjs";
import { Exercice } from "./classe.mjs";

const kAxe = readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

const kLien = "founders=100&cap=100&fertility=2.5&populations=20&seed=5&generations=200&expected=yes&run";

// axe-core's serious and critical faults on the page as it stands.
async function Fautes(page) {
  if (!(await page.evaluate(() => "axe" in window))) {
    await page.addScriptTag({ content: kAxe });
  }
  const resultat = await page.evaluate(() =>
    window.axe.run(document, { runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] } }));
  return resultat.violations
    .filter((v) => v.impact === "serious" || v.impact === "critical")
    .map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

for (const locale of ["fr-FR", "en-GB", "es-ES"]) {
  for (const contraste of [false, true]) {
    test(`accessibility (${locale}, ${contraste ? "high contrast" : "normal"}): no serious or critical fault after a run, with the book open, with a list open`, async () => {
      const page = await Ouvre(navigateur, kPage, { fragment: kLien, langue: locale });
      if (contraste) {
        await page.click("#contraste");
      }
      await AttendLaFin(page);
      assert.deepEqual(await Fautes(page), []);
      await page.click("#exercices");
      assert.deepEqual(await Fautes(page), []);
      await page.click("[data-exercice='ex_letal']");
      await page.waitForSelector("#livre:not([hidden])");
      await page.click("#livre-sommaire");
      assert.deepEqual(await Fautes(page), []);
      await page.context().close();
    });
  }
}

// Every control that Tab reaches shows that it has the focus: a ring of at least 2 pixels.
async function AnneauxDeFocus(page) {
  const sans = [];
  // From the first control, reached by a key as the others are.
  await page.focus("#lance");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Shift+Tab");
  const vus = new Set();
  for (let i = 0; i < 80; ++i) {
    if (i > 0) {
      await page.keyboard.press("Tab");
    }
    const e = await page.evaluate(() => {
      const a = document.activeElement;
      if (a === document.body) {
        return null;  // past the last control, in the browser's own
      }
      const s = getComputedStyle(a);
      return { nom: a.id || a.dataset.allele || a.dataset.langue || a.dataset.exercice || a.textContent, anneau: s.outlineStyle !== "none" && parseFloat(s.outlineWidth) >= 2 };
    });
    if (e === null || vus.has(e.nom)) {
      break;
    }
    vus.add(e.nom);
    if (!e.anneau) {
      sans.push(e.nom);
    }
  }
  return { vus, sans };
}

for (const contraste of [false, true]) {
  test(`keyboard (${contraste ? "high contrast" : "normal"}): the focus is seen on every control, the book's included`, async () => {
    const page = await Ouvre(navigateur, kPage, { fragment: "exercise=ex_hardy" });
    await page.waitForSelector("#livre:not([hidden])");
    if (contraste) {
      await page.click("#contraste");
    }
    const { vus, sans } = await AnneauxDeFocus(page);
    assert.ok(["lance", "image", "contraste", "seed", "livre-ferme", "Start"].every((x) => vus.has(x)), [...vus].join(", "));
    assert.deepEqual(sans, []);
    await page.context().close();
  });
}

test("keyboard: the lists, the exercises, the picture and the display worked by keys alone, named with their state in Spanish", async () => {
  const page = await Ouvre(navigateur, kPage, { langue: "es-ES" });
  await page.focus("#exercices");
  await page.keyboard.press("Enter");
  assert.equal(await page.getAttribute("#exercices", "aria-expanded"), "true");
  assert.equal(await page.evaluate(() => document.activeElement.dataset.exercice), "ex_derive");
  await page.keyboard.press("Escape");
  assert.equal(await page.getAttribute("#exercices", "aria-expanded"), "false");
  assert.equal(await page.evaluate(() => document.activeElement.id), "exercices");
  await page.keyboard.press("Enter");
  await page.keyboard.press("Tab");
  await page.keyboard.press("Enter");
  await page.waitForSelector("#livre:not([hidden])");
  assert.deepEqual((await page.evaluate(() => window.morvane.reglages())).split("\n").filter((l) => /^[a-z]/.test(l)).sort(),
                   Exercice("ex_fixation").split("\n").filter((l) => /^[a-z]/.test(l)).sort());
  assert.equal(await page.evaluate(() => document.activeElement.id), "livre-page");
  await page.keyboard.press("Escape");
  await page.focus("#contraste");
  await page.keyboard.press("Space");
  assert.match(await page.locator("#contraste").ariaSnapshot(), /button "Alto contraste" \[pressed\]/);
  assert.match(await page.locator("#exercices").ariaSnapshot(), /button "Ejercicios"/);
  await page.focus("#image");
  await page.keyboard.press("Enter");
  const [descarga] = await Promise.all([page.waitForEvent("download"), page.keyboard.press("Enter")]);
  assert.equal(descarga.suggestedFilename(), "morvane.png");
  assert.equal(await page.evaluate(() => document.activeElement.id), "image");
  await page.context().close();
});

test("screen readers: each graph is described by the current value of each allele, the generation and the summary", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: kLien, langue: "fr-FR" });
  await AttendLaFin(page);
  const description = (id) => page.evaluate((id) => {
    const canvas = document.getElementById(id);
    return document.getElementById(canvas.getAttribute("aria-describedby")).textContent;
  }, id);
  const boites = await page.$$eval("#boites-frequences .boite", (b) => b.map((x) => `${x.lastChild.textContent} ${x.querySelector(".cadre").textContent}`));
  const frequences = await description("canvas-frequences");
  assert.equal(boites.length, 2);
  for (const b of boites) {
    assert.ok(frequences.includes(b), `${b} in ${frequences}`);
  }
  assert.match(frequences, /Calculées 000200/);
  for (const ligne of await page.$$eval("#bilan li", (l) => l.map((x) => x.textContent))) {
    assert.ok(frequences.includes(ligne), `${ligne} in ${frequences}`);
  }
  assert.match(await description("canvas-effectif"), /^Effectif \d+\. Calculées 000200$/);
  assert.match(await page.locator("#canvas-frequences").ariaSnapshot(), /img "Graphique des Fréquences alléliques"/);
  await page.context().close();
});

// How many of a canvas's pixels are of each colour asked, within 24 in each channel (the
// curves' edges are smoothed into the background).
async function Couleurs(page, id, couleurs) {
  return page.evaluate(({ id, couleurs }) => {
    const c = document.getElementById(id);
    const d = c.getContext("2d").getImageData(0, 0, c.width, c.height).data;
    const rgb = couleurs.map((x) => [1, 3, 5].map((i) => parseInt(x.slice(i, i + 2), 16)));
    const comptes = Object.fromEntries(couleurs.map((x) => [x, 0]));
    for (let i = 0; i < d.length; i += 4) {
      rgb.forEach((r, k) => {
        if (Math.max(Math.abs(d[i] - r[0]), Math.abs(d[i + 1] - r[1]), Math.abs(d[i + 2] - r[2])) <= 24) {
          ++comptes[couleurs[k]];
        }
      });
    }
    return { comptes, coin: "#" + [d[0], d[1], d[2]].map((v) => v.toString(16).padStart(2, "0")).join("") };
  }, { id, couleurs });
}

test("high contrast: the desktop's colours on white, and the choice kept by the browser between visits", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=100&cap=100&fertility=2.5&seed=5&generations=200&run" });
  await AttendLaFin(page);
  const normales = ["#ff0000", "#0000ff", "#b84f00", "#0072b2"];
  const avant = await Couleurs(page, "canvas-frequences", normales);
  assert.equal(avant.coin, "#c0c0c0");
  assert.ok(avant.comptes["#ff0000"] > 100 && avant.comptes["#0000ff"] > 100 && avant.comptes["#b84f00"] === 0);
  await page.click("#contraste");
  await page.waitForFunction(() => document.body.classList.contains("contraste"));
  await page.evaluate(() => new Promise((fait) => requestAnimationFrame(() => requestAnimationFrame(fait))));
  const apres = await Couleurs(page, "canvas-frequences", normales);
  assert.equal(apres.coin, "#ffffff");
  // Twice as thick: more of each colour than the normal curve had.
  assert.ok(apres.comptes["#b84f00"] > 1.5 * avant.comptes["#ff0000"] && apres.comptes["#0072b2"] > 1.5 * avant.comptes["#0000ff"]);
  assert.equal(apres.comptes["#ff0000"], 0);
  await page.reload();
  await page.waitForSelector("body[data-pret='1']");
  assert.equal(await page.getAttribute("#contraste", "aria-pressed"), "true");
  assert.ok(await page.evaluate(() => document.body.classList.contains("contraste")));
  await page.click("#contraste");
  await page.reload();
  await page.waitForSelector("body[data-pret='1']");
  assert.equal(await page.getAttribute("#contraste", "aria-pressed"), "false");
  await page.context().close();
});

// Where the panel stands against the graphs: above them, or beside them.
async function Place(page) {
  return page.evaluate(() => {
    const g = document.getElementById("gauche").getBoundingClientRect();
    const d = document.getElementById("droite").getBoundingClientRect();
    return g.bottom <= d.top ? "above" : g.right <= d.left ? "beside" : "overlapping";
  });
}

test("small screens: the panel above the graphs on a phone, beside them on a tablet; touch works the lists and the book", async () => {
  const contexte = await navigateur.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true, locale: "en-GB" });
  const page = await contexte.newPage();
  await page.goto(pathToFileURL(kPage).href);
  await page.waitForSelector("body[data-pret='1']");
  assert.equal(await Place(page), "above");
  await page.tap("#exercices");
  await page.tap("[data-exercice='ex_avantage']");
  await page.waitForSelector("#livre:not([hidden])");
  const livre = await page.$eval("#livre", (e) => e.getBoundingClientRect().toJSON());
  assert.deepEqual([livre.left, livre.width, livre.top], [0, 390, 0]);
  await page.tap("#livre-ferme");
  await page.waitForSelector("#livre[hidden]", { state: "attached" });
  assert.equal(await page.$eval("#cap", (e) => e.value), "10000");
  await page.setViewportSize({ width: 1024, height: 768 });
  assert.equal(await Place(page), "beside");
  await contexte.close();
});
