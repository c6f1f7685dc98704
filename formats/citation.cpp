#include "citation.h"

#include <algorithm>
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
    taille = std::max<std::size_t>(LongueurDuCaractere(texte), 1);
    if (c >= 0x80 && LongueurDuCaractere(texte) == 0) {
        return Code("\\x%02x", c);  // no UTF-8: the byte alone
    }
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
        return Code("\\u%04x", suivant(1));
    }
    if (c == 0xe2 && suivant(1) == 0x80 && (suivant(2) == 0xa8 || suivant(2) == 0xa9)) {
        return Code("\\u%04x", 0x2000u + (suivant(2) - 0x80u));
    }
    return {};
}

}  // namespace

std::size_t LongueurDuCaractere(std::string_view texte)
{
    if (texte.empty()) {
        return 0;
    }
    const auto c = static_cast<unsigned char>(texte[0]);
    if (c < 0x80) {
        return 1;
    }
    // The length of the character and the range of its second byte, which rule out the
    // forms that are too long, the surrogates and what lies beyond U+10FFFF.
    std::size_t suite = 0;
    unsigned char bas = 0x80;
    unsigned char haut = 0xbf;
    if (c >= 0xc2 && c <= 0xdf) {
        suite = 1;
    } else if (c >= 0xe0 && c <= 0xef) {
        suite = 2;
        bas = c == 0xe0 ? 0xa0 : 0x80;
        haut = c == 0xed ? 0x9f : 0xbf;
    } else if (c >= 0xf0 && c <= 0xf4) {
        suite = 3;
        bas = c == 0xf0 ? 0x90 : 0x80;
        haut = c == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    for (std::size_t k = 1; k <= suite; ++k) {
        const auto o = k < texte.size() ? static_cast<unsigned char>(texte[k]) : 0;
        if (o < (k == 1 ? bas : 0x80) || o > (k == 1 ? haut : 0xbf)) {
            return 0;
        }
    }
    return suite + 1;
}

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
        cite += echappement.empty() ? std::string(texte.substr(i, taille)) : echappement;
        i += taille;
    }
    return cite + (fin < texte.size() ? "\u2026'" : "'");
}
