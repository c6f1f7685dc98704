// The lower graph's views, chosen in their list as in the desktop program: the headcount
// graph itself; the heterozygosity, observed and expected, averaged over the populations
// alive at the last generation, beside what drift alone leaves of it; the distribution of an
// allele's frequency over the populations at a generation; one population's genotypes at a
// generation against Hardy-Weinberg proportions, with the χ² test. The allele, the
// population and the generation are picked in their fields, the generation following the
// run while it stands at its maximum. The numbers come from the workers' copies of the model,
// by the code of morvane-sim --view (web/module/vues.h): each worker adds its populations
// to the sums that the one before it gave, and the page draws what they add up to.
import { Boites, TexteDePourcent } from "./boites";
import type { Course } from "./course";
import { Donnees } from "./donnees";
import { DessinDeVue, type Tableau } from "./dessinvues";
import { Palette } from "./contraste";
import { Graphe, type Textes } from "./graphes";
import { kColonnesDistribution, kColonnesHeterozygotie } from "./messagesvues";
import { t, tf } from "./mots";
import type { ModuleDesVues } from "./noyauvues";
import type { Decimales, Regards } from "./regards";

const $ = <T extends HTMLElement>(id: string) => document.getElementById(id) as T;

// The views in the order of their list: their names (keys of the dictionary), and the fields
// that each reads.
const kVues = [
  { nom: "Effectif", allele: false, population: false, generation: false },
  { nom: "Hétérozygotie", allele: false, population: false, generation: false },
  { nom: "Distribution", allele: true, population: false, generation: true },
  { nom: "Génotypes", allele: false, population: true, generation: true },
];
const kClasses = 20;
// The heterozygosity's series: observed, expected, drift alone, in the desktop's colours,
// those of alleles 1, 2 and 4 in the display shown.
function CouleursHeterozygotie(): string[] {
  const a = Palette().alleles;
  return [a[0], a[1], a[3]];
}

// What a view shows, worked out for a run as far as its generations go.
interface Sommes {
  course: Course;
  rangs: Float64Array;   // a row per generation from 0
  generations: number;   // the rows
  cle: string;           // what they were made for: the populations alive, or the allele
}

// What the page gives the views at each drawing.
export interface Contexte {
  course: Course | null;
  alleles: number;       // of the run shown, or of the settings
  populations: number;
  decimales: Decimales;
  textes: (titre: string) => Textes;
}

export class Vues {
  private choix = 0;
  private suitLaFin = true;  // the generation field follows the run at its maximum
  private heterozygotie: Sommes | null = null;
  private ne = 0;
  private distribution: Sommes | null = null;
  private genotypes: { course: Course; population: number; generation: number; texte: string } | null = null;
  private enCours = false;   // a request to the workers waits for its answer
  private complete = false;  // the view shows all that the run has of it
  private readonly tapes = new Set<string>();  // the fields being edited, not yet validated
  // How long the last drawing of the view took, and the last request to the workers, in
  // milliseconds: for the benchmarks.
  private durees = { dessin: 0, calcul: 0 };
  private readonly courbes: Graphe;
  private donneesDesCourbes: { sommes: Sommes | null; donnees: Donnees } | null = null;
  private allele = 0;        // the distribution's, from 0
  private readonly dessin: DessinDeVue;

