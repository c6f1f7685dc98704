// The exercises in one click and the help books beside the graphs: each exercise loads its
// file, the settings its page states, and opens that page (the statement; its answers
// stay on the teacher's pages); the books' pages, pictures and links in three languages.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage } from "./commun.mjs";
import { Exercice, kExercices } from "./classe.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

const kAide = join(kExercices, "..", "aide");
const langues = [{ livre: "fra", locale: "fr-FR" }, { livre: "eng", locale: "en-GB" }, { livre: "esp", locale: "es-ES" }];

// The exercises in the order of the French book's contents.
const exercices = [...readFileSync(join(kAide, "fra", "morvanefrahlp.hhc"), "utf8").matchAll(/value="(ex_[a-z]+)\.html"/g)].map((m) => m[1]);

function Titre(livre, page) {
  const html = readFileSync(join(kAide, livre, page), "utf8");
  return /<title>([\s\S]*?)<\/title>/.exec(html)[1].replace(/&#x27;/g, "'").replace(/&amp;/g, "&");
}

// The "key = value" lines of a settings file, in key order (a file written by hand may
// give them in any).
function Lignes(texte) {
  return texte.split(/\r?\n/).filter((l) => l !== "" && !l.startsWith("#")).sort();
}

// Whether what a page states of a setting (the text of its <span data-reglage>) is the value
// the page's settings have, read as the desktop's test reads the books.
function Dit(cle, texte, valeur) {
  const entier = (t) => Number(t.replace(/[^\d]/g, "").replace(/^$/, "NaN"));
  const decimal = (t) => Number(t.replace(",", "."));
  const pourCents = (t) => [...t.matchAll(/(\d[\d.,]*) ?%/g)].map((m) => decimal(m[1]) / 100);
  const proches = (a, b) => a.length === b.length && a.every((x, i) => Math.abs(x - b[i]) < 1e-6);
  const liste = (v) => v.split(",").map(Number);
  switch (cle) {
    case "alleles": case "founders": case "cap": case "populations": case "seed":
      return entier(texte) === Number(valeur);
    case "generations":
      return entier(texte.split(",")[0]) === Number(valeur);
    case "fertility":
      return Math.abs(decimal(texte) - Number(valeur)) < 1e-6;
    case "frequencies": case "lethalities": case "mutations": case "migration":
      return proches(pourCents(texte), liste(valeur));
    case "bottleneck":
      return texte.replace(/\s/g, "") === valeur;
    case "expected":
      return ["yes", "oui", "sí"].includes(texte) === (valeur === "yes");
  }
  return false;
}

async function ChoisitExercice(page, nom) {
  await page.click("#exercices");
  await page.click(`[data-exercice='${nom}']`);
}

for (const l of langues) {
  test(`exercises (${l.livre}): each loads its file and opens its statement, which states what was loaded`, async () => {
    const page = await Ouvre(navigateur, kPage, { langue: l.locale });
    assert.equal(exercices.length, 11);
    for (const nom of exercices) {
      await ChoisitExercice(page, nom);
      const titre = Titre(l.livre, `${nom}.html`);
      await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, titre);
      assert.deepEqual(Lignes(await page.evaluate(() => window.morvane.reglages())), Lignes(Exercice(nom)), nom);
      const valeurs = Object.fromEntries(Lignes(await page.evaluate(() => window.morvane.reglages())).map((x) => x.split(" = ")));
      const dites = await page.$$eval("#livre-page [data-reglage]", (s) => s.map((e) => [e.dataset.reglage, e.textContent.replace(/\u00a0/g, " ")]));
      assert.ok(dites.length > 0, nom);
      for (const [cle, texte] of dites) {
        assert.ok(Dit(cle, texte, valeurs[cle].replace(/, /g, ",")), `${nom}: ${cle} stated as ${texte}, loaded as ${valeurs[cle]}`);
      }
      // The statement only: the teacher's page stays closed.
      assert.ok(!(await page.textContent("#livre-titre")).includes(Titre(l.livre, `${nom}_corrige.html`)));
      assert.equal(await page.textContent("#message"), "");
    }
    assert.deepEqual(page.erreurs, []);
    assert.deepEqual(await page.evaluate(() => window.morvane.manquants()), []);
    await page.context().close();
  });

  test(`books (${l.livre}): every page of the contents opens with its title and its pictures`, async () => {
    const page = await Ouvre(navigateur, kPage, { langue: l.locale });
    await page.click("#aide");
    await page.waitForSelector("#livre:not([hidden])");
    await page.click("#livre-sommaire");
    const pages = await page.$$eval("#livre-nav a", (a) => a.map((x) => x.getAttribute("href")));
    const hhc = readFileSync(join(kAide, l.livre, `morvane${l.livre}hlp.hhc`), "utf8");
    assert.deepEqual(pages, [...hhc.matchAll(/name="Local" value="([^"]*)"/g)].map((m) => m[1]));
    for (const p of pages) {
      await page.click(`#livre-nav a[href='${p}']`);
      await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre(l.livre, p));
      const images = await page.$$eval("#livre-page img", (imgs) => Promise.all(imgs.map((i) => i.decode().then(() => [i.naturalWidth, i.alt]))));
      for (const [largeur, alt] of images) {
        assert.ok(largeur > 0 && alt !== "", `${p}: a picture shown, named`);
      }
      assert.equal(await page.getAttribute(`#livre-nav a[href='${p}']`, "aria-current"), "page");
    }
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

test("books: a link to another page and its anchor, previous page, the page's language followed, Escape closes", async () => {
  const page = await Ouvre(navigateur, kPage, { langue: "fr-FR" });
  await ChoisitExercice(page, "ex_letal");
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("fra", "ex_letal.html"));
  await page.click("#livre-page a[href='graphiques.html#rares']");
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("fra", "graphiques.html"));
  const ancre = await page.$eval("#livre-page [name='rares'], #livre-page #rares", (e) => {
    const boite = e.getBoundingClientRect();
    const page = document.querySelector("#livre-page").getBoundingClientRect();
    return boite.top >= page.top - 1 && boite.top < page.bottom;
  });
  assert.ok(ancre, "the anchor is in view");
  await page.click("button[data-langue='1']");
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("eng", "graphiques.html"));
  await page.click("#livre-retour");
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("eng", "ex_letal.html"));
  await page.keyboard.press("Escape");
  await page.waitForSelector("#livre[hidden]", { state: "attached" });
  assert.equal(await page.evaluate(() => document.activeElement.id), "aide");
  await page.context().close();
});

