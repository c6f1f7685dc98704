// What the graphs draw of a run, gathered from the workers' slices: each population's
// headcount and allele frequencies at each generation, and the mean of the populations
// alive at each generation.
export class Donnees {
  capacite: number;
  effectifs: Float32Array;
  frequences: Float32Array[];
  // The generations received of each population.
  recues: Int32Array;
  // The generations that every population has, and their means over the populations
  // alive (the headcount's mean among them too); NaN where none is alive.
  communes = 0;
  moyennes: Float32Array[];
  moyenneEffectif: Float32Array;

  constructor(
    readonly nbPopulations: number,
    readonly nbAlleles: number,
    capacite: number,
  ) {
    this.capacite = capacite;
    this.effectifs = new Float32Array(nbPopulations * capacite);
    this.frequences = Array.from({ length: nbAlleles }, () => new Float32Array(nbPopulations * capacite));
    this.recues = new Int32Array(nbPopulations);
    this.moyennes = Array.from({ length: nbAlleles }, () => new Float32Array(capacite));
    this.moyenneEffectif = new Float32Array(capacite);
  }

  // Room for `capacite` generations in all (a continued run).
  Agrandit(capacite: number): void {
    if (capacite <= this.capacite) {
      return;
    }
    const ancienne = this.capacite;
    const recopie = (a: Float32Array, parPopulation: boolean) => {
      const nouveau = new Float32Array((parPopulation ? this.nbPopulations : 1) * capacite);
      for (let p = 0; p < (parPopulation ? this.nbPopulations : 1); ++p) {
        nouveau.set(a.subarray(p * ancienne, (p + 1) * ancienne), p * capacite);
      }
      return nouveau;
    };
    this.effectifs = recopie(this.effectifs, true);
    this.frequences = this.frequences.map((f) => recopie(f, true));
    this.moyennes = this.moyennes.map((m) => recopie(m, false));
    this.moyenneEffectif = recopie(this.moyenneEffectif, false);
    this.capacite = capacite;
  }

  // The points of populations premiere ... premiere + nombre - 1 that a worker sent: per
  // generation, per population, the headcount and each allele's frequency.
  Ajoute(premiere: number, nombre: number, points: Float32Array): void {
    const largeur = 1 + this.nbAlleles;
    const generations = points.length / (largeur * nombre);
    const debut = this.recues[premiere];
    for (let g = 0; g < generations; ++g) {
      for (let i = 0; i < nombre; ++i) {
        const o = (g * nombre + i) * largeur;
        const place = (premiere + i) * this.capacite + debut + g;
        this.effectifs[place] = points[o];
        for (let a = 0; a < this.nbAlleles; ++a) {
          this.frequences[a][place] = points[o + 1 + a];
        }
      }
    }
    for (let i = 0; i < nombre; ++i) {
      this.recues[premiere + i] = debut + generations;
    }
    this.Moyennes();
  }

  // Whether population p is alive at generation g.
  Vivante(p: number, g: number): boolean {
    return this.effectifs[p * this.capacite + g] > 0;
  }

  private Moyennes(): void {
    let communes = this.recues[0];
    for (const r of this.recues) {
      communes = Math.min(communes, r);
    }
    const sommes = new Float64Array(this.nbAlleles);
    for (let g = this.communes; g < communes; ++g) {
      sommes.fill(0);
      let effectifs = 0;
      let vivantes = 0;
      for (let p = 0; p < this.nbPopulations; ++p) {
        const place = p * this.capacite + g;
        if (this.effectifs[place] > 0) {
          ++vivantes;
          effectifs += this.effectifs[place];
          for (let a = 0; a < this.nbAlleles; ++a) {
            sommes[a] += this.frequences[a][place];
          }
        }
      }
      for (let a = 0; a < this.nbAlleles; ++a) {
        this.moyennes[a][g] = vivantes > 0 ? sommes[a] / vivantes : NaN;
      }
      this.moyenneEffectif[g] = vivantes > 0 ? effectifs / vivantes : NaN;
    }
    this.communes = communes;
  }
}
