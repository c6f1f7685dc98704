#include "calcul.h"

#include <array>
#include <cmath>
#include <limits>

namespace {

// A number as the sum of two doubles, the second below half a unit of the first's last
// place: about 106 bits (Dekker, "A floating-point technique for extending the available
// precision", 1971).
struct Double2 {
    double haut;
    double bas;
};

Double2 SommeExacte(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

Double2 SommeRapide(double a, double b)  // |a| >= |b|
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a cut into two halves of 26 bits that multiply exactly.
Double2 Coupe(double a)
{
    const double c = 134217729.0 * a;  // 2^27 + 1
    const double haut = c - (c - a);
    return {haut, a - haut};
}

Double2 ProduitExact(double a, double b)
{
    const double p = a * b;
    const Double2 x = Coupe(a);
    const Double2 y = Coupe(b);
    return {p, ((x.haut * y.haut - p) + x.haut * y.bas + x.bas * y.haut) + x.bas * y.bas};
}

Double2 operator+(Double2 a, Double2 b)
{
    const Double2 s = SommeExacte(a.haut, b.haut);
    const Double2 t = SommeExacte(a.bas, b.bas);
    const Double2 u = SommeRapide(s.haut, s.bas + t.haut);
    return SommeRapide(u.haut, u.bas + t.bas);
}

Double2 operator*(Double2 a, Double2 b)
{
    const Double2 p = ProduitExact(a.haut, b.haut);
    if (!std::isfinite(p.haut)) {
        return {p.haut, 0.0};  // beyond the doubles' range, no error to carry
    }
    return SommeRapide(p.haut, p.bas + (a.haut * b.bas + a.bas * b.haut));
}

Double2 operator-(Double2 a)
{
    return {-a.haut, -a.bas};
}

Double2 operator/(Double2 a, Double2 b)
{
    // A first quotient, then the remainder's.
    const double q1 = a.haut / b.haut;
    const Double2 r = a + -(b * Double2{q1, 0.0});
    return SommeRapide(q1, r.haut / b.haut);
}

double Arrondi(Double2 x)
{
    return x.haut + x.bas;
}

// ln 2 and ln √π to about 106 bits.
constexpr Double2 kLn2{0.6931471805599453, 2.3190468138462996e-17};
constexpr Double2 kLnRacinePi{0.5723649429247001, 5.132975581353913e-18};

// ln m for m in [√2/2, √2], as 2 atanh(s), s = (m - 1)/(m + 1) at most 0.172: the series
// Σ s^(2k+1)/(2k+1) needs 21 terms for 106 bits.
constexpr int kTermesDuLog = 22;

Double2 LogPresDeUn(Double2 m)
{
    static const auto inverses = [] {
        std::array<Double2, kTermesDuLog> i{};
        for (int k = 0; k < kTermesDuLog; ++k) {
            i[static_cast<std::size_t>(k)] = Double2{1.0, 0.0} / Double2{2.0 * k + 1.0, 0.0};
        }
        return i;
    }();
    const Double2 s = (m + Double2{-1.0, 0.0}) / (m + Double2{1.0, 0.0});
    const Double2 s2 = s * s;
    Double2 somme{0.0, 0.0};
    for (int k = kTermesDuLog - 1; k >= 0; --k) {
        somme = somme * s2 + inverses[static_cast<std::size_t>(k)];
    }
    return Double2{2.0, 0.0} * s * somme;
}

// ln x for x > 0 finite, from x = m 2^e.
Double2 LogDouble2(Double2 x)
{
    int e = 0;
    const double m = std::frexp(x.haut, &e);  // exact: m in [1/2, 1)
    const double echelle = std::ldexp(1.0, -e);
    Double2 reduit{m, x.bas * echelle};
    if (m < 0.70710678118654752) {
        reduit = Double2{reduit.haut * 2.0, reduit.bas * 2.0};
        --e;
    }
    return kLn2 * Double2{static_cast<double>(e), 0.0} + LogPresDeUn(reduit);
}

// e^r for |r| below ln 2 / 2, by its series to 106 bits (27 terms).
Double2 ExpPresDeZero(Double2 r)
{
    Double2 somme{1.0, 0.0};
    for (int n = 27; n >= 1; --n) {
        somme = Double2{1.0, 0.0} + r * somme / Double2{static_cast<double>(n), 0.0};
    }
    return somme;
}

// e^x for x carried in two parts, as 2^k e^r, k the nearest whole number to x / ln 2.
double ExpDouble2(Double2 x)
{
    if (std::isnan(x.haut)) {
        return x.haut;
    }
    if (x.haut > 709.8) {
        return std::numeric_limits<double>::infinity();
    }
    if (x.haut < -746.0) {
        return 0.0;
    }
    const double k = std::nearbyint(x.haut / kLn2.haut);
    const Double2 kLn = kLn2 * Double2{k, 0.0};
    const Double2 r = x + -kLn;
    const Double2 e = ExpPresDeZero(r);
    // Scaled in two steps where 2^k alone would leave the doubles' range.
    const int n = static_cast<int>(k);
    return std::ldexp(std::ldexp(Arrondi(e), n / 2), n - n / 2);
}

}  // namespace

double Logarithme(double x)
{
    if (std::isnan(x) || x < 0.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == 0.0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (std::isinf(x)) {
        return x;
    }
    return Arrondi(LogDouble2(Double2{x, 0.0}));
}

double Log1p(double x)
{
    if (std::isnan(x) || x < -1.0) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    if (x == -1.0) {
        return -std::numeric_limits<double>::infinity();
    }
    if (std::isinf(x) || x == 0.0) {
        return x;
    }
    return Arrondi(LogDouble2(SommeExacte(1.0, x)));
}

double Exponentielle(double x)
{
    return ExpDouble2(Double2{x, 0.0});
}

double PuissanceEntiere(double x, unsigned n)
{
    // By squarings, carried in two parts, rounded once.
    Double2 resultat{1.0, 0.0};
    Double2 facteur{x, 0.0};
    for (unsigned reste = n; reste > 0; reste /= 2) {
        if (reste % 2 != 0) {
            resultat = resultat * facteur;
        }
        if (reste > 1) {
            facteur = facteur * facteur;
        }
    }
    return std::isfinite(resultat.haut) ? Arrondi(resultat) : resultat.haut;
}

double PuissanceDeFraction(double a, double b, double exposant)
{
    if (!(a > 0.0 && b > 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return ExpDouble2(LogDouble2(Double2{a, 0.0} / Double2{b, 0.0}) * Double2{exposant, 0.0});
}

double LogGammaDemiEntier(unsigned n)
{
    // Γ(1) = Γ(2) = 1 and Γ(1/2) = √π; then Γ(a + 1) = a Γ(a).
    Double2 somme = n % 2 == 0 ? Double2{0.0, 0.0} : kLnRacinePi;
    for (unsigned deuxA = n % 2 == 0 ? 2 : 1; deuxA + 2 <= n; deuxA += 2) {
        somme = somme + LogDouble2(Double2{deuxA / 2.0, 0.0});
    }
    return Arrondi(somme);
}
