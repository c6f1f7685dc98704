// Bundles the page into one self-contained file: node construit.mjs MODULE MOTS SORTIE.
// MODULE is the model's module (morvane-module.js, the WebAssembly inlined), MOTS the
// dictionary that morvane-mots exported; the workers' code is bundled first and put in the
// page as text with the module, and the page's code inlined in page.html, with the
// exercises' settings files and the help books of donnees/ (web/livres.mjs).
import { build } from "esbuild";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { Exercices, LivresPaquetes, Sommaire } from "./livres.mjs";

const [moduleJs, motsJson, sortie] = process.argv.slice(2);
const ici = dirname(fileURLToPath(import.meta.url));
const donnees = join(ici, "..", "donnees");

// The exercises in the order of the French book's contents, whose names are the
// dictionary's keys of their titles, with their files.
function LesExercices() {
  const sommaire = Sommaire(readFileSync(join(donnees, "aide", "fra", "morvanefrahlp.hhc"), "utf8"));
  const liste = sommaire.find((e) => e.page === "exercices.html").sous.map((e) => ({ nom: e.page.replace(/\.html$/, ""), titre: e.nom }));
  return JSON.stringify({ liste, fichiers: Exercices(donnees) });
}

function Virtuels(travail) {
  return {
    name: "virtuels",
    setup(b) {
      b.onResolve({ filter: /^virtuel:/ }, (a) => ({ path: a.path, namespace: "virtuel" }));
      b.onLoad({ filter: /.*/, namespace: "virtuel" }, (a) => {
        switch (a.path) {
          case "virtuel:mots": return { contents: readFileSync(motsJson, "utf8"), loader: "json" };
          case "virtuel:module": return { contents: readFileSync(moduleJs, "utf8"), loader: "text" };
          case "virtuel:travail": return { contents: travail, loader: "text" };
          case "virtuel:exercices": return { contents: LesExercices(), loader: "json" };
        }
        return null;
      });
    },
  };
}

async function Paquet(entree, travail) {
  const resultat = await build({
    entryPoints: [join(ici, "src", entree)],
    bundle: true,
    write: false,
    format: "iife",
    target: "es2020",
    minify: true,
    plugins: [Virtuels(travail)],
  });
  return resultat.outputFiles[0].text;
}

const travail = await Paquet("travail.ts", "");
const page = await Paquet("page.ts", travail);
// The script inlined: "</script" in its text would end it early.
const script = "<script>" + page.replace(/<\/script/gi, "<\\/script") + "</script>";
// The books in a block of their own that no script parses until a book is opened.
const livres = `<script type="application/octet-stream" id="livres">${LivresPaquetes(donnees)}</script>`;
const html = readFileSync(join(ici, "page.html"), "utf8").replace("<!--SCRIPT-->", () => livres + "\n" + script);
writeFileSync(sortie, html);
