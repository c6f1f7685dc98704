#pragma once
// A printout's page drawn as the framework draws it for a printer, without a printer: for the
// window tests and the benchmarks.
#include <wx/dc.h>
#include <wx/print.h>

// Page 1 of a printout drawn on `dc` as on an A4 page (827 by 1169 pixels, 100 pixels per
// inch), as the framework does for a printer; false when the page was refused.
inline bool ImprimeSurA4(wxPrintout& page, wxDC& dc)
{
    page.SetDC(&dc);
    page.SetPageSizePixels(827, 1169);
    page.SetPageSizeMM(210, 297);
    page.SetPPIScreen(96, 96);
    page.SetPPIPrinter(100, 100);
    page.SetPaperRectPixels(wxRect(0, 0, 827, 1169));
    page.OnPreparePrinting();
    const bool imprimee = page.OnPrintPage(1);
    page.SetDC(nullptr);
    return imprimee;
}
