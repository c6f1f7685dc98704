#include "citation.h"

#include <cstdio>

namespace {

std::string Code(const char* format, unsigned valeur)
{
    char code[8];
    std::snprintf(code, sizeof code, format, valeur);
    return code;
}

// The escape of the character at the start of `texte`, which spans `taille` bytes; empty
// when it is shown as it is.
std::string Echappement(std::string_view texte, std::size_t& taille)
{
    const auto c = static_cast<unsigned char>(texte[0]);
    const auto suivant = [&texte](std::size_t i) { return i < texte.size() ? static_cast<unsigned char>(texte[i]) : 0; };
    taille = 1;
    switch (c) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\v': return "\\v";
    case '\f': return "\\f";
    case '\\': return "\\\\";
    default: break;
    }
    if (c < 0x20 || c == 0x7f) {
        return Code("\\x%02x", c);
    }
    // U+0080 ... U+009F: C2 80 ... C2 9F; U+2028, U+2029: E2 80 A8, E2 80 A9.
    if (c == 0xc2 && suivant(1) >= 0x80 && suivant(1) <= 0x9f) {
        taille = 2;
        return Code("\\u%04x", suivant(1));
    }
    if (c == 0xe2 && suivant(1) == 0x80 && (suivant(2) == 0xa8 || suivant(2) == 0xa9)) {
        taille = 3;
        return Code("\\u%04x", 0x2000u + (suivant(2) - 0x80u));
    }
    return {};
}

}  // namespace

std::string Cite(std::string_view texte, std::size_t longueur)
{
    std::size_t fin = texte.size();
    if (fin > longueur) {
        fin = longueur;
        while (fin > 0 && (static_cast<unsigned char>(texte[fin]) & 0xc0) == 0x80) {
            --fin;  // not inside a character of several bytes
        }
    }
    std::string cite = "'";
    for (std::size_t i = 0; i < fin;) {
        std::size_t taille = 1;
        const std::string echappement = Echappement(texte.substr(i), taille);
        cite += echappement.empty() ? std::string(1, texte[i]) : echappement;
        i += taille;
    }
    return cite + (fin < texte.size() ? "\u2026'" : "'");
}
