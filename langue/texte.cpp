#include "texte.h"

#include "dictionnaire.h"

wxString TexteDe(const wchar_t* cle)
{
    return Traduit(cle);
}
