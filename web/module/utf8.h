#pragma once
#include <string>

// Texts between the page, which holds them in UTF-8, and the program's vocabulary, which
// holds code points in wchar_t, one each.
std::string EnUtf8(const std::wstring& texte);
// UTF-8 as the page gives it, well formed.
std::wstring DeUtf8(const std::string& utf8);
