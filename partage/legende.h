#pragma once
#include <string>
#include <vector>

#include "tablereglages.h"

struct Configuration;

// The graphs' caption without a toolkit, from the table of settings: short texts in the
// language and with the decimal separator that an Ecriture gives, which a front-end joins.

// The forces that are on, a text each, in the order of the table: the heterozygotes'
// lethalities ("Létalité 1-2 : 5 %"), the mutation rates ("Mutation 0,10 %", one per allele
// when they differ), migration when there are populations to migrate among ("Migration
// 2 %") and the bottleneck's generations and headcount ("Goulot 50–54 : 20"). None when every
// force is off.
std::vector<std::wstring> TextesDesForces(const Configuration& configuration, const Ecriture& ecriture);

// Every text of the caption of a run: the settings of the population, the number of
// populations, the forces that are on and, when the batch has one, the seed.
std::vector<std::wstring> TextesDeLaLegende(const Configuration& configuration, const Ecriture& ecriture);

// The pieces that the caption's texts are made of.
// A fraction in per cent with `decimales` decimals, without trailing zeros unless `fixes`.
std::wstring Pourcent(float fraction, int decimales, bool fixes, wchar_t separateur);
// A rate in per cent to its hundredths, and below one hundredth to two significant figures
// down to the millionths: 0,10 %, 0,0025 %; "< 0,000001 %" for a rate above 0 that shows no
// figure there.
std::wstring Taux(float taux, wchar_t separateur);
// `format` with its fields, %u and %s, replaced in order by `champs`.
std::wstring Remplit(const std::wstring& format, const std::vector<std::wstring>& champs);