  constructor(
    private readonly module: ModuleDesVues,
    private readonly regards: Regards,
    private readonly change: () => void,
  ) {
    this.courbes = new Graphe($<HTMLCanvasElement>("canvas-vue"), "frequences", change);
    this.dessin = new DessinDeVue($("canvas-vue"));
    $<HTMLSelectElement>("vue").addEventListener("change", (e) => {
      this.choix = (e.target as HTMLSelectElement).selectedIndex;
      this.Change();
    });
    $("vue-allele").addEventListener("change", (e) => {
      this.allele = (e.target as HTMLSelectElement).selectedIndex;
      this.Change();
    });
    // A field is being edited from the moment it is entered or pointed at until its value is
    // validated or it is left: the run does not write into it meanwhile, which would put the
    // generation reached under a selection about to be typed over.
    for (const id of ["vue-population", "vue-generation"]) {
      for (const debut of ["focus", "pointerdown", "input"]) {
        $(id).addEventListener(debut, () => this.tapes.add(id));
      }
      for (const fin of ["change", "blur"]) {
        $(id).addEventListener(fin, () => this.tapes.delete(id));
      }
    }
    $("vue-population").addEventListener("change", () => this.Change());
    $("vue-generation").addEventListener("change", () => {
      const champ = $<HTMLInputElement>("vue-generation");
      this.suitLaFin = Number(champ.value) >= Number(champ.max);
      this.Change();
    });
    $("canvas-vue").addEventListener("click", (e) => this.regards.Clic(this.courbes, e));
  }

  // A field changed: the view is drawn again, whole once what it lacks has come.
  private Change(): void {
    this.complete = false;
    this.change();
  }

  // Whether the headcount graph is the view shown.
  Effectif(): boolean {
    return this.choix === 0;
  }

  // The view chosen, drawn from what the workers last gave; what it lacks of the run, asked
  // for.
  Affiche(c: Contexte): void {
    this.AccordeLesChamps(c);
    const vue = kVues[this.choix];
    $("canvas-effectif").hidden = this.choix !== 0;
    $("canvas-vue").hidden = this.choix === 0;
    $("graphe-effectif").classList.toggle("sans-boites", this.choix >= 2);
    $("note-vue").textContent = "";
    $("canvas-vue").style.height = "";  // the genotypes' table takes the height it needs
    this.complete = true;
    for (const [id, utile] of [["vue-allele", vue.allele], ["vue-population-place", vue.population],
                               ["vue-generation-place", vue.generation]] as const) {
      $(id).hidden = !utile;
    }
    const debut = performance.now();
    if (this.choix === 1) {
      this.AfficheHeterozygotie(c);
    } else if (this.choix === 2) {
      this.AfficheDistribution(c);
    } else if (this.choix === 3) {
      this.AfficheGenotypes(c);
    }
    this.durees.dessin = performance.now() - debut;
  }

  // The views' names in the list and the fields' tooltips, in the page's language (the lists are
  // named by the page's words, page.html).
  Traduit(): void {
    const liste = $<HTMLSelectElement>("vue");
    liste.replaceChildren(...kVues.map((v) => new Option(t(v.nom))));
    liste.selectedIndex = this.choix;
    $("vue-population").title = t("La population dont les génotypes sont montrés");
    $("vue-generation").title = t("La génération montrée : à son maximum, la dernière, qui suit la mesure");
    $<HTMLSelectElement>("vue-allele").replaceChildren();  // named again at the next drawing
  }

  // What the view shows, for the page's tests: its number in the list, the generation of
  // the views of one generation, its drawing (a histogram, a table), what the pointer reads
  // on the heterozygosity's curves and the lines of the sums that they are drawn from.
  Montree() {
    const h = this.heterozygotie;
    return { choix: this.choix, complete: this.complete, generation: Number($<HTMLInputElement>("vue-generation").value),
             dessin: this.dessin.dernier, lu: this.courbes.lu, durees: { ...this.durees },
             heterozygotie: h && this.module.Lignes("heterozygotie", h.rangs, h.generations) };
  }

  // Where the views' drawings wrote their texts, for the page's tests.
  Textes() {
    const graphe = this.choix === 1 ? this.courbes : this.dessin;
    return this.choix === 0 ? [] : [{ boites: graphe.boites, largeur: graphe.Largeur(), hauteur: graphe.Hauteur() }];
  }

  // The generation shown by the views of one generation.
  private Generation(): number {
    const champ = $<HTMLInputElement>("vue-generation");
    return Math.min(Math.max(0, Math.round(Number(champ.value)) || 0), Number(champ.max));
  }

