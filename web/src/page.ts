// The page: the settings of the window's first tab, the run's commands and speed, the two
// graphs with their legend boxes, the panel with its gauge, seed, summary and tally; three
// languages switched live; a run shared as a link; the data exported as morvane-sim writes
// them.
import { Course, NombreDOuvriers, PrepareOuvriers } from "./course";
import { Graphe, kCouleurEffectif, kCouleurs, type Textes, type Vue } from "./graphes";
import { FragmentDe, LitLeLien } from "./lien";
import { ChoisitLangue, LangueActuelle, LangueDuNavigateur, manquants, Separateur, t, TraduitTexte, type Langue } from "./mots";
import { Noyau, type Rangee } from "./noyau";
import { LignesDuBilan, LignesDuCumul, NouveauCumul, type Cumul } from "./bilan";
import { NoteDuRunner } from "./note";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The speeds of the toolbar's list, in generations per second; 0 as fast as it goes.
const kVitesses = [0, 100, 30, 10, 3, 1];

interface Reglages {
  texte: string;                    // as a settings file writes them
  valeurs: Record<string, string>;  // by key
}

class Page {
  private reglages!: Reglages;
  private table: Rangee[];
  private defauts: Record<string, string | null> = {};
  private course: Course | null = null;
  private attendue: Float32Array | null = null;
  private cumul: Cumul = NouveauCumul();
  private bilan: string[] = [];
  private dessin = 0;
  private readonly frequences = new Graphe($("canvas-frequences"), "frequences");
  private readonly effectif = new Graphe($("canvas-effectif"), "effectif");

  constructor(private readonly noyau: Noyau) {
    this.table = noyau.Table();
    for (const r of this.table) {
      this.defauts[r.cle] = r.defaut;
    }
    const lus = noyau.Lit("");
    if (!lus.ok) {
      throw new Error("defaults refused");
    }
    this.reglages = lus;
  }

  Demarre(): void {
    ChoisitLangue(LangueDuNavigateur(navigator.languages ?? [navigator.language]));
    this.Branche();
    const lien = LitLeLien(location.hash);
    let lance = false;
    if (lien.texte !== "") {
      const lus = this.noyau.Lit(lien.texte);
      if (lus.ok) {
        this.reglages = lus;
        lance = lien.lance;
      } else {
        this.Refus(lus.phrase, t("le lien"));
      }
    } else {
      lance = lien.lance;
    }
    this.Traduit();
    if (lance) {
      this.Lance();
    }
  }

  // --- The settings --------------------------------------------------------------------

  // Settings changed: taken when the model takes them, else its message and nothing changed.
  private Change(texte: string): void {
    const lus = this.noyau.Lit(texte);
    if (lus.ok) {
      this.reglages = lus;
      $("message").textContent = "";
    } else {
      this.Refus(lus.phrase, t("Paramètres"));
    }
    this.EcritLesChamps();
    this.Affiche();
  }

  private Refus(phrase: string, nom: string): void {
    $("message").textContent = this.noyau.Message(nom, TraduitTexte(phrase));
  }

  // The settings with one key's value replaced (none: left out, its default).
  private Avec(cle: string, valeur: string | null): string {
    const lignes = this.reglages.texte.split("\n").filter((l) => l !== "" && !l.startsWith("#") && !l.startsWith(cle + " ="));
    if (valeur !== null) {
      lignes.push(`${cle} = ${valeur}`);
    }
    return lignes.join("\n") + "\n";
  }

  private Nombre(texte: string): number {
    return Number(texte.trim().replace(",", "."));
  }

  // A per cent of a field as a fraction of the settings file, or the text as typed when it
  // is no number, for the model to refuse.
  private Fraction(texte: string): string {
    const x = this.Nombre(texte);
    return texte.trim() !== "" && Number.isFinite(x) ? String(x / 100) : texte;
  }

