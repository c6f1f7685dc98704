// The picture of both graphs: a PNG twice as fine as the page, an SVG that draws the same
// picture in vectors, both with the caption and the summary under the graphs, in the
// display chosen; the print's one page black on white. The pictures are kept in
// build-web/captures to be looked at.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { execFileSync } from "node:child_process";
import { AttendLaFin, Navigateur, Ouvre } from "./navigateur.mjs";
import { kDossier, kPage } from "./commun.mjs";
import { Telechargement } from "./classe.mjs";

let navigateur;
before(async () => (navigateur = await Navigateur()));
after(async () => navigateur.close());

const kCaptures = join(kDossier, "captures");
const kLien = "founders=100&cap=100&fertility=2.5&populations=20&seed=5&generations=200&expected=yes&bottleneck=50,30,10&run";

async function Picture(page, genre) {
  await page.click("#image");
  return Telechargement(page, () => page.click(`#image-${genre}`));
}

// The page's texts that a picture writes under its graphs: the caption's and the summary's.
async function TextesSousLesGraphes(page) {
  return page.evaluate(() => [...document.querySelector("#legende").textContent.split(" \u00b7 "),
                              ...[...document.querySelectorAll("#bilan li")].map((li) => li.textContent)]);
}

// A picture's pixels, decoded by the browser: its size, and the share of its pixels that
// differ from another's by more than `seuil` in a channel.
async function Compare(page, a, b, seuil) {
  return page.evaluate(async ({ a, b, seuil }) => {
    const decode = async (octets, type) => {
      const img = new Image();
      img.src = URL.createObjectURL(new Blob([new Uint8Array(octets)], { type }));
      await img.decode();
      return img;
    };
    const pixels = (img, l, h) => {
      const c = Object.assign(document.createElement("canvas"), { width: l, height: h });
      const ctx = c.getContext("2d");
      ctx.drawImage(img, 0, 0, l, h);
      return ctx.getImageData(0, 0, l, h).data;
    };
    const ia = await decode(a.octets, a.type);
    const ib = await decode(b.octets, b.type);
    const l = ia.naturalWidth;
    const h = ia.naturalHeight;
    const pa = pixels(ia, l, h);
    const pb = pixels(ib, l, h);
    let differents = 0;
    for (let i = 0; i < pa.length; i += 4) {
      if (Math.max(Math.abs(pa[i] - pb[i]), Math.abs(pa[i + 1] - pb[i + 1]), Math.abs(pa[i + 2] - pb[i + 2])) > seuil) {
        ++differents;
      }
    }
    return { a: [l, h], b: [ib.naturalWidth, ib.naturalHeight], part: differents / (l * h), coin: [...pa.slice(0, 3)] };
  }, { a: { octets: [...a.octets], type: a.type }, b: { octets: [...b.octets], type: b.type }, seuil });
}

for (const contraste of [false, true]) {
  const display = contraste ? "high contrast" : "normal";
  test(`pictures (${display}): the PNG at twice the page's size and the SVG drawing the same picture, caption and summary under the graphs`, async () => {
    const page = await Ouvre(navigateur, kPage, { fragment: kLien });
    if (contraste) {
      await page.click("#contraste");
    }
    await AttendLaFin(page);
    const png = await Picture(page, "png");
    const svg = await Picture(page, "svg");
    assert.equal(png.nom, "morvane-seed-5.png");
    assert.equal(svg.nom, "morvane-seed-5.svg");
    mkdirSync(kCaptures, { recursive: true });
    const suffixe = contraste ? "_contraste" : "";
    writeFileSync(join(kCaptures, `image${suffixe}.png`), png.octets);
    writeFileSync(join(kCaptures, `image${suffixe}.svg`), svg.octets);
    assert.deepEqual([...png.octets.subarray(0, 8)], [0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
    const texteSvg = svg.octets.toString("utf8");
    for (const texte of await TextesSousLesGraphes(page)) {
      assert.ok(texteSvg.includes(texte.replace(/&/g, "&amp;")), `the SVG writes ${texte}`);
    }
    const taille = await page.evaluate(() => ["canvas-frequences", "canvas-effectif"].map((id) => document.getElementById(id).getBoundingClientRect()));
    const rendu = await Compare(page, { octets: png.octets, type: "image/png" }, { octets: svg.octets, type: "image/svg+xml" }, 96);
    assert.equal(rendu.a[0], 2 * Math.round(Math.max(taille[0].width, taille[1].width)));
    assert.ok(rendu.a[1] > 2 * (taille[0].height + taille[1].height), "taller than the graphs by the texts");
    assert.deepEqual(rendu.b.map((x) => 2 * x), rendu.a);
    assert.ok(rendu.part < 0.02, `the SVG draws the PNG's picture: ${(100 * rendu.part).toFixed(2)} % of pixels differ`);
    assert.deepEqual(rendu.coin, contraste ? [255, 255, 255] : [192, 192, 192]);
    assert.deepEqual(page.erreurs, []);
    await page.context().close();
  });
}

test("pictures: at rest, before any run, the picture is of the empty graphs and the settings' caption", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: "cap=500&founders=200" });
  const svg = await Picture(page, "svg");
  assert.equal(svg.nom, "morvane.svg");
  const texte = svg.octets.toString("utf8");
  assert.match(texte, /Min headcount 200/);
  assert.doesNotMatch(texte, /Populations: /);
  await page.context().close();
});

test("print: one page, both graphs black on white with the caption and the summary", async () => {
  const page = await Ouvre(navigateur, kPage, { fragment: kLien, langue: "fr-FR" });
  await page.click("#contraste");
  await AttendLaFin(page);
  await page.evaluate(() => window.dispatchEvent(new Event("beforeprint")));
  // Black, white and greys only, on the page's paper.
  const couleurs = await page.evaluate(() => {
    const vues = new Set();
    for (const e of document.querySelectorAll("#impression svg *")) {
      for (const a of ["stroke", "fill"]) {
        const c = e.getAttribute(a);
        if (c && c !== "none") {
          vues.add(c);
        }
      }
    }
    return [...vues];
  });
  for (const c of couleurs) {
    const [r, v, b] = [1, 3, 5].map((i) => parseInt(c.slice(i, i + 2), 16));
    assert.ok(r === v && v === b, `a grey, not ${c}`);
  }
  await page.emulateMedia({ media: "print" });
  const visibles = await page.evaluate(() => [...document.body.children].filter((e) => e.getClientRects().length > 0).map((e) => e.id));
  assert.deepEqual(visibles, ["impression"]);
  const textes = await TextesSousLesGraphes(page);
  const ecrits = await page.evaluate(() => [...document.querySelectorAll("#impression text")].map((t) => t.textContent).join(" · "));
  for (const texte of textes) {
    assert.ok(ecrits.includes(texte), `the print writes ${texte}`);
  }
  const pdf = await page.pdf({ format: "A4" });
  assert.equal((pdf.toString("latin1").match(/\/Type\s*\/Page[^s]/g) ?? []).length, 1);
  mkdirSync(kCaptures, { recursive: true });
  const chemin = join(kCaptures, "impression.pdf");
  writeFileSync(chemin, pdf);
  execFileSync("pdftoppm", ["-png", "-r", "60", "-singlefile", chemin, join(kCaptures, "impression")]);
  await page.context().close();
});
