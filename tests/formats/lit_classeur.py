#!/usr/bin/python3
"""What a workbook (.xlsx) holds, read with openpyxl, a reader apart from the library that
writes it: `lit_classeur.py FILE` prints each sheet's name, then each of its cells that is not
empty, one a line, "row column kind value": kind n for a number (its value written so that it
reads back as the same double), t for a text; then a chart's curves, "curve sheet column
colour name" (columns from 0, rows from 0), and its title. Exit status 1 when the file is no
workbook."""

import sys

import openpyxl
from openpyxl.utils.cell import range_boundaries


def cellules(feuille):
    for ligne in feuille.iter_rows():
        for cellule in ligne:
            if cellule.value is None:
                continue
            if isinstance(cellule.value, bool) or not isinstance(cellule.value, (int, float, str)):
                raise ValueError(f"{feuille.title}!{cellule.coordinate}: {cellule.value!r}")
            genre = "t" if isinstance(cellule.value, str) else "n"
            valeur = repr(float(cellule.value)) if genre == "n" else cellule.value
            yield cellule.row - 1, cellule.column - 1, genre, valeur


def texte_riche(titre):
    """The text of a chart's title, which openpyxl keeps as runs of rich text."""
    if titre is None or titre.tx is None or titre.tx.rich is None:
        return ""
    return "".join(r.t for p in titre.tx.rich.p for r in (p.r or []))


def courbes(graphe):
    for serie in graphe.series:
        reference = serie.yVal.numRef.f
        feuille, plage = reference.rsplit("!", 1)
        colonne = range_boundaries(plage.replace("$", ""))[0] - 1
        couleur = serie.graphicalProperties.line.solidFill.srgbClr
        nom = serie.tx.v if serie.tx is not None else ""
        yield feuille.strip("'").replace("''", "'"), colonne, couleur, nom


def main():
    try:
        classeur = openpyxl.load_workbook(sys.argv[1])
    except Exception as erreur:  # any file that is no workbook
        print(erreur, file=sys.stderr)
        return 1
    for feuille in classeur.worksheets:
        print("sheet", feuille.title)
        for ligne, colonne, genre, valeur in cellules(feuille):
            print(ligne, colonne, genre, valeur)
    for feuille in classeur.chartsheets:
        print("chartsheet", feuille.title)
        for graphe in feuille._charts:
            print("title", texte_riche(graphe.title))
            for nom_feuille, colonne, couleur, nom in courbes(graphe):
                print("curve", nom_feuille, colonne, couleur, nom)
    return 0


if __name__ == "__main__":
    sys.exit(main())
