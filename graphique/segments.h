#pragma once
// What the graph's drawing steps share.
#include <vector>

#include <wx/dc.h>
#include <wx/graphics.h>

// Segments that share a pen, stroked together: one path for a thousand curves' steps costs
// about what one segment does, where the device can take a path.
class Segments {
public:
    void Ajoute(wxPoint a, wxPoint b)
    {
        debuts.emplace_back(a.x, a.y);
        fins.emplace_back(b.x, b.y);
    }

    // Smoothed (anti-aliased) where the device can, or not: hard-edged steps cost a third.
    void Trace(wxDC& dc, const wxPen& stylo, bool lisses = true)
    {
        if (debuts.empty()) {
            return;
        }
        dc.SetPen(stylo);
        if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
            const wxAntialiasMode mode = gc->GetAntialiasMode();
            gc->SetAntialiasMode(lisses ? wxANTIALIAS_DEFAULT : wxANTIALIAS_NONE);
            gc->StrokeLines(debuts.size(), debuts.data(), fins.data());
            gc->SetAntialiasMode(mode);
        } else {
            for (std::size_t k = 0; k < debuts.size(); ++k) {
                dc.DrawLine(Entier(debuts[k]), Entier(fins[k]));
            }
        }
        debuts.clear();
        fins.clear();
    }

private:
    static wxPoint Entier(const wxPoint2DDouble& p) { return wxPoint(static_cast<int>(p.m_x), static_cast<int>(p.m_y)); }

    std::vector<wxPoint2DDouble> debuts, fins;
};