  private ChangeAllele(cle: "frequencies" | "lethalities", i: number, texte: string): void {
    const x = this.Nombre(texte) / 100;
    if (texte.trim() === "" || !Number.isFinite(x) || x < 0 || x > 1) {
      // The model's message for it, from the list with this value.
      const valeurs = (this.reglages.valeurs[cle] ?? "").split(",");
      valeurs[i] = this.Fraction(texte);
      this.Change(this.Avec(cle, valeurs.join(", ")));
      return;
    }
    const fixe = this.noyau.Fixe(this.reglages.texte, cle, i, x);
    this.Change(fixe);
  }

  private Branche(): void {
    for (const champ of document.querySelectorAll<HTMLInputElement>(".champs input[type=text]")) {
      champ.addEventListener("change", () => {
        const cle = champ.dataset.cle!;
        const valeur = champ.value.trim();
        this.Change(this.Avec(cle, cle === "seed" && valeur === "" ? null : valeur));
      });
    }
    $<HTMLSelectElement>("alleles-nb").addEventListener("change", (e) => {
      this.Change(this.noyau.Fixe(this.reglages.texte, "alleles", 0, Number((e.target as HTMLSelectElement).value)));
    });
    $<HTMLInputElement>("expected").addEventListener("change", (e) => {
      this.Change(this.Avec("expected", (e.target as HTMLInputElement).checked ? "yes" : "no"));
    });
    $("nouvelle-graine").addEventListener("click", () => this.Change(this.Avec("seed", String(NouvelleGraine()))));
    $("lance").addEventListener("click", () => this.Lance());
    $("arret").addEventListener("click", () => this.course?.Arrete());
    $("pause").addEventListener("click", () => this.course?.Pause());
    $("pas").addEventListener("click", () => this.Pas());
    $("continue").addEventListener("click", () => this.Continue());
    $("exporte").addEventListener("click", () => void this.Exporte());
    $("lien").addEventListener("click", () => void this.CopieLeLien());
    $<HTMLSelectElement>("vitesse").addEventListener("change", (e) => {
      this.course?.ChoisitVitesse(kVitesses[(e.target as HTMLSelectElement).selectedIndex]);
    });
    for (const bouton of document.querySelectorAll<HTMLButtonElement>("[data-langue]")) {
      bouton.addEventListener("click", () => {
        ChoisitLangue(Number(bouton.dataset.langue) as Langue);
        this.Traduit();
      });
    }
    document.addEventListener("keydown", (e) => this.Touche(e));
    window.addEventListener("resize", () => this.Redessine());
    window.addEventListener("hashchange", () => {
      const lien = LitLeLien(location.hash);
      const lus = this.noyau.Lit(lien.texte);
      if (lus.ok) {
        this.Change(lus.texte);
        if (lien.lance) {
          this.Lance();
        }
      } else {
        this.Refus(lus.phrase, t("le lien"));
      }
    });
  }

  private Touche(e: KeyboardEvent): void {
    const dansUnChamp = e.target instanceof HTMLInputElement && e.target.type === "text";
    const touches: Record<string, () => void> = {
      F5: () => this.Lance(),
      F6: () => this.Pas(),
      F7: () => this.Continue(),
      Escape: () => this.course?.Arrete(),
    };
    if (e.ctrlKey && (e.key === "r" || e.key === "R")) {
      e.preventDefault();
      this.Lance();
    } else if (touches[e.key]) {
      e.preventDefault();
      touches[e.key]();
    } else if (e.key === " " && !dansUnChamp && !(e.target instanceof HTMLButtonElement) && !(e.target instanceof HTMLSelectElement)) {
      e.preventDefault();
      this.course?.Pause();
    }
  }

  // --- The run -------------------------------------------------------------------------

  private Lance(pause = false): void {
    this.course?.Termine();
    const v = this.reglages.valeurs;
    const graine = v.seed !== undefined ? Number(v.seed) : NouvelleGraine();
    const populations = Number(v.populations);
    const migration = v.migration !== undefined && Number(v.migration) > 0 && populations >= 2;
    const processeurs = navigator.hardwareConcurrency || 2;
    const generations = Number(v.generations);
    this.bilan = [];
    this.debut = performance.now();
    this.attendue = v.expected === "yes" ? this.noyau.Attendue(this.reglages.texte, generations) : null;
    this.course = new Course(this.reglages.texte, graine, populations, Number(v.alleles), generations, migration,
                             processeurs, pause, kVitesses[$<HTMLSelectElement>("vitesse").selectedIndex], () => this.Avance());
    this.Affiche();
  }