  // One allele per allele of the run shown, one population per population of the run, the
  // generations that it has.
  private AccordeLesChamps(c: Contexte): void {
    const liste = $<HTMLSelectElement>("vue-allele");
    this.allele = Math.min(this.allele, c.alleles - 1);
    if (liste.options.length !== c.alleles) {
      liste.replaceChildren(...Array.from({ length: c.alleles }, (_, a) => new Option(tf("Allèle %u", a + 1))));
    }
    liste.selectedIndex = this.allele;
    // The generation from 0 to the last that every population has: held at its maximum, it
    // stands there and follows the run from then on. A field being edited keeps what is in
    // it until it is validated.
    const derniere = Math.max(0, (c.course?.Calculees() ?? 0) - 1);
    const generation = $<HTMLInputElement>("vue-generation");
    generation.max = String(derniere);
    if (!this.tapes.has(generation.id)) {
      if (Number(generation.value) > derniere) {
        this.suitLaFin = true;
      }
      if (this.suitLaFin || !(Number(generation.value) >= 0)) {
        generation.value = String(derniere);
      }
    }
    const population = $<HTMLInputElement>("vue-population");
    population.max = String(c.populations);
    if (!this.tapes.has(population.id) && !(Number(population.value) >= 1 && Number(population.value) <= c.populations)) {
      population.value = String(Math.min(Math.max(1, Math.round(Number(population.value)) || 1), c.populations));
    }
  }

  // --- The heterozygosity -------------------------------------------------------------

  private AfficheHeterozygotie(c: Contexte): void {
    const course = c.course;
    const communes = course?.Calculees() ?? 0;
    const h = this.heterozygotie?.course === course ? this.heterozygotie : null;
    this.complete = !course || communes === 0 || (h !== null && h.generations === communes);
    if (course && !this.complete) {
      this.Demande(() => this.DemandeHeterozygotie(course, communes - 1));
    }
    const generations = h?.generations ?? 0;
    const ligne = (g: number) => h!.rangs.subarray(g * kColonnesHeterozygotie, (g + 1) * kColonnesHeterozygotie);
    const vivantes = generations > 0 ? ligne(generations - 1)[0] : 0;
    let titre = t("Hétérozygotie");
    if (generations > 0 && vivantes === 0) {
      titre = t(c.populations === 1 ? "Hétérozygotie : la population est éteinte" : "Hétérozygotie : toutes les populations sont éteintes");
    } else if (generations > 0 && c.populations > 1) {
      titre = vivantes === 1 ? t("Hétérozygotie de la seule population vivante") : tf("Hétérozygotie moyenne des %u populations vivantes", vivantes);
    }
    const derive = t("Dérive seule") + (this.ne > 0 && h ? tf(", Nₑ ≈ %s", c.decimales(this.ne, 0)) : "");
    const noms = [t("Observée"), t("Attendue 1 − Σp²"), derive];
    const d = this.DonneesDesCourbes(h, course?.total ?? 100);
    this.courbes.Dessine(
      { donnees: d, total: course?.total ?? 100, plafond: 100, attendue: null, textes: c.textes(titre), couleurs: CouleursHeterozygotie(),
        lecture: this.regards.Lecture(noms, true, 1, c.decimales) },
      c.textes(titre),
    );
    Boites($("boites-effectif"), noms.map((nom, s) => ({
      nom,
      couleur: CouleursHeterozygotie()[s],
      valeur: generations === 0 ? "" : TexteDePourcent(vivantes > 0 ? d.frequences[s][generations - 1] : NaN, c.decimales),
    })));
    $("note-vue").textContent = this.ne > 0 && h ? t("Nₑ < N : des familles de tailles inégales") : "";
  }

