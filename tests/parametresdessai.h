#pragma once
// The model's parameters of a test, written in one expression from the defaults:
//   Simulation simulation(ParametresDEssai().Effectif(100).Fecondite(2.5f).Frequences({0.3f, 0.7f}), 7);
// Each setter writes the record's fields as given, as a test would by hand: values outside
// the settings' ranges included, for the tests that need them. Alleles and Frequences set
// the count of alleles, which puts every list per allele back to its default: they come
// first.
#include <cstdint>
#include <vector>

#include "listes.h"
#include "modele/parametres.h"

struct ParametresDEssai : Parametres {
    // The founders and the cap alike.
    ParametresDEssai& Effectif(std::uint32_t n) { return Fondateurs(n).Plafond(n); }
    ParametresDEssai& Fondateurs(std::uint32_t n)
    {
        effectifMini = n;
        return *this;
    }
    ParametresDEssai& Plafond(std::uint32_t n)
    {
        effectifMaxi = n;
        return *this;
    }
    ParametresDEssai& Fecondite(float f)
    {
        fecondite = f;
        return *this;
    }
    ParametresDEssai& Generations(std::uint32_t n)
    {
        nbGenerations = n;
        return *this;
    }
    // The count of alleles, each at the same frequency.
    ParametresDEssai& Alleles(std::uint32_t n)
    {
        FixeNbAlleles(n);
        return *this;
    }
    // As many alleles as frequencies, at those frequencies.
    ParametresDEssai& Frequences(const std::vector<float>& f)
    {
        FixeNbAlleles(static_cast<std::uint32_t>(f.size()));
        Remplit(frequences, f);
        return *this;
    }
    // The homozygotes' lethalities of the alleles in use, first to last.
    ParametresDEssai& Letalites(const std::vector<float>& l)
    {
        Remplit(letalites, l);
        return *this;
    }
    ParametresDEssai& Migration(float m)
    {
        migration = m;
        return *this;
    }
    ParametresDEssai& Goulot(std::uint32_t debut, std::uint32_t effectif, std::uint32_t duree)
    {
        goulot = ::Goulot{debut, effectif, duree};
        return *this;
    }
};
