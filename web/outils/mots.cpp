// morvane-mots: writes the desktop program's dictionary on stdout as JSON for the browser
// page, every entry in the dictionary's key order as [French, English, Spanish], in UTF-8:
// the page looks its texts up by their French key, as the program does.
#include <cstdio>
#include <string>

#include "langue/dictionnaire.h"
#include "web/module/utf8.h"

namespace {

// A text of code points as a JSON string in UTF-8.
std::string Json(const std::wstring& texte)
{
    std::string json = "\"";
    for (const char c : EnUtf8(texte)) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char echappe[8];
            std::snprintf(echappe, sizeof echappe, "\\u%04x", static_cast<unsigned>(c));
            json += echappe;
        } else {
            json += c;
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