  // The three curves as one population's series, in per cent as the desktop plots them; a
  // generation without a population alive has no point.
  private DonneesDesCourbes(h: Sommes | null, total: number): Donnees {
    const capacite = Math.max(total, h?.generations ?? 0);
    if (this.donneesDesCourbes?.sommes === h && this.donneesDesCourbes.donnees.capacite === capacite) {
      return this.donneesDesCourbes.donnees;
    }
    const d = new Donnees(1, 3, capacite);
    if (h) {
      const points = new Float32Array(h.generations * 4);
      for (let g = 0; g < h.generations; ++g) {
        const [vivantes, observee, attendue, derive] = h.rangs.subarray(g * kColonnesHeterozygotie);
        points.set([vivantes > 0 ? 1 : 0, ...[observee, attendue, derive].map((s) => 100 * (s / vivantes))], g * 4);
      }
      d.Ajoute(0, 1, points);
    }
    this.donneesDesCourbes = { sommes: h, donnees: d };
    return d;
  }

  // The sums of generations 0 ... derniere over the populations alive at `derniere`: only the
  // generations since the last request when those populations are the same.
  private async DemandeHeterozygotie(course: Course, derniere: number): Promise<void> {
    const d = course.donnees;
    let cle = "";
    for (let p = 0; p < d.nbPopulations; ++p) {
      cle += d.effectifs[p * d.capacite + derniere] > 0 ? "1" : "0";
    }
    const avant = this.heterozygotie?.course === course && this.heterozygotie.cle === cle ? this.heterozygotie : null;
    const debut = avant?.generations ?? 0;
    const rangs = await Chaine(course, new Float64Array((derniere + 1 - debut) * kColonnesHeterozygotie),
                               (r) => ({ vue: "heterozygotie", debut, derniere, rangs: r }));
    if (rangs) {
      const toutes = Concatene(avant?.rangs, rangs);
      this.heterozygotie = { course, rangs: toutes, generations: derniere + 1, cle };
      this.ne = this.module.EffectifEfficace(toutes, derniere + 1);
    }
  }

  // --- The distribution ----------------------------------------------------------------

  private AfficheDistribution(c: Contexte): void {
    const course = c.course;
    const communes = course?.Calculees() ?? 0;
    const allele = this.allele;
    const d = this.distribution?.course === course && this.distribution.cle === String(allele) ? this.distribution : null;
    this.complete = !course || communes === 0 || (d !== null && d.generations === communes);
    if (course && !this.complete) {
      this.Demande(() => this.DemandeDistribution(course, allele, communes - 1));
    }
    const generation = this.Generation();
    const ligne = d && generation < d.generations ? d.rangs.subarray(generation * kColonnesDistribution, (generation + 1) * kColonnesDistribution)
                                                : new Float64Array(kColonnesDistribution);
    const haut = c.populations + Math.floor(c.populations / 5);
    this.dessin.Histogramme({
      titreX: `${communes > 0 ? tf("Fréquence de l'allèle %u à la génération %u", allele + 1, generation) : tf("Fréquence de l'allèle %u", allele + 1)}(${t("%")})`,
      titreY: `${t("Populations")}(${t("nombre")})`,
      yMax: Math.max(10, Math.ceil(haut / 10) * 10),
      classes: Array.from(ligne.subarray(2, 2 + kClasses)),
      gauche: ligne[0],
      droite: ligne[1],
      texteGauche: t("perdu"),
      texteDroite: t("fixé"),
      couleur: Palette().alleles[allele % 4],
    });
  }

  private async DemandeDistribution(course: Course, allele: number, derniere: number): Promise<void> {
    const avant = this.distribution?.course === course && this.distribution.cle === String(allele) ? this.distribution : null;
    const debut = avant?.generations ?? 0;
    const rangs = await Chaine(course, new Float64Array((derniere + 1 - debut) * kColonnesDistribution),
                               (r) => ({ vue: "distribution", allele, debut, derniere, rangs: r }));
    if (rangs) {
      this.distribution = { course, rangs: Concatene(avant?.rangs, rangs), generations: derniere + 1, cle: String(allele) };
    }
  }

  // --- The genotypes -------------------------------------------------------------------

