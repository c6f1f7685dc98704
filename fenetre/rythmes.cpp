/*
 * Supplies the fixed list of paces and builds each one's translated label, such as "30 gén./s".
 */
#include "rythmes.h"

#include "langue/texte.h"

const std::vector<unsigned>& RythmesProposes()
{
    static const std::vector<unsigned> rythmes = {0, 100, 30, 10, 3, 1};
    return rythmes;
}

wxString NomDuRythme(unsigned rythme)
{
    if (rythme == 0) {
        return TexteDe(L"Au plus vite");
    }
    return wxString::Format("%u ", rythme) + TexteDe(L"gén./s");
}
