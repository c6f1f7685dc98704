// Where the parts of a graph fall: the axes leave room around them for their numbers and
// titles, measured in the font of the drawing, so that no text covers another or a mark.
#include <algorithm>
#include <cmath>

#include <wx/dc.h>

#include "graphe.h"

namespace {

// The number after x in the series 1, 2, 5, 10, 20, 50, 100...
int Suivant125(int x)
{
    int puissance = 1;
    while (puissance * 10 <= x) {
        puissance *= 10;
    }
    return x / puissance == 2 ? 5 * puissance : 2 * x;
}

// The graduation step: the smallest of 10, 20, 50, 100, 200... (from 1, 2, 5 with
// `fins`) that keeps marks at least `ecart` apart over an axis `longueur` long spanning
// `etendue` data units.
int ChoisitPas(int etendue, int longueur, int ecart, bool fins)
{
    int pas = fins ? 1 : 10;
    while (static_cast<double>(longueur) * pas < static_cast<double>(ecart) * etendue && pas < etendue) {
        pas = Suivant125(pas);
    }
    return pas;
}

bool SeTouchent(const wxRect& a, const wxRect& b, int ecart)
{
    return a.Inflate(ecart / 2 + 1, ecart / 2 + 1).Intersects(b);
}

}  // namespace

std::vector<Plan::Texte> Plan::Textes() const
{
    std::vector<Texte> textes = nombresX;
    textes.insert(textes.end(), nombresY.begin(), nombresY.end());
    textes.push_back(titreX);
    textes.push_back(titreY);
    if (!note.texte.empty()) {
        textes.push_back(note);
    }
    for (const Legende& l : legendes) {
        if (!l.nom.texte.empty()) {
            textes.push_back(l.nom);
        }
    }
    for (const Cle& c : cle) {
        textes.push_back(c.nom);
    }
    return textes;
}

wxFont Graphe::ChoisitPolice(wxDC& dc, const wxRect& zone, float echelle) const
{
    // The size in inches of the picture's smaller side sets the font, so that text keeps
    // its proportion to the picture on any device; the content scale of a high-density
    // screen is not counted in, so that text grows with it like the rest of the window.
    double sx = 1.0;
    double sy = 1.0;
    dc.GetUserScale(&sx, &sy);
    const float r = static_cast<float>(dc.GetPPI().y / dc.GetContentScaleFactor());
    const float cote = static_cast<float>(std::min(zone.width * sx, zone.height * sy));
    float points = cote / (2.0f * r * echelle) * 8.0f;
    if (points < 3.0f) {
        points = 3.0f;
    }
    return wxFont(static_cast<int>(points), wxFONTFAMILY_DEFAULT, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxEmptyString, wxFONTENCODING_DEFAULT);
}

wxString Graphe::TitreAxe(const Axe& axe, int pas) const
{
    const wxString unite = axe.pasDansLeTitre ? axe.Nombre(pas) + axe.unite : axe.unite;
    return axe.nom + "(" + unite + ")";
}

Plan Graphe::CalculePlan(wxDC& dc, const wxRect& zone, float echelle) const
{
    return CalculePlan(dc, zone, echelle, VoisinALEcran());
}

Voisin Graphe::VoisinALEcran() const
{
    if (axeXCommun == nullptr || !axeXCommun->IsShown()) {
        return Voisin{};
    }
    return Voisin{axeXCommun, wxRect(axeXCommun->GetClientSize())};
}

Plan Graphe::CalculePlan(wxDC& dc, const wxRect& zone, float echelle, const Voisin& voisin) const
{
    // The key goes beside the vertical axis's title where it fits there, else on rows of
    // its own under it, which lower the top of the axes and the legend beside it: nothing
    // moves sideways, so the layout is made again only for those rows.
    int rangees = 0;
    Plan plan = PlanAvecCle(dc, zone, echelle, voisin, 0, rangees);
    if (rangees > 0) {
        plan = PlanAvecCle(dc, zone, echelle, voisin, rangees, rangees);
    }
    return plan;
}

Plan Graphe::PlanAvecCle(wxDC& dc, const wxRect& zone, float echelle, const Voisin& voisin, int rangeesCle,
                             int& rangeesVoulues) const
{
    Plan plan;
    const Rangees rangees = PlaceRangees(dc, plan, zone, echelle, rangeesCle);
    PlaceAxes(dc, plan, rangees, PlaceLegendes(dc, plan, rangees));
    if (PartageAxeX(voisin)) {
        AligneAxeX(dc, plan, voisin.graphe->PlanSeul(dc, voisin.zone, echelle));
    }
    PlaceTitres(dc, plan, rangees);
    rangeesVoulues = PlaceCle(dc, plan, rangees);
    dc.SetFont(plan.police);
    return plan;
}

