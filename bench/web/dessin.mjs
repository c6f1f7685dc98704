// How the graphs draw 1000 populations of 1000 generations, which chose the page's drawing:
// the page's own canvas code against uPlot, a small chart library, on the same data at the
// same size, in Debian's chromium; and the page during such a run: how long it kept the
// main thread at most (its longest task), which says whether it froze.
//   node bench/web/dessin.mjs [N]      (after scripts/web; N rounds, 5 by default)
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { kPage } from "../../web/tests/commun.mjs";
import { AttendLaFin, Navigateur, Ouvre } from "../../web/tests/navigateur.mjs";
import { Resume } from "./mesures.mjs";

const tours = Number(process.argv[2] ?? 5);
const lien = "founders=100&cap=100&fertility=2.5&populations=1000&generations=1000&seed=1";
const navigateur = await Navigateur();
const taille = { width: 1366, height: 768 };

const page = [];
const pageImage = [];
const plusLongueTache = [];
const duRun = [];
for (let i = 0; i < tours; ++i) {
  const p = await Ouvre(navigateur, kPage, { fragment: lien, taille });
  await p.evaluate(() => {
    window.taches = [];
    new PerformanceObserver((l) => window.taches.push(...l.getEntries().map((e) => e.duration))).observe({ type: "longtask" });
  });
  const debut = Date.now();
  await p.click("#lance");
  await AttendLaFin(p, 600000);
  duRun.push(Date.now() - debut);
  plusLongueTache.push(await p.evaluate(() => Math.max(0, ...window.taches)));
  // Every curve drawn again from the start, over as many frames as it takes: a new size.
  await p.setViewportSize({ width: taille.width - 1, height: taille.height });
  const [total, image] = await p.evaluate(() => new Promise((fait) => {
    let total = 0;
    let image = 0;
    const suite = () => {
      const d = window.morvane.durees();
      total += d.durees[0];
      image = Math.max(image, d.durees[0]);
      d.enRetard ? requestAnimationFrame(suite) : fait([total, image]);
    };
    requestAnimationFrame(() => requestAnimationFrame(suite));
  }));
  page.push(total);
  pageImage.push(image);
  await p.context().close();
}

// uPlot on the same frequencies: 2000 series (two alleles of 1000 populations) of 1000
// points, on a canvas of the frequency graph's size.
const uplot = [];
const uplotSetData = [];
const source = readFileSync(join(import.meta.dirname, "../../web/node_modules/uplot/dist/uPlot.iife.min.js"), "utf8");
for (let i = 0; i < tours; ++i) {
  const p = await (await navigateur.newContext({ viewport: taille })).newPage();
  await p.setContent("<div id=g></div>");
  await p.addScriptTag({ content: source });
  const [cree, remet] = await p.evaluate(async () => {
    const n = 1000;
    const x = Float64Array.from({ length: n }, (_, g) => g);
    const series = [x];
    let graine = 1;
    const hasard = () => ((graine = (graine * 1103515245 + 12345) % 2147483648) / 2147483648);
    for (let s = 0; s < 2000; ++s) {
      const y = new Float64Array(n);
      let v = 50;
      for (let g = 0; g < n; ++g) {
        v = Math.min(100, Math.max(0, v + (hasard() - 0.5) * 4));
        y[g] = v;
      }
      series.push(y);
    }
    const options = {
      width: 990, height: 360, legend: { show: false }, cursor: { show: false }, scales: { x: { time: false } },
      series: [{}, ...Array.from({ length: 2000 }, (_, s) => ({ stroke: s % 2 ? "#00f" : "#f00", width: 1 }))],
      hooks: { draw: [() => dessine?.()] },
    };
    // uPlot draws later than it is given the data: the time until its draw hook.
    let dessine = null;
    const jusquAuDessin = (action) => new Promise((fait) => {
      const t = performance.now();
      dessine = () => fait(performance.now() - t);
      action();
    });
    let graphe = null;
    const cree = await jusquAuDessin(() => (graphe = new uPlot(options, series, document.getElementById("g"))));
    const remet = await jusquAuDessin(() => graphe.setData(series));
    return [cree, remet];
  });
  uplot.push(cree);
  uplotSetData.push(remet);
  await p.context().close();
}
await navigateur.close();

console.log(`1000 populations of 1000 generations, ${tours} rounds, milliseconds (min / median / max):`);
console.log(`  page, every curve drawn again      ${Resume(page)}`);
console.log(`    its longest frame                ${Resume(pageImage)}`);
console.log(`  uPlot, created with the data       ${Resume(uplot)}`);
console.log(`  uPlot, setData (a redraw)          ${Resume(uplotSetData)}`);
console.log(`  page, the run                      ${Resume(duRun)}`);
console.log(`  page, longest task during the run  ${Resume(plusLongueTache)}`);