  // During a pause, one generation more; at rest, a run started paused after its first.
  private Pas(): void {
    if (this.course?.phase === "pause") {
      this.course.Pas();
    } else if (!this.course || this.course.phase === "finie" || this.course.phase === "arretee") {
      this.Lance(true);
    }
  }

  private Continue(): void {
    const c = this.course;
    if (c && (c.phase === "finie" || c.phase === "arretee")) {
      const generations = Number(this.reglages.valeurs.generations);
      if (this.attendue) {
        this.attendue = this.noyau.Attendue(c.texte, c.Calculees() + generations);
      }
      this.bilan = [];
      c.Continue(generations);
      this.Affiche();
    }
  }

  private fini = false;
  private debut = 0;  // when the run was started or continued

  // Generations came: the graphs at the next frame, the summary once the run ends.
  private Avance(): void {
    const c = this.course!;
    if (c.phase === "finie" && !this.fini) {
      this.fini = true;
      // How long the run took, for the benchmarks.
      document.body.dataset.duree = String(performance.now() - this.debut);
      const bilan = Somme(c);
      this.bilan = LignesDuBilan(bilan, c.nbPopulations, (x) => this.Decimales(x, 1));
      this.cumul.Compte(bilan, c.nbPopulations, c.texte, c.graine);
    } else if (c.phase !== "finie") {
      this.fini = false;
    }
    this.Redessine();
  }

  private Redessine(): void {
    if (this.dessin === 0) {
      this.dessin = requestAnimationFrame(() => {
        this.dessin = 0;
        this.Affiche();
      });
    }
  }

  // --- What the page shows -------------------------------------------------------------

  private Decimales(x: number, decimales: number): string {
    return this.noyau.Decimales(x, decimales).replace(".", Separateur());
  }

  private Textes(genre: "frequences" | "effectif"): Textes {
    return {
      titre: genre === "frequences" ? `${t("Fréquences alléliques")}(${t("%")})` : `${t("Effectif")}(${t("Nb individus")})`,
      axeX: t("Nb générations"),
      parGraduation: t(" par graduation"),
      moyenne: t("moyenne des populations vivantes"),
      attendue: t("attendue, population infinie"),
      fixe: t("fixé"),
      perdu: t("perdu"),
    };
  }

  private Affiche(): void {
    const c = this.course;
    const v = this.reglages.valeurs;
    const vue = (genre: "frequences" | "effectif"): Vue | null =>
      c ? { donnees: c.donnees, total: c.total, plafond: Number(CleDuRun(c, "cap")), attendue: this.attendue, textes: this.Textes(genre) } : null;
    this.frequences.Dessine(vue("frequences"), this.Textes("frequences"));
    this.effectif.Dessine(vue("effectif"), this.Textes("effectif"));
    if (this.frequences.enRetard || this.effectif.enRetard) {
      this.Redessine();
    }
    this.Boites();
    const six = (x: string | undefined) => (x ?? "").padStart(6, "0");
    $("p-founders").textContent = six(v.founders);
    $("p-cap").textContent = six(v.cap);
    $("p-generations").textContent = six(c ? String(c.total) : v.generations);
    $("p-calculees").textContent = six(String(c ? c.Calculees() : 0));
    $("p-fertility").textContent = this.Decimales(Number(v.fertility), 2);
    $("p-seed").textContent = c ? String(c.graine) : (v.seed ?? "");
    const etats = c?.Etats() ?? [];
    const vivantes = etats.reduce((s, e) => s + e.vivantes, 0);
    const panmixie = vivantes === 0 ? 100 : Math.floor(etats.reduce((s, e) => s + e.panmixies, 0) / vivantes);
    $<HTMLMeterElement>("jauge").value = c ? panmixie : 100;
    $("jauge").setAttribute("aria-valuetext", String(c ? panmixie : 100));
    Liste($("bilan"), this.bilan);
    Liste($("cumul"), LignesDuCumul(this.cumul, (x) => this.Decimales(x, 1)));
    const enCours = c !== null && (c.phase === "marche" || c.phase === "pause");
    $<HTMLButtonElement>("arret").disabled = !enCours;
    $<HTMLButtonElement>("pause").disabled = !enCours;
    $<HTMLButtonElement>("pause").setAttribute("aria-pressed", String(c?.phase === "pause"));
    $<HTMLButtonElement>("continue").disabled = !(c && (c.phase === "finie" || c.phase === "arretee"));
    $<HTMLButtonElement>("exporte").disabled = !(c && c.Calculees() > 0);
    $("p-echap").style.visibility = enCours ? "visible" : "hidden";
    document.body.dataset.phase = c ? c.phase : "repos";
    document.body.dataset.calculees = String(c ? c.Calculees() : 0);
  }

