#pragma once
#include "formats/classeurdesruns.h"

// The words of the workbook that the window exports, in the current language: its sheets'
// names, its headers and its chart's titles.
MotsDuClasseur MotsDeLaFenetre();