Plan Graphe::PlanSeul(wxDC& dc, const wxRect& zone, float echelle) const
{
    return CalculePlan(dc, zone, echelle, Voisin{});
}

bool Graphe::PartageAxeX(const Voisin& voisin) const
{
    const Graphe* g = voisin.graphe;
    return g != nullptr && g != this && AvecAxes() && g->AvecAxes() && axeX.max > axeX.min && g->axeX.min == axeX.min &&
           g->axeX.max == axeX.max && !voisin.zone.IsEmpty();
}

void Graphe::AligneAxeX(wxDC& dc, Plan& plan, Plan autre) const
{
    // Both axes between the inner of the two left ends and the inner of the two right
    // ends, measured from each graph's left side, with the step and the numbered marks
    // that suit both: the same computation from either graph gives the same axis.
    const int gauche = std::max(plan.origine.x - plan.zone.x, autre.origine.x - autre.zone.x);
    const int droite = std::max(gauche + 1, std::min(plan.finAxeX.x - plan.zone.x, autre.finAxeX.x - autre.zone.x));
    for (Plan* p : {&plan, &autre}) {
        p->origine.x = p->hautAxeY.x = p->zone.x + gauche;
        p->finAxeX.x = p->zone.x + droite;
    }
    plan.pasX = autre.pasX = ChoisitPas(axeX.max - axeX.min, droite - gauche, 6 * std::max(plan.unite, autre.unite), axeX.pasFins);
    plan.marquesX = Graduations(plan, true);
    autre.marquesX = Graduations(autre, true);
    NumeroteMarques(dc, plan, true, &autre);
    dc.SetFont(plan.police);
    NumeroteMarques(dc, plan, false);  // they stand left of the axis, which may have moved
}

Graphe::Rangees Graphe::PlaceRangees(wxDC& dc, Plan& plan, const wxRect& zone, float echelle,
                                             int rangeesCle) const
{
    plan.zone = zone;
    plan.police = ChoisitPolice(dc, zone, echelle);
    // Lines thicken with the picture, one unit every 2.5 inches of its smaller side.
    const wxFont sansEchelle = ChoisitPolice(dc, zone, 1.0f);
    plan.unite = std::max(1, static_cast<int>(std::lround(sansEchelle.GetFractionalPointSize() / 10.0)));
    dc.SetFont(plan.police);
    Rangees r;
    r.hauteurTexte = dc.GetTextExtent("0").y;
    const int th = r.hauteurTexte;
    const int u = plan.unite;
    r.marge = std::max(2 * u, th / 3);
    r.ecart = std::max(2, th / 4);
    plan.longueurMarque = std::max(3 * u, th * 9 / 20);

    // From the top: the vertical axis's title, the rows of the key, then half a number
    // above the top mark; from the bottom: the horizontal axis's title, its numbers, its marks.
    r.basTitreY = zone.y + r.marge + th;
    r.rangeesCle = rangeesCle;
    const int basCle = r.basTitreY + rangeesCle * (r.ecart + th);
    r.hautTitreX = zone.GetBottom() + 1 - r.marge - th;
    r.haut = std::max(basCle + r.ecart + (th + 1) / 2, zone.y + zone.height / 10);
    r.bas = std::min(r.hautTitreX - r.ecart - th - r.ecart - u - plan.longueurMarque, zone.y + zone.height * 9 / 10);
    return r;
}

int Graphe::PlaceLegendes(wxDC& dc, Plan& plan, const Rangees& r) const
{
    // The legend boxes with the series' names stand left of the vertical axis, from its
    // top down, closer together where the window is low, and start higher where even
    // that is not enough.
    const wxRect& zone = plan.zone;
    int droiteLegende = zone.x + r.marge;
    int n = 0;
    for (unsigned i = 0; i < NbSeries(); ++i) {
        n += SerieMontree(i);
    }
    if (!avecLegende || n == 0) {
        return droiteLegende;
    }
    // The size of a box, and the top-left corner of the first one.
    const wxSize caseLegende(std::max(zone.width * 13 / 100, LargeurValeurs(dc) + 2 * r.ecart),
                             std::max(zone.height * 9 / 100, r.hauteurTexte + 2 * r.ecart));
    const int sousCase = r.ecart / 2 + r.hauteurTexte;  // the name
    const int basLegende = zone.GetBottom() + 1 - r.marge;
    const auto hauteurLegende = [&](int pas) { return (n - 1) * pas + caseLegende.y + sousCase; };
    const int pasMini = caseLegende.y + sousCase + r.ecart;
    int pasLegende = std::max(zone.height * 18 / 100, pasMini);
    if (n > 1 && r.haut + hauteurLegende(pasLegende) > basLegende) {
        pasLegende = std::max(pasMini, (basLegende - r.haut - caseLegende.y - sousCase) / (n - 1));
    }
    const wxPoint origineLegende(zone.x + std::max(r.marge, zone.width / 40),
                                 std::max(zone.y + r.marge, std::min(r.haut, basLegende - hauteurLegende(pasLegende))));
    // A hidden series has an empty place: the boxes of the others close up.
    int rang = 0;
    for (unsigned i = 0; i < NbSeries(); ++i) {
        if (!SerieMontree(i)) {
            plan.legendes.emplace_back();
            continue;
        }
        const wxString texte = NomDeSerie(i);
        const wxRect boite(origineLegende + wxPoint(0, rang * pasLegende), caseLegende);
        const wxRect nom(wxPoint(origineLegende.x, boite.GetBottom() + 1 + r.ecart / 2), dc.GetTextExtent(texte));
        plan.legendes.push_back(Plan::Legende{boite, Plan::Texte{texte, nom}});
        droiteLegende = std::max({droiteLegende, boite.GetRight() + 1, nom.GetRight() + 1});
        ++rang;
    }
    return droiteLegende;
}

