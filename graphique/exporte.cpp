#include "exporte.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "tgraphique.h"

namespace {

// The graphs share the height as on screen; the caption's line takes what its font needs.
constexpr int kPartFrequences = 550;
constexpr int kPartEffectif = 380;

// The largest picture made, in logical units: at twice this, 4096 pixels a side.
constexpr int kCoteMax = 2048;

wxSize TailleImage(const Tgraphique& frequences, const Tgraphique& effectif)
{
    const wxSize f = frequences.GetClientSize();
    const wxSize e = effectif.GetClientSize();
    const int largeur = std::clamp(std::max(f.x, e.x), 100, kCoteMax);
    const int hauteur = std::clamp(f.y + e.y + std::max(f.y, e.y) / 8, 100, kCoteMax);
    return wxSize(largeur, hauteur);
}

}  // namespace

DispositionImage DisposeGraphiques(wxDC& dc, const wxRect& zone, const Tgraphique& frequences, const wxString& legende,
                                   float echelle)
{
    // The caption in the frequency graph's font, smaller where the line would not fit.
    DispositionImage d;
    d.police = frequences.CalculePlan(dc, wxRect(zone.x, zone.y, zone.width, zone.height * kPartFrequences / 1000), echelle, Voisin{})
                   .police;
    dc.SetFont(d.police);
    while (dc.GetTextExtent(legende).x > zone.width * 19 / 20 && d.police.GetPointSize() > 3) {
        d.police.SetPointSize(d.police.GetPointSize() - 1);
        dc.SetFont(d.police);
    }
    const int hauteurTexte = dc.GetTextExtent("0").y;
    const int ligne = legende.empty() ? 0 : hauteurTexte * 3 / 2;
    const int hauteurGraphes = zone.height - ligne;
    const int hauteurFrequences = hauteurGraphes * kPartFrequences / (kPartFrequences + kPartEffectif);
    d.frequences = wxRect(zone.x, zone.y, zone.width, hauteurFrequences);
    d.effectif = wxRect(zone.x, zone.y + hauteurFrequences, zone.width, hauteurGraphes - hauteurFrequences);
    d.legende = wxPoint(zone.x + zone.width / 40, zone.y + hauteurGraphes + (ligne - hauteurTexte) / 2);
    return d;
}

Voisin VoisinDansLImage(const Tgraphique& graphe, const Tgraphique& autre, const wxRect& zoneAutre)
{
    // Lined up as in the window, where the window lines them up.
    return graphe.axeXCommun == &autre ? Voisin{&autre, zoneAutre} : Voisin{};
}

void DessineGraphiques(wxDC& dc, const wxRect& zone, const Tgraphique& frequences, const Tgraphique& effectif,
                       const wxString& legende, float echelle, StyleDessin style)
{
    const DispositionImage d = DisposeGraphiques(dc, zone, frequences, legende, echelle);
    // One background under both, with no seam where their rectangles meet on the device.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(frequences.Fond(style)));
    dc.DrawRectangle(zone);
    frequences.Dessine(dc, d.frequences, echelle, style, VoisinDansLImage(frequences, effectif, d.effectif));
    effectif.Dessine(dc, d.effectif, echelle, style, VoisinDansLImage(effectif, frequences, d.frequences));
    if (!legende.empty()) {
        dc.SetFont(d.police);
        dc.DrawText(legende, d.legende);
    }
}

wxBitmap ImageDesGraphiques(const Tgraphique& frequences, const Tgraphique& effectif, const wxString& legende)
{
    const wxSize taille = TailleImage(frequences, effectif);
    wxBitmap image;
    // Drawn in the screen's logical units on twice as many pixels: the same picture as
    // on screen, twice as fine.
    if (!image.CreateWithDIPSize(taille, 2.0)) {
        return wxNullBitmap;
    }
    wxMemoryDC dc(image);
    DessineGraphiques(dc, wxRect(taille), frequences, effectif, legende, 1.0f, StyleDessin::Image);
    return image;
}

std::string PngDesGraphiques(const Tgraphique& frequences, const Tgraphique& effectif, const wxString& legende)
{
    // A picture that cannot be made is the caller's to report: no toolkit message box.
    const wxLogNull silence;
    const wxBitmap image = ImageDesGraphiques(frequences, effectif, legende);
    wxMemoryOutputStream png;
    if (!image.IsOk() || !image.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) {
        return {};
    }
    std::string octets(png.GetLength(), '\0');
    png.CopyTo(octets.data(), octets.size());
    return octets;
}

std::string SvgDesGraphiques(const Tgraphique& frequences, const Tgraphique& effectif, const wxString& legende)
{
    const wxLogNull silence;
    // The SVG device writes a file of its own as it draws, and says nothing of a failed
    // write: it writes to a scratch file, which is read back and kept only when whole.
    const wxString brouillon = wxFileName::CreateTempFileName(wxFileName::GetTempDir() + "/morvane-svg");
    if (brouillon.empty()) {
        return {};
    }
    const wxSize taille = TailleImage(frequences, effectif);
    bool dessine = false;
    {
        wxSVGFileDC dc(brouillon, taille.x, taille.y, 96.0, legende);
        if (dc.IsOk()) {
            DessineGraphiques(dc, wxRect(taille), frequences, effectif, legende, 1.0f, StyleDessin::Image);
            dessine = true;
        }
    }
    std::string svg;
    wxFile fichier;
    if (dessine && fichier.Open(brouillon) && fichier.Length() > 0) {
        svg.resize(static_cast<std::size_t>(fichier.Length()));
        if (fichier.Read(svg.data(), svg.size()) != static_cast<ssize_t>(svg.size())) {
            svg.clear();
        }
    }
    fichier.Close();
    wxRemoveFile(brouillon);
    const std::string debut = "<?xml";
    const std::string fin = "</svg>\n";
    const bool entier = svg.size() > debut.size() + fin.size() && svg.compare(0, debut.size(), debut) == 0 &&
                        svg.compare(svg.size() - fin.size(), fin.size(), fin) == 0;
    return entier ? svg : std::string();
}
