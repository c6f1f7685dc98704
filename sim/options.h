#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of a batch of runs. Omitted settings keep the program's
// defaults; every value has been checked against the ranges of the settings window.
struct Options {
    std::optional<std::uint32_t> graine;  // none: seeded from the clock
    std::uint32_t nbAlleles = 2;
    std::vector<float> frequences;        // empty: equal frequencies
    std::vector<float> letalites;         // empty: all 0
    std::uint32_t fondateurs = 300;
    std::uint32_t plafond = 2000;
    std::uint32_t generations = 100;
    float fecondite = 2.1f;
    std::uint32_t runs = 1;
    bool resume = false;
};

enum class Lecture { Ok, Aide, Erreur };

// Reads the arguments (without the program name). On an error, `erreur` holds one line
// naming the option and what it accepts.
Lecture LitOptions(const std::vector<std::string>& arguments, Options& options, std::string& erreur);

// The text of --help.
std::string TexteAide();
