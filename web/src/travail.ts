// A Web Worker's loop: its own copy of the model computes a slice of a run's populations
// (web/module/tranche.h) and sends what the graphs draw as the generations come. The page
// asks for generations in small requests, each answered within a time budget, so that a
// pause or a stop takes effect at the next request.
import { ChargeModule, Flottants } from "./noyau";
import type { Demande, Reponse } from "./messages";
import { RepondVue } from "./travailvues";

const pret = ChargeModule();

function Envoie(reponse: Reponse, transferts: Transferable[] = []): void {
  (self as unknown as Worker).postMessage(reponse, transferts);
}

self.onmessage = async (evenement: MessageEvent<Demande>) => {
  const m = await pret;
  const d = evenement.data;
  switch (d.type) {
    case "demarre":
      m.ccall("mv_demarre", "number", ["string", "number", "number", "number"], [d.texte, d.graine, d.premiere, d.nombre]);
      break;
    case "prolonge":
      m.ccall("mv_prolonge", null, ["number"], [d.generations]);
      break;
    case "avance": {
      const debut = performance.now();
      const total = JSON.parse(m.ccall("mv_etat", "string", [], [])).total;
      let faites = 0;
      let generations = m.ccall("mv_avance", "number", ["number"], [0]);
      while (generations < total && faites < d.generations && (faites === 0 || performance.now() - debut < d.budget)) {
        generations = m.ccall("mv_avance", "number", ["number"], [1]);
        ++faites;
      }
      const adresse = m.ccall("mv_points", "number", [], []);
      const points = Flottants(m, adresse, m.ccall("mv_nb_points", "number", [], []));
      Envoie({ type: "points", course: d.course, points, etat: JSON.parse(m.ccall("mv_etat", "string", [], [])) }, [points.buffer]);
      break;
    }
    case "csv":
      Envoie({ type: "csv", course: d.course, texte: m.ccall("mv_csv", "string", ["number"], [d.exacte ? 1 : 0]) });
      break;
    case "arrete":
      m.ccall("mv_arrete", null, [], []);
      break;
    case "vue": {
      const reponse = { ...RepondVue(m, d), course: d.course };
      Envoie(reponse, "rangs" in reponse ? [reponse.rangs.buffer] : []);
      break;
    }
  }
};
