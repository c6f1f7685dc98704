#!/usr/bin/python3
"""morvane-sim --xlsx read back with openpyxl, a reader apart from the library that writes the
workbook, and every number of it compared with what morvane-sim writes as CSV for the same
options: the runs' lines, and those of each view. Over a table of cases: two to four alleles,
each force of evolution, one population and several, islands, the exact frequencies, a
settings file. The workbook's command computes the same numbers again, its chart draws the
frequencies' columns, and a workbook refused (a file in the way, a folder that takes no file)
leaves nothing behind.

    classeur_contre_csv.py MORVANE_SIM FOLDER cas|suite

`cas` runs the table of cases, `suite` the genotypes of more runs than one sheet holds,
which take longer."""

import os
import subprocess
import sys

import openpyxl
from openpyxl.utils.cell import range_boundaries

CAS = [
    "--seed 5 --generations 40",
    "--seed 11 --alleles 3 --founders 60 --cap 80 --generations 60 --runs 4",
    "--seed 3 --alleles 4 --freq 0.1,0.2,0.3,0.4 --founders 40 --cap 40 --fertility 2.5 --generations 80 --runs 3",
    "--seed 7 --founders 30 --cap 30 --fertility 2.0 --generations 120 --runs 6",  # some die out
    "--seed 2 --lethal 0.3,0.2 --het-lethal 0.1 --founders 200 --cap 200 --fertility 2.5 --generations 50 --runs 2",
    "--seed 9 --alleles 3 --mutation 0.01,0.005,0 --founders 50 --cap 50 --fertility 3 --generations 60 --runs 2",
    "--seed 4 --alleles 2 --migration 0.05 --founders 30 --cap 30 --fertility 2.5 --generations 70 --runs 5",
    "--seed 8 --alleles 4 --bottleneck 10,5,4 --founders 50 --cap 50 --fertility 3.5 --generations 40 --runs 3",
    "--seed 6 --alleles 3 --founders 20 --cap 20 --fertility 2.5 --generations 30 --runs 90 --exact",
    "--seed 12 --founders 400 --cap 400 --generations 25 --runs 2 --jobs 1",
]

# The cases of a settings file: its text, and the options given with it.
FICHIER = "alleles = 3\nfrequencies = 0.5, 0.3, 0.2\nfounders = 40\ncap = 60\nfertility = 2.5\n" \
          "populations = 3\nseed = 21\ngenerations = 35\nmutations = 0.001, 0.002, 0.003\n"


def lance(sim, arguments, attendu=0):
    r = subprocess.run([sim] + arguments, capture_output=True, text=True)
    if r.returncode != attendu:
        raise AssertionError(f"{' '.join(arguments)}: status {r.returncode}, {r.stderr}")
    return r


def lignes(texte):
    """A CSV's lines as lists of fields, the header first."""
    return [ligne.split(",") for ligne in texte.splitlines()]


def valeur(champ):
    """What a cell should hold for a CSV field: a number, or nothing for an empty field."""
    if champ == "":
        return None
    return float(champ)


def sans_vides_au_bout(ligne):
    ligne = list(ligne)
    while ligne and ligne[-1] is None:
        ligne.pop()
    return ligne


def contenu(feuille):
    """A sheet's rows, as lists of values, without the empty cells at their end."""
    return [sans_vides_au_bout(ligne) for ligne in feuille.iter_rows(values_only=True)]


def compare(nom, obtenu, attendu):
    if obtenu != attendu:
        for i, (o, a) in enumerate(zip(obtenu, attendu)):
            if o != a:
                raise AssertionError(f"{nom}, row {i}: {o} instead of {a}")
        raise AssertionError(f"{nom}: {len(obtenu)} rows instead of {len(attendu)}")


def comme_cellules(csv):
    """The sheet that a CSV of a view should make: its header as texts, its numbers as numbers."""
    tableau = lignes(csv)
    return [tableau[0]] + [sans_vides_au_bout(valeur(c) for c in ligne) for ligne in tableau[1:]]


def verifie_runs(classeur, csv, nb_alleles):
    """The frequencies, headcount and panmixia sheets against the runs' lines."""
    tableau = lignes(csv)
    runs = max(int(ligne[0]) for ligne in tableau[1:])
    generations = max(int(ligne[2]) for ligne in tableau[1:]) + 1
    frequences = [[float(g)] + [None] * (runs * nb_alleles) for g in range(generations)]
    effectifs = [[float(g)] + [None] * runs for g in range(generations)]
    panmixie = [[float(g)] + [None] * runs for g in range(generations)]
    for ligne in tableau[1:]:
        run, g = int(ligne[0]), int(ligne[2])
        effectifs[g][run] = float(ligne[3])
        for a in range(nb_alleles):
            frequences[g][1 + (run - 1) * nb_alleles + a] = float(ligne[4 + a])
        panmixie[g][run] = float(ligne[4 + nb_alleles])
    en_tete = ["generation"] + [f"run {r} freq_{a}" for r in range(1, runs + 1) for a in range(1, nb_alleles + 1)]
    compare("frequencies", contenu(classeur["frequencies"]), [en_tete] + frequences)
    en_tete = ["generation"] + [f"run {r}" for r in range(1, runs + 1)]
    compare("headcount", contenu(classeur["headcount"]), [en_tete] + effectifs)
    compare("panmixia", contenu(classeur["panmixia"]), [en_tete] + panmixie)
    return runs


