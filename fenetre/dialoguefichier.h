#pragma once
#include <vector>

#include <wx/string.h>

class wxFileDialog;
typedef struct _GObject GObject;
typedef struct _GParamSpec GParamSpec;

// While it lives, the name in a file dialog follows the filter chosen: a name that ends with
// the extension of another of the dialog's filters takes the chosen one's. The toolkit's GTK
// dialog keeps the name as it was offered or typed, so that a user who picks the workbook's
// filter with the offered name data.csv would get a CSV.
class ExtensionDuFiltre {
public:
    explicit ExtensionDuFiltre(wxFileDialog& dialogue);
    ~ExtensionDuFiltre();
    ExtensionDuFiltre(const ExtensionDuFiltre&) = delete;
    ExtensionDuFiltre& operator=(const ExtensionDuFiltre&) = delete;

private:
    static void FiltreChange(GObject* dialogue, GParamSpec*, void* moi);

    GObject* dialogue_;
    std::vector<wxString> extensions_;  // of each filter, in order, without their dot
    unsigned long signal_;
};
