#pragma once

// Puts the toolkit's own texts (stock buttons and labels, the help window's tabs and
// buttons, its dialogs) in the current language, from the translation catalogue installed
// with the toolkit. Nothing changes when that language is already the toolkit's.
void ChoisitCatalogueDuToolkit();
