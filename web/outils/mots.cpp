// morvane-mots: writes the desktop program's dictionary on stdout as JSON for the browser
// page, every entry in the dictionary's key order as [French, English, Spanish], in UTF-8:
// the page looks its texts up by their French key, as the program does.
#include <cstdio>
#include <string>

#include "langue/dictionnaire.h"

namespace {

// A text of code points (wchar_t holds one each) as a JSON string in UTF-8.
std::string Json(const std::wstring& texte)
{
    std::string json = "\"";
    for (const wchar_t c : texte) {
        const auto u = static_cast<std::uint32_t>(c);
        if (c == L'"' || c == L'\\') {
            json += '\\';
            json += static_cast<char>(c);
        } else if (u < 0x20) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", static_cast<unsigned>(u));
            json += echappe;
        } else if (u < 0x80) {
            json += static_cast<char>(u);
        } else if (u < 0x800) {
            json += static_cast<char>(0xC0 | (u >> 6));
            json += static_cast<char>(0x80 | (u & 0x3F));
        } else if (u < 0x10000) {
            json += static_cast<char>(0xE0 | (u >> 12));
            json += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            json += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            json += static_cast<char>(0xF0 | (u >> 18));
            json += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
            json += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            json += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return json + "\"";
}

}  // namespace

int main()
{
    std::string json = "[";
    for (const auto& [francais, traductions] : RemplitDictionnaire()) {
        json += (json.size() > 1 ? ",\n" : "") + ("[" + Json(francais)) + "," + Json(traductions.at(1)) + "," +
                Json(traductions.at(2)) + "]";
    }
    json += "]\n";
    return std::fwrite(json.data(), 1, json.size(), stdout) == json.size() && std::fflush(stdout) == 0 ? 0 : 1;
}
