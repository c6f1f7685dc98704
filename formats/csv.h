#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class Historique;
class Replicats;
struct Devenir;
struct Releve;

// The CSV text of runs, as morvane-sim writes it: one module, so that any other writer of
// the same runs (the window's export) gives the same bytes.
//
//   run,seed,generation,headcount,freq_1,...,freq_K,panmixia
//   run,seed,generations,final_headcount,final_freq_1,...,final_freq_K,fixed_allele,fixation_generation,extinct
//
// The first form has one line per generation, the second (the summary) one per run.

// How the frequencies are written: 4 decimals (a fixed allele reads 100.0000), or the 9
// significant digits that give back the single-precision value exactly.
enum class Precision { QuatreDecimales, Exacte };

std::string EnTeteCsv(unsigned nbAlleles);
std::string EnTeteResume(unsigned nbAlleles);

// Appends a frequency in per cent as a column: a comma, then its digits.
void AjouteFrequence(std::string& texte, float frequence, Precision precision);

// Appends the line of generation `generation` of run `run`, started from `graine`.
void AjouteLigneCsv(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generation,
                    const Releve& releve, Precision precision);

// Appends the lines of a whole run, generation 0 first.
void AjouteRunCsv(std::string& texte, std::uint64_t run, std::uint32_t graine, const Historique& releves,
                  Precision precision);

// Appends the summary line of a run of `generations` generations, from its last generation
// and its outcome.
void AjouteLigneResume(std::string& texte, std::uint64_t run, std::uint32_t graine, std::uint32_t generations,
                       const Releve& derniere, const Devenir& devenir, Precision precision);

// Every generation of every population of a run of the window computed so far: the lines
// that morvane-sim writes for the same settings and seed, population p being run p.
std::string CsvDesReplicats(const Replicats& replicats, Precision precision);
// The lines of population p (from 0) of that text: its pieces one at a time, for a file too
// large to be held whole.
void AjouteLignesCsv(std::string& texte, const Replicats& replicats, unsigned p, Precision precision);
