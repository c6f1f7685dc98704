// A run of the page: its populations shared among Web Workers, each with its own copy of
// the model (populations without migration split among one worker per processor, islands
// all in one), asked for generations at the speed chosen, paused, taken on one generation
// at a time, stopped and continued, the page staying free between answers.
import texteDuModule from "virtuel:module";
import texteDuTravail from "virtuel:travail";
import { Donnees } from "./donnees";
import type { Demande, Etat, Reponse } from "./messages";
import type { DemandeDeVue, ReponseDeVue } from "./messagesvues";

// How long a worker computes before it answers: short enough that a pause or a stop is
// seen at once, long enough that the answers cost little.
const kBudget = 40;

export type Phase = "marche" | "pause" | "arretee" | "finie";

interface Ouvrier {
  worker: Worker;
  premiere: number;
  nombre: number;
  etat: Etat | null;
  occupe: boolean;
  csv: ((texte: string) => void) | null;
}

let urlDuTravail = "";
// The workers started, kept from one run to the next: a run starts without waiting for a
// worker to load the model.
const reserve: Worker[] = [];
let numeroDeCourse = 0;

// The workers' code, from a Blob: a page opened from a file cannot start a worker from a
// file's address.
function UrlDuTravail(): string {
  if (!urlDuTravail) {
    urlDuTravail = URL.createObjectURL(new Blob([texteDuModule, "\n", texteDuTravail], { type: "text/javascript" }));
  }
  return urlDuTravail;
}

// Workers ready for the next run: one per processor, started while the page waits.
export function PrepareOuvriers(n: number): void {
  while (reserve.length < n) {
    reserve.push(new Worker(UrlDuTravail()));
  }
}

// How many workers share the run: one per processor, at most one per population; one for
// islands, which are computed together.
export function NombreDOuvriers(populations: number, migration: boolean, processeurs: number): number {
  return migration ? 1 : Math.max(1, Math.min(populations, processeurs));
}

export class Course {
  readonly donnees: Donnees;
  phase: Phase = "marche";
  total: number;
  // Generations per second; 0: as fast as the workers go.
  vitesse = 0;
  private readonly ouvriers: Ouvrier[] = [];
  // Where the speed's clock starts: the time and the generation reached then.
  private depart = { temps: 0, generation: 0 };
  // The generation that every worker is to reach before the phase settles (a pause, a stop
  // or a step: the workers wait for each other); "plus" for the furthest that any has
  // reached once all have answered what they were asked.
  private cible: number | "plus" = -1;
  private minuterie = 0;
  // The run's number in the workers' answers: a worker taken from a run ended may still
  // answer that run's last request.
  private readonly numero = ++numeroDeCourse;
  // The views' requests waiting for their answers, by number: none once the run is over.
  private readonly attentes = new Map<number, (r: ReponseDeVue | null) => void>();
  private demandes = 0;
  private terminee = false;

  constructor(
    readonly texte: string,
    readonly graine: number,
    readonly nbPopulations: number,
    readonly nbAlleles: number,
    generations: number,
    migration: boolean,
    processeurs: number,
    pause: boolean,
    vitesse: number,
    private readonly change: () => void,
  ) {
    this.vitesse = vitesse;
    this.total = generations;
    if (pause) {
      // Started paused after its first generation.
      this.phase = "pause";
      this.cible = Math.min(1, generations);
    }
    this.donnees = new Donnees(nbPopulations, nbAlleles, generations);
    const n = NombreDOuvriers(nbPopulations, migration, processeurs);
    for (let i = 0; i < n; ++i) {
      const premiere = Math.floor((i * nbPopulations) / n);
      const nombre = Math.floor(((i + 1) * nbPopulations) / n) - premiere;
      PrepareOuvriers(i + 1);
      const ouvrier: Ouvrier = { worker: reserve[i], premiere, nombre, etat: null, occupe: false, csv: null };
      ouvrier.worker.onmessage = (e: MessageEvent<Reponse>) => {
        if (e.data.course === this.numero) {
          this.Recoit(ouvrier, e.data);
        }
      };
      this.ouvriers.push(ouvrier);
      this.Envoie(ouvrier, { type: "demarre", course: this.numero, texte, graine, premiere, nombre });
    }
    this.RemetLHorloge();
    this.Pompe();
  }

  // The generations that every population has.
  Calculees(): number {
    return this.donnees.communes;
  }

  // What the workers' slices say together: the gauge, the outcomes.
  Etats(): Etat[] {
    return this.ouvriers.map((o) => o.etat).filter((e): e is Etat => e !== null);
  }

  ChoisitVitesse(vitesse: number): void {
    this.vitesse = vitesse;
    this.RemetLHorloge();
    this.Pompe();
  }

  Pause(): void {
    if (this.phase === "marche") {
      this.phase = "pause";
      this.Aligne("plus");
    } else if (this.phase === "pause") {
      this.phase = "marche";
      this.RemetLHorloge();
      this.Pompe();
    }
    this.change();
  }

  // One generation more, from a pause.
  Pas(): void {
    if (this.phase === "pause" && this.Posee()) {
      this.Aligne(Math.min(this.total, this.Plus() + 1));
    }
  }

  Arrete(): void {
    if (this.phase === "marche" || this.phase === "pause") {
      this.phase = "arretee";
      this.Aligne("plus");
    }
    this.change();
  }

