// The lower graph's views of 1000 populations of 1000 generations, in Debian's chromium:
// how long the workers take to work a view out when it is chosen once the run has ended (the
// heterozygosity of every generation over the populations alive, the distribution of an
// allele at every generation, one population's genotypes), how long a drawing of the view
// takes once they have (drawn again whole at a new size; the headcount's curves over as many
// frames as they take), and the run
// itself with the headcount shown and with the heterozygosity following it.
//   node bench/web/vues.mjs [N]      (after scripts/web; N rounds, 5 by default)
import { kPage } from "../../web/tests/commun.mjs";
import { AttendLaFin, Navigateur, Ouvre } from "../../web/tests/navigateur.mjs";
import { ChoisitLaVue } from "../../web/tests/vues.mjs";
import { Resume } from "./mesures.mjs";

const tours = Number(process.argv[2] ?? 5);
const lien = "founders=100&cap=100&fertility=2.5&populations=1000&generations=1000&seed=1";
const navigateur = await Navigateur();
const taille = { width: 1366, height: 768 };
const kVues = ["headcount", "heterozygosity", "distribution", "genotypes"];

const calcul = kVues.map(() => []);
const dessin = kVues.map(() => []);
const duRun = { headcount: [], heterozygosity: [] };

// The window a pixel narrower each time: every graph drawn again whole.
let largeur = taille.width;
const Retaille = (page) => page.setViewportSize({ width: --largeur, height: taille.height });

// Drawn again whole once the view has all it needs: the drawing's time.
async function Redessine(page) {
  await Retaille(page);
  await page.evaluate(() => new Promise((fait) => requestAnimationFrame(() => requestAnimationFrame(fait))));
  return page.evaluate(() => window.morvane.vue().durees.dessin);
}

for (let i = 0; i < tours; ++i) {
  for (const [vue, nom] of [[0, "headcount"], [1, "heterozygosity"]]) {
    const p = await Ouvre(navigateur, kPage, { fragment: lien, taille });
    await p.selectOption("#vue", { index: vue });
    const debut = Date.now();
    await p.click("#lance");
    await AttendLaFin(p, 600000);
    duRun[nom].push(Date.now() - debut);
    if (vue === 0) {
      for (let v = 1; v < kVues.length; ++v) {
        const montree = await ChoisitLaVue(p, { vue: v });
        calcul[v].push(montree.durees.calcul);
        for (let r = 0; r < 3; ++r) {
          dessin[v].push(await Redessine(p));
        }
      }
      // The headcount graph draws its curves over as many frames as they take.
      await ChoisitLaVue(p, { vue: 0 });
      for (let r = 0; r < 3; ++r) {
        await Retaille(p);
        dessin[0].push(await p.evaluate(() => new Promise((fait) => {
          let total = 0;
          const suite = () => {
            const d = window.morvane.durees();
            total += d.durees[1];
            d.enRetard ? requestAnimationFrame(suite) : fait(total);
          };
          requestAnimationFrame(() => requestAnimationFrame(suite));
        })));
      }
    }
    await p.context().close();
  }
}
await navigateur.close();

console.log(`The lower graph's views of 1000 populations of 1000 generations, ${tours} rounds, milliseconds (min / median / max):`);
for (let v = 1; v < kVues.length; ++v) {
  console.log(`  ${kVues[v].padEnd(15)} worked out by the workers  ${Resume(calcul[v], 1)}`);
}
for (let v = 0; v < kVues.length; ++v) {
  console.log(`  ${kVues[v].padEnd(15)} a drawing of it           ${Resume(dessin[v], 1)}`);
}
console.log(`  the run, the headcount shown                ${Resume(duRun.headcount)}`);
console.log(`  the run, the heterozygosity following it    ${Resume(duRun.heterozygosity)}`);
