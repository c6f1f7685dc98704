// What the tests of the lower graph's views share: a view chosen as a user chooses it, and
// morvane-sim --view genotypes read back.

// The view `vue` (its place in the list) with the allele (from 0), the population (from 1)
// and the generation given, once it is drawn whole: what it shows (window.morvane.vue()).
export async function ChoisitLaVue(page, { vue, allele, population, generation }) {
  await page.selectOption("#vue", { index: vue });
  if (allele !== undefined) {
    await page.selectOption("#vue-allele", { index: allele });
  }
  for (const [champ, valeur] of [["#vue-population", population], ["#vue-generation", generation]]) {
    if (valeur !== undefined) {
      await page.fill(champ, String(valeur));
      await page.press(champ, "Enter");
    }
  }
  await page.waitForFunction((v) => window.morvane.vue().choix === v && window.morvane.vue().complete, vue);
  return page.evaluate(() => window.morvane.vue());
}

// The lines of morvane-sim --view genotypes for runs of k alleles: each run's generation, its
// headcount, its counts and those of one child per couple by genotype name ("A1A2"), its
// couples, the χ² of one child per couple, and each allele's copies.
export function Genotypes(csv, k) {
  const [entete, ...lignes] = csv.trim().split("\n");
  const colonnes = entete.split(",");
  const noms = [];
  for (let a = 1; a <= k; ++a) {
    for (let b = a; b <= k; ++b) {
      noms.push({ nom: `A${a}A${b}`, a: a - 1, b: b - 1, g: colonnes.indexOf(`g${a}${b}`), f: colonnes.indexOf(`f${a}${b}`) });
    }
  }
  return lignes.map((ligne) => {
    const x = ligne.split(",");
    const l = { run: Number(x[0]), generation: Number(x[2]), effectif: Number(x[3]), familles: Number(x[colonnes.indexOf("families")]),
                khiDeux: Number(x[colonnes.indexOf("chi2")]), comptes: {}, aines: {}, copies: new Array(k).fill(0) };
    for (const n of noms) {
      const compte = Number(x[n.g]);
      l.comptes[n.nom] = compte;
      l.aines[n.nom] = Number(x[n.f]);
      l.copies[n.a] += compte;
      l.copies[n.b] += compte;
    }
    return l;
  });
}
