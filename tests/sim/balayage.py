#!/usr/bin/python3
"""scripts/balayage, the sweep of morvane-sim's runs over the values of a setting: the same
merged CSV whatever the number of tasks run at once and their size, each value's lines those of
one morvane-sim run of all its runs; the cluster's steps (--count, --task, --merge) give it
too, in any order; what cannot be cut into tasks is refused. Then the README's sweep section:
its commands run, print what it quotes, and the numbers it quotes agree with theory within
three standard errors.

    balayage.py MORVANE_SIM SOURCES FOLDER"""

import math
import os
import re
import subprocess
import sys

SIM, SOURCES, DOSSIER = sys.argv[1:4]
BALAYAGE = os.path.join(SOURCES, "scripts", "balayage")
ENVIRONNEMENT = dict(os.environ, MORVANE_SIM=SIM)


def lance(commande, attendu=0):
    r = subprocess.run(commande, capture_output=True, text=True, env=ENVIRONNEMENT)
    if r.returncode != attendu:
        raise AssertionError(f"{' '.join(commande)}: status {r.returncode}, {r.stderr}")
    return r


def balaye(options, runner):
    return lance([BALAYAGE] + options + ["--"] + runner).stdout


def par_valeur(valeurs, runner, option):
    """What the merged CSV should be: for each value, the lines of one morvane-sim run of all
    the runs, after the value."""
    attendu = ""
    for valeur in valeurs:
        lignes = lance([SIM] + runner + ["--" + option, valeur]).stdout.splitlines(keepends=True)
        if not attendu:
            attendu = option + "," + lignes[0]
        attendu += "".join(valeur + "," + ligne for ligne in lignes[1:])
    return attendu


def verifie_memes_octets():
    for sortie in (["--summary"], [], ["--view", "genotypes"]):
        runner = ["--seed", "9", "--runs", "25", "--founders", "20", "--generations", "30", "--fertility", "3"] + sortie
        seul = balaye(["-j", "1", "--vary", "cap", "--values", "20,40"], runner)
        quatre = balaye(["-j", "4", "--chunk", "7", "--vary", "cap", "--values", "20,40"], runner)
        assert seul == quatre, sortie
        assert seul == par_valeur(["20", "40"], runner, "cap"), sortie


def verifie_etapes_d_une_grappe():
    """A job array's tasks, one each, in any order, then their merge: the same CSV."""
    propres = ["--chunk", "4", "--vary", "founders,cap", "--values", "30,60"]
    runner = ["--seed", "3", "--runs", "10", "--generations", "20", "--summary"]
    taches = int(balaye(propres + ["--count"], runner))
    assert taches == 6, taches
    parts = os.path.join(DOSSIER, "parts")
    os.makedirs(parts, exist_ok=True)
    for k in reversed(range(taches)):
        balaye(propres + ["--task", str(k), "--parts", parts], runner)
    fusion = balaye(propres + ["--merge", parts], runner)
    assert fusion == balaye(propres, runner)
    assert fusion.startswith("founders_cap,run,"), fusion[:40]
    os.remove(os.path.join(parts, "part-000002.csv"))
    r = lance([BALAYAGE] + propres + ["--merge", parts, "--"] + runner, attendu=2)
    assert r.stdout == "" and r.stderr.count("\n") == 1, r.stderr


