#pragma once
#include <array>

#include <wx/defs.h>

// Command identifiers (a menu item and the tool of the same command share one) and window
// identifiers, each taken once from the toolkit's generator when the program starts.
extern const wxWindowID idQuitter;
extern const wxWindowID idImpression;
extern const wxWindowID idMesure;
extern const wxWindowID idParametres;
extern const wxWindowID idArret;
extern const wxWindowID idPause;
extern const wxWindowID idPas;
extern const wxWindowID idContinue;
extern const wxWindowID idRemiseACumul;
extern const wxWindowID idContraste;  // the high-contrast display, on or off
extern const wxWindowID idAlleleUnSeul;    // with two alleles, the frequency graph draws allele 1 alone
extern const wxWindowID idAlleleDeuxSeul;  // or allele 2 alone
// The frequency graph's vertical axis from 0 to 100 %, 10 % or 1 %.
extern const wxWindowID idEchelleCent;
extern const wxWindowID idEchelleDix;
extern const wxWindowID idEchelleUn;
extern const wxWindowID idRythme;  // the toolbar's choice of the pace of runs
extern const wxWindowID idAvertissement;
extern const wxWindowID idAPropos;
extern const wxWindowID idAide;
extern const wxWindowID idFrancais;
extern const wxWindowID idEnglish;
extern const wxWindowID idCastellano;
extern const wxWindowID idExporteDonnees;
extern const wxWindowID idEnregistreImage;
extern const wxWindowID idCopieImage;
extern const wxWindowID idBarreOutils;
extern const wxWindowID idFenetreAPropos;
extern const wxWindowID idFenetreReglages;
extern const wxWindowID idJauge;
extern const wxWindowID idGraphFrequences;
extern const wxWindowID idGraphEffectif;
extern const wxWindowID idOuvrirReglages;
extern const wxWindowID idEnregistrerReglages;
extern const wxWindowID idExercices;  // the submenu of the help books' exercises
constexpr std::size_t kNbExercices = 11;
extern const std::array<wxWindowID, kNbExercices> idExercice;  // its items, one per exercise
