// The settings window's second tab in the page, built from the rows of the forces in the
// table of settings: the heterozygotes' lethalities in a triangle (row i, column j for the
// pair i-j, each field with its genotype's fitness beside it), the mutation rate of each
// allele, migration among the populations, and a bottleneck with its three numbers. Each
// field takes what is typed as the settings window takes it (web/module/interface.cpp,
// mv_saisie), and the note under it says when the value was held at a bound or was no number.
import { t } from "./mots";
import type { Lecture, Rangee } from "./noyau";
import type { ModuleDesVues } from "./noyauvues";

type Reglages = Extract<Lecture, { ok: true }>;

// The alleles of each pair, from 0, in the order of the lists per pair: 1-2, 1-3, 1-4, 2-3,
// 2-4, 3-4.
const kPaires = [[0, 1], [0, 2], [0, 3], [1, 2], [1, 3], [2, 3]];
// The names of a bottleneck's three numbers.
const kNomsDuGoulot = ["génération", "effectif", "durée"];

// Subscript digits, as textbooks write a genotype's fitness: w₁₂.
function Indices(a: number, b: number): string {
  return String.fromCharCode(0x2081 + a, 0x2081 + b);
}

function Element<K extends keyof HTMLElementTagNameMap>(nom: K, proprietes: Record<string, unknown> = {}): HTMLElementTagNameMap[K] {
  return Object.assign(document.createElement(nom), proprietes);
}

// A field of one number of a row, with its note under it.
interface Champ {
  rangee: Rangee;
  i: number;
  saisie: HTMLInputElement;
  note: HTMLElement;
  place: HTMLElement;  // what is hidden with the field when its number is not in use
  nom: () => string;   // its name for screen readers
}

export class Forces {
  private readonly champs: Champ[] = [];
  private readonly selectives: HTMLElement[] = [];
  // The triangle's pieces, by the first allele of their row (-1: the columns' numbers) and
  // the second of their column (0: the rows' numbers), from 0.
  private readonly triangle: { a: number; b: number; element: HTMLElement }[] = [];
  private readonly titres: { element: HTMLElement; mot: string }[] = [];
  private caseGoulot!: HTMLInputElement;
  private noteMigration!: HTMLElement;
  private reglages: Reglages | null = null;
  // The note of the field last typed in, until a setting changes again.
  private derniere: { champ: Champ; note: string } | null = null;

  constructor(
    private readonly conteneur: HTMLElement,
    private readonly table: Rangee[],
    private readonly module: ModuleDesVues,
    private readonly change: (texte: string) => void,
  ) {
    this.Construit();
  }

  // The fields show these settings, in the page's language.
  Ecrit(reglages: Reglages, separateur: string): void {
    this.reglages = reglages;
    const k = Number(reglages.valeurs.alleles);
    const populations = Number(reglages.valeurs.populations);
    const goulot = reglages.valeurs.bottleneck !== undefined;
    for (const titre of this.titres) {
      titre.element.textContent = t(titre.mot);
    }
    for (const champ of this.champs) {
      const { rangee, i } = champ;
      if (rangee.sorte === "parAllele") {
        champ.place.hidden = i >= k;
      }
      champ.saisie.value = (reglages.nombres[rangee.cle][i] ?? "").replace(".", separateur);
      champ.saisie.disabled = (rangee.sorte === "goulot" && !goulot) || (rangee.cle === "migration" && populations < 2);
      champ.saisie.setAttribute("aria-label", champ.nom());
      const note = this.derniere?.champ === champ ? this.derniere.note : "";
      champ.note.textContent = note === "" ? "" : t(note);
      champ.note.hidden = note === "";
    }
    // The rows and columns of the pairs in use; in a row in use, the places of the pairs that
    // are not kept empty, so that the columns stay in line.
    for (const { a, b, element } of this.triangle) {
      element.hidden = a >= 0 && a + 1 >= k;
      element.style.visibility = b > 0 && b >= k ? "hidden" : "";
    }
    const w = this.module.Selectives(reglages.texte);
    kPaires.forEach(([a, b], p) => {
      this.selectives[p].textContent = `w${Indices(a, b)} = ${w.heterozygotes[p].replace(".", separateur)}`;
      this.selectives[p].title = t("Valeur sélective du génotype : w = 1 \u2212 létalité");
    });
    this.caseGoulot.checked = goulot;
    this.caseGoulot.parentElement!.title = t("L'effectif plafonné pendant quelques générations");
    this.noteMigration.textContent = t("2 populations ou plus");
  }

  private Construit(): void {
    const ligne = (cle: string) => this.table.find((r) => r.cle === cle)!;
    this.ConstruitHeterozygotes(ligne("heterozygote_lethalities"));
    const colonnes = Element("div", { className: "forces-colonnes" });
    colonnes.append(this.ConstruitMutations(ligne("mutations")), this.ConstruitMigration(ligne("migration")));
    this.conteneur.append(colonnes);
    this.ConstruitGoulot(ligne("bottleneck"));
  }

