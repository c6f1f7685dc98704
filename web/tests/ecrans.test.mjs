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
import { Defauts, langues, tailles } from "./defauts.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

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
