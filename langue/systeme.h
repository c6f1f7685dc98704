#pragma once
#include <cstdint>
#include <string>

// The system's interface language, as a Windows-style language identifier (1036 for
// French as spoken in France, 2060 for French of Belgium, 1033 for English of the United
// States, ...). On Linux it comes from the locale of messages.

// The identifier of a locale name such as "fr_FR.UTF-8"; 1033 for "C", "POSIX" or an empty
// name, 0 for a language this table does not know.
std::uint16_t IdentifiantLangue(const std::string& locale);

// The identifier of the locale that the C library uses for messages: the first of LC_ALL,
// LC_MESSAGES and LANG that is set and not empty.
std::uint16_t IdentifiantLangueSysteme();

// Sets the start-up language: French for French as spoken in France, English otherwise.
void DetecteLangue();
