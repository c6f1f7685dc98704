#pragma once
// The few elementary functions the model calls, its own: the C library's give other bits on
// other processors (glibc takes other paths where the processor fuses multiply-adds) and in
// a browser (another library), and the same seed must give the same numbers everywhere.
// They are worked out in plain double arithmetic, carrying about 106 bits through their
// steps (a value and its rounding error), and rounded once at the end: the double nearest
// the exact value, but where it lies within about 2^-100 of halfway between two doubles.
// The build keeps the compiler from fusing multiplications and additions (-ffp-contract=off),
// which would change the rounding of every step.

// The natural logarithm of x > 0 (NaN below 0, -inf at 0, inf at inf).
double Logarithme(double x);
// ln(1 + x), exact where 1 + x would round: x > -1.
double Log1p(double x);
// e^x (0 below about -745, inf above about 709.8).
double Exponentielle(double x);
// x^n for a whole n >= 0 (1 for n = 0, whatever x).
double PuissanceEntiere(double x, unsigned n);
// (a / b)^exposant for a, b > 0, as e^(exposant ln(a / b)) carried at double the precision:
// a base written as a fraction (2718281828 / 10^9) is taken as exactly that.
double PuissanceDeFraction(double a, double b, double exposant);
// ln Γ(a) for a = n / 2, n >= 1: the χ² law's of n degrees of freedom.
double LogGammaDemiEntier(unsigned n);
