#pragma once
#include <string>
#include <vector>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// Places a frame's controls by thousandths of its client area, as the frames of this
// program do, with three rules more:
// - a control other than a slider keeps its natural height when its share is taller,
//   centred in the share;
// - a label never spills out of its share: its text is shortened with an ellipsis (the
//   label must be made with wxST_ELLIPSIZE_END);
// - the frame cannot be made smaller than the size at which every control gets at least
//   its natural size, so that at every allowed size nothing is shortened.
// Placing again at the same size moves nothing: a paint that changes nothing causes no
// other paint.
class Disposition {
public:
    // `gabarits`: French keys (or plain texts) of what the control may have to show
    // besides its label, in the current language: its widest value, the notes it may hold.
    void Ajoute(wxWindow* fenetre, const wxRect& milliemes, std::vector<std::wstring> gabarits = {});

    // Places every control in `cadre` and keeps the frame's minimum size up to date.
    void Place(wxWindow* cadre);

    // Brings at once each control smaller than its natural size up to it, to be placed again
    // at the next Place: a text set anew (in another language) may need more room than the
    // control was given, and the toolkit, which lays the controls out before the paint that
    // places them, would draw it once in less than it needs, and say so on stderr.
    void Agrandit();

    // The smallest client size at which every control has its natural size.
    wxSize TailleMinimale();

private:
    struct Element {
        wxWindow* fenetre;
        wxRect milliemes;
        std::vector<std::wstring> gabarits;
        wxRect place;          // where it was last put
        wxString etiquette;    // the label and language its natural size was measured for
        int langue = -1;
        wxSize naturelle;
    };
    const wxSize& TailleNaturelle(Element& e);

    std::vector<Element> elements;
};
