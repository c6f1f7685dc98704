#pragma once
#include <wx/print.h>

// The print preview whose Print writes a file whole or not at all, as the program's other
// files are written. Printing to a file goes through the toolkit's print dialog and its
// backend, which writes the file where the user chose and, when the disk fills up, leaves it
// cut short in place of the old one. Here the backend writes a file of its own beside the
// chosen one, which takes the chosen one's name only once it is whole on the disk: when
// printing fails, the old file is as it was, and one message says why.
class ApercuEntier : public wxPrintPreview {
public:
    using wxPrintPreview::wxPrintPreview;

    bool Print(bool interactive) override;
};
