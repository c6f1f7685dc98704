// The three help books in a panel beside the graphs: the desktop's pages and pictures,
// packed into the page at build time (web/livres.mjs) and opened when a book is first asked
// for; the book of the page's language, its contents as the desktop's help window lists
// them (the exercises' statements, then apart, for the teacher, their answers), the links
// between pages followed in the panel, and a book's "load these settings" link handed to
// the page, which stays on the page read.
import { LangueActuelle, t } from "./mots";

interface Entree {
  nom: string;
  page: string;
  sous: Entree[];
}

interface Livre {
  langue: string;
  sommaire: Entree[];
  pages: Record<string, { titre: string; corps: string }>;
  images: Record<string, string>;
}

const $ = (id: string) => document.getElementById(id)!;

let livres: Promise<Livre[]> | null = null;

// The books, opened once: base64 of gzip of JSON, in a script element of the page.
function Livres(): Promise<Livre[]> {
  if (!livres) {
    const octets = Uint8Array.from(atob($("livres").textContent!.trim()), (c) => c.charCodeAt(0));
    const flux = new Blob([octets]).stream().pipeThrough(new DecompressionStream("gzip"));
    livres = new Response(flux).json();
  }
  return livres;
}

export class Panneau {
  private page = "accueil.html";
  private lues: string[] = [];  // the pages read before, for "previous page"

  constructor(private readonly exercice: (nom: string) => void) {
    $("livre-ferme").addEventListener("click", () => this.Ferme());
    $("livre-retour").addEventListener("click", () => void this.Retour());
    $("livre-sommaire").addEventListener("click", () => this.Sommaire(!this.SommaireOuvert()));
    $("livre-page").addEventListener("click", (e) => this.Lien(e));
    $("livre-nav").addEventListener("click", (e) => this.Lien(e));
    $("livre").addEventListener("keydown", (e) => {
      if (e.key === "Escape") {
        e.stopPropagation();
        this.Ferme();
      }
    });
  }

  Ouvert(): boolean {
    return !$("livre").hidden;
  }

  // A page of the book of the page's language ("ex_letal.html", "graphiques.html#rares").
  async Ouvre(adresse: string): Promise<void> {
    const [page, ancre] = adresse.split("#");
    if (this.Ouvert() && page !== this.page) {
      this.lues.push(this.page);
    }
    this.page = page;
    $("livre").hidden = false;
    document.body.classList.add("avec-livre");
    await this.Montre(ancre);
    $("livre-page").focus({ preventScroll: true });
  }

  Ferme(): void {
    $("livre").hidden = true;
    document.body.classList.remove("avec-livre");
    $("aide").focus();
  }

  // The panel's words and the page read, in the page's language.
  async Traduit(): Promise<void> {
    for (const e of $("livre").querySelectorAll<HTMLElement>(".livre-barre [data-mot]")) {
      e.textContent = t(e.dataset.mot!);
    }
    $("livre").setAttribute("aria-label", t("Aide"));
    if (this.Ouvert()) {
      await this.Montre();
    }
  }

  private SommaireOuvert(): boolean {
    return !$("livre-nav").hidden;
  }

  private Sommaire(ouvert: boolean): void {
    $("livre-nav").hidden = !ouvert;
    $("livre-sommaire").setAttribute("aria-expanded", String(ouvert));
  }

  private async Retour(): Promise<void> {
    const page = this.lues.pop();
    if (page) {
      this.page = page;
      await this.Montre();
    }
    // The button may have gone out of use with the last page: the focus stays in the book.
    if (this.lues.length === 0) {
      $("livre-page").focus({ preventScroll: true });
    }
  }

  private async Livre(): Promise<Livre> {
    return (await Livres())[LangueActuelle()];
  }

  private async Montre(ancre?: string): Promise<void> {
    const livre = await this.Livre();
    const page = livre.pages[this.page] ?? livre.pages["accueil.html"];
    $("livre-titre").textContent = page.titre;
    const corps = $("livre-page");
    corps.lang = ["fr", "en", "es"][LangueActuelle()];
    corps.innerHTML = page.corps;
    for (const img of corps.querySelectorAll("img")) {
      img.src = livre.images[img.getAttribute("src") ?? ""] ?? "";
      // The books' pictures have no text of their own: the page's title names them.
      if (!img.hasAttribute("alt")) {
        img.alt = page.titre;
      }
    }
    for (const a of corps.querySelectorAll<HTMLAnchorElement>("a[href^='http']")) {
      a.target = "_blank";
      a.rel = "noopener";
    }
    $("livre-nav").replaceChildren(Liste(livre.sommaire, this.page));
    $("livre-retour").toggleAttribute("disabled", this.lues.length === 0);
    const cible = ancre ? corps.querySelector(`[name="${CSS.escape(ancre)}"], [id="${CSS.escape(ancre)}"]`) : null;
    if (cible) {
      cible.scrollIntoView();
    } else {
      corps.scrollTop = 0;
    }
  }

  // A link of a page or of the contents: to another page in the panel, to an exercise's
  // settings in the page (the panel staying where it is), or out of the book.
  private Lien(e: MouseEvent): void {
    const a = (e.target as HTMLElement).closest("a");
    const href = a?.getAttribute("href");
    if (!a || !href || href.startsWith("http")) {
      return;
    }
    e.preventDefault();
    if (href.startsWith("exercice:")) {
      this.exercice(href.slice("exercice:".length));
    } else if (href.startsWith("#")) {
      void this.Montre(href.slice(1));
    } else {
      void this.Ouvre(href);
    }
  }
}

// The contents as nested lists of links, the page read marked as the current one.
function Liste(entrees: Entree[], actuelle: string): HTMLUListElement {
  const ul = document.createElement("ul");
  for (const e of entrees) {
    const li = document.createElement("li");
    const a = Object.assign(document.createElement("a"), { href: e.page, textContent: e.nom });
    if (e.page === actuelle) {
      a.setAttribute("aria-current", "page");
    }
    li.append(a);
    if (e.sous.length > 0) {
      li.append(Liste(e.sous, actuelle));
    }
    ul.append(li);
  }
  return ul;
}
