// The lower graph's four views and the forces' tab as a class sees them, in three languages
// at a laptop's, a small screen's and a phone's size, in both displays, after a run with
// every force on: nothing cut, nothing overlapping, no word missing from the dictionary.
// The pictures are kept in build-web/captures to be looked at.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kDossier, kPage } from "./commun.mjs";
import { Defauts, langues, tailles } from "./defauts.mjs";
import { ChoisitLaVue } from "./vues.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

const kLien = "alleles=3&founders=40&cap=50&fertility=3&populations=12&generations=60&heterozygote_lethalities=0.05,0,0.1" +
              "&mutations=0.001,0.001,0.001&migration=0.02&bottleneck=30,15,3&expected=yes&seed=2026&run";
const kVues = ["effectif", "heterozygotie", "distribution", "genotypes"];

for (const l of langues) {
  for (const taille of tailles) {
    for (const contraste of [false, true]) {
      const affichage = contraste ? "_contraste" : "";
      test(`screen of the views and forces: ${l.nom} at ${taille.nom}${contraste ? ", high contrast" : ""}`, async () => {
        const page = await Ouvre(navigateur, kPage, { fragment: kLien, langue: l.locale, taille });
        if (contraste) {
          await page.click("#contraste");
        }
        await AttendLaFin(page);
        const dossier = join(kDossier, "captures");
        mkdirSync(dossier, { recursive: true });
        for (let vue = 0; vue < kVues.length; ++vue) {
          await ChoisitLaVue(page, { vue });
          await page.evaluate(() => new Promise((fait) => requestAnimationFrame(() => requestAnimationFrame(fait))));
          await page.screenshot({ path: join(dossier, `vue-${kVues[vue]}_${l.nom}_${taille.nom}${affichage}.png`), fullPage: true });
          assert.deepEqual(await page.evaluate(Defauts), [], kVues[vue]);
        }
        await page.click("#onglet-forces");
        await page.screenshot({ path: join(dossier, `forces_${l.nom}_${taille.nom}${affichage}.png`), fullPage: true });
        assert.deepEqual(await page.evaluate(Defauts), [], "forces");
        assert.deepEqual(await page.evaluate(() => window.morvane.manquants()), []);
        assert.deepEqual(page.erreurs, []);
        await page.context().close();
      });
    }
  }
}
