/*
 * Lets a failing test name the setting that differs and, through `cas`, the case it was in. The
 * overload for Configuration hands the model's parameters to the one for Parametres, then compares
 * the batch and display settings itself.
 */
#pragma once
// Two sets of settings compared setting by setting, bit for bit.
#include <gtest/gtest.h>

#include <string>

#include "modele/parametres.h"
#include "partage/configuration.h"

// EXPECT goes on after a difference, so one run shows them all. A field is compared only if a line
// here names it.
inline void ExpectMemesReglages(const Parametres& a, const Parametres& b, const std::string& cas)
{
    EXPECT_EQ(a.nbAlleles, b.nbAlleles) << cas;
    EXPECT_EQ(a.frequences, b.frequences) << cas;
    EXPECT_EQ(a.letalites, b.letalites) << cas;
    EXPECT_EQ(a.effectifMini, b.effectifMini) << cas;
    EXPECT_EQ(a.effectifMaxi, b.effectifMaxi) << cas;
    EXPECT_EQ(a.nbGenerations, b.nbGenerations) << cas;
    EXPECT_EQ(a.fecondite, b.fecondite) << cas;
    EXPECT_EQ(a.letalitesHeterozygotes, b.letalitesHeterozygotes) << cas;
    EXPECT_EQ(a.mutations, b.mutations) << cas;
    EXPECT_EQ(a.migration, b.migration) << cas;
    EXPECT_EQ(a.goulot, b.goulot) << cas;
}

inline void ExpectMemesReglages(const Configuration& a, const Configuration& b, const std::string& cas)
{
    ExpectMemesReglages(a.parametres, b.parametres, cas);
    EXPECT_EQ(a.lot.nbPopulations, b.lot.nbPopulations) << cas;
    EXPECT_EQ(a.lot.graine, b.lot.graine) << cas;
    EXPECT_EQ(a.affichage.courbeAttendue, b.affichage.courbeAttendue) << cas;
    EXPECT_EQ(a.affichage.contraste, b.affichage.contraste) << cas;
}
