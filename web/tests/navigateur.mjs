// The page in Debian's chromium, driven by playwright-core (no browser downloaded).
import { chromium } from "playwright-core";
import { pathToFileURL } from "node:url";

export const kChromium = process.env.MORVANE_CHROMIUM || "/usr/bin/chromium";

export async function Navigateur() {
  return chromium.launch({ executablePath: kChromium, args: ["--no-sandbox"], headless: true });
}

// A new page at `taille` in `langue` (the browser's preferred language), showing the page's
// file with this fragment, once the model is loaded.
export async function Ouvre(navigateur, fichier, { fragment = "", langue = "en-US", taille = { width: 1366, height: 768 } } = {}) {
  const contexte = await navigateur.newContext({ locale: langue, viewport: taille, acceptDownloads: true });
  const page = await contexte.newPage();
  const erreurs = [];
  page.on("pageerror", (e) => erreurs.push(String(e)));
  await page.goto(pathToFileURL(fichier).href + (fragment ? "#" + fragment : ""));
  await page.waitForSelector("body[data-pret='1']");
  page.erreurs = erreurs;
  return page;
}

// Until the run shown has ended.
export async function AttendLaFin(page, timeout = 120000) {
  await page.waitForSelector("body[data-phase='finie']", { timeout });
}