int Graphe::LargeurNombresY(wxDC& dc) const
{
    return std::max(dc.GetTextExtent(axeY.Nombre(axeY.max)).x, dc.GetTextExtent(axeY.Nombre(axeY.min)).x);
}

void Graphe::PlaceAxes(wxDC& dc, Plan& plan, const Rangees& r, int droiteLegende) const
{
    // From the legend rightwards: the vertical axis's numbers, its marks, the axis.
    const wxRect& zone = plan.zone;
    const int u = plan.unite;
    const int gaucheAxes = droiteLegende + 2 * r.ecart + LargeurNombresY(dc) + r.ecart + u + plan.longueurMarque;
    // Right of the axis's end, half its last number, or the column that the data write in.
    const int droite = LargeurADroite(dc);
    const int colonne = droite > 0 ? droite + r.ecart + u : 0;
    const int droiteAxes = std::min(zone.GetRight() + 1 - r.marge -
                                        std::max((dc.GetTextExtent(wxString::Format("%d", axeX.max)).x + 1) / 2, colonne),
                                    zone.x + zone.width * 96 / 100);
    plan.origine = wxPoint(gaucheAxes, r.bas);
    plan.finAxeX = wxPoint(std::max(droiteAxes, gaucheAxes + 1), r.bas);
    plan.hautAxeY = wxPoint(gaucheAxes, std::min(r.haut, r.bas - 1));

    plan.pasX = ChoisitPas(axeX.max - axeX.min, plan.finAxeX.x - plan.origine.x, 6 * u, axeX.pasFins);
    plan.pasY = ChoisitPas(axeY.max - axeY.min, plan.origine.y - plan.hautAxeY.y, 6 * u, axeY.pasFins);
    plan.marquesX = Graduations(plan, true);
    plan.marquesY = Graduations(plan, false);
    NumeroteMarques(dc, plan, true);
    NumeroteMarques(dc, plan, false);
}

void Graphe::PlaceTitres(wxDC& dc, Plan& plan, const Rangees& r) const
{
    // The titles, in a smaller font where they would not fit across the picture.
    const wxRect& zone = plan.zone;
    const int largeurNombresY = LargeurNombresY(dc);
    wxString titres[2] = {TitreAxe(axeX, plan.pasX), TitreAxe(axeY, plan.pasY)};
    wxFont police = plan.police;
    const auto tiennent = [&] {
        dc.SetFont(police);
        return std::max(dc.GetTextExtent(titres[0]).x, dc.GetTextExtent(titres[1]).x) <= zone.width - 2 * r.marge;
    };
    while (!tiennent() && police.GetPointSize() > 3) {
        police.SetPointSize(police.GetPointSize() - 1);
    }
    const wxSize tailleX = dc.GetTextExtent(titres[0]);
    const wxSize tailleY = dc.GetTextExtent(titres[1]);
    // Each title hangs from its anchor: the horizontal axis's by its top-right corner, at the
    // right margin along the bottom; the vertical axis's by its top-left corner, above the
    // axis's numbers along the top, as far left as it must to end within the right margin.
    const wxPoint ancreTitreX(zone.GetRight() + 1 - r.marge, r.hautTitreX);
    const wxPoint ancreTitreY(std::max(zone.x + r.marge, std::min(plan.origine.x - plan.longueurMarque - r.ecart - largeurNombresY,
                                                                  zone.GetRight() + 1 - r.marge - tailleY.x)),
                              zone.y + r.marge);
    plan.titreX = Plan::Texte{titres[0], wxRect(ancreTitreX - wxPoint(tailleX.x, 0), tailleX)};
    plan.titreY = Plan::Texte{titres[1], wxRect(ancreTitreY, tailleY)};
    plan.policeTitres = police;
    // The note on the same row, left of the title, lined up with the legend, where there is
    // room for it whole.
    const wxSize tailleNote = dc.GetTextExtent(note);
    const int gaucheNote = plan.legendes.empty() ? zone.x + r.marge : plan.legendes.front().caseValeur.x;
    if (!note.empty() && gaucheNote + r.marge + tailleNote.x <= plan.titreX.rect.x) {
        plan.note = Plan::Texte{note, wxRect(wxPoint(gaucheNote, r.hautTitreX), tailleNote)};
    }
}