  private Titre<E extends HTMLElement>(mot: string, element: E): E {
    this.titres.push({ element, mot });
    return element;
  }

  // A field of the i-th number of a row, its note under it.
  private NouveauChamp(rangee: Rangee, i: number, place: HTMLElement, nom: () => string): HTMLInputElement {
    const saisie = Element("input", { type: "text", inputMode: "decimal" });
    saisie.dataset.force = `${rangee.cle}:${i}`;
    const note = Element("div", { className: "note", hidden: true });
    const champ: Champ = { rangee, i, saisie, note, place, nom };
    saisie.addEventListener("change", () => this.Saisit(champ));
    this.champs.push(champ);
    place.append(saisie, note);
    return saisie;
  }

  private Saisit(champ: Champ): void {
    if (!this.reglages) {
      return;
    }
    const apres = this.module.Saisie(this.reglages.texte, champ.rangee.cle, champ.i, champ.saisie.value);
    this.derniere = { champ, note: apres.note };
    this.change(apres.texte);
  }

  // Any other setting changed: every field shows its value again, without a note.
  OublieLaNote(): void {
    this.derniere = null;
  }

  private ConstruitHeterozygotes(rangee: Rangee): void {
    this.conteneur.append(this.Titre(rangee.nom, Element("div", { className: "forces-titre" })));
    const triangle = Element("div", { className: "triangle" });
    const place = (a: number, b: number, element: HTMLElement) => {
      this.triangle.push({ a, b, element });
      triangle.append(element);
    };
    // The columns' alleles, then a row for each first allele of a pair.
    place(-1, 0, Element("span"));
    [1, 2, 3].forEach((b) => place(-1, b, Element("span", { textContent: String(b + 1), className: "numero" })));
    for (let a = 0; a < 3; ++a) {
      place(a, 0, Element("span", { textContent: String(a + 1), className: "numero" }));
      for (let b = 1; b < 4; ++b) {
        const p = kPaires.findIndex(([x, y]) => x === a && y === b);
        const cellule = Element("div", { className: "cellule" });
        if (p >= 0) {
          this.NouveauChamp(rangee, p, cellule, () => `${t(rangee.nom)} ${a + 1}-${b + 1}`);
          const w = Element("div", { className: "selective" });
          cellule.insertBefore(w, cellule.lastChild);
          this.selectives[p] = w;
        }
        place(a, b, cellule);
      }
    }
    this.conteneur.append(triangle);
  }

  private ConstruitMutations(rangee: Rangee): HTMLElement {
    const colonne = Element("div");
    colonne.append(this.Titre(rangee.nom, Element("div", { className: "forces-titre" })));
    for (let a = 0; a < 4; ++a) {
      const place = Element("div", { className: "rangee-force" });
      place.append(Element("span", { textContent: String(a + 1), className: "numero" }));
      this.NouveauChamp(rangee, a, place, () => `${t(rangee.nom)} ${t(`Allèle ${a + 1}`)}`);
      colonne.append(place);
    }
    return colonne;
  }

  private ConstruitMigration(rangee: Rangee): HTMLElement {
    const colonne = Element("div");
    colonne.append(this.Titre(rangee.nom, Element("div", { className: "forces-titre" })));
    const place = Element("div", { className: "rangee-force seule" });
    this.NouveauChamp(rangee, 0, place, () => t(rangee.nom));
    this.noteMigration = Element("div", { className: "explication" });
    colonne.append(place, this.noteMigration);
    return colonne;
  }

  // The bottleneck's box turns it on at the numbers its fields show while it is off, and
  // off; its fields take its numbers while it is on.
  private ConstruitGoulot(rangee: Rangee): void {
    this.caseGoulot = Element("input", { type: "checkbox", id: "goulot" });
    this.caseGoulot.addEventListener("change", () => this.Bascule());
    const boite = Element("label", { className: "forces-titre" });
    boite.append(this.caseGoulot, " ", this.Titre(rangee.nom, Element("span")));
    this.conteneur.append(boite);
    const grille = Element("div", { className: "goulot" });
    kNomsDuGoulot.forEach((mot, i) => {
      const nom = this.Titre(mot, Element("label"));
      const place = Element("div");
      const saisie = this.NouveauChamp(rangee, i, place, () => t(mot));
      saisie.id = `goulot-${i}`;
      nom.htmlFor = saisie.id;
      grille.append(nom, place);
    });
    this.conteneur.append(grille);
  }

  private Bascule(): void {
    if (!this.reglages) {
      return;
    }
    this.derniere = null;
    const sans = this.reglages.texte.replace(/^bottleneck = .*\n/m, "");
    const nombres = this.reglages.nombres.bottleneck;
    this.change(this.caseGoulot.checked ? `${sans}bottleneck = ${nombres.join(", ")}\n` : sans);
  }
}
