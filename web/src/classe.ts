// What a class needs of the page beyond a run: settings files opened and saved as the
// desktop's, the picture of both graphs in PNG or SVG, the print, the exercises in one
// click and the help books beside the graphs, the high-contrast display, and the graphs
// told in words to a screen reader.
import exercices from "virtuel:exercices";
import { ChoisitContraste, EnContraste, Palette } from "./contraste";
import { Png, Svg, SvgSurPapier, type Scene } from "./images";
import { Panneau } from "./livres";
import { t } from "./mots";
import type { Lecture } from "./noyau";
import { Telecharge } from "./telecharge";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// What the page gives its classroom's commands.
export interface LaPage {
  // Settings read as a file named `nom` is: taken whole, or its message shown and nothing
  // changed; refused during a run, as the desktop refuses them.
  Charge(lus: Lecture, nom: string): boolean;
  LitFichier(octets: Uint8Array | null): Lecture;
  // The settings as a settings file writes them, and the seed of the run shown.
  Texte(): string;
  Graine(): number | null;
  Scene(): Scene;
  Retrace(): void;
}

// The exercise that a link names ("#exercise=ex_letal"), if it is one.
export function ExerciceDuLien(fragment: string): string | null {
  const m = /^#?exercise=([a-z_]+)$/.exec(fragment);
  return m && exercices.fichiers[m[1]] !== undefined ? m[1] : null;
}

export class Classe {
  private readonly livre: Panneau;

  constructor(private readonly page: LaPage) {
    this.livre = new Panneau((nom) => this.Exercice(nom, false));
    document.body.classList.toggle("contraste", EnContraste());
    $("ouvre").addEventListener("click", () => $<HTMLInputElement>("fichier").click());
    $("fichier").addEventListener("change", () => void this.Ouvre());
    $("enregistre").addEventListener("click", () => this.Enregistre());
    $("imprime").addEventListener("click", () => this.Imprime());
    $("aide").addEventListener("click", () => void this.livre.Ouvre("accueil.html"));
    $("contraste").addEventListener("click", () => {
      ChoisitContraste(!EnContraste());
      this.Traduit();
      this.page.Retrace();
    });
    Menu($("image"), $("menu-image"));
    $("image-png").addEventListener("click", () => void this.Image("png"));
    $("image-svg").addEventListener("click", () => void this.Image("svg"));
    Menu($("exercices"), $("menu-exercices"));
    for (const e of exercices.liste) {
      const bouton = Object.assign(document.createElement("button"), { type: "button" });
      bouton.dataset.mot = e.titre;
      bouton.dataset.exercice = e.nom;
      bouton.addEventListener("click", () => this.Exercice(e.nom, true));
      $("menu-exercices").append(bouton);
    }
    // The graphs drawn again at their size whenever it changes (the book opened beside
    // them, a phone turned).
    const taille = new ResizeObserver(() => this.page.Retrace());
    taille.observe($("canvas-frequences"));
    taille.observe($("canvas-effectif"));
    // The browser's own print command prints the same page as the button.
    window.addEventListener("beforeprint", () => this.PrepareLImpression());
    window.addEventListener("afterprint", () => $("impression").replaceChildren());
  }

  // The keys of these commands, as the desktop's: F1 the help, Ctrl+O and Ctrl+S the
  // settings files, Ctrl+P the print. Whether the key was one of them.
  Touche(e: KeyboardEvent): boolean {
    const ctrl = e.ctrlKey || e.metaKey;
    const commandes: Record<string, () => void> = {
      F1: () => void this.livre.Ouvre("accueil.html"),
      "ctrl+o": () => $<HTMLInputElement>("fichier").click(),
      "ctrl+s": () => this.Enregistre(),
      "ctrl+p": () => this.Imprime(),
    };
    const commande = commandes[ctrl && !e.altKey ? "ctrl+" + e.key.toLowerCase() : e.key];
    if (!commande) {
      return false;
    }
    e.preventDefault();
    commande();
    return true;
  }

  // The words of these commands in the page's language, and the contrast's state.
  Traduit(): void {
    for (const e of document.querySelectorAll<HTMLElement>("[data-bulle]")) {
      e.title = t(e.dataset.bulle!);
    }
    $("contraste").setAttribute("aria-pressed", String(EnContraste()));
    void this.livre.Traduit();
  }

