// Every control reachable by keyboard and named for screen readers in the page's language,
// with the desktop's words; the run's keys as the desktop's.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { Navigateur, Ouvre } from "./navigateur.mjs";
import { kPage } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

// Each control's accessible name as the browser computes it: every control has one, and
// the controls that Tab reaches are all the controls there are.
async function Noms(page) {
  const controles = await page.evaluate(() =>
    [...document.querySelectorAll("button, input, select")].filter((e) => e.getClientRects().length > 0).length);
  const noms = new Map();
  await page.focus("body");
  for (let i = 0; i < controles + 2; ++i) {
    await page.keyboard.press("Tab");
    const focus = await page.evaluate(() => {
      const e = document.activeElement;
      return e && e !== document.body ? e.id || e.dataset.allele || e.dataset.langue || e.textContent : null;
    });
    if (focus !== null && !noms.has(focus)) {
      const nom = (await page.locator(":focus").ariaSnapshot()).trim();
      noms.set(focus, nom);
    }
  }
  return { controles, noms };
}

const langues = [
  { locale: "fr-FR", lance: "Mesure", fondateurs: "Effectif Mini", allele: "Fréquences alléliques Allèle 1" },
  { locale: "en-US", lance: "Run", fondateurs: "Min headcount", allele: "Incidence Allele 1" },
  { locale: "es-ES", lance: "Medida", fondateurs: "Min dotación", allele: "Frecuencias alélicas Alelo 1" },
];

for (const l of langues) {
  test(`keyboard: every control reached and named in ${l.locale}`, async () => {
    const page = await Ouvre(navigateur, kPage, { langue: l.locale });
    const { controles, noms } = await Noms(page);
    // The disabled buttons (Stop, Pause, Continue, Export at rest) are not in the tab order.
    const desactives = await page.evaluate(() => document.querySelectorAll("button:disabled").length);
    assert.equal(noms.size, controles - desactives);
    for (const [controle, nom] of noms) {
      assert.match(nom, /"[^"]+"|: [^ ]/, `${controle} has no name: ${nom}`);
    }
    assert.match(noms.get("lance"), new RegExp(`"${l.lance}"`));
    assert.match(noms.get("founders"), new RegExp(`"${l.fondateurs}"`));
    assert.match(noms.get("frequencies:0"), new RegExp(`"${l.allele}"`));
    await page.context().close();
  });
}

test("keyboard: F5 runs, Space pauses and resumes, F6 steps in a pause, Escape stops, F7 continues", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "founders=500&cap=500&generations=1000&populations=4&seed=2" });
  await page.selectOption("#vitesse", { index: 2 });  // 30 generations a second
  await page.focus("body");
  const phase = () => page.getAttribute("body", "data-phase");
  const calculees = async () => Number(await page.getAttribute("body", "data-calculees"));
  await page.keyboard.press("F5");
  await page.waitForFunction(() => Number(document.body.dataset.calculees) >= 3);
  await page.keyboard.press("Space");
  await page.waitForFunction(() => document.body.dataset.phase === "pause");
  const avant = await calculees();
  await page.waitForTimeout(200);
  assert.equal(await calculees(), avant);
  await page.keyboard.press("F6");
  await page.waitForFunction((n) => Number(document.body.dataset.calculees) === n + 1, avant);
  await page.keyboard.press("Space");
  await page.waitForFunction((n) => Number(document.body.dataset.calculees) > n + 2, avant);
  await page.keyboard.press("Escape");
  await page.waitForFunction(() => document.body.dataset.phase === "arretee");
  const arret = await calculees();
  await page.keyboard.press("F7");
  assert.equal(await phase(), "marche");
  assert.equal(await page.textContent("#p-generations"), String(arret + 1000).padStart(6, "0"));
  await page.context().close();
});

test("keyboard: F6 at rest starts a run paused after its first generation", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "seed=3" });
  await page.focus("body");
  await page.keyboard.press("F6");
  await page.waitForFunction(() => document.body.dataset.phase === "pause" && document.body.dataset.calculees === "1");
  await page.context().close();
});
