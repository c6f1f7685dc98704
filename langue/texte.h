#pragma once
#include <functional>
#include <vector>

#include <wx/string.h>

// A French key in the current language, as the toolkit's text (which a format string can
// be made of).
wxString TexteDe(const wchar_t* cle);

// A number with `decimales` decimals, `separateur` for its decimal point (AvecSeparateur,
// formats/nombres.h); and with the current language's, SeparateurDecimal().
wxString NombreDecimal(double valeur, int decimales, wchar_t separateur);
wxString AvecDecimales(double valeur, int decimales);

// A count in words, in the current language: `un` (the French key for one, "1 fois") when
// n is 1, `plusieurs` (a key with %u, "%u fois") filled in otherwise.
wxString CompteEnMots(unsigned n, const wchar_t* un, const wchar_t* plusieurs);

// Texts of the vocabulary, made by the layers without a toolkit, as the toolkit's strings.
std::vector<wxString> EnTextes(const std::vector<std::wstring>& textes);

// What joins short texts on a line.
constexpr const wchar_t* kEntreTextes = L" \u00B7 ";

// The texts of a line that joined them with kEntreTextes.
std::vector<wxString> TextesDeLaLigne(const wxString& ligne);

// Texts joined by " · " (or `separateur`) into as few lines as hold them within `largeur`,
// as `largeurDe` measures a text; a text wider than that alone has a line of its own.
std::vector<wxString> LignesJointes(const std::vector<wxString>& textes, int largeur,
                                    const std::function<int(const wxString&)>& largeurDe,
                                    const wxString& separateur = kEntreTextes);

// A line cut at its blanks into as few lines as hold within `largeur`; a word wider than
// that alone has a line of its own.
std::vector<wxString> LignesCoupees(const wxString& ligne, int largeur,
                                    const std::function<int(const wxString&)>& largeurDe);
