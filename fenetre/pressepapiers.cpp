/*
 * Hands a bitmap to the system clipboard and gives back a translated reason when a step fails.
 */
#include "pressepapiers.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>

#include "langue/texte.h"

bool CopieDansLePressePapiers(const wxBitmap& image, wxString& raison)
{
    if (!image.IsOk()) {
        raison = TexteDe(L"L'image n'a pas pu être produite.");
        return false;
    }
    if (!wxTheClipboard->Open()) {
        raison = TexteDe(L"Le presse-papiers n'a pas pu être ouvert.");
        return false;
    }
    // The clipboard takes ownership of the data object, so nothing is deleted here.
    const bool copiee = wxTheClipboard->SetData(new wxBitmapDataObject(image));
    wxTheClipboard->Close();
    if (!copiee) {
        raison = TexteDe(L"Le presse-papiers n'a pas pris l'image.");
    }
    return copiee;
}
