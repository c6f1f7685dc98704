/*
 * Converts both ways between code points held one per wchar_t and UTF-8 bytes, six bits to each
 * byte after the first.
 */
#include "utf8.h"

#include <cstdint>

std::string EnUtf8(const std::wstring& texte)
{
    std::string utf8;
    for (const wchar_t c : texte) {
        const auto u = static_cast<std::uint32_t>(c);
        if (u < 0x80) {
            utf8 += static_cast<char>(u);
        } else if (u < 0x800) {
            // U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
            utf8 += static_cast<char>(0xC0 | (u >> 6));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            utf8 += static_cast<char>(0xE0 | (u >> 12));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            utf8 += static_cast<char>(0xF0 | (u >> 18));
            utf8 += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            utf8 += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return utf8;
}

std::wstring DeUtf8(const std::string& utf8)
{
    std::wstring texte;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto tete = static_cast<unsigned char>(utf8[i]);
        // The lead byte alone sets how many bytes follow. For 0xC3 that is 1, and the mask 0x3F >>
        // 1 = 0x1F on the next line keeps its low five bits, here 3.
        const int suite = tete < 0x80 ? 0 : tete < 0xE0 ? 1 : tete < 0xF0 ? 2 : 3;
        std::uint32_t u = suite == 0 ? tete : tete & (0x3F >> suite);
        // The test on size keeps the reads inside the text when its last sequence is cut short.
        for (int k = 1; k <= suite && i + k < utf8.size(); ++k) {
            u = (u << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        texte += static_cast<wchar_t>(u);
        i += static_cast<std::size_t>(suite) + 1;
    }
    return texte;
}
