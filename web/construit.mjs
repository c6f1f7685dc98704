// Bundles the page into one self-contained file: node construit.mjs MODULE MOTS SORTIE.
// MODULE is the model's module (morvane-module.js, the WebAssembly inlined), MOTS the
// dictionary that morvane-mots exported; the workers' code is bundled first and put in the
// page as text with the module, and the page's code inlined in page.html.
import { build } from "esbuild";
import { readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

const [moduleJs, motsJson, sortie] = process.argv.slice(2);
const ici = dirname(fileURLToPath(import.meta.url));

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
const html = readFileSync(join(ici, "page.html"), "utf8").replace("<!--SCRIPT-->", () => script);
writeFileSync(sortie, html);