  // The legend boxes: each allele's last value (the mean of the populations alive, with
  // one decimal, two within 10 of either end), the headcount's whole.
  private Boites(): void {
    const c = this.course;
    const k = c ? c.nbAlleles : Number(this.reglages.valeurs.alleles);
    const derniere = (serie: (g: number) => number): number => {
      if (!c || c.donnees.communes === 0) {
        return NaN;
      }
      const g = c.donnees.communes - 1;
      if (c.nbPopulations === 1) {
        return c.donnees.effectifs[g] > 0 ? serie(g) : NaN;
      }
      return serie(g);
    };
    const boites: { nom: string; couleur: string; valeur: string }[] = [];
    for (let a = 0; a < k; ++a) {
      const x = derniere((g) => (c!.nbPopulations === 1 ? c!.donnees.frequences[a][g] : c!.donnees.moyennes[a][g]));
      boites.push({ nom: t(`Allèle ${a + 1}`), couleur: kCouleurs[a], valeur: this.Frequence(x) });
    }
    Boites($("boites-frequences"), boites);
    const n = derniere((g) => (c!.nbPopulations === 1 ? c!.donnees.effectifs[g] : c!.donnees.moyenneEffectif[g]));
    Boites($("boites-effectif"), [{ nom: t("Effectif"), couleur: kCouleurEffectif, valeur: Number.isNaN(n) ? "" : this.Decimales(n, 0) }]);
  }

  private Frequence(x: number): string {
    if (Number.isNaN(x)) {
      return "";
    }
    const decimales = x < 10 || x > 90 ? 2 : 1;
    const texte = this.noyau.Decimales(x, decimales);
    if (x > 0 && texte === "0.00") {
      return "< " + this.Decimales(0.01, 2);
    }
    if (x < 100 && texte === "100.00") {
      return "> " + this.Decimales(99.99, 2);
    }
    return texte.replace(".", Separateur());
  }

  // Every text in the current language, and the settings in their fields.
  private Traduit(): void {
    for (const e of document.querySelectorAll<HTMLElement>("[data-mot]")) {
      e.textContent = t(e.dataset.mot!);
    }
    for (const e of document.querySelectorAll<HTMLElement>("[data-nom]")) {
      e.setAttribute("aria-label", t(e.dataset.nom!));
      e.title = t(e.dataset.nom!);
    }
    for (const b of document.querySelectorAll<HTMLButtonElement>("[data-langue]")) {
      b.setAttribute("aria-pressed", String(Number(b.dataset.langue) === LangueActuelle()));
    }
    const vitesse = $<HTMLSelectElement>("vitesse");
    const choisie = Math.max(0, vitesse.selectedIndex);
    vitesse.replaceChildren(...kVitesses.map((n) => new Option(n === 0 ? t("Au plus vite") : `${n} ${t("gén./s")}`)));
    vitesse.selectedIndex = choisie;
    $("titre-frequences").textContent = `${t("Fréquences alléliques")} (%)`;
    $("titre-letalites").textContent = `${t("Létalité")} (%)`;
    $("canvas-frequences").setAttribute("aria-label", t("Graphique des Fréquences alléliques"));
    $("canvas-effectif").setAttribute("aria-label", t("Graphique de l'effectif"));
    $("seed").title = t("Vide: une nouvelle graine à chaque mesure");
    $("nouvelle-graine").title = t("Tire une graine au hasard");
    $("expected").parentElement!.title = t("Courbe attendue d'une population infinie");
    if (this.course?.phase === "finie") {
      this.bilan = LignesDuBilan(Somme(this.course), this.course.nbPopulations, (x) => this.Decimales(x, 1));
    }
    this.EcritLesChamps();
    this.Affiche();
  }