  // What the graphs show, in words for a screen reader: each legend box's value under its
  // name and the summary, as the page shows them.
  Affiche(): void {
    const boites = (id: string) =>
      [...document.querySelectorAll(`#${id} .boite`)]
        .map((b) => `${b.lastChild?.textContent ?? ""} ${b.querySelector(".cadre")?.textContent ?? ""}`.trim())
        .join(" ; ");
    const bilan = [...document.querySelectorAll("#bilan li, #cumul li")].map((li) => li.textContent).join(" ; ");
    const generation = `${t("Calculées")} ${$("p-calculees").textContent}`;
    Ecrit($("alternative-frequences"), [boites("boites-frequences"), generation, bilan].filter((x) => x).join(". "));
    Ecrit($("alternative-effectif"), [boites("boites-effectif"), generation].join(". "));
  }

  // An exercise's settings, from its file as the desktop's; from its item, its page of
  // the book too (the statement: the answers stay on the teacher's pages).
  Exercice(nom: string, avecLaPage: boolean): void {
    const texte = exercices.fichiers[nom];
    if (texte !== undefined && this.page.Charge(this.page.LitFichier(new TextEncoder().encode(texte)), `${nom}.morvane`) && avecLaPage) {
      void this.livre.Ouvre(`${nom}.html`);
    }
    Ferme($("exercices"), $("menu-exercices"), false);
  }

  private async Ouvre(): Promise<void> {
    const champ = $<HTMLInputElement>("fichier");
    const fichier = champ.files?.[0];
    champ.value = "";
    if (!fichier) {
      return;
    }
    let octets: Uint8Array | null = null;
    try {
      octets = new Uint8Array(await fichier.arrayBuffer());
    } catch {
      // read as a file the desktop cannot read
    }
    this.page.Charge(this.page.LitFichier(octets), fichier.name);
  }

  private Enregistre(): void {
    Telecharge(t("réglages.morvane"), new Blob([this.page.Texte()], { type: "text/plain" }));
  }

  private async Image(genre: "png" | "svg"): Promise<void> {
    Ferme($("image"), $("menu-image"), true);
    const graine = this.page.Graine();
    const nom = graine === null ? `morvane.${genre}` : `morvane-seed-${graine}.${genre}`;
    const scene = this.page.Scene();
    const image = genre === "png" ? await Png(scene, Palette()) : new Blob([Svg(scene, Palette())], { type: "image/svg+xml" });
    Telecharge(nom, image);
  }

  // The print's one page: both graphs black on white, the caption and the summary.
  PrepareLImpression(): void {
    $("impression").innerHTML = SvgSurPapier(this.page.Scene()).replace(/^<\?xml[^>]*>\n/, "");
  }

  private Imprime(): void {
    this.PrepareLImpression();
    window.print();
  }
}

function Ecrit(e: HTMLElement, texte: string): void {
  if (e.textContent !== texte) {
    e.textContent = texte;
  }
}

// A button that shows a list of commands under it, and hides it again: at a click
// elsewhere, at Escape (the focus back on the button), or once a command is chosen.
function Menu(bouton: HTMLElement, liste: HTMLElement): void {
  bouton.setAttribute("aria-expanded", "false");
  bouton.setAttribute("aria-controls", liste.id);
  liste.hidden = true;
  bouton.addEventListener("click", () => {
    if (liste.hidden) {
      liste.hidden = false;
      bouton.setAttribute("aria-expanded", "true");
      const r = liste.getBoundingClientRect();
      liste.style.left = r.right > window.innerWidth ? `${window.innerWidth - r.right}px` : "";
      liste.querySelector("button")?.focus();
    } else {
      Ferme(bouton, liste, false);
    }
  });
  liste.addEventListener("keydown", (e) => {
    if (e.key === "Escape") {
      e.stopPropagation();
      Ferme(bouton, liste, true);
    }
  });
  document.addEventListener("click", (e) => {
    if (!liste.hidden && !liste.contains(e.target as Node) && !bouton.contains(e.target as Node)) {
      Ferme(bouton, liste, false);
    }
  });
}

function Ferme(bouton: HTMLElement, liste: HTMLElement, focus: boolean): void {
  liste.hidden = true;
  liste.style.left = "";
  bouton.setAttribute("aria-expanded", "false");
  if (focus) {
    bouton.focus();
  }
}