def verifie_refus():
    propres = ["--vary", "cap", "--values", "50,100"]
    base = ["--seed", "1", "--runs", "10"]
    for options, runner, message in [
        (propres, base + ["--view", "heterozygosity"], "--view heterozygosity: the means"),
        (propres, base + ["--migration", "0.1"], "--migration: islands"),
        (propres, ["--runs", "10"], "--seed: missing"),
        (propres, base + ["--cap", "60"], "--cap: the sweep gives it each value"),
        (["--vary", "cap", "--values", "50,,100"], base, "--values: expected numbers"),
        (["--vary", "cap", "--values", "50", "--chunk", "0"], base, "--chunk: expected"),
        (propres + ["--task", "2", "--parts", DOSSIER], base, "--task: expected 0 to 1, got '2'"),
    ]:
        r = lance([BALAYAGE] + options + ["--"] + runner, attendu=2)
        assert r.stdout == "" and r.stderr.startswith("balayage: " + message), r.stderr
        assert r.stderr.count("\n") == 1, r.stderr
    # A value that morvane-sim refuses: its own line, and the sweep fails.
    r = subprocess.run([BALAYAGE] + ["--vary", "cap", "--values", "50,20000", "--"] + base,
                       capture_output=True, text=True, env=ENVIRONNEMENT)
    assert r.returncode != 0 and "morvane-sim: --cap: expected a whole number" in r.stderr, r.stderr


def section_du_readme():
    """The indented lines of the README's sweep section, but those of a fenced block (a
    cluster's script, which runs elsewhere): the commands, and after each the lines that it
    prints, quoted as comments ("# ...")."""
    with open(os.path.join(SOURCES, "README.md")) as f:
        texte = f.read()
    debut = texte.index("\n## Sweeps")
    fin = texte.find("\n## ", debut + 1)
    lignes, cloture = [], False
    for ligne in texte[debut:fin].splitlines():
        cloture ^= ligne.startswith("```")
        if ligne.startswith("    ") and not cloture:
            lignes.append(ligne[4:])
    commandes = "\n".join(l for l in lignes if not l.startswith("#"))
    quotes = "".join(l[2:] + "\n" for l in lignes if l.startswith("# "))
    return commandes, quotes


def verifie_readme():
    commandes, quotes = section_du_readme()
    dossier = os.path.join(DOSSIER, "readme")
    os.makedirs(os.path.join(dossier, "build", "bin"), exist_ok=True)
    os.makedirs(os.path.join(dossier, "scripts"), exist_ok=True)
    for nom, cible in (("build/bin/morvane-sim", SIM), ("scripts/balayage", BALAYAGE)):
        lien = os.path.join(dossier, nom)
        if not os.path.lexists(lien):
            os.symlink(cible, lien)
    r = subprocess.run(["bash", "-e", "-o", "pipefail", "-c", commandes], cwd=dossier, capture_output=True,
                       text=True, env=dict(os.environ, MORVANE_SIM=SIM))
    assert r.returncode == 0, r.stderr
    assert r.stdout == quotes, f"printed:\n{r.stdout}\nquoted:\n{quotes}"
    return r.stdout


def verifie_theorie(sortie):
    """A neutral allele fixes with its starting frequency p = 0.2, whatever N; those that fix
    take -4 Ne (1 - p) ln(1 - p) / p generations on average (Kimura and Ohta), Ne the effective
    size that the heterozygosity view measures."""
    p = 0.2
    mesures, effectifs = {}, {}
    for ligne in sortie.splitlines():
        champs = ligne.split()
        effectif = re.fullmatch(r"(\d+): Ne ([\d.]+), .*", ligne)
        if effectif:
            effectifs[effectif.group(1)] = float(effectif.group(2))
        elif re.fullmatch(r"\d+", champs[0]) and len(champs) == 6:
            mesures[champs[0]] = [float(c) for c in champs[1:]]
    assert sorted(mesures) == sorted(effectifs) and len(mesures) == 3, (mesures, effectifs)
    for n, (decides, pfix, sepfix, temps, setemps) in mesures.items():
        attendu = -4 * effectifs[n] * (1 - p) * math.log(1 - p) / p
        assert decides > 0 and abs(pfix - p) < 3 * math.sqrt(p * (1 - p) / decides), (n, pfix)
        assert abs(temps - attendu) < 3 * setemps, (n, temps, setemps, attendu)


def main():
    os.makedirs(DOSSIER, exist_ok=True)
    verifie_memes_octets()
    verifie_etapes_d_une_grappe()
    verifie_refus()
    verifie_theorie(verifie_readme())
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main())
    except AssertionError as erreur:
        print(erreur, file=sys.stderr)
        sys.exit(1)