  // A finished or stopped run goes on for `generations` more.
  Continue(generations: number): void {
    if (this.phase !== "finie" && this.phase !== "arretee") {
      return;
    }
    this.total = this.Calculees() + generations;
    this.donnees.Agrandit(this.total);
    for (const o of this.ouvriers) {
      this.Envoie(o, { type: "prolonge", course: this.numero, generations });
    }
    this.phase = "marche";
    this.RemetLHorloge();
    this.Pompe();
    this.change();
  }

  // Whether the workers have all answered what they were asked: the data are those of
  // one generation for every population.
  Posee(): boolean {
    return this.cible === -1 && this.ouvriers.every((o) => !o.occupe);
  }

  // The CSV lines of every population, in population order.
  async Csv(exacte: boolean): Promise<string[]> {
    const textes = await Promise.all(
      this.ouvriers.map(
        (o) =>
          new Promise<string>((rendu) => {
            o.csv = rendu;
            this.Envoie(o, { type: "csv", course: this.numero, exacte });
          }),
      ),
    );
    return textes;
  }

  // The slices of the workers, in population order.
  Tranches(): { premiere: number; nombre: number }[] {
    return this.ouvriers.map((o) => ({ premiere: o.premiere, nombre: o.nombre }));
  }

  // What worker i answers about a view (messagesvues.ts); null once the run is over.
  Vue(i: number, demande: DistributiveOmit<DemandeDeVue, "type" | "demande">, transferts: Transferable[] = []): Promise<ReponseDeVue | null> {
    const numero = ++this.demandes;
    if (this.terminee) {
      return Promise.resolve(null);  // its workers are the next run's
    }
    return new Promise((rendu) => {
      this.attentes.set(numero, rendu);
      this.ouvriers[i].worker.postMessage({ ...demande, type: "vue", demande: numero, course: this.numero }, transferts);
    });
  }

  // The run is over: its workers free what it holds, for the next run.
  Termine(): void {
    this.terminee = true;
    for (const attente of this.attentes.values()) {
      attente(null);
    }
    this.attentes.clear();
    clearTimeout(this.minuterie);
    for (const o of this.ouvriers) {
      this.Envoie(o, { type: "arrete", course: this.numero });
      o.worker.onmessage = null;
    }
  }

  // The furthest generation any worker has reached.
  private Plus(): number {
    return Math.max(...this.ouvriers.map((o) => o.etat?.generations ?? 0));
  }

  // Every worker to generation g, then the phase settles there.
  private Aligne(g: number | "plus"): void {
    this.cible = g;
    this.Pompe();
  }

  private RemetLHorloge(): void {
    this.depart = { temps: performance.now(), generation: this.Calculees() };
  }

  private Envoie(o: Ouvrier, demande: Demande): void {
    o.worker.postMessage(demande);
  }

  // Asks each idle worker for the generations it is due.
  private Pompe(): void {
    clearTimeout(this.minuterie);
    if (this.cible === "plus") {
      if (this.ouvriers.some((o) => o.occupe)) {
        return;  // the answers first, then the furthest of them
      }
      this.cible = this.Plus();
    }
    let attente = Infinity;
    for (const o of this.ouvriers) {
      if (o.occupe) {
        continue;
      }
      const faites = o.etat?.generations ?? 0;
      let voulues = 0;
      if (typeof this.cible === "number" && this.cible >= 0) {
        voulues = this.cible - faites;
      } else if (this.phase === "marche") {
        if (this.vitesse === 0) {
          voulues = this.total - faites;
        } else {
          const ecoule = (performance.now() - this.depart.temps) / 1000;
          const dues = Math.min(this.total, this.depart.generation + Math.floor(ecoule * this.vitesse) + 1);
          voulues = dues - faites;
          if (voulues <= 0 && faites < this.total) {
            attente = Math.min(attente, 1000 / this.vitesse);
          }
        }
      }
      if (voulues > 0) {
        o.occupe = true;
        this.Envoie(o, { type: "avance", course: this.numero, generations: voulues, budget: kBudget });
      }
    }
    if (attente < Infinity) {
      this.minuterie = window.setTimeout(() => this.Pompe(), attente);
    }
    this.Pose();
  }

  // Once every worker has answered and reached the generation aimed at, the phase settles
  // there; a run that has made all its generations has ended.
  private Pose(): void {
    const toutes = this.ouvriers.every((x) => !x.occupe && x.etat !== null);
    const cible = this.cible;
    if (typeof cible === "number" && cible >= 0 && toutes && this.ouvriers.every((x) => x.etat!.generations >= cible)) {
      this.cible = -1;
    }
    const auBout = toutes && this.ouvriers.every((x) => x.etat!.generations >= this.total);
    if ((this.phase === "marche" || (this.phase === "pause" && this.cible === -1)) && auBout) {
      this.phase = "finie";
    }
  }

  private Recoit(o: Ouvrier, r: Reponse): void {
    if (r.type === "vue") {
      this.attentes.get(r.demande)?.(r);
      this.attentes.delete(r.demande);
      return;
    }
    if (r.type === "csv") {
      o.csv?.(r.texte);
      o.csv = null;
      return;
    }
    o.occupe = false;
    o.etat = r.etat;
    if (r.points.length > 0) {
      this.donnees.Ajoute(o.premiere, o.nombre, r.points);
    }
    this.Pompe();
    this.change();
  }
}

// Omit over each member of a union.
type DistributiveOmit<T, K extends PropertyKey> = T extends unknown ? Omit<T, K> : never;
