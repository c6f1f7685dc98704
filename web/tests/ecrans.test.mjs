// The page as a class sees it, in three languages at a laptop's, a small screen's and a
// phone's size, in both displays, after a run of 20 populations with the expected curve,
// then with an exercise's page of the book open: nothing cut, nothing overlapping, no word
// missing from the dictionary. The pictures are kept in build-web/captures to be looked at.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kDossier, kPage } from "./commun.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

const tailles = [
  { nom: "1366x768", width: 1366, height: 768 },
  { nom: "1024x768", width: 1024, height: 768 },
  { nom: "390x844", width: 390, height: 844 },
];
const langues = [{ nom: "fra", locale: "fr-FR" }, { nom: "eng", locale: "en-GB" }, { nom: "esp", locale: "es-ES" }];

// What is wrong with the page as shown: texts cut in their box, boxes of one row of
// controls or of the panel overlapping, anything wider than the window.
function Defauts() {
  const defauts = [];
  if (document.documentElement.scrollWidth > window.innerWidth) {
    defauts.push(`wider than the window: ${document.documentElement.scrollWidth} > ${window.innerWidth}`);
  }
  const visibles = (selecteur) => [...document.querySelectorAll(selecteur)].filter((e) => e.getClientRects().length > 0);
  for (const e of visibles("button, label, legend, select, .ligne span, #bilan li, #cumul li, .boite, th, #livre-titre")) {
    if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== "visible") {
      defauts.push(`cut: ${e.id || e.textContent}`);
    }
  }
  const groupes = ["#outils > .groupe > *", "#outils > .groupe", ".champs > *", "#panneau .ligne > span", "#corps > *"];
  for (const g of groupes) {
    // The book over the page on a narrow screen lies over it, as it is meant to.
    const boites = visibles(g).filter((e) => getComputedStyle(e).position !== "fixed").map((e) => ({ e, r: e.getBoundingClientRect() }));
    for (let i = 0; i < boites.length; ++i) {
      for (let j = i + 1; j < boites.length; ++j) {
        const a = boites[i].r;
        const b = boites[j].r;
        if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5) {
          defauts.push(`overlap: ${boites[i].e.id || boites[i].e.textContent} / ${boites[j].e.id || boites[j].e.textContent}`);
        }
      }
    }
    for (const { e, r } of boites) {
      if (r.right > window.innerWidth + 0.5) {
        defauts.push(`past the right edge: ${e.id || e.textContent}`);
      }
    }
  }
  // The texts the graphs wrote.
  for (const graphe of window.morvane.textes()) {
    const b = graphe.boites;
    for (let i = 0; i < b.length; ++i) {
      if (b[i].gauche < 0 || b[i].haut < 0 || b[i].droite > graphe.largeur || b[i].bas > graphe.hauteur) {
        defauts.push(`outside its graph: ${b[i].texte}`);
      }
      for (let j = i + 1; j < b.length; ++j) {
        if (b[i].gauche < b[j].droite && b[j].gauche < b[i].droite && b[i].haut < b[j].bas && b[j].haut < b[i].bas) {
          defauts.push(`overlap in a graph: ${b[i].texte} / ${b[j].texte}`);
        }
      }
    }
  }
  return defauts;
}

const uneImage = () => page.evaluate(() => new Promise((fait) => requestAnimationFrame(() => requestAnimationFrame(fait))));
let page;

for (const l of langues) {
  for (const taille of tailles) {
    for (const contraste of [false, true]) {
      const affichage = contraste ? "_contraste" : "";
      test(`screen: ${l.nom} at ${taille.nom}${contraste ? ", high contrast" : ""}, then with an exercise's page of the book`, async () => {
        page = await Ouvre(navigateur, kPage, {
          fragment: "founders=100&cap=100&fertility=2.5&populations=20&seed=5&generations=200&expected=yes&run",
          langue: l.locale,
          taille,
        });
        if (contraste) {
          await page.click("#contraste");
        }
        await AttendLaFin(page);
        await uneImage();
        const dossier = join(kDossier, "captures");
        mkdirSync(dossier, { recursive: true });
        await page.screenshot({ path: join(dossier, `page_${l.nom}_${taille.nom}${affichage}.png`), fullPage: true });
        assert.deepEqual(await page.evaluate(Defauts), []);
        await page.click("#exercices");
        await page.click("[data-exercice='ex_goulot']");
        await page.waitForFunction(() => document.querySelector("#livre-page h2") !== null);
        await uneImage();
        await page.screenshot({ path: join(dossier, `livre_${l.nom}_${taille.nom}${affichage}.png`) });
        assert.deepEqual(await page.evaluate(Defauts), []);
        assert.deepEqual(await page.evaluate(() => window.morvane.manquants()), []);
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
      });
    }
  }
}
