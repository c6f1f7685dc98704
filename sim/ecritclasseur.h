#pragma once
#include <string>

#include "options.h"

// morvane-sim --xlsx: the runs of the options computed together, as the window's populations
// of one run (formats/classeurdesruns.h), and their workbook written in place of
// options.classeur, its headers those of the CSV. A file of that name is left as it is unless
// options.remplace; a target that cannot be written is known before any run is computed.
// False, with one line saying why in `erreur`, when the workbook is not written, and then
// nothing has changed.
bool EcritLeClasseur(const Options& options, std::string& erreur);
