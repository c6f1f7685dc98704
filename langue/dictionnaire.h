#pragma once
#include <map>
#include <string>

// The interface's vocabulary in French, English and Spanish. French is the key language:
// an entry is found by its French text, and holds the English text at index 1 and the
// Spanish text at index 2. Keys sort code unit by code unit, and that order is used.
using Dictionnaire = std::map<std::wstring, std::map<int, std::wstring>>;

// The current language: 0 French, 1 English, 2 Spanish.
int& IndiceLangue();

// Adds an entry unless its key is already there (the first insertion wins).
void AjouteEntree(Dictionnaire& dictionnaire, const std::wstring& francais, const std::wstring& anglais,
                  const std::wstring& espagnol);

// The whole vocabulary, built anew.
Dictionnaire RemplitDictionnaire();

// The whole vocabulary, built once for the process: what the program looks its texts up in.
const Dictionnaire& LeDictionnaire();

// A French key in the current language; anything that is no key comes back unchanged.
std::wstring Traduit(const Dictionnaire& dictionnaire, const std::wstring& cle);

// A text given in any of the three languages, in the current language: the text of the
// last entry in key order that holds it; the text itself when none does.
std::wstring TraduitTexte(const Dictionnaire& dictionnaire, const std::wstring& texte);

// The same look-ups in the program's dictionary.
std::wstring Traduit(const std::wstring& cle);
std::wstring TraduitTexte(const std::wstring& texte);

// The decimal separator of the current language: a comma in French and Spanish, a point in
// English.
wchar_t SeparateurDecimal();

// The French, English and Spanish line of the About window's release dates.
extern const wchar_t* const kLigneDates;
