// The key of the lines that no legend box names, each a piece of its line with its name, at
// the top right of the graph: on the curves' graphs, the expected curves of an infinite
// population and the mean of several populations.
#include <algorithm>
#include <utility>
#include <vector>

#include <wx/dc.h>

#include "graphe.h"
#include "tgraphique.h"

std::optional<unsigned> Tgraphique::PremiereMontree() const
{
    for (unsigned i = 0; i < courbes.size(); ++i) {
        if (courbes[i].montree) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<std::pair<wxString, bool>> Tgraphique::EntreesDeLaCle() const
{
    // Each line that the graph draws and has a name for: the mean, then the expected curves.
    std::vector<std::pair<wxString, bool>> entrees;
    if (!PremiereMontree() || !avecLegende) {
        return entrees;
    }
    if (!nomMoyenne.empty() && AvecMoyennes()) {
        entrees.emplace_back(nomMoyenne, true);
    }
    const bool attendues =
        std::any_of(courbes.begin(), courbes.end(), [](const Courbe& c) { return c.montree && c.attendue.size() > 1; });
    if (!nomAttendue.empty() && attendues) {
        entrees.emplace_back(nomAttendue, false);
    }
    return entrees;
}

int Graphe::PlaceCle(wxDC& dc, Plan& plan, const Rangees& r) const
{
    std::vector<std::pair<wxString, bool>> entrees = EntreesDeLaCle();
    if (entrees.empty()) {
        return 0;
    }
    // Right of the title and of the legend's column, within the right margin; a piece of
    // line long enough for the dashes of the widest line it stands for.
    int gauche = plan.titreY.rect.x;
    for (const Plan::Legende& l : plan.legendes) {
        gauche = std::max({gauche, l.caseValeur.GetRight() + 1 + r.ecart, l.nom.rect.GetRight() + 1 + r.ecart});
    }
    const int droite = plan.zone.GetRight() + 1 - r.marge;
    const int longueur = std::max(2 * r.hauteurTexte, 5 * EpaisseurDeCle(plan));
    const int espace = r.hauteurTexte;        // between two entries
    const int avantNom = r.hauteurTexte / 2;  // between a piece of line and its name
    // In a smaller font where an entry would not fit across; an entry that does not fit
    // even in the smallest is left out.
    wxFont police = plan.police;
    const auto largeur = [&](const wxString& nom) { return longueur + avantNom + dc.GetTextExtent(nom).x; };
    const auto tropLarge = [&](const std::pair<wxString, bool>& e) { return largeur(e.first) > droite - gauche; };
    dc.SetFont(police);
    while (std::any_of(entrees.begin(), entrees.end(), tropLarge) && police.GetPointSize() > 3) {
        police.SetPointSize(police.GetPointSize() - 1);
        dc.SetFont(police);
    }
    entrees.erase(std::remove_if(entrees.begin(), entrees.end(), tropLarge), entrees.end());
    plan.policeCle = police;
    // In their order, as many in each row as fit there: the first row beside the title,
    // the others under it; each row ends at the right margin.
    std::vector<std::vector<std::size_t>> lignes(1);
    std::vector<int> longueurs(1, -espace);
    for (std::size_t k = 0; k < entrees.size(); ++k) {
        const int debut = lignes.size() == 1 ? plan.titreY.rect.GetRight() + 1 + espace : gauche;
        if (longueurs.back() + espace + largeur(entrees[k].first) > droite - debut) {
            lignes.emplace_back();
            longueurs.push_back(-espace);
        }
        lignes.back().push_back(k);
        longueurs.back() += espace + largeur(entrees[k].first);
    }
    const int rangees = static_cast<int>(lignes.size()) - 1;
    if (rangees != r.rangeesCle) {
        return rangees;
    }
    for (std::size_t l = 0; l < lignes.size(); ++l) {
        const int y =
            l == 0 ? plan.titreY.rect.y : r.basTitreY + r.ecart + static_cast<int>(l - 1) * (r.ecart + r.hauteurTexte);
        int x = droite - longueurs[l];
        for (const std::size_t k : lignes[l]) {
            const wxSize t = dc.GetTextExtent(entrees[k].first);
            const int haut = y + (r.hauteurTexte - t.y) / 2;
            plan.cle.push_back(Plan::Cle{wxRect(x, haut, longueur, t.y),
                                         Plan::Texte{entrees[k].first, wxRect(wxPoint(x + longueur + avantNom, haut), t)},
                                         entrees[k].second});
            x += largeur(entrees[k].first) + espace;
        }
    }
    return rangees;
}

void Graphe::DessineCle(wxDC& dc, const Plan& plan, StyleDessin style) const
{
    if (plan.cle.empty()) {
        return;
    }
    dc.SetFont(plan.policeCle);
    for (const Plan::Cle& c : plan.cle) {
        const int y = c.trait.y + c.trait.height / 2;
        DessineTraitDeCle(dc, plan, style, c.moyenne, {wxPoint(c.trait.x, y), wxPoint(c.trait.GetRight() + 1, y)});
        dc.DrawText(c.nom.texte, c.nom.rect.GetPosition());
    }
    dc.SetFont(plan.police);
}

int Tgraphique::EpaisseurDeCle(const Plan& plan) const
{
    // The expected curve's, the widest line of the key, whichever the look: a piece of it
    // long enough for two of its dashes.
    const unsigned premiere = *PremiereMontree();
    return std::max(StyloAttendue(plan, StyleDessin::Ecran, premiere).GetWidth(),
                    StyloAttendue(plan, StyleDessin::Papier, premiere).GetWidth());
}

void Tgraphique::DessineTraitDeCle(wxDC& dc, const Plan& plan, StyleDessin style, bool moyenne,
                                   const std::vector<wxPoint>& trait) const
{
    // Each piece drawn with the line of the first series shown.
    const unsigned premiere = *PremiereMontree();
    if (moyenne) {
        TraceTrait(dc, StyloMoyenne(plan, style, premiere), trait);
    } else {
        TraceAttendue(dc, plan, style, premiere, trait);
    }
}
