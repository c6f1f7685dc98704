// What the page takes of donnees/ at build time: the exercises' settings files as they are,
// and the three help books (each book's contents from its .hhc, its pages and pictures),
// packed for the page: JSON compressed with gzip, as base64, which the page opens with the
// browser's DecompressionStream when a book is first opened.
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

export const kLangues = ["fra", "eng", "esp"];

// Each exercise's file by name (ex_letal: the text of ex_letal.morvane).
export function Exercices(donnees) {
  const dossier = join(donnees, "exercices");
  const fichiers = {};
  for (const f of readdirSync(dossier).filter((f) => f.endsWith(".morvane")).sort()) {
    fichiers[f.replace(/\.morvane$/, "")] = readFileSync(join(dossier, f), "utf8");
  }
  return fichiers;
}

function Entites(texte) {
  return texte
    .replace(/&#x([0-9a-f]+);/gi, (_, h) => String.fromCodePoint(parseInt(h, 16)))
    .replace(/&#(\d+);/g, (_, d) => String.fromCodePoint(Number(d)))
    .replace(/&quot;/g, '"').replace(/&lt;/g, "<").replace(/&gt;/g, ">").replace(/&amp;/g, "&");
}

// A book's contents from its .hhc: [{nom, page, sous: [...]}, ...], in order, each <UL>
// under an entry holding its sub-entries.
export function Sommaire(hhc) {
  const racine = { sous: [] };
  const pile = [racine];
  let derniere = racine;
  const motif = /<UL>|<\/UL>|<OBJECT type="text\/sitemap">([\s\S]*?)<\/OBJECT>/gi;
  for (let m; (m = motif.exec(hhc)) !== null; ) {
    if (/^<UL>$/i.test(m[0])) {
      pile.push(pile.length === 1 ? racine : derniere);
    } else if (/^<\/UL>$/i.test(m[0])) {
      pile.pop();
    } else {
      const nom = /name="Name" value="([^"]*)"/i.exec(m[1]);
      const page = /name="Local" value="([^"]*)"/i.exec(m[1]);
      derniere = { nom: Entites(nom[1]), page: page[1], sous: [] };
      pile[pile.length - 1].sous.push(derniere);
    }
  }
  return racine.sous;
}

// One book: its contents, each page's body, each picture as a data address.
function Livre(dossier, langue) {
  const fichiers = readdirSync(dossier);
  const hhc = fichiers.find((f) => f.endsWith(".hhc"));
  const pages = {};
  const images = {};
  for (const f of fichiers) {
    if (f.endsWith(".html")) {
      const html = readFileSync(join(dossier, f), "utf8");
      const corps = /<body[^>]*>([\s\S]*)<\/body>/i.exec(html);
      const titre = /<title>([\s\S]*?)<\/title>/i.exec(html);
      pages[f] = { titre: titre ? Entites(titre[1]) : f, corps: corps ? corps[1] : html };
    } else if (f.endsWith(".png")) {
      images[f] = "data:image/png;base64," + readFileSync(join(dossier, f)).toString("base64");
    }
  }
  return { langue, sommaire: Sommaire(readFileSync(join(dossier, hhc), "utf8")), pages, images };
}

// The three books, packed.
export function LivresPaquetes(donnees) {
  const livres = kLangues.map((l) => Livre(join(donnees, "aide", l), l));
  return gzipSync(Buffer.from(JSON.stringify(livres), "utf8"), { level: 9 }).toString("base64");
}
