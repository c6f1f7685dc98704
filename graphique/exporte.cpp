#include "exporte.h"

#include <algorithm>

#include <wx/dcmemory.h>
#include <wx/dcsvg.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/file.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "langue/texte.h"
#include "graphe.h"

namespace {

// The graphs share the height as on screen; the texts under them take what they need.
constexpr int kPartFrequences = 550;
constexpr int kPartEffectif = 380;

// The largest picture made, in logical units: at twice this, 4096 pixels a side.
constexpr int kCoteMax = 2048;

// The graphs at their size on screen, then the texts under them, measured on a device like
// the picture's: the picture grows by the texts. The font follows the picture's size, so
// the room is measured again in the taller picture until it holds the lines written there.
wxSize TailleImage(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte)
{
    const wxSize f = frequences.GetClientSize();
    const wxSize e = effectif.GetClientSize();
    const int largeur = std::clamp(std::max(f.x, e.x), 100, kCoteMax);
    const int graphes = std::clamp(f.y + e.y, 100, kCoteMax);
    int textes = 0;
    wxBitmap mesure;
    if (mesure.CreateWithDIPSize(wxSize(1, 1), 2.0)) {
        wxMemoryDC dc(mesure);
        for (int essai = 0; essai < 4; ++essai) {
            const wxRect zone(0, 0, largeur, std::min(graphes + textes, kCoteMax));
            const int mesuree = DisposeGraphiques(dc, zone, frequences, texte, 1.0f).hauteurTexte;
            if (mesuree <= textes) {
                break;
            }
            textes = mesuree;
        }
    }
    return wxSize(largeur, std::min(graphes + textes, kCoteMax));
}

// The paragraphs in lines of `largeur` at most, in `police`, made smaller until each text
// fits within that width.
std::vector<wxString> LignesSousGraphes(wxDC& dc, const std::vector<std::vector<wxString>>& paragraphes,
                                        int largeur, wxFont& police)
{
    const auto largeurDe = [&dc](const wxString& texte) { return dc.GetTextExtent(texte).x; };
    while (true) {
        dc.SetFont(police);
        std::vector<wxString> lignes;
        bool tiennent = true;
        for (const std::vector<wxString>& paragraphe : paragraphes) {
            for (const wxString& ligne : LignesJointes(paragraphe, largeur, largeurDe)) {
                tiennent = tiennent && largeurDe(ligne) <= largeur;
                lignes.push_back(ligne);
            }
        }
        if (tiennent || police.GetPointSize() <= 3) {
            return lignes;
        }
        police.SetPointSize(police.GetPointSize() - 1);
    }
}

}  // namespace

TexteSousGraphes::TexteSousGraphes(const wxString& legende_, std::vector<std::vector<wxString>> bilan_)
    : legende(legende_), bilan(std::move(bilan_))
{
}

DispositionImage DisposeGraphiques(wxDC& dc, const wxRect& zone, const Graphe& frequences,
                                   const TexteSousGraphes& texte, float echelle)
{
    // The texts in the frequency graph's font, the caption's then the summary's, each joined
    // into lines of the width; smaller only where a text alone is wider than that.
    DispositionImage d;
    d.police =
        frequences
            .CalculePlan(dc, wxRect(zone.x, zone.y, zone.width, zone.height * kPartFrequences / 1000), echelle, Voisin{})
            .police;
    std::vector<std::vector<wxString>> paragraphes;
    if (!texte.legende.empty()) {
        paragraphes.push_back(TextesDeLaLigne(texte.legende));
    }
    paragraphes.insert(paragraphes.end(), texte.bilan.begin(), texte.bilan.end());
    d.lignes = LignesSousGraphes(dc, paragraphes, zone.width * 19 / 20, d.police);
    dc.SetFont(d.police);
    d.interligne = dc.GetTextExtent("Ag").y;
    const int nbLignes = static_cast<int>(d.lignes.size());
    d.hauteurTexte = nbLignes == 0 ? 0 : nbLignes * d.interligne + d.interligne / 2;
    const int hauteurGraphes = zone.height - d.hauteurTexte;
    const int hauteurFrequences = hauteurGraphes * kPartFrequences / (kPartFrequences + kPartEffectif);
    d.frequences = wxRect(zone.x, zone.y, zone.width, hauteurFrequences);
    d.effectif = wxRect(zone.x, zone.y + hauteurFrequences, zone.width, hauteurGraphes - hauteurFrequences);
    d.texte = wxPoint(zone.x + zone.width / 40, zone.y + hauteurGraphes + d.interligne / 4);
    return d;
}