  private AfficheGenotypes(c: Contexte): void {
    const course = c.course;
    const champ = $<HTMLInputElement>("vue-population");
    const population = Math.min(Math.max(1, Math.round(Number(champ.value)) || 1), c.populations) - 1;
    const generation = this.Generation();
    const g = this.genotypes;
    const a = g && g.course === course && g.population === population && g.generation === generation ? g : null;
    this.complete = !course || course.Calculees() === 0 || a !== null;
    if (course && !this.complete) {
      this.Demande(() => this.DemandeGenotypes(course, population, generation));
    }
    const tableau = a && a.texte !== "" ? TableauDesGenotypes(JSON.parse(a.texte), c.alleles, population, generation, c.decimales)
                                        : { titre: t("Les génotypes d'une population, après une mesure"), lignes: [], notes: [], noteForte: -1, barres: null };
    const canvas = $("canvas-vue");
    canvas.style.height = `${Math.max(canvas.clientHeight, this.dessin.HauteurDuTableau(tableau))}px`;
    this.dessin.Tableau(tableau);
  }

  private async DemandeGenotypes(course: Course, population: number, generation: number): Promise<void> {
    const i = course.Tranches().findIndex((s) => population >= s.premiere && population < s.premiere + s.nombre);
    const r = i < 0 ? null : await course.Vue(i, { vue: "genotypes", population, generation });
    if (r && "texte" in r) {
      this.genotypes = { course, population, generation, texte: r.texte };
    }
  }

  // One request at a time: the next drawing asks for what is still missing.
  private Demande(requete: () => Promise<void>): void {
    if (this.enCours) {
      return;
    }
    this.enCours = true;
    const debut = performance.now();
    void requete().finally(() => {
      this.durees.calcul = performance.now() - debut;
      this.enCours = false;
      this.change();
    });
  }

  // --- For the page's tests and exports: morvane-sim --view's text of the run ----------

  async Csv(course: Course, vue: "heterozygotie" | "distribution" | "genotypes"): Promise<string> {
    const derniere = course.Calculees() - 1;
    if (vue === "genotypes") {
      const textes = await Promise.all(course.Tranches().map((_, i) => course.Vue(i, { vue: "lignesGenotypes" })));
      return this.module.EnTeteGenotypes(course.nbAlleles) + textes.map((r) => (r && "texte" in r ? r.texte : "")).join("");
    }
    const colonnes = vue === "heterozygotie" ? kColonnesHeterozygotie : kColonnesDistribution;
    const rangs = await Chaine(course, new Float64Array((derniere + 1) * colonnes),
                               (r) => (vue === "heterozygotie" ? { vue, debut: 0, derniere, rangs: r } : { vue, allele: 0, debut: 0, derniere, rangs: r }));
    return rangs ? this.module.Lignes(vue, rangs, derniere + 1) : "";
  }
}

// The rows of a view from worker to worker in the order of their slices, each adding its
// populations: the sums are made population after population, as morvane-sim makes them.
async function Chaine(course: Course, rangs: Float64Array,
                      demande: (rangs: Float64Array) => Parameters<Course["Vue"]>[1]): Promise<Float64Array | null> {
  for (let i = 0; i < course.Tranches().length; ++i) {
    const r = await course.Vue(i, demande(rangs), [rangs.buffer]);
    if (!r || !("rangs" in r)) {
      return null;
    }
    rangs = r.rangs;
  }
  return rangs;
}

function Concatene(avant: Float64Array | undefined, apres: Float64Array): Float64Array {
  if (!avant) {
    return apres;
  }
  const toutes = new Float64Array(avant.length + apres.length);
  toutes.set(avant);
  toutes.set(apres, avant.length);
  return toutes;
}

// A population's χ² test, as the module gives it (web/module/vues.h).
interface Test {
  genotypes: [number, number, number, number][];
  khiDeux: number;
  degres: number;
  p: number;
  suffisants: boolean;
  significatif: boolean;
}

