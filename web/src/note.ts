// The note written beside exported data, as the desktop writes it (fenetre/sorties.cpp): the
// command that computes the data again, where the run had got to, and what each column
// holds, in the page's language; the columns keep the runner's English names.
import { t, tf } from "./mots";

export interface Export {
  commande: string;
  nomDuFichier: string;
  calculees: number;
  total: number;
  enCours: boolean;
  populations: number;
  nbAlleles: number;
  migration: boolean;
}

// A file name as a shell reads it whatever it holds.
function PourLeShell(nom: string): string {
  return "'" + nom.replace(/'/g, "'\\''") + "'";
}

function Commentaire(texte: string): string {
  return texte === "" ? "#\n" : `# ${texte}\n`;
}

export function NoteDuRunner(e: Export): string {
  let note = Commentaire(t("Pour calculer à nouveau ces données avec morvane-sim :")) +
             `${e.commande} > ${PourLeShell(e.nomDuFichier)}\n`;
  if (e.calculees < e.total) {
    const cle = e.enCours ? "La mesure était encore en cours : le fichier s'arrête à la génération %u."
                          : "La mesure a été arrêtée : le fichier s'arrête à la génération %u.";
    note += Commentaire(tf(cle, e.calculees - 1));
  }
  const frequences = Array.from({ length: e.nbAlleles }, (_, a) => `freq_${a + 1}`).join(", ");
  note += Commentaire("") + Commentaire(t("Les colonnes :"));
  for (const colonne of [
    tf("run : le numéro de la population, de 1 à %u", e.populations),
    e.migration
      ? t("seed : la graine de la population ; avec la migration, les populations se calculent ensemble seulement, par la commande ci-dessus")
      : t("seed : la graine de la population ; morvane-sim --seed avec cette graine la calcule seule"),
    t("generation : la génération, à partir de 0"),
    t("headcount : l'effectif de la population, en individus"),
    tf("%s : la fréquence de chaque allèle, en pour cent", frequences),
    t("panmixia : l'indice de panmixie de la jauge, de 0 à 100 (100 : génotypes dans les proportions de Hardy–Weinberg)"),
  ]) {
    note += Commentaire("  " + colonne);
  }
  return note;
}
