/*
 * Works out a numeric language identifier from the environment's message locale and sets the
 * start-up language from it. The name found in the environment is cut into language and territory,
 * and that pair is looked up in a fixed table. Only the last step writes shared state, the current
 * language index that the translations read.
 */
#include "systeme.h"

#include <cstdlib>
#include <map>
#include <utility>

#include "dictionnaire.h"

namespace {

constexpr std::uint16_t kFrancaisDeFrance = 1036;
constexpr std::uint16_t kAnglaisDesEtatsUnis = 1033;

// Language and territory of "ll_TT.codeset@modifier"; either may be empty.
std::pair<std::string, std::string> Decoupe(const std::string& locale)
{
    // "fr_CA.UTF-8" becomes "fr_CA". With neither mark, find_first_of gives npos and substr keeps
    // the whole name.
    const std::string nom = locale.substr(0, locale.find_first_of(".@"));
    const auto souligne = nom.find('_');
    if (souligne == std::string::npos) {
        return {nom, ""};
    }
    return {nom.substr(0, souligne), nom.substr(souligne + 1)};
}

}  // namespace

std::uint16_t IdentifiantLangue(const std::string& locale)
{
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.rfind("C.", 0) == 0) {
        return kAnglaisDesEtatsUnis;
    }
    static const std::map<std::pair<std::string, std::string>, std::uint16_t> identifiants = {
        {{"fr", "FR"}, kFrancaisDeFrance}, {{"fr", "BE"}, 2060}, {{"fr", "CA"}, 3084},
        {{"fr", "CH"}, 4108},              {{"fr", "LU"}, 5132}, {{"fr", "MC"}, 6156},
        {{"fr", ""}, 12},                  {{"en", "US"}, 1033}, {{"en", "GB"}, 2057},
        {{"en", "CA"}, 4105},              {{"en", ""}, 9},      {{"es", "ES"}, 3082},
        {{"es", "MX"}, 2058},              {{"es", ""}, 10},     {{"de", "DE"}, 1031},
        {{"it", "IT"}, 1040},              {{"pt", "PT"}, 2070}, {{"pt", "BR"}, 1046},
    };
    // The pair must match exactly: an unlisted territory, as in "fr_SN", gives 0 and does not fall
    // back on the entry for "fr" alone.
    const auto trouve = identifiants.find(Decoupe(locale));
    return trouve == identifiants.end() ? 0 : trouve->second;
}

std::uint16_t IdentifiantLangueSysteme()
{
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* valeur = std::getenv(variable);
        if (valeur != nullptr && *valeur != '\0') {
            return IdentifiantLangue(valeur);
        }
    }
    return IdentifiantLangue("");
}

void DetecteLangue()
{
    // Only 1036 selects French: "fr_BE" gives 2060 and so starts in English.
    IndiceLangue() = IdentifiantLangueSysteme() == kFrancaisDeFrance ? 0 : 1;
}
