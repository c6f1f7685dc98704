// The drawings that a graph window shows as its data, instead of curves: a histogram over
// its axes, or a table in their place.
#include "vues.h"

#include <algorithm>

#include <wx/dc.h>

namespace {

// The smallest of 1, 2 and 5 times a power of ten at or above x, for x >= 1: the top of a
// scale.
double Arrondi125(double x)
{
    for (double puissance = 1.0;; puissance *= 10.0) {
        for (const double m : {1.0, 2.0, 5.0}) {
            if (m * puissance >= x) {
                return m * puissance;
            }
        }
    }
}

}  // namespace

void Histogramme::Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const Graphe& graphe) const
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

void Barres::Dessine(wxDC& dc, const wxRect& zone, const wxFont& police, int unite, StyleDessin style,
                     const wxColour& texte) const
{
    const bool papier = style == StyleDessin::Papier;
    const wxColour trait = papier ? *wxBLACK : texte;
    const wxColour rempli = papier ? wxColour(160, 160, 160) : couleur;
    const std::size_t n = noms.size();
    const int marge = std::max(2 * unite, zone.width / 30);
    // The names under the bars in the largest font, up to the layout's, where each fits its
    // slot: on one line down to a readable size, then cut in two halves on two lines (A1A2
    // over A1 and A2). The scale's numbers and the line of what the bars are in the same.
    wxFont f = police;
    const int largeurCase = (zone.width - 2 * marge) / static_cast<int>(std::max<std::size_t>(n, 1));
    bool deuxLignes = false;
    const auto morceaux = [&deuxLignes](const wxString& nom) {
        return deuxLignes ? std::vector<wxString>{nom.Left(nom.length() / 2), nom.Mid(nom.length() / 2)}
                          : std::vector<wxString>{nom};
    };
    for (;;) {
        dc.SetFont(f);
        int plusLarge = 0;
        for (const wxString& nom : noms) {
            for (const wxString& morceau : morceaux(nom)) {
                plusLarge = std::max(plusLarge, dc.GetTextExtent(morceau).x);
            }
        }
        if (plusLarge + 2 * unite <= largeurCase || f.GetPointSize() <= 5) {
            break;
        }
        if (!deuxLignes && f.GetPointSize() <= 8) {
            deuxLignes = true;
            f = police;
            continue;
        }
        f.SetPointSize(f.GetPointSize() - 1);
    }
    const int hauteurTexte = dc.GetTextExtent("Ag").y;
    const int lignesDesNoms = deuxLignes ? 2 : 1;
    const double plusHaut = std::max({1.0, *std::max_element(observes.begin(), observes.end()),
                                      *std::max_element(attendus.begin(), attendus.end())});
    const double sommet = Arrondi125(plusHaut);
    const wxString echelle = wxString::Format("%.0f", sommet);
    const int gauche = zone.x + marge + dc.GetTextExtent(echelle).x + 2 * unite;
    const int haut = zone.y + marge + 2 * hauteurTexte;
    const int bas = zone.GetBottom() - marge - lignesDesNoms * hauteurTexte;
    const int largeur = zone.GetRight() - marge - gauche;
    if (n == 0 || bas <= haut || largeur <= static_cast<int>(n)) {
        return;
    }
    dc.SetTextForeground(trait);
    // What each bar is: a filled square and an outlined one, named.
    int x = gauche;
    const int cote = hauteurTexte * 2 / 3;
    const int y = zone.y + marge + (hauteurTexte - cote) / 2;
    for (const bool plein : {true, false}) {
        dc.SetPen(wxPen(trait, unite));
        dc.SetBrush(plein ? wxBrush(rempli) : *wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(x, y, cote, cote);
        const wxString& nom = plein ? nomObserves : nomAttendus;
        dc.DrawText(nom, x + cote + 2 * unite, zone.y + marge);
        x += cote + dc.GetTextExtent(nom).x + 4 * marge;
    }
    // The scale: 0 and the top, a line across at each.
    dc.SetPen(wxPen(trait, unite));
    for (const double v : {0.0, sommet / 2, sommet}) {
        const int yv = bas - static_cast<int>((bas - haut) * v / sommet);
        const wxString nombre = wxString::Format("%.0f", v);
        dc.DrawText(nombre, gauche - 2 * unite - dc.GetTextExtent(nombre).x, yv - hauteurTexte / 2);
        dc.DrawLine(gauche, yv, gauche + largeur, yv);
    }
    const double pas = static_cast<double>(largeur) / static_cast<double>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const int debut = gauche + static_cast<int>(pas * static_cast<double>(i));
        const int barre = std::max(unite, static_cast<int>(pas * 0.38));
        const int milieu = debut + static_cast<int>(pas / 2);
        const auto hauteur = [&](double v) { return static_cast<int>((bas - haut) * std::min(v, sommet) / sommet); };
        dc.SetPen(wxPen(trait, unite));
        dc.SetBrush(wxBrush(rempli));
        dc.DrawRectangle(milieu - barre, bas - hauteur(observes[i]), barre, hauteur(observes[i]));
        dc.SetPen(wxPen(trait, 2 * unite));
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(milieu + unite, bas - hauteur(attendus[i]), barre, hauteur(attendus[i]));
        int yNom = bas + unite;
        for (const wxString& morceau : morceaux(noms[i])) {
            dc.DrawText(morceau, milieu - dc.GetTextExtent(morceau).x / 2, yNom);
            yNom += hauteurTexte;
        }
    }
    dc.SetFont(police);
}

void Tableau::Dessine(wxDC& dc, const Plan& plan, StyleDessin style, const Graphe&) const
{
    wxRect zone = plan.zone;
    if (!barres.noms.empty()) {
        const wxRect droite(zone.x + zone.width * 11 / 20, zone.y, zone.width - zone.width * 11 / 20, zone.height);
        barres.Dessine(dc, droite, plan.police, plan.unite, style, couleurTexte);
        zone.width -= droite.width;
    }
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
    dc.SetTextForeground(papier ? *wxBLACK : couleurTexte);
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
            dc.SetPen(wxPen(papier ? *wxBLACK : couleurTexte, plan.unite));
            dc.DrawLine(zone.x + marge, y + hauteur - plan.unite, x - marge, y + hauteur - plan.unite);
        }
        y += hauteur;
    }
    y += hauteur / 2;
    for (std::size_t n = 0; n < notes.size(); ++n) {
        dc.SetTextForeground(static_cast<int>(n) == noteForte && !papier ? couleurForte : papier ? *wxBLACK : couleurTexte);
        dc.DrawText(notes[n], zone.x + marge, y);
        y += hauteur;
    }
    dc.SetTextForeground(*wxBLACK);
}