def verifie_graphe(classeur, runs, nb_alleles):
    """The chart: the frequencies' columns of as many runs as it holds, a colour per allele."""
    (feuille,) = classeur.chartsheets
    (graphe,) = feuille._charts
    montres = min(runs, 255 // nb_alleles)
    colonnes, couleurs = [], {}
    for serie in graphe.series:
        reference = serie.yVal.numRef.f
        nom_feuille, plage = reference.rsplit("!", 1)
        assert nom_feuille.strip("'") == "frequencies", reference
        colonne, premiere, _, derniere = range_boundaries(plage.replace("$", ""))
        assert (premiere, derniere) == (2, classeur["frequencies"].max_row), reference
        colonnes.append(colonne - 1)
        allele = (colonne - 2) % nb_alleles
        couleurs.setdefault(allele, set()).add(serie.graphicalProperties.line.solidFill.srgbClr)
    assert colonnes == list(range(1, 1 + montres * nb_alleles)), colonnes
    # One colour per allele, another for each.
    assert all(len(c) == 1 for c in couleurs.values()), couleurs
    assert len(set.union(*couleurs.values())) == nb_alleles, couleurs


def verifie_commande(sim, classeur, csv):
    """The settings sheet's command, run, gives the same runs."""
    reglages = contenu(classeur["settings"])
    assert reglages[0] == ["setting", "value"], reglages[0]
    (commande,) = [ligne[1] for ligne in reglages if ligne and ligne[0] == "command"]
    mots = commande.split()
    assert mots[0] == "morvane-sim" and mots[-2] == "--xlsx", commande
    refait = lance(sim, mots[1:-2]).stdout
    assert refait == csv, commande


def verifie_cas(sim, arguments, dossier, numero):
    chemin = os.path.join(dossier, f"cas-{numero}.xlsx")
    if os.path.exists(chemin):
        os.remove(chemin)
    r = lance(sim, arguments + ["--xlsx", chemin])
    assert r.stdout == "" and r.stderr == "", (r.stdout, r.stderr)
    classeur = openpyxl.load_workbook(chemin)
    sans_exact = [a for a in arguments if a != "--exact"]
    csv = lance(sim, arguments).stdout
    nb_alleles = len(lignes(csv)[0]) - 5
    runs = verifie_runs(classeur, csv, nb_alleles)
    for vue in ("heterozygosity", "distribution"):
        compare(vue, contenu(classeur[vue]), comme_cellules(lance(sim, sans_exact + ["--view", vue]).stdout))
    genotypes = [ligne for nom in classeur.sheetnames if nom.startswith("genotypes")
                 for ligne in contenu(classeur[nom])]
    compare("genotypes", genotypes, comme_cellules(lance(sim, sans_exact + ["--view", "genotypes"]).stdout))
    verifie_graphe(classeur, runs, nb_alleles)
    verifie_commande(sim, classeur, csv)
    os.remove(chemin)


def verifie_refus(sim, dossier):
    """A file in the way is not replaced without --replace, and one that cannot be written
    (its folder is missing or takes no file) leaves nothing behind: neither is reported as
    done."""
    chemin = os.path.join(dossier, "deja.xlsx")
    with open(chemin, "w") as f:
        f.write("already here\n")
    avant = sorted(os.listdir(dossier))
    for cible in (chemin, os.path.join(dossier, "absent", "d.xlsx"), "/proc/morvane.xlsx"):
        r = lance(sim, ["--seed", "1", "--generations", "10", "--xlsx", cible], attendu=1)
        assert r.stderr.count("\n") == 1 and r.stdout == "", r.stderr
        assert open(chemin).read() == "already here\n" and sorted(os.listdir(dossier)) == avant
    lance(sim, ["--seed", "1", "--generations", "10", "--xlsx", chemin, "--replace"])
    assert openpyxl.load_workbook(chemin)["headcount"].max_row == 11


def verifie_suite_des_genotypes(sim, dossier):
    """Lines of genotypes beyond a sheet's 1048576 rows go on to a second sheet, under the same
    headers: its rows are the CSV's lines that follow those of the first."""
    chemin = os.path.join(dossier, "suite.xlsx")
    arguments = "--seed 1 --runs 1000 --generations 1049 --founders 10 --cap 10 --fertility 3".split()
    lance(sim, arguments + ["--xlsx", chemin, "--replace"])
    classeur = openpyxl.load_workbook(chemin, read_only=True)
    assert [n for n in classeur.sheetnames if n.startswith("genotypes")] == ["genotypes", "genotypes 2"]
    assert classeur["genotypes"].max_row == 1048576, classeur["genotypes"].max_row
    attendu = comme_cellules(lance(sim, arguments + ["--view", "genotypes"]).stdout)
    compare("genotypes 2", contenu(classeur["genotypes 2"]), [attendu[0]] + attendu[1048576:])
    classeur.close()
    os.remove(chemin)


def main():
    sim, dossier = sys.argv[1], sys.argv[2]
    os.makedirs(dossier, exist_ok=True)
    if sys.argv[3] == "suite":
        verifie_suite_des_genotypes(sim, dossier)
        return 0
    reglages = os.path.join(dossier, "classe.morvane")
    with open(reglages, "w") as f:
        f.write(FICHIER)
    cas = [c.split() for c in CAS] + [["--settings", reglages], ["--settings", reglages, "--runs", "2", "--exact"]]
    for numero, arguments in enumerate(cas):
        try:
            verifie_cas(sim, arguments, dossier, numero)
        except AssertionError as erreur:
            print(f"{' '.join(arguments)}: {erreur}", file=sys.stderr)
            return 1
    verifie_refus(sim, dossier)
    return 0


if __name__ == "__main__":
    sys.exit(main())
