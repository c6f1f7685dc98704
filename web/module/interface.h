#pragma once
#include <cstdint>

// The model's C interface for the browser page (interface.cpp says what each does): the
// settings, a slice of a run's populations in this copy of the module, and what is worked
// out from the settings alone. Texts in UTF-8; a text or a list of floats returned is valid
// until the next call.
extern "C" {
// The settings.
const char* mv_table();
const char* mv_lit(const char* texte);
const char* mv_message(const char* nom, const char* phrase);
const char* mv_fixe(const char* texte, const char* cle, unsigned i, double x);
// The slice's run.
int mv_demarre(const char* texte, std::uint32_t graine, unsigned premiere, unsigned nombre);
std::uint32_t mv_avance(std::uint32_t n);
void mv_prolonge(std::uint32_t n);
const float* mv_points();
unsigned mv_nb_points();
const char* mv_etat();
const char* mv_csv(int exacte);
void mv_arrete();
// From the settings alone.
const char* mv_entete(unsigned nbAlleles);
const char* mv_commande(const char* texte, std::uint32_t graine, std::uint32_t generations);
const float* mv_attendue(const char* texte, std::uint32_t generations);
const char* mv_decimales(double x, int decimales);
// The page's words, and the graphs' caption in them.
void mv_mots(const char* entrees, int separateurDecimal);
const char* mv_legende(const char* texte, double graine);

// The forces' settings and the lower graph's views (vues.h).
// A field typed as the settings window takes it, and the forces that are on.
const char* mv_saisie(const char* texte, const char* cle, unsigned i, const char* saisie);
const char* mv_forces(const char* texte);
const char* mv_selectives(const char* texte);
// Room for n doubles, which the page fills before the next call that reads them.
double* mv_tampon(unsigned n);
// In a worker: the slice's part of a view, added to the rows in the room above.
const double* mv_heterozygotie(std::uint32_t debut, std::uint32_t derniere);
const double* mv_distribution(unsigned allele, std::uint32_t debut, std::uint32_t derniere);
const char* mv_genotypes(unsigned population, std::uint32_t generation);
const char* mv_lignes_genotypes();
// In the page: the views' numbers from the rows that the workers filled.
double mv_effectif_efficace(std::uint32_t generations);
const char* mv_lignes_heterozygotie(std::uint32_t generations);
const char* mv_lignes_distribution(std::uint32_t generations);
const char* mv_entete_genotypes(unsigned nbAlleles);

// A settings file's bytes.
const char* mv_lit_fichier(const char* octets, unsigned taille, int lu);
}
