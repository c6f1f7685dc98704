#pragma once
class wxWindow;

// Relabels a window and all its descendants in the current language: the title of a
// frame, the label of any other window, and every tooltip. Texts that are in no entry of
// the dictionary (numbers, names) stay as they are.
void TraduitFenetre(wxWindow* fenetre);
