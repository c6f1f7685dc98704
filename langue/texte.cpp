/*
 * Turns dictionary texts and numbers into the toolkit's strings, and splits or refills lines of
 * text. Look-ups and the default decimal separator use the language current at the call, so a
 * string made earlier keeps its old language. Line filling measures through a function the caller
 * passes in, so it depends on no font or window.
 */
#include "texte.h"

#include <wx/arrstr.h>

#include "dictionnaire.h"
#include "formats/nombres.h"

wxString TexteDe(const wchar_t* cle)
{
    return Traduit(cle);
}

wxString NombreDecimal(double valeur, int decimales, wchar_t separateur)
{
    return AvecSeparateur(EnDecimalesFixes(valeur, decimales), separateur);
}

wxString AvecDecimales(double valeur, int decimales)
{
    return NombreDecimal(valeur, decimales, SeparateurDecimal());
}

wxString CompteEnMots(unsigned n, const wchar_t* un, const wchar_t* plusieurs)
{
    return n == 1 ? TexteDe(un) : wxString::Format(TexteDe(plusieurs), n);
}

std::vector<wxString> EnTextes(const std::vector<std::wstring>& textes)
{
    return std::vector<wxString>(textes.begin(), textes.end());
}

std::vector<wxString> LignesJointes(const std::vector<wxString>& textes, int largeur,
                                    const std::function<int(const wxString&)>& largeurDe, const wxString& separateur)
{
    std::vector<wxString> lignes;
    for (const wxString& texte : textes) {
        // Greedy filling: the text that starts a line is not measured. At one unit per character
        // and width 10, "abc" and "de" share a line (8 with " · "); adding "fghi" would make 15,
        // so it starts the next.
        if (!lignes.empty() && largeurDe(lignes.back() + separateur + texte) <= largeur) {
            lignes.back() += separateur + texte;
        } else {
            lignes.push_back(texte);
        }
    }
    return lignes;
}

std::vector<wxString> LignesCoupees(const wxString& ligne, int largeur,
                                    const std::function<int(const wxString&)>& largeurDe)
{
    // The '\0' turns off wxSplit's escape character, a backslash by default, which would keep the
    // blank after it from splitting.
    const wxArrayString mots = wxSplit(ligne, ' ', '\0');
    return LignesJointes(std::vector<wxString>(mots.begin(), mots.end()), largeur, largeurDe, " ");
}

std::vector<wxString> TextesDeLaLigne(const wxString& ligne)
{
    const wxString separateur = kEntreTextes;
    std::vector<wxString> textes;
    wxString reste = ligne;
    for (int i = reste.Find(separateur); i != wxNOT_FOUND; i = reste.Find(separateur)) {
        textes.push_back(reste.Left(static_cast<std::size_t>(i)));
        reste = reste.Mid(static_cast<std::size_t>(i) + separateur.length());
    }
    // A line that ends with the separator gives no empty last text.
    if (!reste.empty()) {
        textes.push_back(reste);
    }
    return textes;
}
