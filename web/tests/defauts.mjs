// What is wrong with the page as shown, evaluated in the page: the screenshots' tests look
// for texts cut in their box, boxes of a row of controls, of the panel or of the forces'
// tab overlapping, anything wider than the window, and the graphs' texts outside their graph
// or over one another. The sizes and the languages the screenshots are taken at.
export const tailles = [
  { nom: "1366x768", width: 1366, height: 768 },
  { nom: "1024x768", width: 1024, height: 768 },
  { nom: "390x844", width: 390, height: 844 },
];
export const langues = [{ nom: "fra", locale: "fr-FR" }, { nom: "eng", locale: "en-GB" }, { nom: "esp", locale: "es-ES" }];

export function Defauts() {
  const defauts = [];
  if (document.documentElement.scrollWidth > window.innerWidth) {
    defauts.push(`wider than the window: ${document.documentElement.scrollWidth} > ${window.innerWidth}`);
  }
  const visibles = (selecteur) => [...document.querySelectorAll(selecteur)].filter((e) => e.getClientRects().length > 0);
  for (const e of visibles("button, label, legend, select, .ligne span, #bilan li, #cumul li, .boite, th, #forces, .note, .selective, .forces-titre, #livre-titre")) {
    if (e.scrollWidth > e.clientWidth + 1 && getComputedStyle(e).overflow !== "visible") {
      defauts.push(`cut: ${e.id || e.textContent}`);
    }
  }
  const groupes = ["#outils > .groupe > *", "#outils > .groupe", ".champs > *", "#panneau .ligne > span", "#corps > *", "#onglets > *",
                   ".triangle > *", ".forces-colonnes > *", ".rangee-force > *", ".goulot > *", "#choix-vue > *", "#droite > *"];
  for (const g of groupes) {
    // The book over the page on a narrow screen lies over it, as it is meant to.
    const boites = visibles(g).filter((e) => getComputedStyle(e).position !== "fixed").map((e) => ({ e, r: e.getBoundingClientRect() }));
    for (let i = 0; i < boites.length; ++i) {
      for (let j = i + 1; j < boites.length; ++j) {
        const a = boites[i].r;
        const b = boites[j].r;
        if (a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5) {
          defauts.push(`overlap: ${boites[i].e.id || boites[i].e.textContent} / ${boites[j].e.id || boites[j].e.textContent}`);
        }
      }
    }
    for (const { e, r } of boites) {
      if (r.right > window.innerWidth + 0.5) {
        defauts.push(`past the right edge: ${e.id || e.textContent}`);
      }
    }
  }
  // The texts the graphs wrote.
  for (const graphe of window.morvane.textes()) {
    const b = graphe.boites;
    for (let i = 0; i < b.length; ++i) {
      if (b[i].gauche < 0 || b[i].haut < 0 || b[i].droite > graphe.largeur || b[i].bas > graphe.hauteur) {
        defauts.push(`outside its graph: ${b[i].texte}`);
      }
      for (let j = i + 1; j < b.length; ++j) {
        if (b[i].gauche < b[j].droite && b[j].gauche < b[i].droite && b[i].haut < b[j].bas && b[j].haut < b[i].bas) {
          defauts.push(`overlap in a graph: ${b[i].texte} / ${b[j].texte}`);
        }
      }
    }
  }
  return defauts;
}