// A p-value as a reader takes it: 3 significant figures, "p < 0,001" below a thousandth,
// "p = –" where it cannot be read.
function ValeurP(test: Test, decimales: Decimales): string {
  if (!test.suffisants) {
    return "p = \u2013";
  }
  if (test.p < 0.001) {
    return "p < " + decimales(0.001, 3);
  }
  return "p = " + decimales(test.p, test.p < 0.01 ? 4 : 3);
}

// "χ² = …, n degrees of freedom, p …", with the singular for one degree.
function ResultatDuTest(test: Test, decimales: Decimales): string {
  const khiDeux = decimales(test.khiDeux, 2);
  if (test.degres === 1) {
    return tf("χ² = %s ; 1 degré de liberté ; %s", khiDeux, ValeurP(test, decimales));
  }
  return tf("χ² = %s ; %u degrés de liberté ; %s", khiDeux, test.degres, ValeurP(test, decimales));
}

// The genotypes' table as the desktop writes it (fenetre/vuegenotypes.cpp): the whole
// population's counts against Hardy-Weinberg proportions and those of one child per couple,
// the verdict of the test of one child per couple, and why the test of all individuals is
// not the one to read; bars of the whole population's counts beside it.
function TableauDesGenotypes(json: { ligne: string; tous: Test; familles: Test }, alleles: number, population: number,
                             generation: number, decimales: Decimales): Tableau {
  // The line of morvane-sim --view genotypes: run, seed, generation, headcount, the counts,
  // chi2, df, p, then the couples.
  const colonnes = json.ligne.split(",");
  const effectif = Number(colonnes[3]);
  const couples = Number(colonnes[4 + (alleles * (alleles + 1)) / 2 + 3]);
  const compte = (n: number, un: string, plusieurs: string) => (n === 1 ? t(un) : tf(plusieurs, n));
  const nom = (a: number, b: number) => `A${a + 1}A${b + 1}`;
  const lignes = [[t("Génotype"), t("Observés"), t("Attendus H-W"), t("Un enfant par couple"), t("Attendus H-W")]];
  for (const [a, b, observe, attendu] of json.tous.genotypes) {
    const aine = json.familles.genotypes.find((g) => g[0] === a && g[1] === b);
    lignes.push([nom(a, b), String(observe), decimales(attendu, 1), String(aine ? aine[2] : 0), aine ? decimales(aine[3], 1) : "\u2013"]);
  }
  const notes: string[] = [];
  let noteForte = -1;
  if (effectif === 0) {
    notes.push(t("Population éteinte."));
  } else if (json.familles.degres === 0) {
    notes.push(t("Un seul allèle : pas de test."));
  } else {
    notes.push(t("Un enfant par couple : ") + ResultatDuTest(json.familles, decimales));
    if (!json.familles.suffisants) {
      notes.push(t("Un effectif attendu est sous 5 : la valeur de p ne se lit pas ici."));
    } else {
      noteForte = json.familles.significatif ? notes.length : -1;
      notes.push(t(json.familles.significatif ? "écart significatif au seuil de 5 %" : "écart non significatif au seuil de 5 %"));
    }
    if (json.tous.degres > 0) {
      notes.push(t("Tous les individus : ") + ResultatDuTest(json.tous, decimales));
      notes.push(t("Des frères et sœurs ne sont pas des tirages indépendants :"));
      notes.push(t("sur tous les individus, le test conclut trop souvent à un écart."));
    }
  }
  return {
    titre: tf("Population %u à la génération %u : %s, %s", population + 1, generation,
              compte(effectif, "1 individu", "%u individus"), compte(couples, "1 couple", "%u couples")),
    lignes,
    notes,
    noteForte,
    barres: {
      noms: json.tous.genotypes.map(([a, b]) => nom(a, b)),
      observes: json.tous.genotypes.map((g) => g[2]),
      attendus: json.tous.genotypes.map((g) => g[3]),
      nomObserves: t("Observés"),
      nomAttendus: t("Attendus H-W"),
      couleur: Palette().alleles[1],
    },
  };
}
