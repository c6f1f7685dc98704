// The page: the settings of the window's two tabs, the run's commands and speed, the two
// graphs with their legend boxes and the lower graph's views, the panel with its gauge,
// forces, seed, summary and tally; three languages switched live; a run shared as a link;
// the data exported as morvane-sim writes them.
import { Boites, TexteDePourcent } from "./boites";
import { Course, NombreDOuvriers, PrepareOuvriers } from "./course";
import { Forces } from "./forces";
import { Graphe, type Bande, type Textes, type Vue } from "./graphes";
import { ChoisitContraste, EnContraste, Palette } from "./contraste";
import { Classe, ExerciceDuLien, type LaPage } from "./classe";
import type { Scene } from "./images";
import { FragmentDe, LitLeLien } from "./lien";
import { ChoisitLangue, LangueActuelle, LangueDuNavigateur, manquants, MotsDeLaLangue, Separateur, t, TraduitTexte, type Langue } from "./mots";
import { Noyau, type Lecture, type Rangee } from "./noyau";
import { LignesDuBilan, LignesDuCumul, NouveauCumul, type Cumul } from "./bilan";
import { NoteDuRunner } from "./note";
import { ModuleDesVues } from "./noyauvues";
import { Regards } from "./regards";
import { Vues } from "./vues";
import { Telecharge } from "./telecharge";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The speeds of the toolbar's list, in generations per second; 0 as fast as it goes.
const kVitesses = [0, 100, 30, 10, 3, 1];

type Reglages = Extract<Lecture, { ok: true }>;

class Page implements LaPage {
  private reglages!: Reglages;
  private table: Rangee[];
  private defauts: Record<string, string | null> = {};
  private course: Course | null = null;
  private attendue: Float32Array | null = null;
  private cumul: Cumul = NouveauCumul();
  private bilan: string[] = [];
  private dessin = 0;
  private classe!: Classe;
  private readonly frequences = new Graphe($<HTMLCanvasElement>("canvas-frequences"), "frequences", () => this.Redessine());
  private readonly effectif = new Graphe($<HTMLCanvasElement>("canvas-effectif"), "effectif", () => this.Redessine());
  private readonly module: ModuleDesVues;
  private readonly regards = new Regards(() => this.Redessine());
  private readonly vues: Vues;
  private forces!: Forces;

