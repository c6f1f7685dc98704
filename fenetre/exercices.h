#pragma once
#include <array>

#include <wx/string.h>

#include "identifiants.h"

// An exercise of the help books. Its page in each book and its settings file in the data
// directory share its name.
struct Exercice {
    const char* nom;       // "ex_letal": ex_letal.html, exercises/ex_letal.morvane
    const wchar_t* titre;  // the French key of its title
};

// The exercises, in the order of the books and of the idExercice items.
const std::array<Exercice, kNbExercices>& Exercices();

// The settings file of an exercise.
wxString FichierExercice(const wxString& repertoire, const Exercice& exercice);

// Whether a file lies in the exercises' folder of the data directory.
bool FichierDExercice(const wxString& repertoire, const wxString& chemin);