  // The settings in their fields, frequencies and lethalities in per cent.
  private EcritLesChamps(): void {
    const v = this.reglages.valeurs;
    for (const champ of document.querySelectorAll<HTMLInputElement>(".champs input[type=text]")) {
      const valeur = v[champ.dataset.cle!] ?? "";
      champ.value = champ.dataset.cle === "fertility" ? this.Decimales(Number(valeur), 2) : valeur;
    }
    $<HTMLSelectElement>("alleles-nb").value = v.alleles;
    $<HTMLInputElement>("expected").checked = v.expected === "yes";
    const k = Number(v.alleles);
    const corps = $("alleles").querySelector("tbody")!;
    const parts = (cle: string) =>
      v[cle] !== undefined ? v[cle].split(",").map(Number) : Array.from({ length: k }, () => (cle === "frequencies" ? 1 / k : 0));
    const frequences = parts("frequencies");
    const letalites = parts("lethalities");
    corps.replaceChildren();
    for (let i = 0; i < k; ++i) {
      const ligne = corps.insertRow();
      ligne.insertCell().textContent = String(i + 1);
      for (const [cle, valeurs, nom] of [
        ["frequencies", frequences, "Fréquences alléliques"],
        ["lethalities", letalites, "Létalité"],
      ] as const) {
        const champ = document.createElement("input");
        champ.type = "text";
        champ.inputMode = "decimal";
        champ.value = this.Decimales(valeurs[i] * 100, 1);
        champ.setAttribute("aria-label", `${t(nom)} ${t(`Allèle ${i + 1}`)}`);
        champ.dataset.allele = `${cle}:${i}`;
        champ.addEventListener("change", () => this.ChangeAllele(cle, i, champ.value));
        ligne.insertCell().append(champ);
      }
    }
    $("legende").textContent = this.Legende();
  }

  private Legende(): string {
    const v = this.reglages.valeurs;
    const morceaux = [
      `${t("Effectif Mini")} : ${v.founders}`,
      `${t("Effectif Maxi")} : ${v.cap}`,
      `${t("Nb générations")} : ${v.generations}`,
      `${t("Fécondité")} : ${this.Decimales(Number(v.fertility), 2)}`,
      `${t("Populations")} : ${v.populations}`,
    ];
    return morceaux.map((m) => (LangueActuelle() === 0 ? m : m.replace(" :", ":"))).join(" · ");
  }

  // --- Export and link -----------------------------------------------------------------

  private async Exporte(): Promise<void> {
    const c = this.course;
    if (!c || c.Calculees() === 0) {
      return;
    }
    if (c.phase === "marche") {
      c.Pause();
    }
    await Pose(c);
    const nom = `morvane-seed-${c.graine}.csv`;
    const csv = [this.noyau.EnTete(c.nbAlleles), ...(await c.Csv(false))].join("");
    const note = NoteDuRunner({
      commande: this.noyau.Commande(c.texte, c.graine, c.total),
      nomDuFichier: nom,
      calculees: c.Calculees(),
      total: c.total,
      enCours: c.phase === "pause",
      populations: c.nbPopulations,
      nbAlleles: c.nbAlleles,
      migration: (CleDuRun(c, "migration") ?? "0") !== "0" && c.nbPopulations >= 2,
    });
    Telecharge(nom, csv);
    Telecharge(nom + ".txt", note);
  }