std::vector<Plan::Graduation> Graphe::Graduations(const Plan& plan, bool horizontal) const
{
    const Axe& axe = horizontal ? axeX : axeY;
    const int pas = horizontal ? plan.pasX : plan.pasY;
    std::vector<Plan::Graduation> marques;
    if (axe.max <= axe.min) {
        return marques;
    }
    // The multiples of the step, from the first at or above the minimum.
    const int premier = axe.min >= 0 ? (axe.min + pas - 1) / pas * pas : -(-axe.min / pas * pas);
    for (long long v = premier; v <= axe.max; v += pas) {
        const double decalage = static_cast<double>(v - axe.min);
        const wxPoint point = VersVirtuel(plan, horizontal ? wxRealPoint(decalage, 0.0) : wxRealPoint(0.0, decalage));
        marques.push_back(Plan::Graduation{static_cast<int>(v), horizontal ? point.x : point.y});
    }
    return marques;
}

void Graphe::NumeroteMarques(wxDC& dc, Plan& plan, bool horizontal, const Plan* autre) const
{
    const std::vector<Plan::Graduation>& marques = horizontal ? plan.marquesX : plan.marquesY;
    if (marques.empty()) {
        return;
    }
    // The numbers of some marks, each in its plan's font, clear of the marks by a gap and
    // the pen's round end.
    const auto etiquettes = [&](const Plan& p, const std::vector<std::size_t>& indices) {
        dc.SetFont(p.police);
        const int distance = p.longueurMarque + std::max(2, dc.GetTextExtent("0").y / 4) + p.unite;
        const std::vector<Plan::Graduation>& m = horizontal ? p.marquesX : p.marquesY;
        std::vector<Plan::Texte> textes;
        for (std::size_t k : indices) {
            const wxString texte = (horizontal ? axeX : axeY).Nombre(m[k].valeur);
            const wxSize t = dc.GetTextExtent(texte);
            const wxPoint coin = horizontal ? wxPoint(m[k].position - t.x / 2, p.origine.y + distance)
                                            : wxPoint(p.origine.x - distance - t.x, m[k].position - t.y / 2);
            textes.push_back(Plan::Texte{texte, wxRect(coin, t)});
        }
        return textes;
    };
    std::vector<const Plan*> plans = {&plan};
    if (autre != nullptr) {
        plans.push_back(autre);
    }
    // Whether the numbers of two marks touch, or of any two in a row, in any of the plans.
    const auto touchent = [&](const std::vector<std::size_t>& indices) {
        for (const Plan* p : plans) {
            const std::vector<Plan::Texte> textes = etiquettes(*p, indices);
            const int ecart = std::max(2, dc.GetTextExtent("0").y / 4);
            for (std::size_t k = 1; k < textes.size(); ++k) {
                if (SeTouchent(textes[k - 1].rect, textes[k].rect, ecart)) {
                    return true;
                }
            }
        }
        return false;
    };
    // Every mark, every other one, every fifth, every tenth...: the first stride whose
    // numbers do not touch, always with the first mark and the last.
    const std::size_t derniere = marques.size() - 1;
    for (std::size_t saut = 1;; saut = static_cast<std::size_t>(Suivant125(static_cast<int>(saut)))) {
        std::vector<std::size_t> choisies;
        for (std::size_t k = 0; k <= derniere; k += saut) {
            choisies.push_back(k);
        }
        if (derniere % saut != 0) {
            if (choisies.size() > 1 && touchent({choisies.back(), derniere})) {
                choisies.pop_back();
            }
            choisies.push_back(derniere);
        }
        if (!touchent(choisies)) {
            (horizontal ? plan.nombresX : plan.nombresY) = etiquettes(plan, choisies);
            return;
        }
        if (saut >= derniere) {
            // an axis shorter than two numbers: only the first
            (horizontal ? plan.nombresX : plan.nombresY) = etiquettes(plan, {0});
            return;
        }
    }
}
