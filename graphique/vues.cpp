// The drawings that a graph window shows in place of its curves: a histogram over its
// axes, or a table.
#include "vues.h"

#include <algorithm>

#include <wx/dc.h>

void Histogramme::Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const Tgraphique& graphe) const
{
    const bool papier = style == StyleDessin::Papier;
    const wxColour fond = papier ? wxColour(200, 200, 200) : couleur;
    const wxColour bords = papier ? *wxBLACK : couleurBords;
    const wxColour extremites = papier ? wxColour(90, 90, 90) : couleurBords;
    dc.SetPen(wxPen(bords, plan.unite));
    const auto barre = [&](int de, int a, unsigned compte, const wxColour& c) {
        if (compte == 0) {
            return wxRect();
        }
        const wxPoint haut = graphe.VersPixel(plan, de, compte);
        const wxPoint bas = graphe.VersPixel(plan, a, 0.0);
        const wxRect r(wxPoint(haut.x, haut.y), wxPoint(bas.x, bas.y));
        dc.SetBrush(wxBrush(c));
        dc.DrawRectangle(r);
        return r;
    };
    for (std::size_t k = 0; k < classes.size(); ++k) {
        const int de = debut + static_cast<int>(k) * largeur;
        barre(de, de + largeur, classes[k], fond);
    }
    // The populations that lost or fixed the allele, beside the ends, and their counts above
    // them, right of the vertical axis and clear of its top, on a patch of the background:
    // over a bar that leaves them no room above it, they stay readable.
    const int fin = debut + static_cast<int>(classes.size()) * largeur;
    const struct {
        int de, a;
        unsigned compte;
        const wxString& texte;
    } bouts[] = {{debut - largeur, debut, gauche, texteGauche}, {fin, fin + largeur, droite, texteDroite}};
    for (const auto& b : bouts) {
        barre(b.de, b.a, b.compte, extremites);
        const wxString texte = wxString::Format("%s %u", b.texte, b.compte);
        const wxSize t = dc.GetTextExtent(texte);
        const wxPoint pied = graphe.VersPixel(plan, b.de, b.compte);
        const int milieu = (graphe.VersPixel(plan, b.de, 0.0).x + graphe.VersPixel(plan, b.a, 0.0).x) / 2;
        const int gaucheDuTexte = plan.origine.x + 2 * plan.unite + 1;
        const int x = std::max(gaucheDuTexte, std::min(milieu - t.x / 2, plan.zone.GetRight() + 1 - t.x));
        const int y = std::max(plan.hautAxeY.y, pied.y - t.y - plan.unite);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(graphe.Fond(style)));
        dc.DrawRectangle(wxRect(wxPoint(x, y), t).Inflate(plan.unite));
        dc.SetPen(wxPen(bords, plan.unite));
        dc.DrawText(texte, x, y);
    }
}

void Tableau::Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const wxColour& texte, const wxColour& fort) const
{
    const wxRect& zone = plan.zone;
    const int marge = std::max(2 * plan.unite, zone.width / 40);
    const std::size_t nbLignes = 1 + lignes.size() + notes.size() + 1;  // the title, a gap before the notes
    // The font of the layout, or smaller where the lines or the columns would not fit.
    wxFont police = plan.police;
    std::vector<int> largeurs;
    int hauteur = 0;
    for (;;) {
        dc.SetFont(police);
        hauteur = dc.GetTextExtent("Ag").y * 5 / 4;
        largeurs.assign(lignes.empty() ? 0 : lignes.front().size(), 0);
        for (const std::vector<wxString>& ligne : lignes) {
            for (std::size_t c = 0; c < ligne.size() && c < largeurs.size(); ++c) {
                largeurs[c] = std::max(largeurs[c], dc.GetTextExtent(ligne[c]).x);
            }
        }
        int largeur = 0;
        for (int l : largeurs) {
            largeur += l + 2 * marge;
        }
        for (const wxString& n : notes) {
            largeur = std::max(largeur, dc.GetTextExtent(n).x);
        }
        largeur = std::max(largeur, dc.GetTextExtent(titre).x);
        const bool tient = static_cast<int>(nbLignes) * hauteur <= zone.height - 2 * marge && largeur <= zone.width - 2 * marge;
        if (tient || police.GetPointSize() <= 4) {
            break;
        }
        police.SetPointSize(police.GetPointSize() - 1);
    }
    const bool papier = style == StyleDessin::Papier;
    dc.SetTextForeground(papier ? *wxBLACK : texte);
    int y = zone.y + marge;
    dc.DrawText(titre, zone.x + marge, y);
    y += hauteur;
    for (std::size_t l = 0; l < lignes.size(); ++l) {
        int x = zone.x + marge;
        for (std::size_t c = 0; c < lignes[l].size() && c < largeurs.size(); ++c) {
            const int largeurTexte = dc.GetTextExtent(lignes[l][c]).x;
            dc.DrawText(lignes[l][c], c == 0 ? x : x + largeurs[c] - largeurTexte, y);
            x += largeurs[c] + 2 * marge;
        }
        if (l == 0) {
            dc.SetPen(wxPen(papier ? *wxBLACK : texte, plan.unite));
            dc.DrawLine(zone.x + marge, y + hauteur - plan.unite, x - marge, y + hauteur - plan.unite);
        }
        y += hauteur;
    }
    y += hauteur / 2;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        dc.SetTextForeground(static_cast<int>(n) == noteForte && !papier ? fort : papier ? *wxBLACK : texte);
        dc.DrawText(notes[n], zone.x + marge, y);
        y += hauteur;
    }
    dc.SetTextForeground(*wxBLACK);
}