Voisin VoisinDansLImage(const Graphe& graphe, const Graphe& autre, const wxRect& zoneAutre)
{
    // Lined up as in the window, where the window lines them up.
    return graphe.axeXCommun == &autre ? Voisin{&autre, zoneAutre} : Voisin{};
}

void DessineGraphiques(wxDC& dc, const wxRect& zone, const Graphe& frequences, const Graphe& effectif,
                       const TexteSousGraphes& texte, float echelle, StyleDessin style)
{
    const DispositionImage d = DisposeGraphiques(dc, zone, frequences, texte, echelle);
    // One background under both, with no seam where their rectangles meet on the device.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(frequences.Fond(style)));
    dc.DrawRectangle(zone);
    frequences.Dessine(dc, d.frequences, echelle, style, VoisinDansLImage(frequences, effectif, d.effectif));
    effectif.Dessine(dc, d.effectif, echelle, style, VoisinDansLImage(effectif, frequences, d.frequences));
    dc.SetTextForeground(*wxBLACK);
    dc.SetFont(d.police);
    for (std::size_t i = 0; i < d.lignes.size(); ++i) {
        dc.DrawText(d.lignes[i], d.texte + wxPoint(0, static_cast<int>(i) * d.interligne));
    }
}

wxBitmap ImageDesGraphiques(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte)
{
    const wxSize taille = TailleImage(frequences, effectif, texte);
    wxBitmap image;
    // Drawn in the screen's logical units on twice as many pixels: the same picture as
    // on screen, twice as fine.
    if (!image.CreateWithDIPSize(taille, 2.0)) {
        return wxNullBitmap;
    }
    wxMemoryDC dc(image);
    DessineGraphiques(dc, wxRect(taille), frequences, effectif, texte, 1.0f, StyleDessin::Image);
    return image;
}

namespace {

// No picture, and why.
std::string Echec(wxString* raison, const wxString& pourquoi)
{
    if (raison != nullptr) {
        *raison = pourquoi;
    }
    return {};
}

}  // namespace

std::string PngDesGraphiques(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte,
                             wxString* raison)
{
    // A picture that cannot be made is the caller's to report: no toolkit message box.
    const wxLogNull silence;
    const wxBitmap image = ImageDesGraphiques(frequences, effectif, texte);
    if (!image.IsOk()) {
        return Echec(raison, TexteDe(L"La mémoire n'a pas suffi pour dessiner l'image."));
    }
    wxMemoryOutputStream png;
    if (!image.ConvertToImage().SaveFile(png, wxBITMAP_TYPE_PNG)) {
        return Echec(raison, TexteDe(L"L'image n'a pas pu être codée en PNG."));
    }
    std::string octets(png.GetLength(), '\0');
    png.CopyTo(octets.data(), octets.size());
    return octets;
}

std::string SvgDesGraphiques(const Graphe& frequences, const Graphe& effectif, const TexteSousGraphes& texte,
                             wxString* raison)
{
    const wxLogNull silence;
    // The SVG device writes a file of its own as it draws, and says nothing of a failed
    // write: it writes to a scratch file, which is read back and kept only when whole.
    const wxString dossier = wxFileName::GetTempDir();
    const wxString brouillon = wxFileName::CreateTempFileName(dossier + "/morvane-svg");
    const wxString pasDeBrouillon =
        wxString::Format(TexteDe(L"Le brouillon de l'image n'a pas pu être écrit en entier dans %s (disque plein ?)."), dossier);
    if (brouillon.empty()) {
        return Echec(raison, pasDeBrouillon);
    }
    const wxSize taille = TailleImage(frequences, effectif, texte);
    bool dessine = false;
    {
        wxSVGFileDC dc(brouillon, taille.x, taille.y, 96.0, texte.legende);
        if (dc.IsOk()) {
            DessineGraphiques(dc, wxRect(taille), frequences, effectif, texte, 1.0f, StyleDessin::Image);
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
    return entier ? svg : Echec(raison, pasDeBrouillon);
}