  constructor(private readonly noyau: Noyau) {
    this.module = new ModuleDesVues(noyau.m);
    this.vues = new Vues(this.module, this.regards, () => this.Redessine());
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
    const exercice = ExerciceDuLien(location.hash);
    if (exercice) {
      this.Traduit();
      this.classe.Exercice(exercice, true);
      return;
    }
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

  // The rows that the form shows, as the settings window's first tab: the population's,
  // the batch's, and the expected curve.
  private RangeesDuFormulaire(): Rangee[] {
    return this.table.filter((r) => r.groupe === "population" || r.groupe === "lot" || r.cle === "expected");
  }

  // A field typed: its number as the settings window takes it (held within its range), an
  // empty field for none where a field may be empty, anything else refused with the
  // window's words and nothing changed.
  private Saisie(r: Rangee, i: number, texte: string): void {
    const apres = this.module.Saisie(this.reglages.texte, r.cle, i, texte);
    this.forces.OublieLaNote();
    this.Change(apres.texte);
    if (apres.note !== "") {
      $("message").textContent = `${t(r.nom)} : ${t(apres.note)}`;
    }
  }

  // The form's fields, once: each named by its row's dictionary key, its value written by
  // EcritLesChamps.
  private ConstruitLeFormulaire(): void {
    const champs = $("champs");
    for (const r of this.RangeesDuFormulaire()) {
      if (r.sorte === "parAllele") {
        // The alleles' lists in one table, where the first of them comes, across the form.
        const table = $("table-alleles");
        if (table.parentElement !== champs) {
          champs.append(table);
        }
        const th = document.createElement("th");
        th.dataset.colonne = r.cle;
        table.querySelector("thead tr")!.append(th);
        continue;
      }
      if (r.sorte === "ouiNon") {
        const case_ = Object.assign(document.createElement("input"), { type: "checkbox", id: r.cle });
        case_.addEventListener("change", () => this.Change(this.noyau.Fixe(this.reglages.texte, r.cle, 0, case_.checked ? 1 : 0)));
        const label = document.createElement("label");
        label.append(case_, " ", Object.assign(document.createElement("span"), { textContent: "" }));
        label.lastElementChild!.setAttribute("data-mot", r.nom);
        champs.append(document.createElement("span"), label);
        continue;
      }
      const label = Object.assign(document.createElement("label"), { htmlFor: r.cle });
      label.dataset.mot = r.nom;
      let champ: HTMLInputElement | HTMLSelectElement;
      if (r.sorte === "entier" && r.max - r.min <= 10) {
        // A count of a few: a list of them.
        champ = document.createElement("select");
        for (let n = r.min; n <= r.max; ++n) {
          champ.append(new Option(String(n)));
        }
      } else {
        champ = Object.assign(document.createElement("input"), { type: "text" });
        champ.inputMode = r.sorte === "entier" ? "numeric" : "decimal";
      }
      champ.id = r.cle;
      champ.dataset.cle = r.cle;
      champ.addEventListener("change", () => this.Saisie(r, 0, champ.value));
      let place: HTMLElement = champ;
      if (r.cle === "seed") {
        place = Object.assign(document.createElement("div"), { className: "avec-bouton" });
        const bouton = Object.assign(document.createElement("button"), { id: "nouvelle-graine" });
        bouton.dataset.mot = "Nouvelle graine";
        bouton.addEventListener("click", () => this.Saisie(r, 0, String(NouvelleGraine())));
        place.append(champ, bouton);
      }
      champs.append(label, place);
    }
  }

  private Branche(): void {
    this.ConstruitLeFormulaire();
    this.forces = new Forces($("page-forces"), this.table, this.module, (texte) => this.Change(texte));
    for (const onglet of document.querySelectorAll<HTMLButtonElement>("#onglets [role=tab]")) {
      onglet.addEventListener("click", () => ChoisitOnglet(onglet));
    }
    $("canvas-frequences").addEventListener("click", (e) => this.regards.Clic(this.frequences, e));
    $("canvas-effectif").addEventListener("click", (e) => this.regards.Clic(this.effectif, e));
    this.classe = new Classe(this);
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
      const exercice = ExerciceDuLien(location.hash);
      if (exercice) {
        this.classe.Exercice(exercice, true);
        return;
      }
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
    if (this.classe.Touche(e)) {
      return;
    }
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
    $("legende").textContent = this.Legende();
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

  private Vue(genre: "frequences" | "effectif"): Vue | null {
    const c = this.course;
    if (!c) {
      return null;
    }
    const k = c.nbAlleles;
    const decimales = (x: number, n: number) => this.Decimales(x, n);
    return { donnees: c.donnees, total: c.total, plafond: Number(CleDuRun(c, "cap")), attendue: this.attendue, textes: this.Textes(genre),
             suivie: this.regards.Suivie(), ...(genre === "frequences"
               ? { cachees: this.regards.Cachees(k), echelle: this.regards.EchelleDesFrequences(Separateur()),
                   lecture: this.regards.Lecture(Array.from({ length: k }, (_, a) => t(`Allèle ${a + 1}`)), true, c.nbPopulations, decimales) }
               : { bande: BandeDe(CleDuRun(c, "bottleneck")), lecture: this.regards.Lecture([t("Effectif")], false, c.nbPopulations, decimales) }) };
  }

  private Affiche(): void {
    const c = this.course;
    const v = this.reglages.valeurs;
    const k = c ? c.nbAlleles : Number(v.alleles);
    const populations = c ? c.nbPopulations : Number(v.populations);
    this.regards.Accorde(k, populations);
    this.frequences.Dessine(this.Vue("frequences"), this.Textes("frequences"));
    if (this.vues.Effectif()) {
      this.effectif.Dessine(this.Vue("effectif"), this.Textes("effectif"));
    }
    this.vues.Affiche({ course: c, alleles: k, populations, decimales: (x, n) => this.Decimales(x, n),
                        textes: (titre) => ({ ...this.Textes("frequences"), titre: `${titre}(${t("%")})` }) });
    if (this.frequences.enRetard || this.effectif.enRetard) {
      this.Redessine();
    }
    this.Boites();
    $("forces").textContent = this.module.Forces(c ? c.texte : this.reglages.texte).join(" \u00b7 ");
    // The panel's values as the desktop writes them; the generations a continued run's total.
    const panneau = this.reglages.panneau;
    const six = (x: number) => String(x).padStart(panneau.generations.length, "0");
    $("p-founders").textContent = panneau.founders;
    $("p-cap").textContent = panneau.cap;
    $("p-generations").textContent = c ? six(c.total) : panneau.generations;
    $("p-calculees").textContent = six(c ? c.Calculees() : 0);
    $("p-fertility").textContent = panneau.fertility.replace(".", Separateur());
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
    this.classe.Affiche();
  }

  // The legend boxes: each allele's last value (the mean of the populations alive, with
  // one decimal, two within 10 of either end), the headcount's whole; a dash once the
  // populations all died out. An allele left out of the graph has no box.
  private Boites(): void {
    const c = this.course;
    const k = c ? c.nbAlleles : Number(this.reglages.valeurs.alleles);
    const derniere = (serie: (g: number) => number): number | null => {
      if (!c || c.donnees.communes === 0) {
        return null;
      }
      const g = c.donnees.communes - 1;
      if (c.nbPopulations === 1) {
        return c.donnees.effectifs[g] > 0 ? serie(g) : NaN;
      }
      return serie(g);
    };
    const cachees = this.regards.Cachees(k);
    const boites: { nom: string; couleur: string; valeur: string }[] = [];
    for (let a = 0; a < k; ++a) {
      const x = derniere((g) => (c!.nbPopulations === 1 ? c!.donnees.frequences[a][g] : c!.donnees.moyennes[a][g]));
      if (!cachees[a]) {
        boites.push({ nom: t(`Allèle ${a + 1}`), couleur: Palette().alleles[a], valeur: TexteDePourcent(x, (y, n) => this.Decimales(y, n)) });
      }
    }
    Boites($("boites-frequences"), boites);
    if (this.vues.Effectif()) {
      const n = derniere((g) => (c!.nbPopulations === 1 ? c!.donnees.effectifs[g] : c!.donnees.moyenneEffectif[g]));
      const valeur = n === null ? "" : Number.isNaN(n) ? "\u2013" : this.Decimales(n, 0);
      Boites($("boites-effectif"), [{ nom: t("Effectif"), couleur: Palette().effectif, valeur }]);
    }
  }

  // Every text in the current language, and the settings in their fields.
  private Traduit(): void {
    this.noyau.Mots(MotsDeLaLangue(), Separateur());
    this.regards.Traduit();
    this.vues.Traduit();
    for (const e of document.querySelectorAll<HTMLElement>("[data-mot]")) {
      e.textContent = t(e.dataset.mot!);
    }
    // A control with words of its own is named by them, as a reader sees it, the longer
    // description in its tooltip; one without, by the description.
    for (const e of document.querySelectorAll<HTMLElement>("[data-nom]")) {
      if (e.dataset.mot === undefined) {
        e.setAttribute("aria-label", t(e.dataset.nom!));
      }
      e.title = t(e.dataset.nom!);
    }
    for (const b of document.querySelectorAll<HTMLButtonElement>("[data-langue]")) {
      b.setAttribute("aria-pressed", String(Number(b.dataset.langue) === LangueActuelle()));
    }
    const vitesse = $<HTMLSelectElement>("vitesse");
    const choisie = Math.max(0, vitesse.selectedIndex);
    vitesse.replaceChildren(...kVitesses.map((n) => new Option(n === 0 ? t("Au plus vite") : `${n} ${t("gén./s")}`)));
    vitesse.selectedIndex = choisie;
    for (const th of document.querySelectorAll<HTMLElement>("[data-colonne]")) {
      const r = this.table.find((x) => x.cle === th.dataset.colonne)!;
      th.textContent = r.unite === 100 ? `${t(r.nom)} (%)` : t(r.nom);
    }
    $("canvas-frequences").setAttribute("aria-label", t("Graphique des Fréquences alléliques"));
    $("canvas-effectif").setAttribute("aria-label", t("Graphique de l'effectif"));
    $("seed").title = t("Vide: une nouvelle graine à chaque mesure");
    $("nouvelle-graine").title = t("Tire une graine au hasard");
    $("expected").parentElement!.title = t("Courbe attendue d'une population infinie");
    for (const e of document.querySelectorAll<HTMLElement>("#champs [data-mot]")) {
      e.textContent = t(e.dataset.mot!);
    }
    if (this.course?.phase === "finie") {
      this.bilan = LignesDuBilan(Somme(this.course), this.course.nbPopulations, (x) => this.Decimales(x, 1));
    }
    this.classe.Traduit();
    this.EcritLesChamps();
    this.Affiche();
  }

  // The settings in their fields, each number as the settings window shows it.
  private EcritLesChamps(): void {
    const nombres = this.reglages.nombres;
    const montre = (n: string | null) => (n === null ? "" : n.replace(".", Separateur()));
    for (const r of this.RangeesDuFormulaire()) {
      const champ = document.getElementById(r.cle) as HTMLInputElement | HTMLSelectElement | null;
      if (champ instanceof HTMLInputElement && champ.type === "checkbox") {
        champ.checked = this.reglages.valeurs[r.cle] === "yes";
      } else if (champ) {
        champ.value = montre(nombres[r.cle][0]);
      }
    }
    const alleles = this.RangeesDuFormulaire().filter((r) => r.sorte === "parAllele");
    const corps = $("table-alleles").querySelector("tbody")!;
    corps.replaceChildren();
    const k = Number(this.reglages.valeurs.alleles);
    for (let i = 0; i < k; ++i) {
      const ligne = corps.insertRow();
      ligne.insertCell().textContent = String(i + 1);
      for (const r of alleles) {
        const champ = Object.assign(document.createElement("input"), { type: "text", value: montre(nombres[r.cle][i]) });
        champ.inputMode = "decimal";
        champ.setAttribute("aria-label", `${t(r.nom)} ${t(`Allèle ${i + 1}`)}`);
        champ.dataset.allele = `${r.cle}:${i}`;
        champ.addEventListener("change", () => this.Saisie(r, i, champ.value));
        ligne.insertCell().append(champ);
      }
    }
    this.forces.Ecrit(this.reglages, Separateur());
    $("legende").textContent = this.Legende();
  }

  // The graphs' caption, as the desktop writes it: the run's settings and seed, or at rest
  // the settings.
  private Legende(): string {
    const c = this.course;
    return this.noyau.Legende(c ? c.texte : this.reglages.texte, c ? c.graine : null).join(" \u00b7 ");
  }

  // --- For the classroom's commands (classe.ts) -----------------------------------------

  Charge(lus: Lecture, nom: string): boolean {
    if (this.course && (this.course.phase === "marche" || this.course.phase === "pause")) {
      $("message").textContent = t("Une mesure est en cours : arrêtez-la avant de charger d'autres réglages.");
      return false;
    }
    if (!lus.ok) {
      this.Refus(lus.phrase, nom);
      return false;
    }
    if (lus.affichage) {
      ChoisitContraste(lus.affichage === "contrast");
    }
    // The display is the page's, kept by the browser, apart from the settings.
    this.Change(lus.texte.replace(/^display = .*\n/m, ""));
    this.Traduit();
    return true;
  }

  LitFichier(octets: Uint8Array | null): Lecture {
    return this.noyau.LitFichier(octets);
  }

  // As the desktop saves them: with the display when it is the high-contrast one.
  Texte(): string {
    return this.reglages.texte + (EnContraste() ? "display = contrast\n" : "");
  }

  Graine(): number | null {
    return this.course ? this.course.graine : null;
  }

  // What a picture of the graphs shows: both as on the page, the caption, and the summary
  // of a finished run with the tally, as the desktop's picture writes them.
  Scene(): Scene {
    const cumul = LignesDuCumul(this.cumul, (x) => this.Decimales(x, 1));
    if (this.cumul.mesures >= 2) {
      cumul.splice(0, 2, cumul[0] + " " + cumul[1]);
    }
    const graphe = (genre: "frequences" | "effectif", canvas: HTMLElement) => ({
      genre, vue: this.Vue(genre), textes: this.Textes(genre), largeur: canvas.clientWidth, hauteur: canvas.clientHeight,
    });
    return {
      graphes: [graphe("frequences", $("canvas-frequences")), graphe("effectif", $("canvas-effectif"))],
      legende: this.noyau.Legende(this.course ? this.course.texte : this.reglages.texte, this.course ? this.course.graine : null),
      bilan: this.bilan.length > 0 ? [this.bilan, cumul].filter((p) => p.length > 0) : [],
    };
  }

  Retrace(): void {
    this.Affiche();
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
    Telecharge(nom, new Blob([csv], { type: "text/csv" }));
    Telecharge(nom + ".txt", new Blob([note], { type: "text/plain" }));
  }

  // Where the graphs wrote their texts, and their sizes.
  TextesDesGraphes() {
    const graphes = this.vues.Effectif() ? [this.frequences, this.effectif] : [this.frequences];
    return [...graphes.map((g) => ({ boites: g.boites, largeur: g.Largeur(), hauteur: g.Hauteur(), lu: g.lu, plan: g.Disposition() })),
            ...this.vues.Textes()];
  }

  // What the lower graph's view shows.
  VueMontree() {
    return this.vues.Montree();
  }

  // morvane-sim --view's text of the run shown, as its view's numbers are worked out.
  async CsvDeLaVue(vue: "heterozygotie" | "distribution" | "genotypes"): Promise<string> {
    const c = this.course;
    if (!c) {
      return "";
    }
    await Pose(c);
    return this.vues.Csv(c, vue);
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

// A bottleneck's band on the headcount graph from its setting "G, C, D": its generations G
// to G + D - 1 shaded and its cap C across them; none without a bottleneck.
function BandeDe(goulot: string | undefined): Bande | null {
  if (goulot === undefined) {
    return null;
  }
  const [generation, effectif, duree] = goulot.split(",").map(Number);
  return { debut: generation, fin: generation + duree - 1, niveau: effectif };
}

// The tab of the settings chosen, the other hidden.
function ChoisitOnglet(choisi: HTMLButtonElement): void {
  for (const onglet of document.querySelectorAll<HTMLButtonElement>("#onglets [role=tab]")) {
    onglet.setAttribute("aria-selected", String(onglet === choisi));
    $(onglet.getAttribute("aria-controls")!).hidden = onglet !== choisi;
  }
}


// A new 32-bit seed from the browser's source of randomness.
function NouvelleGraine(): number {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

declare global {
  interface Window {
    morvane?: { lien: () => string; reglages: () => string; workers: (p: number, m: boolean) => number; manquants: () => string[]; textes: () => unknown; durees: () => { durees: number[]; enRetard: boolean };
                csvVue: (vue: "heterozygotie" | "distribution" | "genotypes") => Promise<string>; vue: () => unknown };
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
    csvVue: (vue) => page.CsvDeLaVue(vue),
    vue: () => page.VueMontree(),
  };
  document.body.dataset.pret = "1";
});
