/*
 * Judges whether genotype counts fit the proportions that their own allele frequencies predict.
 * TesteHardyWeinberg counts allele copies, turns them into frequencies, adds up the scaled squared
 * gaps over the genotypes of the alleles present, and hands the total to QueueKhiDeux for a
 * p-value. That function picks the expansion suited to its argument, and both expansions share
 * Prefacteur. The two functions that take a Releve only choose which counts go in.
 */
#include "hardyweinberg.h"

#include <algorithm>
#include <cmath>

#include "calcul.h"
#include "releve.h"

namespace {

// e^-x x^a / Γ(a) for a = degres / 2, with the model's own functions: a p-value has the same
// digits on every machine.
double Prefacteur(unsigned degres, double x)
{
    return Exponentielle(-x + degres / 2.0 * Logarithme(x) - LogGammaDemiEntier(degres));
}

// The regularised lower incomplete gamma function P(a, x) by its series, for x < a + 1,
// a = degres / 2.
double GammaInferieurSerie(unsigned degres, double x)
{
    const double a = degres / 2.0;
    double terme = 1.0 / a;
    double somme = terme;
    for (int n = 1; n < 1000; ++n) {
        // Term n is x^n / (a(a + 1)...(a + n)), got from the one before. With degres 2 and x = 1
        // the terms run 1, 0.5, 0.1667 and add up to 1.71828; times the prefactor e^-1 that gives
        // 0.632.
        terme *= x / (a + n);
        somme += terme;
        if (std::fabs(terme) < std::fabs(somme) * 1e-15) {
            break;
        }
    }
    return somme * Prefacteur(degres, x);
}

// The regularised upper incomplete gamma function Q(a, x) by its continued fraction
// (modified Lentz), for x >= a + 1, a = degres / 2.
double GammaSuperieurFraction(unsigned degres, double x)
{
    const double a = degres / 2.0;
    constexpr double kMinuscule = 1e-300;
    double b = x + 1.0 - a;
    double c = 1.0 / kMinuscule;
    double d = 1.0 / b;
    double h = d;
    for (int i = 1; i < 1000; ++i) {
        const double an = -i * (i - a);
        b += 2.0;
        d = an * d + b;
        // A denominator near zero is replaced by a tiny number, since d is inverted below and c
        // divides an in the next round.
        if (std::fabs(d) < kMinuscule) {
            d = kMinuscule;
        }
        c = b + an / c;
        if (std::fabs(c) < kMinuscule) {
            c = kMinuscule;
        }
        d = 1.0 / d;
        const double delta = d * c;
        h *= delta;
        if (std::fabs(delta - 1.0) < 1e-15) {
            break;
        }
    }
    return Prefacteur(degres, x) * h;
}

}  // namespace

double QueueKhiDeux(double x, unsigned degres)
{
    // The negated comparison also sends a NaN here. Zero must not go on, as Prefacteur takes the
    // logarithm of x, nor zero degrees, as the series starts at 1 / a.
    if (degres == 0 || !(x > 0.0)) {
        return 1.0;
    }
    // P(X >= x) = Q(k/2, x/2).
    const double a = degres / 2.0;
    const double y = x / 2.0;
    return y < a + 1.0 ? 1.0 - GammaInferieurSerie(degres, y) : GammaSuperieurFraction(degres, y);
}

TestHardyWeinberg TesteHardyWeinberg(const std::array<std::uint32_t, kGenotypesMax>& genotypes, unsigned nbAlleles)
{
    TestHardyWeinberg test;
    double n = 0.0;
    std::vector<double> copies(nbAlleles, 0.0);
    for (unsigned a = 0; a < nbAlleles; ++a) {
        for (unsigned b = a; b < nbAlleles; ++b) {
            const double individus = genotypes[IndiceGenotype(a, b, nbAlleles)];
            n += individus;
            copies[a] += individus;
            copies[b] += individus;
        }
    }
    std::vector<unsigned> presents;
    std::vector<double> p(nbAlleles, 0.0);
    // With nobody counted the loop is skipped: no allele is present, degres is 0 and p is 1.
    for (unsigned a = 0; a < nbAlleles && n > 0.0; ++a) {
        p[a] = copies[a] / (2.0 * n);
        if (p[a] > 0.0) {
            presents.push_back(a);
        }
    }
    test.attendusSuffisants = true;
    for (std::size_t i = 0; i < presents.size(); ++i) {
        for (std::size_t j = i; j < presents.size(); ++j) {
            const unsigned a = presents[i];
            const unsigned b = presents[j];
            // Counts 30, 40, 30 give n = 100, both frequencies 0.5 and expected counts 25, 50, 25;
            // khiDeux is then 1 + 2 + 1 = 4 with 1 degree, hence p near 0.046.
            const double attendu = (a == b ? 1.0 : 2.0) * n * p[a] * p[b];
            const std::uint32_t observe = genotypes[IndiceGenotype(a, b, nbAlleles)];
            test.genotypes.push_back(TestHardyWeinberg::Genotype{a, b, observe, attendu});
            const double ecart = observe - attendu;
            test.khiDeux += ecart * ecart / attendu;
            test.attendusSuffisants = test.attendusSuffisants && attendu >= 5.0;
        }
    }
    const auto k = static_cast<unsigned>(presents.size());
    test.degres = k < 2 ? 0 : k * (k - 1) / 2;
    test.p = QueueKhiDeux(test.khiDeux, test.degres);
    return test;
}

TestHardyWeinberg TesteHardyWeinberg(const Releve& releve)
{
    return TesteHardyWeinberg(releve.genotypes, releve.NbAlleles());
}

TestHardyWeinberg TesteDesFamilles(const Releve& releve)
{
    std::array<std::uint32_t, kGenotypesMax> aines{};
    std::copy(releve.aines.begin(), releve.aines.end(), aines.begin());
    return TesteHardyWeinberg(aines, releve.NbAlleles());
}