test("books: a statement's link loads its settings again, the book staying on its page; F1 opens the book", async () => {
  const page = await Ouvre(navigateur, kPage, { langue: "en-GB" });
  await page.keyboard.press("F1");
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("eng", "accueil.html"));
  await page.click("#livre-page a[href='exercices.html']");
  await page.click("#livre-page a[href='ex_migration.html']");
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("eng", "ex_migration.html"));
  assert.notDeepEqual(Lignes(await page.evaluate(() => window.morvane.reglages())), Lignes(Exercice("ex_migration")));
  await page.click("#livre-page a[href='exercice:ex_migration']");
  await page.waitForFunction(() => document.querySelector("#populations").value !== "1");
  assert.deepEqual(Lignes(await page.evaluate(() => window.morvane.reglages())), Lignes(Exercice("ex_migration")));
  assert.equal(await page.textContent("#livre-titre"), Titre("eng", "ex_migration.html"));
  await page.context().close();
});

test("exercises: a link #exercise=NAME opens the page with that exercise and its statement", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "exercise=ex_goulot", langue: "es-ES" });
  await page.waitForFunction((t) => document.querySelector("#livre-titre").textContent === t, Titre("esp", "ex_goulot.html"));
  assert.deepEqual(Lignes(await page.evaluate(() => window.morvane.reglages())), Lignes(Exercice("ex_goulot")));
  await page.context().close();
});