  // Where the graphs wrote their texts, and their sizes.
  TextesDesGraphes() {
    return [this.frequences, this.effectif].map((g) => ({ boites: g.boites, largeur: g.Largeur(), hauteur: g.Hauteur() }));
  }

  // How long each graph's last drawing took, in milliseconds.
  DureesDesGraphes(): { durees: number[]; enRetard: boolean } {
    return { durees: [this.frequences.duree, this.effectif.duree], enRetard: this.frequences.enRetard || this.effectif.enRetard };
  }

  // The settings as a settings file writes them.
  Reglages(): string {
    return this.reglages.texte;
  }

  // The address of these settings and of the seed of the run shown (or the one set).
  LienActuel(): string {
    const valeurs = { ...this.reglages.valeurs };
    if (valeurs.seed === undefined && this.course) {
      valeurs.seed = String(this.course.graine);
    }
    return location.href.replace(/#.*$/, "") + "#" + FragmentDe(valeurs, this.defauts);
  }

  private async CopieLeLien(): Promise<void> {
    const lien = this.LienActuel();
    history.replaceState(null, "", lien);
    try {
      await navigator.clipboard.writeText(lien);
      $("annonce").textContent = t("Lien copié");
    } catch {
      $("annonce").textContent = lien;
    }
  }
}

// The value of a key in the settings a run was started with.
function CleDuRun(c: Course, cle: string): string | undefined {
  const ligne = c.texte.split("\n").find((l) => l.startsWith(cle + " = "));
  return ligne?.slice(cle.length + 3);
}

// The outcomes of all the workers' slices together.
function Somme(c: Course) {
  const etats = c.Etats();
  return {
    fixations: Array.from({ length: c.nbAlleles }, (_, a) => etats.reduce((s, e) => s + e.fixations[a], 0)),
    polymorphes: etats.reduce((s, e) => s + e.polymorphes, 0),
    eteintes: etats.reduce((s, e) => s + e.eteintes, 0),
    sommeDesFixations: etats.reduce((s, e) => s + e.sommeDesFixations, 0),
  };
}

// Until the workers have answered all they were asked.
function Pose(c: Course): Promise<void> {
  return new Promise((fait) => {
    const attend = () => (c.Posee() ? fait() : setTimeout(attend, 10));
    attend();
  });
}

function Liste(ul: HTMLElement, lignes: string[]): void {
  ul.replaceChildren(...lignes.map((l) => Object.assign(document.createElement("li"), { textContent: l })));
}

function Boites(conteneur: HTMLElement, boites: { nom: string; couleur: string; valeur: string }[]): void {
  conteneur.replaceChildren(
    ...boites.map((b) => {
      const boite = document.createElement("div");
      boite.className = "boite";
      const cadre = document.createElement("div");
      cadre.className = "cadre";
      cadre.style.borderColor = b.couleur;
      cadre.textContent = b.valeur;
      boite.append(cadre, document.createTextNode(b.nom));
      return boite;
    }),
  );
}

function Telecharge(nom: string, texte: string): void {
  const a = document.createElement("a");
  a.href = URL.createObjectURL(new Blob([texte], { type: nom.endsWith(".csv") ? "text/csv" : "text/plain" }));
  a.download = nom;
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60000);
}

// A new 32-bit seed from the browser's source of randomness.
function NouvelleGraine(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

declare global {
  interface Window {
    morvane?: { lien: () => string; reglages: () => string; workers: (p: number, m: boolean) => number; manquants: () => string[]; textes: () => unknown; durees: () => { durees: number[]; enRetard: boolean } };
  }
}

void Noyau.Charge().then((noyau) => {
  const page = new Page(noyau);
  page.Demarre();
  PrepareOuvriers(navigator.hardwareConcurrency || 2);
  // For the page's tests and benchmarks.
  window.morvane = {
    lien: () => page.LienActuel(),
    reglages: () => page.Reglages(),
    workers: (p, m) => NombreDOuvriers(p, m, navigator.hardwareConcurrency || 2),
    manquants: () => [...manquants],
    textes: () => page.TextesDesGraphes(),
    durees: () => page.DureesDesGraphes(),
  };
  document.body.dataset.pret = "1";
});
